// The simulator's panels; see ad_panels.h.
#include "platform/ads/ad_panels.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_components.h"

namespace engine::ads {

namespace {

// The object comes back inactive so that its components and children can be added before it shows.
// A caller must activate it as its last step; text() does this for its own labels, while the panel
// and banner builders do it for the rest.
GameObject* node(Engine& engine, const std::string& name, GameObject* parent, const std::string& anchor,
                 glm::vec2 pos, glm::vec2 size) {
    GameObject* o = engine.create_object(name, parent);
    o->set_active(false);
    auto* r = o->add_component<ui::UIRect>();
    r->anchor = anchor;
    r->position = pos;
    r->size = size;
    return o;
}

// Adds a new Image on each call, so it is meant to run once per object. A radius left at 0 gives
// square corners.
void fill(GameObject* o, glm::vec4 colour, float radius = 0.0f) {
    auto* i = o->add_component<ui::Image>();
    i->colour = colour;
    i->corner_radius = radius;
}

// Labels hang from their parent's centre, so pos is an offset from the middle and a positive y
// lies above it.
GameObject* text(Engine& engine, const std::string& name, GameObject* parent, glm::vec2 pos, glm::vec2 size,
                 const std::string& words, float font, glm::vec4 colour) {
    GameObject* o = node(engine, name, parent, "centre", pos, size);
    auto* t = o->add_component<ui::Text>();
    t->text = words;
    t->font_size = font;
    t->colour = colour;
    o->set_active(true);
    return o;
}

// Each network's simulated advertisements wear their own colour.
glm::vec4 network_colour(Network n) {
    switch (n) {
        case Network::F: return {0.16f, 0.32f, 0.62f, 1.0f};
        case Network::V: return {0.12f, 0.45f, 0.30f, 1.0f};
        case Network::C: return {0.55f, 0.30f, 0.10f, 1.0f};
    }
    // Reached only by a value outside the three enumerators; the grey keeps such a panel drawable.
    return {0.3f, 0.3f, 0.3f, 1.0f};
}

const char* kind_words(AdSimulator::Kind k) {
    switch (k) {
        case AdSimulator::Kind::interstitial: return "interstitial";
        case AdSimulator::Kind::video: return "video";
        case AdSimulator::Kind::rewarded: return "rewarded video";
    }
    return "";
}

}  // namespace

// Builds the tree from the root down but activates it from the inside out, so the root is switched
// on only when everything below it is complete. The caller must destroy the root, since it
// outlives scene changes.
FullWindowPanel make_full_window_panel(Engine& engine, Network n, AdSimulator::Kind kind, const std::string& slot,
                                       std::function<void()> on_close) {
    const glm::vec4 white{1.0f}, pale{0.85f, 0.88f, 0.9f, 1.0f};
    FullWindowPanel out;
    GameObject* root = node(engine, "simulated_ad", nullptr, "stretch", {0, 0}, {0, 0});
    root->dont_destroy_on_load();
    fill(root, {0.04f, 0.05f, 0.07f, 0.96f});
    GameObject* card = node(engine, "card", root, "centre", {0, 10}, {900, 520});
    fill(card, network_colour(n), 18.0f);
    text(engine, "title", card, {0, 190}, {860, 70}, "SIMULATED ADVERTISEMENT", 52, white);
    text(engine, "network", card, {0, 120}, {860, 50},
         std::string("network ") + network_name(n) + " - " + kind_words(kind), 34, pale);
    text(engine, "slot", card, {0, 70}, {860, 40}, "placement: " + (slot.empty() ? std::string("(none)") : slot), 24,
         pale);
    text(engine, "note", card, {0, 0}, {860, 40}, "No real advertisement: the game's own stand-in.", 24, pale);
    // An interstitial keeps a null countdown, which update_panel() takes as nothing to count. For
    // videos the text starts empty because show() calls update_panel() right after building the
    // panel.
    if (kind != AdSimulator::Kind::interstitial)
        out.countdown = text(engine, "countdown", card, {0, -70}, {860, 50}, "", 36, white);
    const bool video = kind != AdSimulator::Kind::interstitial;
    // The button is a child of the root, not of the card, so its offset of 30 is taken from the
    // corner of the window.
    GameObject* close = node(engine, "close", root, "top_right", {-30, -30}, {video ? 160.0f : 120.0f, 64});
    auto* b = close->add_component<ui::Button>();
    // SKIP holds only while the video runs; update_panel() changes it to CLOSE once the time is
    // up.
    b->label = video ? "SKIP" : "CLOSE";
    b->colour = {0.85f, 0.2f, 0.2f, 1.0f};
    b->on_click = std::move(on_close);
    close->set_active(true);
    card->set_active(true);
    root->set_active(true);
    out.root = root;
    return out;
}

GameObject* make_banner(Engine& engine, const std::string& id, Network n, bool bottom_centre, float x, float y,
                        float w, float h) {
    // The bottom placement ignores x and y. Otherwise y is negated, because callers measure down
    // from the top while positions grow upwards: y = 40 becomes -40.
    GameObject* root = bottom_centre ? node(engine, "simulated_banner_" + id, nullptr, "bottom", {0, 0}, {w, h})
                                     : node(engine, "simulated_banner_" + id, nullptr, "top_left", {x, -y}, {w, h});
    root->dont_destroy_on_load();
    fill(root, network_colour(n), 6.0f);
    // Height 80 is the limit between two layouts. At h = 60 the lines sit at 8 and -14 with fonts
    // 20 and 16; at h = 100 they sit at 30 and -10 with fonts 26 and 20.8.
    const float font = h < 80 ? 20.0f : 26.0f;
    text(engine, "label", root, {0, h < 80 ? 8.0f : 30.0f}, {w - 10, 30}, "SIMULATED ADVERTISEMENT", font,
         glm::vec4(1.0f));
    text(engine, "network", root, {0, h < 80 ? -14.0f : -10.0f}, {w - 10, 26},
         std::string("network ") + network_name(n) + " banner", font * 0.8f, glm::vec4(0.9f));
    root->set_active(true);
    return root;
}

}  // namespace engine::ads
