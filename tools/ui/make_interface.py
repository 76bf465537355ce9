#!/usr/bin/env python3
"""Writes the level's interface under assets/:

    templates/ingame_gui.json   the "ingamegui" object: HUD, pause, results,
                                prompts, confirmations and the loading screen,
                                laid out in the 1280x720 reference frame
    templates/env_presets.json  the sky, ambient and fog presets of the thirty
                                levels with the scene-wide shadow stripping
    animation/interface_clips.json  the interface's and the scene dressing's clips
    templates/ads_obj.json      the ads object ("ads_obj") the start-up scene makes
    templates/date_checker.json the release-date gates' object

    tools/ui/make_interface.py            # write the files
    tools/ui/make_interface.py --check    # exit 1 when a written file is out of date

The widget components are named in one place (the W_* helpers below), so a
change of the widget module's field names is a change here only. Colours,
radii, sizes, fonts and spacing come from tools/ui/style.py (described in
tools/ui/STYLE.md): no panel here uses a bare number for them. The level
scene uses the interface as {"template": "ingame_gui", "components":
[{"type": "GameManager"}]} (the level-end arbiter sits on the same object).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402,F401,F403  (the style's names: INK, BUTTON, MAIN_BUTTON, FONT_TITLE ...)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
GUI = "/ingamegui"

# ---- Languages ----------------------------------------------------------------
# Every fixed caption follows the chosen language: a caption that is one of the
# shared words of the language tables names its key (and shows that word, also
# in English); any other takes its own ten texts from own_texts.json. Numbers
# and captions that game code writes carry none.
SHARED_WORDS = {"PAUSED": "Gamepause", "RESUME": "Resume", "RESTART": "restart", "COINS": "Coins",
                "ENEMIES KILLED": "EnemiesKilled", "ITEM SHOP": "ItemShop", "SHARE": "Share", "CLOSE": "close",
                "OK": "Ok", "BACK": "back", "PACK": "Pack", "BUY": "Buy", "UPGRADE": "Upgrade", "CLIP": "Clip",
                "ZOOM": "zoom", "GUN DAMAGE": "damage", "NEXT": "next", "PLAY": "Play",
                "NOT ENOUGH COINS": "NotEnoughCoins", "MORE GAMES": "MoreGames", "LOADING": "loading",
                "SETTINGS": "Settings", "LANGUAGE": "languages", "MUSIC": "Music", "YES": "Yes", "NO": "No",
                "ON": "ON", "OFF": "OFF", "START": "Start"}
with open(os.path.join(ASSETS, "localisation", "own_texts.json"), encoding="utf-8") as _f:
    OWN_TEXTS = json.load(_f)["captions"]


def W_language(caption):
    """The Language_Changer for a fixed caption, or None when it has no translations."""
    if caption in SHARED_WORDS:
        return {"type": "Language_Changer", "word_text_is": SHARED_WORDS[caption]}
    if caption in OWN_TEXTS:
        return {"type": "Language_Changer", "extra_text": OWN_TEXTS[caption]}
    return None


def translated(components, caption):
    """`components` with the caption's Language_Changer added, when it has one."""
    changer = W_language(caption)
    return components + [changer] if changer else components


# ---- Widget vocabulary (the only place that names widget components) --------
def W_rect(anchor, pos, size):
    return {"type": "UIRect", "anchor": anchor, "position": pos, "size": size}


def W_text(text, size=FONT_BODY, colour=INK, align="centre"):
    return {"type": "Text", "text": text, "font_size": size, "color": colour, "align": align}


def W_image(colour, sprite="", fill=1.0, radius=0):
    image = {"type": "Image", "color": colour, "sprite": sprite, "fill_amount": fill}
    if radius:
        image["corner_radius"] = radius
    return image


def W_button(target, op, label="", colour=BUTTON, icon=None, badge=None, mark=None):
    b = {"type": "Button", "label": label, "target": target, "on_click": op, "color": colour}
    for field, value in (("icon", icon), ("badge", badge), ("mark", mark)):
        if value:
            b[field] = value
    return b


def W_value(kind):
    """A label that shows one stored count (show_values): coins, medic, airstrike or rocket."""
    return {"type": "show_values", "value_type": {"coins": 0, "stars": 1, "medic": 2, "airstrike": 3,
                                                   "rocket": 4}[kind]}


CLIPS = "animation/interface_clips.json"


def W_clip(name):
    return {"type": "Animation", "clip_files": [CLIPS], "clips": [name], "play_automatically": False}


# ---- Objects -------------------------------------------------------------------
def node(name, components=None, children=None, active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, anchor, pos, size, text, font=FONT_BODY, colour=INK, align="centre"):
    return node(name, translated([W_rect(anchor, pos, size), W_text(text, font, colour, align)], text))


def button(name, anchor, pos, size, op, text, colour=BUTTON, target=GUI, tag=None, icon=None, badge=None,
           picture=None, mark=None, extra=None):
    """A button as tools/ui/STYLE.md has it: a face of `colour` with the caption
    `text`, or an icon. `picture` is an icon that game code swaps (it sits on the
    object's Image); `badge` names the label of its count, which takes the
    caption's place (the icon says what it is); `mark` is a small corner hint.
    With an icon and no badge the caption drops small to the bottom edge."""
    if (icon or picture) and badge:
        text = ""
    face = W_image(INK, picture) if picture else W_image(colour, radius=BUTTON_RADIUS)
    comps = [W_rect(anchor, pos, size), face, W_button(target, op, text, colour, icon, badge, mark)]
    if text:
        comps.append(dict(W_text(text, FONT_SMALL), vertical="bottom") if icon or picture else
                     W_text(text, FONT_BUTTON))
        comps = translated(comps, text)
    return node(name, comps + (extra or []), tag=tag)


def panel(name, children, active=False, size=None, colour=SHADE, extra=None):
    """A panel; without a size it dims the whole window, whatever its shape."""
    rect = W_rect("stretch", [0, 0], [0, 0]) if size is None else W_rect("centre", [0, 0], list(size))
    comps = [rect, W_image(colour, radius=0 if size is None else CARD_RADIUS)] + (extra or [])
    return node(name, comps, children, active)


def card(name, title, title_colour, rows, size=(620, 420), extra=None, active=False):
    """A centred dialog card with a title and rows of widgets, over the window's dim."""
    inner = [label("title", "top", [0, -CARD_TITLE_INSET], [size[0] - CARD_PADDING, 60], title, FONT_TITLE,
                   title_colour)] + rows
    return panel(name, [node("card", [W_rect("centre", [0, 0], list(size)), W_image(CARD, radius=CARD_RADIUS)],
                             inner)], active=active, extra=extra)


def hud():
    return node("hud", [W_rect("stretch", [0, 0], [0, 0])], [
        # Top left: pause and health.
        button("pause", "top_left", [MARGIN, -MARGIN], HUD_SMALL, "paused_btn_pressed", "", icon="icon_pause"),
        node("health_icon", [W_rect("top_left", [130, -MARGIN], ICON), W_image(RED, "icon_health")]),
        label("health", "top_left", [200, -MARGIN], [110, 50], "100", FONT_READOUT, INK, "left"),
        # Top right: kills.
        node("kills_icon", [W_rect("top_right", [-170, -MARGIN], ICON), W_image(INK, "icon_skull")]),
        # The count starts right of the skull (which ends 170 from the edge).
        label("kills", "top_right", [-60, -MARGIN], [100, 50], "0", FONT_READOUT, INK, "left"),
        # Left side: consumables, each with its count on a badge at the face's
        # bottom right corner (the badge sits 40 in from the face's left edge and
        # reaches 2 below it).
        button("air_strike", "left", [70, 80], HUD_BUTTON, "air_strike_pressed", "AIR", icon="icon_air_strike",
               badge=GUI + "/hud/air_count"),
        label("air_count", "left", [110, 80 - 35], BADGE, "0", FONT_COUNT, GOLD),
        button("medic", "left", [70, -40], HUD_BUTTON, "medi_kit_pressed", "MED", icon="icon_medkit",
               badge=GUI + "/hud/medic_count"),
        label("medic_count", "left", [110, -40 - 35], BADGE, "0", FONT_COUNT, GOLD),
        # Right side: the weapon switch shows the weapon in hand (InGameGUI swaps the
        # picture) with the swap mark, and the rockets left on its badge while the
        # launcher is in hand.
        button("switch", "right", [-80, 130], HUD_BUTTON, "switch_gun", "", picture="icon_rifle", mark="icon_switch",
               badge=GUI + "/hud/rockets"),
        node("rockets", [W_rect("right", [-96, 130 - 35], BADGE), W_text("0", FONT_COUNT, GOLD)], active=False),
        # A passing notice: the launcher is empty (shown by the weapon on every try).
        node("out_of_rockets", [W_rect("right", [-190, 130], [140, 36]), W_text("NO ROCKETS", FONT_LABEL, RED),
                                W_language("NO ROCKETS"), {"type": "diable_after", "disable_after": 1.5}], active=False),
        # Top right, left of the kills: the player's coins.
        node("coins_icon", [W_rect("top_right", [-280, -54], [34, 34]), W_image(GOLD, "icon_circle")]),
        node("coins", [W_rect("top_right", [-190, -MARGIN], [80, 50]), W_text("0", FONT_NUMBER, GOLD, "left"),
                       W_value("coins")]),
        # Shown by the weapon on a head hit; rises and hides when its clip has run.
        node("head_shot", [W_rect("centre", [0, 90], [360, 60]), W_text("HEAD SHOT!", FONT_TITLE, GOLD),
                           W_language("HEAD SHOT!"), W_clip("fired_anim_1"), {"type": "on_enable_text", "text_field": GUI + "/hud/head_shot"},
                           {"type": "diable_after", "disable_after": 1.2}],
             active=False),
        # Below the kills: the soldiers still alive.
        label("enemies_caption", "top_right", [-165, -105], [130, 40], "ENEMIES", FONT_COUNT, INK, "right"),
        node("enemies_left", [W_rect("top_right", [-60, -105], [100, 40]), W_text("0", FONT_NUMBER, INK, "left"),
                              {"type": "enemies_left_readout"}]),
        # Shown by the weapon on every hit on an enemy, for a moment.
        node("hit_marker", [W_rect("centre", [0, 0], [64, 64]), W_image(INK, "icon_hit_marker"),
                            {"type": "diable_after", "disable_after": 0.3}], active=False),
        # Where a shot that hit the player came from.
        node("hit_direction", [W_rect("stretch", [0, 0], [0, 0]),
                               {"type": "damage_direction", "arrow": GUI + "/hud/hit_direction/arrow"}],
             [node("arrow", [W_rect("centre", [0, 190], [120, 120]), W_text("\u2191", FONT_ARROW, RED)], active=False)],
             tag="damage_direction"),
        # The order of the day, over the start of the fight; gone four seconds into it.
        node("objective", [W_rect("top", [0, -130], [640, 44]), W_image([0.0, 0.0, 0.0, 0.45]),
                           W_text("HOLD THE POST - CLEAR EVERY WAVE", FONT_BODY),
                           W_language("HOLD THE POST - CLEAR EVERY WAVE"),
                           {"type": "destroy_after", "destroy_time": 4}]),
    ] + weapon_hud() + pad_prompts())


# ---- Game-controller prompts ------------------------------------------------
# Beside each HUD control, the glyph of the pad control that does the same
# (pad_prompt writes the glyph and its colour from the game's binding table,
# in the letters of the pad plugged in); hidden until the player uses a pad,
# and again once they touch the mouse, keys or screen.
PAD_DARK = [0.05, 0.06, 0.07, 0.85]


def pad_prompt(name, anchor, pos, size, action):
    """A small dark pill for the glyph."""
    return node(name, [W_rect(anchor, pos, size), dict(W_image(PAD_DARK), corner_radius=min(size) / 2),
                       W_text("", 18), {"type": "pad_prompt", "action": action}])


def pad_prompts():
    # Positions are the anchor's corner of each rectangle, as for the controls:
    # each glyph sits just outside its control, toward the middle of the screen.
    return [
        pad_prompt("pad_pause", "top_left", [46, -132], [84, 26], "pause"),  # wide enough for OPTIONS
        pad_prompt("pad_air_strike", "left", [172, 110], [30, 30], "air_strike"),
        pad_prompt("pad_medical_kit", "left", [172, -10], [30, 30], "medical_kit"),
        pad_prompt("pad_switch_weapon", "right", [-138, 168], [30, 30], "switch_weapon"),
        pad_prompt("pad_fire", "bottom_right", [-222, 234], [44, 28], "fire"),  # on the button: the ammo is beside it
        pad_prompt("pad_scope", "bottom_right", [-424, 98], [44, 28], "scope"),
        pad_prompt("pad_zoom", "right", [-170, 72], [88, 26], "zoom"),
    ]


# ---- The weapon's part of the HUD --------------------------------------------
# It hides with the HUD (pause, results), so its buttons are never pressed
# behind those panels. The weapons (Gun) and the look control point here from
# the level scene; the buttons find the player themselves (a template cannot
# name the scene's objects).


def weapon_hud():
    return [crosshair(), clip_display(), ammo_display(), weapon_controls()]


def ammo_display():
    """The weapon in hand's ammunition, clip / reserve, above the clip markers."""
    return node("ammo", [W_rect("bottom_right", [-285, 250], [170, 44]), W_text("0 / 0", FONT_NUMBER, INK, "right"),
                         {"type": "ammo_readout"}])


def crosshair():
    """The plain cross-hair (the weapon's non-zoom panel, hidden while the scope
    is up): open arms and a centre dot, both tinted by the weapon, red over an
    enemy, green over anything else."""
    return node("crosshair", [W_rect("centre", [0, 0], [56, 56])], [
        node("lines", [W_rect("centre", [0, 0], [56, 56]), W_image(GREEN, "icon_crosshair")]),
        node("dot", [W_rect("centre", [0, 0], [6, 6]), W_image(GREEN, "icon_circle")]),
    ])


CLIP_MARKERS = 5  # the highest clip-size upgrade level


def clip_display():
    """One marker per chambered round (entry 0 of the list is not used) and a
    short flash when one is used."""
    at = GUI + "/hud/clip"
    marks = [node(f"round_{i}", [W_rect("left", [(i - 1) * 22, 0], [14, 34]), W_image(GOLD)])
             for i in range(1, CLIP_MARKERS + 1)]
    flash = node("fired", [W_rect("left", [-26, 0], [16, 16]), W_image(RED, "icon_circle"),
                           {"type": "diable_after", "disable_after": 0.3}], active=False)
    return node("clip", [W_rect("bottom_right", [-260, 200], [120, 40]),
                         {"type": "clip_size_manager", "bullets": [None] + [f"{at}/round_{i}" for i in
                                                                          range(1, CLIP_MARKERS + 1)],
                          "fired_bullet_anim": at + "/fired"}], marks + [flash])


def weapon_controls():
    """Fire (hold to repeat), scope and the zoom slider, for touch screens; the
    mouse and keyboard do the same."""
    return node("controls", [W_rect("stretch", [0, 0], [0, 0])], [
        # No bound operation: the hold-to-fire component fires while it is held
        # and on a click that no held frame has answered.
        node("fire_button", [W_rect("bottom_right", [-120, 120], FIRE_BUTTON), W_image(FIRE, radius=BUTTON_RADIUS),
                             {"type": "Button", "label": "FIRE", "color": FIRE}, W_text("FIRE", FONT_NUMBER), W_language("FIRE"),
                             {"type": "continous_clicked"}]),
        node("scope_button", [W_rect("bottom_right", [-290, 80], SCOPE_BUTTON), W_image(HUD_FACE, radius=BUTTON_RADIUS),
                              {"type": "Button", "label": "SCOPE", "on_click": "zoom_pressed", "color": HUD_FACE},
                              W_text("SCOPE", FONT_BUTTON), W_language("SCOPE"), {"type": "player_button"}]),
        node("zoom_slider", [W_rect("right", [-170, 40], [260, 30]), {"type": "Slider", "value": 0.0}]),
    ])


def stock_row(y, kinds=("coins", "medic", "airstrike", "rocket")):
    """Captions with the stored counts beside them, in one centred row."""
    names = {"coins": "COINS", "medic": "MED KITS", "airstrike": "AIR STRIKES", "rocket": "ROCKETS"}
    out, width = [], 150
    for i, k in enumerate(kinds):
        x = (i - (len(kinds) - 1) / 2) * width
        out.append(label(f"{k}_caption", "centre", [x, y + 18], [width, 26], names[k], FONT_SMALL, INK))
        out.append(node(f"{k}_count", [W_rect("centre", [x, y - 10], [width, 34]), W_text("0", FONT_NUMBER, GOLD),
                                       W_value(k)]))
    return out


def pause_panel():
    top = 80
    return card("pause", "PAUSED", INK, [
        button("resume", "centre", [0, top], MAIN_BUTTON, "resume_pressed", "RESUME", ACCENT),
        button("restart", "centre", [0, top - ROW_STEP], MAIN_BUTTON, "restart_btn_pressed", "RESTART"),
        button("home", "centre", [0, top - 2 * ROW_STEP], MAIN_BUTTON, "home_btn_pressed", "MAIN MENU"),
    ] + stock_row(-185), size=(640, 500))


def results(name, title, colour, victory):
    # The player's coins: under the reward on victory, under TRY AGAIN on failure.
    coins_y = -10 if victory else -25
    rows = [label("total_caption", "centre", [-110, coins_y], [220, 36], "YOUR COINS", FONT_LABEL, INK, "left"),
            node("total", [W_rect("centre", [150, coins_y], [120, 36]), W_text("0", FONT_BODY, GOLD),
                           W_value("coins")])]
    left, right = ([CORNER_INSET[0], CORNER_INSET[1]], [-CORNER_INSET[0], CORNER_INSET[1]])
    if victory:
        # The kill count of the results is one label (InGameGUI.game_end_enimies_killed_count).
        rows += [
            label("kills_caption", "centre", [-110, 90], [220, 40], "ENEMIES KILLED", FONT_COUNT, INK, "left"),
            label("kills", "centre", [150, 90], [120, 40], "0", FONT_NUMBER, GOLD),
            label("coins_caption", "centre", [-110, 40], [220, 40], "REWARD", FONT_COUNT, INK, "left"),
            label("coins", "centre", [150, 40], [120, 40], "0", FONT_NUMBER, GOLD),
            # A rewarded video doubles the reward (the ads' double_coins answers its own press).
            button("double", "centre", [-WIDE_OFFSET, -70], WIDE_BUTTON, "double_coins_pressed", "DOUBLE COINS",
                   GREEN, target=f"{GUI}/{name}/card/double", tag="double_coins",
                   extra=[{"type": "double_coins"}]),
            button("share", "centre", [WIDE_OFFSET, -70], WIDE_BUTTON, "share_game", "SHARE +100"),
            button("next", "centre", [0, -150], MAIN_BUTTON, "next_button_pressed", "NEXT LEVEL", ACCENT),
            button("home", "bottom_left", left, CORNER_BUTTON, "home_btn_pressed", "MENU"),
            button("rate", "bottom_right", right, CORNER_BUTTON, "rate_us_pressed", "RATE"),
        ]
    else:
        rows += [
            label("ask", "centre", [0, 120], [560, 50], "Your post has fallen. Try again?", FONT_BODY),
            button("restart", "centre", [0, 50], MAIN_BUTTON, "restart_btn_pressed", "TRY AGAIN", ACCENT),
            button("shop", "centre", [-WIDE_OFFSET, -90], WIDE_BUTTON, "buy_button_pressed", "ITEM SHOP"),
            button("share", "centre", [WIDE_OFFSET, -90], WIDE_BUTTON, "share_game", "SHARE +100"),
            button("home", "bottom_left", left, CORNER_BUTTON, "home_btn_pressed", "MENU"),
        ]
    at = f"{GUI}/{name}/card"
    inner = [f"{at}/title"] + [f"{at}/{r['name']}" for r in rows]
    if victory:
        # The card pops up, fading to opaque, and its contents show once it has grown.
        motion = [{"type": "popup_scaling", "initial_scale_factor": 0.3, "final_scale_factor": 1.0, "speed": 1.0,
                   "next_obj": inner},
                  {"type": "curve_fadeout", "speed": 1.5}]
    else:
        # The card slides in from the left; its buttons show on the way.
        motion = [{"type": "curveMove", "speed": 1.2, "quickSlideDistance": [-400, 0, 0],
                   "next_obj": [p for p in inner if p.rsplit("/", 1)[1] in ("restart", "shop", "share", "home")]}]
    panel_ = card(name, title, colour, rows, size=(680, 520))
    panel_["children"][0]["components"] += motion
    if victory:
        # The reward flies from its line down into the player's coins and is gone.
        panel_["children"].append(node("coin_chip", [
            W_rect("centre", [150, -10], [40, 40]), W_image(GOLD, "icon_circle"),
            {"type": "curve_move_disable", "speed": 0.5, "quickSlideDistance": [0, 50, 0]}]))
    panel_["children"].append(house_panels(f"{GUI}/{name}/house_ads"))
    return panel_


def prompts():
    rate = card("rate", "ENJOYING THE GAME?", GOLD, [
        label("ask", "centre", [0, 30], [520, 80], "Rate us and help us make more levels.", FONT_BODY),
        button("rate", "centre", [-PAIR_OFFSET, -90], PAIR_BUTTON, "rate_us_ingame_pressed", "RATE NOW", ACCENT,
               target=GUI + "/rate"),
        button("later", "centre", [PAIR_OFFSET, -90], PAIR_BUTTON, "close_ingame_pressed", "LATER", BUTTON,
               target=GUI + "/rate"),
    ], size=(580, 340), extra=[{"type": "rate_us_panel"}])
    share = card("share", "SHARE WITH FRIENDS", GOLD, [
        label("ask", "centre", [0, 30], [520, 80], "Share the game and earn 100 coins.", FONT_BODY),
        button("share", "centre", [-PAIR_OFFSET, -90], PAIR_BUTTON, "share_us_ingame_pressed", "SHARE", ACCENT,
               target=GUI + "/share"),
        button("close", "centre", [PAIR_OFFSET, -90], PAIR_BUTTON, "share_close_ingame_pressed", "CLOSE", BUTTON,
               target=GUI + "/share"),
    ], size=(580, 340), extra=[{"type": "share_panel", "added_coins_panel": GUI + "/share_added"}])
    doubled = card("doubled", "COINS DOUBLED!", GREEN, [
        label("amount", "centre", [0, 10], [300, 70], "0", FONT_HEADLINE, GOLD),
        button("ok", "centre", [0, -90], PAIR_BUTTON, "ok_pressed_doubled", "OK", ACCENT),
    ], size=(480, 300))
    # A slower pop-up; its OK button shows half way.
    doubled["children"][0]["components"].append(
        {"type": "popup_scaling_disable", "initial_scale_factor": 0.5, "final_scale_factor": 1.0, "speed": 2.0,
         "next_obj": [GUI + "/doubled/card/ok"]})
    added = card("share_added", "+100 COINS", GREEN, [
        label("thanks", "centre", [0, 10], [420, 60], "Thanks for sharing!", FONT_BODY),
        # "+100" rises over the card when it shows, and is gone when its clip has run.
        node("plus", [W_rect("top", [0, -100], [200, 50]), W_text("+100", FONT_TITLE, GOLD), W_clip("fired_anim_1"),
                      {"type": "on_enable_anim", "text_mesh": GUI + "/share_added/card/plus"}]),
        button("ok", "centre", [0, -90], PAIR_BUTTON, "ok_pressed_share_added_coins", "OK", ACCENT),
    ], size=(480, 300))
    return [rate, share, doubled, added]


# ---- The item shop ------------------------------------------------------------
# Packs by tab: (tab caption, buy operation, icon, stock shown, [(items, price)]).
# The prices are set against the coins the levels pay (README, "The shops").
ITEM_PACKS = [
    ("MED KITS", "buy_medic_pack", "icon_medkit", "medic", [(1, 15), (3, 40), (6, 70)]),
    ("AIR STRIKES", "buy_air_strike_pack", "icon_air_strike", "airstrike", [(1, 25), (3, 65), (6, 120)]),
    ("ROCKETS", "buy_rocket_pack", "icon_rocket", "rocket", [(2, 20), (5, 45), (10, 80)]),
]
TAB = [240, 56]
PACK = [220, 160]
PACK_STEP = 260


def not_enough_coins(at_y=0):
    """The passing notice that a price is out of reach (shown by a refused purchase)."""
    return node("not_enough", [W_rect("centre", [0, at_y], [520, 50]), W_image([0.0, 0.0, 0.0, 0.7], radius=BUTTON_RADIUS),
                               W_text("NOT ENOUGH COINS", FONT_BODY, RED), W_language("NOT ENOUGH COINS"),
                               {"type": "diable_after", "disable_after": 1.5}], active=False)


def coin_price(name, anchor, pos, price, font=FONT_NUMBER):
    """A price: the coin and the number beside it (the number is its "price" label)."""
    return node(name, [W_rect(anchor, pos, [130, 40])], [
        node("coin", [W_rect("left", [14, 0], [26, 26]), W_image(GOLD, "icon_circle")]),
        node("price", [W_rect("left", [46, 0], [90, 40]), W_text(str(price), font, GOLD, "left")]),
    ])


def item_shop(at, name, leave_ops, extra=None, size=(900, 560)):
    """The item shop's card at path `at`: a tab per consumable, each a row of
    pack buttons (count and price on the face), the stock, and its two ways out
    ((operation, caption) for back and play)."""
    card_at = at + "/card"
    tabs, panels, selected = [], [], []
    for i, (caption, op, icon, kind, packs) in enumerate(ITEM_PACKS):
        x = (i - 1) * PACK_STEP
        tab = button(f"tab_{i}", "centre", [x, 150], TAB, "button_item_clicked", caption, target=at)
        tab["components"][2].update(argument=str(i), argument_type="int")
        tab["children"] = [node("selected", [W_rect("bottom", [0, -6], [TAB[0], 6]), W_image(GOLD)], active=False)]
        tabs.append(tab)
        selected.append(f"{card_at}/tab_{i}/selected")
        row = []
        for j, (items, price) in enumerate(packs):
            px = (j - 1) * PACK_STEP
            p_at = f"{card_at}/packs_{i}/pack_{j}"
            b = button(f"pack_{j}", "centre", [px, 0], PACK, "send_self", "", target=p_at)
            b["components"] += [{"type": "self_button", "target": at, "operation": op},
                                {"type": "purchase_meta", "text_label": p_at + "/cost/price",
                                 "number_of_items": items, "price": price}]
            b["children"] = [
                label("pack", "top", [-40, -24], [100, 30], "PACK", FONT_LABEL, INK),
                label("count", "top", [45, -24], [70, 36], f"x{items}", FONT_NUMBER, GOLD),
                node("icon", [W_rect("centre", [0, 2], [60, 60]), W_image(INK, icon)]),
                coin_price("cost", "bottom", [0, 24], price),
            ]
            row.append(b)
        panels.append(node(f"packs_{i}", [W_rect("centre", [0, 20], [size[0], 160])], row, active=i == 0))
    rows = tabs + panels + stock_row(-130) + [
        button("back", "bottom_left", CORNER_INSET, CORNER_BUTTON, leave_ops[0][0], leave_ops[0][1], target=at),
        button("play", "bottom_right", [-CORNER_INSET[0], CORNER_INSET[1]], [220, 64], leave_ops[1][0],
               leave_ops[1][1], ACCENT, target=at),
        not_enough_coins(-200),
    ]
    for r in rows:
        if r["name"] in ("back", "play"):
            r["components"][0]["anchor"] = "bottom_left" if r["name"] == "back" else "bottom_right"
    shop = card(name, "ITEM SHOP", GOLD, rows, size=size, extra=[dict({
        "type": "store_selection", "store_item": [f"{card_at}/packs_{i}" for i in range(len(ITEM_PACKS))],
        "store_item_button": selected, "not_enough_coinobj": card_at + "/not_enough"}, **(extra or {}))])
    return shop


def shop_card():
    """The item shop inside a level: opened by the failure panel's ITEM SHOP and by the
    empty AIR and MED buttons; the game stands still while it shows. PLAY goes back
    to the fight, or restarts a level that has ended, with the new stock."""
    return item_shop(GUI + "/shop", "shop", [("back_pressed", "BACK"), ("play_btn_pressed", "PLAY")],
                     extra={"loading_panel": GUI + "/loading"})


def scratches():
    """The screen-crack overlay: three claw marks that draw in, then stretch."""
    marks = []
    for i, (x, y) in enumerate([(-160, 90), (-40, 20), (80, -50)]):
        marks.append(node(f"mark_{i}", [W_rect("centre", [x, y], [140, 14]), W_image([0.25, 0.02, 0.02, 0.35])], [
            node("ink", [W_rect("stretch", [0, 0], [0, 0]),
                         dict(W_image([0.7, 0.05, 0.05, 0.9], "", 0.0), fill_method="horizontal")])]))
        marks[-1]["components"].append({"type": "scratch_effect", "child_image": f"{GUI}/scratch/claws/mark_{i}/ink"})
    return node("scratch", [W_rect("stretch", [0, 0], [0, 0])], [
        node("claws", [W_rect("stretch", [0, 0], [0, 0])], marks, active=False)])


def loading(at, hide):
    """The loading screen at path `at`, hiding the objects `hide` while it loads.
    Its component writes its texts itself, in the chosen language."""
    return panel("loading", [
        label("text", "centre", [0, 40], [600, 60], "LOADING", FONT_TITLE),
        node("bar_back", [W_rect("centre", [0, -30], [620, 26]), W_image(BAR_BACK)]),
        node("bar", [W_rect("centre", [0, -30], [620, 26]), W_image(ACCENT, "", 0.0)]),
        label("percent", "centre", [0, -80], [200, 40], "0%", FONT_BODY, GOLD),
    ], colour=[0.02, 0.03, 0.04, 1.0], extra=[{
        "type": "loading_text", "loading_string": at + "/text",
        "percentage_loaded": at + "/percent", "loading_bar": at + "/bar", "objs": hide,
        "completed_text": OWN_TEXTS["Wait! Loading Completed"], "done_text": OWN_TEXTS["Done"]}])


# ---- Cross-promotion ------------------------------------------------------------
# The maker's other games on the house banners: (name, picture, package identifier).
HOUSE_GAMES = [("DESERT CONVOY", "promo_convoy", "games.longshot.convoy"),
               ("SKY PATROL", "promo_patrol", "games.longshot.patrol"),
               ("HARBOUR SIEGE", "promo_harbour", "games.longshot.harbour")]
HOUSE_STRIP = [760, 72]
HOUSE_FACE = [0.06, 0.08, 0.1, 0.92]
WHITE = [1.0, 1.0, 1.0, 1.0]


def W_open_store(target, pkg):
    """A house picture as a button: it opens the game's store page."""
    return {"type": "Button", "label": "", "target": target, "on_click": "open_link", "argument": pkg,
            "argument_type": "string", "color": HOUSE_FACE}


def house_strip(at, pos):
    """The house banner strip at path `at` (bottom centre, where the network banner
    goes): one banner per game, shown in turn while no network banner is ready."""
    banners = []
    for i, (name, picture, pkg) in enumerate(HOUSE_GAMES):
        banners.append(node(f"banner_{i}", [W_rect("stretch", [0, 0], [0, 0]), W_image(HOUSE_FACE, radius=8),
                                            W_open_store(at, pkg)], [
            node("picture", [W_rect("left", [72, 0], [128, 64]), W_image(WHITE, picture)]),
            label("name", "left", [290, 0], [300, 40], name, FONT_BODY, GOLD, "left"),
            button("more", "right", [-95, 0], [170, 52], "more_game_pressed_1", "MORE GAMES", ACCENT, target=at),
        ], active=False))
    strip = {"type": "custom_banner_timer", "banners": [f"{at}/banner_{i}" for i in range(len(HOUSE_GAMES))]}
    return node(at.rsplit("/", 1)[1], [W_rect("bottom", pos, HOUSE_STRIP), strip], banners,
                tag="custom_banner_timer")


def house_panels(at):
    """The rotating house panels beside a results card (custom_ad_panel)."""
    panels = []
    for i, (name, picture, pkg) in enumerate(HOUSE_GAMES):
        panels.append(node(f"panel_{i}", [W_rect("stretch", [0, 0], [0, 0]), W_image(HOUSE_FACE, radius=12)], [
            node("picture", [W_rect("top", [0, -25], [200, 100]), W_image(WHITE, picture)]),
            label("name", "centre", [0, -10], [210, 40], name, FONT_LABEL, GOLD),
            button("get", "bottom", [0, 45], [170, 56], "open_link", "GET IT", ACCENT, target=at),
        ], active=False))
        get = panels[-1]["children"][2]
        for c in get["components"]:
            if c["type"] == "Button":
                c["argument"], c["argument_type"] = pkg, "string"
    return node(at.rsplit("/", 1)[1], [W_rect("right", [-20, 0], [230, 300]),
                                       {"type": "custom_ad_panel",
                                        "panels": [f"{at}/panel_{i}" for i in range(len(HOUSE_GAMES))]}], panels)


def share_notice(at):
    """The short word after a desktop share, at the top centre (shown by Share)."""
    return node(at.rsplit("/", 1)[1], [W_rect("top", [0, -150], [640, 56]), W_image([0.0, 0.0, 0.0, 0.7], radius=8)],
                [label("text", "stretch", [0, 0], [0, 0], "COPIED TO THE CLIPBOARD", FONT_BODY, INK)], active=False)


def promo_components(notice):
    """The link holder of a scene (the share sheet is `sharer`)."""
    return [{"type": "links"}]


def sharer(at, notice):
    """The share sheet of a scene, on an object of its own: beside the menu's or
    the interface's own share_game, one press would share twice."""
    return node(at.rsplit("/", 1)[1], [{"type": "Share", "notice": notice}])


def ingame_gui():
    p = GUI
    gui = {
        "type": "InGameGUI",
        "loading_obj": p + "/loading",
        "ingame_penel": p + "/hud", "pause_panel": p + "/pause",
        "level_success_panel": p + "/win", "level_fail_panel": p + "/fail",
        "rate_us_panel": p + "/rate", "scrath_panel": p + "/scratch",
        "share_us_panel": p + "/share", "doubled_panel": p + "/doubled",
        "share_added_coins": p + "/share_added",
        "double_coins_text": p + "/doubled/card/amount",
        "air_strike_count": p + "/hud/air_count", "medi_kit_count": p + "/hud/medic_count",
        "health_value_count": p + "/hud/health", "enemies_killed_count": p + "/hud/kills",
        "game_end_total_coins": p + "/win/card/coins",
        "game_end_enimies_killed_count": p + "/win/card/kills",
        "store_panel": p + "/shop",
        "out_of_rockets": p + "/hud/out_of_rockets", "rocket_count_left": p + "/hud/rockets",
        "but": p + "/hud/switch", "gunner_sprite": "icon_rifle", "rocket_sprite": "icon_rocket",
    }
    # Captions of the voice lines, low in the middle of the screen, over everything in play.
    caption = node("caption", [W_rect("bottom", [0, 150], [760, 48]), W_image([0.0, 0.0, 0.0, 0.55])],
                   [label("text", "stretch", [0, 0], [0, 0], "", FONT_BODY, INK)], active=False)
    children = [hud(), caption, scratches(), pause_panel(),
                results("win", "MISSION ACCOMPLISHED", GOLD, True),
                results("fail", "MISSION FAILED", RED, False)] + prompts() + [shop_card(),
                                                                              house_strip(GUI + "/house_banners",
                                                                                          [0, 8]),
                                                                              share_notice(GUI + "/share_notice"),
                                                                              sharer(GUI + "/sharer",
                                                                                     GUI + "/share_notice"),
                                                                              loading(GUI + "/loading", [GUI + "/hud"])]
    captions = {"type": "caption_label", "label": GUI + "/caption/text", "panel": GUI + "/caption"}
    return node("ingamegui", [gui, captions] + promo_components(GUI + "/share_notice"), children, tag="ingamegui")


# ---- Sky and fog presets ------------------------------------------------------
# (sky material, ambient / fog / sun colour)
PRESETS = [
    ("sky_day", [0.78, 0.84, 0.9, 1.0]),       # clear day
    ("sky_day", [0.86, 0.82, 0.72, 1.0]),       # hazy noon
    ("sky_overcast", [0.62, 0.66, 0.7, 1.0]),
    ("sky_dusk", [0.92, 0.62, 0.42, 1.0]),
    ("sky_dusk", [0.84, 0.7, 0.66, 1.0]),       # dawn
    ("sky_day", [0.9, 0.78, 0.56, 1.0]),        # desert
    ("", [0.5, 0.56, 0.62, 1.0]),  # storm light under the designed sky
]
# Preset per level (entry 0 unused); -1 leaves the random pick.
LEVEL_PRESETS = [-1, 0, 0, 1, 2, 0, 3, 1, 4, 2, 5, 0, 3, 6, 1, 4, 5, 2, 3, 0, 6, 1, 5, 4, 2, 3, 6, -1, -1, -1, -1]


def env_presets():
    return node("env_presets", [
        {"type": "env_start_meta", "skyboxes": [s for s, _ in PRESETS], "ambient_color": [c for _, c in PRESETS],
         "public_seq_array": LEVEL_PRESETS, "random_after_no": 26, "start_effects_type": 1,
         "fog_intial_value": 0.003, "fog_final_value": 0.005, "fog_value": 0},
        {"type": "env_component_toner"}])


def clips():
    """Interface clips move the object itself; dressing clips swing a prop's named part."""
    def key(t, x, y, z):
        return [t, x, y, z]
    return {"clips": [
        {"name": "fired_anim_1", "length": 0.9, "wrap": "once",
         "tracks": [{"part": "", "position": [key(0, 0, -20, 0), key(0.25, 0, 10, 0), key(0.9, 0, 60, 0)]}]},
        {"name": "flag_wave", "length": 2.0, "wrap": "loop",
         "tracks": [{"part": "cloth", "rotation": [key(0, 0, -25, 0), key(1.0, 0, 25, 0), key(2.0, 0, -25, 0)]}]},
    ]}


# ---- The ads object and the date checker --------------------------------------
# Made in the start-up scene and kept for the whole run; the level finds the
# ads object by its tag.

def ads_object():
    kinds = ["infinite_object", "ads_calling", "Banner_Manager", "FB_Ads_Calling", "VantorAdsExample",
             "vantor_ads_calling", "VantorBanner", "chartboost_implementation", "GeoData",
             "remote_more_games_global", "remote_more_games"]
    return node("ads_obj", [{"type": k} for k in kinds], tag="ads_obj")


def date_checker():
    return node("date_checker", [{"type": "read_date"}, {"type": "read_date_starter"}])


FILES = {
    "templates/ads_obj.json": ads_object,
    "templates/date_checker.json": date_checker,
    "templates/ingame_gui.json": ingame_gui,
    "templates/env_presets.json": env_presets,
    CLIPS: clips,
}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, make in FILES.items():
        text = json.dumps(make(), indent=1) + "\n"
        path = os.path.join(ASSETS, name)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(name)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
