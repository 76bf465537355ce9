// Scene layout and the little animation that makes the demo look alive: walking
// soldiers swing arms and legs, rotors spin, the helicopter bobs, birds flap.
#include "render/demo_scene.h"

#include "platform/render/texture_gen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render::demo {

namespace {

// Applied right to left: scale, then yaw, then translation, so neither scale nor yaw moves the
// model away from pos.
glm::mat4 place(glm::vec3 pos, float yaw_deg, float scale = 1.0f) {
    return glm::scale(glm::translate(glm::mat4(1.0f), pos) * glm::mat4_cast(euler_degrees({0, yaw_deg, 0})),
                      glm::vec3(scale));
}

// Repeatable pseudo-random value from 0 to 1: the same i and seed give the same result, so the
// layout is identical on every run. The unsigned products wrap by design. The variable shift is 4
// to 19, within the 32-bit width. Values of h near the top round up in float, so exactly 1.0 can
// occur.
float hash01(uint32_t i, uint32_t seed) {
    uint32_t h = i * 747796405u + seed * 2891336453u;
    h = ((h >> ((h >> 28) + 4)) ^ h) * 277803737u;
    return static_cast<float>((h >> 22) ^ h) / 4294967296.0f;
}

}  // namespace

// Returns null as soon as a needed model is missing, with error handed to the library's look-up;
// the half-built scene is freed by its unique_ptr. The scene keeps pointers to models and to the
// models it returns, so the library must outlive it.
std::unique_ptr<DemoScene> DemoScene::create(ModelLibrary& models, const DemoOptions& options, std::string* error) {
    std::unique_ptr<DemoScene> s(new DemoScene());
    s->models_ = &models;
    s->options_ = options;
    auto need = [&](const char* name) -> const Model* {
        const Model* m = models.get(name, error);
        return m;
    };
    s->terrain_model_ = need("terrain");
    s->soldier_ = need("soldier");
    s->helicopter_ = need("helicopter");
    s->drone_ = need("drone");
    s->car_ = need("armoured_car");
    s->bird_ = need("bird");
    s->weapon_ = need(options.weapon.c_str());
    // This check has to come before the terrain is built, since the next line dereferences
    // terrain_model_.
    for (const Model* m : {s->terrain_model_, s->soldier_, s->helicopter_, s->drone_, s->car_, s->bird_, s->weapon_})
        if (!m) return nullptr;
    // Heights come from the terrain model's own first part, so that whatever is placed with
    // height_at sits on the ground that is drawn.
    s->terrain_ = std::make_unique<Terrain>(terrain_spec(s->terrain_model_->def.parts[0].primitive));
    const Terrain& t = *s->terrain_;
    auto ground = [&](float x, float z) { return glm::vec3(x, t.height_at(x, z), z); };

    struct Placement { const char* model; float x, z, yaw; };
    // Only x, z and yaw in degrees are listed; the height comes from ground(). The last two
    // sandbags lie just over a metre in front of the default camera at z = -20.
    const Placement layout[] = {
        {"building_house", -22, 30, 8},   {"building_house", 18, 40, -12}, {"building_tower", -4, 62, 0},
        {"building_house", 34, 70, 80},   {"building_tower", -40, 75, 20},
        {"wall_concrete", -8, 14, 0},     {"wall_concrete", -3.6f, 14.3f, 6}, {"wall_brick", 9, 22, -15},
        {"sandbags", 2, 9, 0},            {"sandbags", 14, 16, -30},    {"sandbags", -15, 22, 20},
        {"crate", -10, 10, 15},           {"crate_stack", 6, 12, -20},  {"crate", 12.5f, 26, 40},
        {"barrel", 4.2f, 10, 0},          {"barrel", -11.4f, 11.2f, 0}, {"barrel", 20, 30, 0},
        {"rock", -28, 8, 30},             {"rock", 26, 12, -40},        {"rock", 40, 36, 10},
        {"sandbags", -1.2f, -18.6f, 0},   {"sandbags", 1.6f, -18.9f, -15},
    };
    for (const Placement& p : layout) {
        const Model* m = need(p.model);
        if (!m) return nullptr;
        s->props_.push_back({m, place(ground(p.x, p.z), p.yaw)});
    }
    // A ring of pines outside the play area, thinned by a hash so it looks natural.
    if (const Model* pine = need("tree_pine")) {
        for (uint32_t i = 0; i < 90; ++i) {
            // Each property has its own fixed seed (3 to 6), so angle, distance, yaw and size vary
            // independently and options.seed does not move the trees.
            const float a = hash01(i, 3) * 6.2831853f;
            const float r = 50.0f + hash01(i, 4) * 90.0f;
            const float x = std::cos(a) * r, z = std::sin(a) * r + 20.0f;
            // The ring is centred on z = 20 with radius 50 to 140, so it reaches behind the
            // default camera; trees there are dropped and fewer than 90 may remain.
            if (z < -30.0f) continue;
            s->props_.push_back({pine, place(ground(x, z), hash01(i, 5) * 360.0f, 0.8f + hash01(i, 6) * 0.7f)});
        }
    } else {
        return nullptr;
    }

    // Soldiers in every camouflage variant.
    for (std::string_view camo : camouflage_variants()) {
        const std::pair<std::string, std::string> tex[] = {{"uniform", std::string(camo)}};
        // One material set per camouflage, shared by all soldiers wearing it. The modulo that
        // hands them out below needs at least one.
        s->uniforms_.push_back(models.material_variant(*s->soldier_, tex));
    }
    for (int i = 0; i < options.soldiers; ++i) {
        const auto u = static_cast<uint32_t>(i);
        // Ten to a row, then jittered by up to 2 in x and 8 in z. Soldier 13 is in row 1, column
        // 3: x starts at -16 + 10.8 = -5.2 and z at 2 + 6 = 8.
        const int row = i / 10;
        const float x = -16.0f + static_cast<float>(i % 10) * 3.6f + hash01(u, options.seed) * 2.0f;
        const float z = 2.0f + static_cast<float>(row) * 6.0f + hash01(u, options.seed + 1) * 8.0f;
        Soldier sol;
        // Current position and heading start equal to the base ones, because update() skips
        // soldiers that stand still.
        sol.start = sol.position = ground(x, z);
        sol.heading = sol.heading_now = 180.0f + (hash01(u, options.seed + 2) - 0.5f) * 60.0f;
        sol.phase = hash01(u, options.seed + 3) * 6.28f;
        // Every third soldier (0, 3, 6, ...) stands; speed 0 is the mark that update() and
        // build_frame() test.
        sol.speed = i % 3 == 0 ? 0.0f : 1.2f + hash01(u, options.seed + 4);
        sol.health = 0.35f + 0.65f * hash01(u, options.seed + 5);
        sol.uniform = i % static_cast<int>(s->uniforms_.size());
        s->soldiers_.push_back(sol);
    }
    s->pose_.resize(s->soldier_->def.parts.size());
    return s;
}

// Yaw adds up without limit, while pitch stops at 60 degrees either way so the view cannot tip
// over.
void DemoScene::turn(float yaw_degrees, float pitch_degrees) {
    yaw_ += yaw_degrees;
    pitch_ = std::clamp(pitch_ + pitch_degrees, -60.0f, 60.0f);
}

// Walkers are placed from the total time rather than moved step by step, so their paths do not
// depend on the frame rate. Call it before build_frame(), which reads the positions and time_ left
// here.
void DemoScene::update(float dt) {
    time_ += dt;
    for (Soldier& s : soldiers_) {
        if (s.speed <= 0.0f) continue;
        // Walk back and forth along the heading over 8 m.
        const float span = 8.0f;
        // A triangle wave: d runs over 16 m, out for the first 8 and back for the rest. With speed
        // 1.5, phase 1 and time 6, d is 10, so the soldier is 16 - 10 = 6 m along and facing back.
        const float d = std::fmod(time_ * s.speed + s.phase, span * 2.0f);
        const float along = d < span ? d : span * 2.0f - d;
        const float yaw = s.heading + (d < span ? 0.0f : 180.0f);
        // Uses the base heading, not the turned yaw, because along already shrinks on the way
        // back.
        const glm::vec3 dir = euler_degrees({0, s.heading, 0}) * glm::vec3(0, 0, 1);
        glm::vec3 p = s.start + dir * along;
        p.y = terrain_->height_at(p.x, p.z);
        s.position = p;
        s.heading_now = yaw;
    }
    smoke_timer_ -= dt;
    if (smoke_timer_ <= 0.0f) {
        particles_.emit(Effect::Smoke, {-15.0f, terrain_->height_at(-15, 30) + 0.5f, 30.0f}, {0.1f, 1, 0}, 1.6f);
        // The timer is set, not added to, so a long step emits one puff and not a burst to catch
        // up.
        smoke_timer_ = 0.35f;
    }
    flash_timer_ -= dt;
    if (flash_timer_ <= 0.0f && !soldiers_.empty()) {
        // The shooter follows from the time: at 2.0 s with 30 soldiers it is 14, at 2.5 s it is
        // 17. The empty check above also guards this modulo.
        const Soldier& s = soldiers_[static_cast<size_t>(time_ * 7.0f) % soldiers_.size()];
        const glm::vec3 fwd = euler_degrees({0, s.heading_now, 0}) * glm::vec3(0, 0, 1);
        // Roughly the muzzle: 1.45 above the feet and 0.9 ahead, along the direction the soldier
        // faces now.
        particles_.emit(Effect::MuzzleFlash, s.position + glm::vec3(0, 1.45f, 0) + fwd * 0.9f, fwd, 1.5f);
        flash_timer_ = 0.5f;
    }
    particles_.update(dt);
}

// Turns the current state into cameras, environment and draw entries without advancing time. The
// list is emptied first and refilled, so one list can serve frame after frame.
void DemoScene::build_frame(Frame& frame, RenderList& list) {
    list.clear();
    Environment& env = frame.environment;
    // Starts from defaults so that nothing set in the caller's reused frame carries over.
    env = Environment{};
    env.sky.top = {0.28f, 0.5f, 0.8f};
    env.sky.horizon = {0.78f, 0.85f, 0.9f};
    env.sky.bottom = {0.55f, 0.6f, 0.55f};
    env.fog_colour = {0.74f, 0.8f, 0.86f};
    env.fog_density = 0.0045f;
    env.ambient = {0.5f, 0.52f, 0.58f};
    env.sun_direction = {-0.45f, -0.75f, 0.5f};
    env.sun_colour = {1.0f, 0.93f, 0.8f};
    env.shadows = options_.shadows;

    // The player's post and view.
    Camera view;
    // A custom view replaces only the position; the rotation still comes from turn().
    view.position = options_.custom_view ? options_.view_position
                                         : glm::vec3(0.0f, terrain_->height_at(0, -20) + 2.4f, -20.0f);
    view.rotation = euler_degrees({-pitch_, yaw_, 0.0f});
    view.fov_y = options_.scoped ? 12.0f : 60.0f;
    view.near_plane = 0.3f;
    view.far_plane = 800.0f;
    view.culling_mask = kLayerWorld;
    view.depth = 0;
    // Copied once the view is complete, so both cameras share position and rotation. It draws
    // second and clears only depth, which keeps the world picture but stops nearby walls from
    // covering the weapon. The near plane is small because the weapon sits close to the eye.
    Camera weapon = view;
    weapon.fov_y = 55.0f;
    weapon.near_plane = 0.02f;
    weapon.far_plane = 5.0f;
    weapon.clear = Clear::DepthOnly;
    weapon.culling_mask = kLayerWeapon;
    weapon.depth = 1;
    weapon.fog = false;
    weapon.effects = false;
    weapon.enabled = !options_.scoped;
    frame.cameras = {view, weapon};

    std::vector<glm::mat4>& m = scratch_;
    ModelDraw terrain_draw;
    terrain_draw.cast_shadows = false;
    emit_model(list, *terrain_model_, terrain_draw, m);
    for (const Prop& p : props_) {
        ModelDraw d;
        d.root = p.root;
        emit_model(list, *p.model, d, m);
    }

    // Soldiers: walkers swing their limbs, the others stand aiming.
    const ModelDef& sd = soldier_->def;
    // Looked up once per frame, not per soldier. The walking pose needs all five parts in the
    // model.
    const int leg_l = sd.part_index("upper_leg_l"), leg_r = sd.part_index("upper_leg_r");
    const int knee_l = sd.part_index("lower_leg_l"), knee_r = sd.part_index("lower_leg_r");
    const int torso = sd.part_index("torso");
    for (const Soldier& s : soldiers_) {
        // pose_ is shared by all soldiers; without the reset a standing one would take the limbs
        // of the walker before it.
        std::fill(pose_.begin(), pose_.end(), PartPose{});
        if (s.speed > 0.0f) {
            // The phase follows distance walked, so faster soldiers step faster: one full cycle
            // takes 2π / 3.2, about 1.96 m, at any speed.
            const float w = (time_ * s.speed * 3.2f) + s.phase;
            const float swing = std::sin(w) * 28.0f;
            pose_[static_cast<size_t>(leg_l)].rotation = euler_degrees({swing, 0, 0});
            pose_[static_cast<size_t>(leg_r)].rotation = euler_degrees({-swing, 0, 0});
            // Clamping at zero lets a knee bend one way only. The opposite signs make left and
            // right alternate, and the 0.8 offsets the bend from the thigh swing.
            pose_[static_cast<size_t>(knee_l)].rotation = euler_degrees({std::max(0.0f, -std::sin(w + 0.8f)) * 40.0f, 0, 0});
            pose_[static_cast<size_t>(knee_r)].rotation = euler_degrees({std::max(0.0f, std::sin(w + 0.8f)) * 40.0f, 0, 0});
            pose_[static_cast<size_t>(torso)].rotation = euler_degrees({4.0f, std::sin(w) * 6.0f, 0});
        }
        ModelDraw d;
        d.root = place(s.position, s.speed > 0.0f ? s.heading_now : s.heading);
        d.pose = pose_;
        d.materials = uniforms_[static_cast<size_t>(s.uniform)];
        emit_model(list, *soldier_, d, m);
        Billboard bar;
        bar.position = s.position + glm::vec3(0, 2.15f, 0);
        bar.size = {0.9f, 0.1f};
        bar.fill = s.health;
        bar.fill_colour = s.health > 0.5f ? glm::vec4(0.25f, 0.85f, 0.2f, 1) : glm::vec4(0.95f, 0.3f, 0.15f, 1);
        list.billboards.push_back(bar);
    }

    // Vehicles and birds with their moving parts.
    std::vector<PartPose> vpose;
    // Resets vpose to the model's part count, then turns the named parts; a name the model lacks
    // is skipped. Each call overwrites the last pose, so emit a model before spinning the next.
    auto spin = [&](const Model& model, std::initializer_list<std::pair<const char*, glm::vec3>> parts) {
        vpose.assign(model.def.parts.size(), PartPose{});
        for (const auto& [name, axis_deg] : parts) {
            const int i = model.def.part_index(name);
            if (i >= 0) vpose[static_cast<size_t>(i)].rotation = euler_degrees(axis_deg);
        }
    };
    {
        // The fmod keeps the angle within one turn however long the demo runs.
        spin(*helicopter_, {{"rotor", {0, std::fmod(time_ * 1500.0f, 360.0f), 0}},
                            {"tail_rotor", {std::fmod(time_ * 2200.0f, 360.0f), 0, 0}}});
        ModelDraw d;
        const glm::vec3 p{18.0f + std::sin(time_ * 0.3f) * 4.0f, 20.0f + std::sin(time_ * 1.1f) * 0.6f, 75.0f};
        d.root = glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(euler_degrees({6.0f, 215.0f, 8.0f}));
        d.pose = vpose;
        emit_model(list, *helicopter_, d, m);
    }
    {
        // Diagonal rotors turn the same way and neighbours opposite, as on a real quadcopter.
        spin(*drone_, {{"rotor_fl", {0, std::fmod(time_ * 2000.0f, 360.0f), 0}},
                       {"rotor_fr", {0, std::fmod(-time_ * 2000.0f, 360.0f), 0}},
                       {"rotor_bl", {0, std::fmod(-time_ * 2000.0f, 360.0f), 0}},
                       {"rotor_br", {0, std::fmod(time_ * 2000.0f, 360.0f), 0}}});
        ModelDraw d;
        const glm::vec3 p{-7.0f + std::sin(time_ * 0.7f) * 2.0f, 9.0f + std::sin(time_ * 1.7f) * 0.3f, 4.0f};
        d.root = glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(euler_degrees({8.0f, 190.0f, 0})) *
                 glm::scale(glm::mat4(1.0f), glm::vec3(1.4f));
        d.pose = vpose;
        emit_model(list, *drone_, d, m);
    }
    {
        ModelDraw d;
        d.root = place(glm::vec3(-12.0f, terrain_->height_at(-12, 40), 40.0f), 150.0f);
        emit_model(list, *car_, d, m);
    }
    for (int b = 0; b < 5; ++b) {
        // Adding b shifts each bird by one radian, so the five do not flap in step.
        const float flap = std::sin(time_ * 9.0f + b) * 35.0f;
        spin(*bird_, {{"wing_l", {0, 0, flap}}, {"wing_r", {0, 0, -flap}}});
        // The birds circle at radius 14 around x = 5, z = 25, spaced 1.3 radians apart, each 1.5
        // higher than the one before.
        const float a = time_ * 0.4f + b * 1.3f;
        ModelDraw d;
        const glm::vec3 p{std::cos(a) * 14.0f + 5.0f, 16.0f + b * 1.5f, std::sin(a) * 14.0f + 25.0f};
        // A yaw of -a keeps the bird along its path: at a = 0 it is on the +x side moving towards
        // +z, which is yaw 0. The 20 degrees of roll bank it.
        d.root = glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(euler_degrees({0, glm::degrees(-a), 20.0f})) *
                 glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
        d.pose = vpose;
        emit_model(list, *bird_, d, m);
    }

    // The first-person weapon rides on the view camera with a gentle sway.
    if (!options_.scoped) {
        ModelDraw d;
        const glm::vec3 sway{std::sin(time_ * 1.3f) * 0.004f, std::sin(time_ * 2.1f) * 0.003f, 0.0f};
        // The sway is applied first, in camera space, so it stays a few millimetres across the
        // screen whichever way the view points.
        d.root = glm::translate(glm::mat4(1.0f), view.position) * glm::mat4_cast(view.rotation) *
                 glm::translate(glm::mat4(1.0f), sway);
        // This layer is the one the weapon camera's mask selects, while the world camera draws
        // kLayerWorld.
        d.layer = kLayerWeapon;
        d.cast_shadows = false;
        d.receive_shadows = false;
        emit_model(list, *weapon_, d, m);
    }
    particles_.collect(list.particles);
    // The frame holds only a pointer, so the caller must keep the list alive and unchanged until
    // the frame is rendered.
    frame.list = &list;
}

}  // namespace engine::render::demo
