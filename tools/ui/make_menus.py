#!/usr/bin/env python3
"""Writes the scenes around the levels under assets/scenes/:

    startup.json     the start-up scene: the title, the one-time consent dialog
                     and the timed bar that lets the main menu in
    main_menu.json   the main menu: a level environment turning slowly behind
                     the panels, the main panel with the coin balance, the
                     level list with its locks, missions and scroll, the
                     settings (the game's and the desktop's), the languages,
                     the exit prompt, the weapon shop (with the weapons on
                     their stands), the item shop and the loading screen
    test_weapon_selection.json  the weapon shop alone, for trying it
    models/stand_*.json          the shop's weapons, the player's without the hands

    tools/ui/make_menus.py            # write the files
    tools/ui/make_menus.py --check    # exit 1 when a written file is out of date

The widgets are made with the in-level interface's helpers
(tools/ui/make_interface.py), so both look alike.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_interface as ui  # noqa: E402
from make_interface import (ACCENT, BUTTON, CARD, GOLD, GREEN, INK, RED, SHADE, W_image, W_rect,  # noqa: E402
                            W_text, W_value, button, label, node)

ASSETS = ui.ASSETS
MENU = "/menu"
LEVELS = 30
MISSIONS = 3
LOCKED = [0.1, 0.11, 0.12, 0.9]
DIM = [0.55, 0.58, 0.6, 1.0]
BACKDROP_LEVEL = 1  # the level environment behind the menu


# Captions that follow the chosen language: the language tables' keys
# (Word_is) of the main panel's and the dialogs' captions.
WORDS = {"RATE": "RateUs", "RATE US": "RateUs", "MORE GAMES": "MoreGames", "PLAY": "Play", "SETTINGS": "Settings",
         "MUSIC": "Music", "EXIT": "exit", "SHARE": "Share", "BACK": "back", "PRIVACY": "Privacy",
         "SELECT LEVEL": "LevelSelection", "YES": "Yes", "NO": "No", "LANGUAGE": "languages",
         "ITEM SHOP": "ItemShop"}


def translated(obj):
    """Gives a label or button whose caption has a key the language's text."""
    for c in obj.get("components", []):
        if c.get("type") == "Text" and c.get("text") in WORDS:
            obj["components"].append({"type": "Language_Changer", "word_text_is": WORDS[c["text"]]})
            return obj
    return obj


def arg_button(name, anchor, pos, size, op, text, arg, colour=BUTTON, target=MENU, font=26):
    """A button whose message carries a whole number (level, language)."""
    b = {"type": "Button", "label": text, "target": target, "on_click": op, "color": colour,
         "argument": str(arg), "argument_type": "int"}
    return node(name, [W_rect(anchor, pos, size), W_image(colour), b, W_text(text, font)])


def dialog(name, title, rows, size, op):
    """A card over the dimmed window; a click beside the card does `op` (its way
    back), a click on the card itself does nothing."""
    d = ui.card(name, title, GOLD, rows, size=size, extra=[outside_closes(op)])
    card = d["children"][0]
    at = f"{MENU}/{name}/card" if name != "store_panel" else f"{MENU}/main_panel/store_panel/card"
    card["components"] += [{"type": "Button", "label": "", "target": at, "on_click": "swallow",
                            "color": [0, 0, 0, 0], "pressed_tint": [1, 1, 1, 1]}, {"type": "click_sink"}]
    return d


def outside_closes(op, target=MENU):
    """A dialog's dimmed window as a button: a click beside the card answers as
    its way back does, and nothing behind the dialog takes the click."""
    return {"type": "Button", "label": "", "target": target, "on_click": op, "color": [0, 0, 0, 0],
            "pressed_tint": [1, 1, 1, 1]}


# ---- Start-up ---------------------------------------------------------------
CONSENT = [
    "Longshot keeps your progress and settings on this computer,",
    "in your own data folder, and nowhere else.",
    "The game's advertising is only simulated on the desktop:",
    "nothing is shown from outside and nothing is sent anywhere.",
]


def startup():
    at = "/startup"
    title = node("title", [W_rect("stretch", [0, 0], [0, 0])], [
        label("name", "top", [0, -140], [900, 110], "LONGSHOT", 96, GOLD),
        label("tagline", "top", [0, -225], [900, 40], "HOLD THE POST", 30, INK),
    ])
    rows = [label(f"line_{i}", "centre", [0, 90 - i * 38], [760, 36], t, 24) for i, t in enumerate(CONSENT)]
    rows.append(arg_button("accept", "centre", [0, -120], [300, 70], "yes_consent", "I AGREE", 0, ACCENT,
                           target=at))
    dialog = ui.card("dialog", "BEFORE YOU PLAY", GOLD, rows, size=(840, 380))
    # Below the title, which stays in view over the dimmed window.
    dialog["children"][0]["components"][0]["position"] = [0, -90]
    bar = node("loading_panel", [W_rect("bottom", [0, 120], [720, 90]),
                                 {"type": "fake_loading", "buttonToLoad": at + "/loading_panel/bar",
                                  "preloadingscene_script": at}], [
        label("text", "top", [0, -10], [600, 36], "LOADING", 28),
        node("bar_back", [W_rect("bottom", [0, 14], [700, 22]), W_image([0.2, 0.2, 0.2, 1.0])]),
        node("bar", [W_rect("bottom", [0, 14], [700, 22]),
                     dict(W_image(ACCENT, "", 0.0), fill_method="horizontal")]),
    ], active=False)
    root = node("startup", [W_rect("stretch", [0, 0], [0, 0]), W_image([0.03, 0.05, 0.07, 1.0]),
                            {"type": "preloadingscene", "loading_panel": at + "/loading_panel",
                             "dialog": at + "/dialog", "ads_obj": "/startup_objects/ads_obj",
                             "date_checker": "/startup_objects/date_holder/date_checker"}],
                [dialog, bar, title])
    # Moved to the top by the start-up scene (the ads and the release-date gates live there).
    holders = node("startup_objects", children=[
        {"template": "ads_obj", "name": "ads_obj"},
        node("date_holder", children=[{"template": "date_checker", "name": "date_checker"}])])
    camera = {"template": "main_camera_sounds", "name": "main_camera", "components": [{"type": "Camera"}]}
    return {"objects": [camera, holders, root]}


# ---- Main menu ---------------------------------------------------------------
def coins_balance():
    return node("coins", [W_rect("top_right", [-120, -50], [200, 56]), W_image([0.0, 0.0, 0.0, 0.45])], [
        node("icon", [W_rect("left", [30, 0], [34, 34]), W_image(GOLD, "icon_circle")]),
        node("count", [W_rect("left", [120, 0], [120, 50]), W_text("0", 32, GOLD, "left"), W_value("coins")]),
    ])


def main_panel():
    row2 = [("settings", "setting_btn_pressed", "SETTINGS"), ("language", "language_change", "LANGUAGE"),
            ("shop", "open_store_panel", "SHOP")]
    row3 = [("more_games", "more_game_pressed", "MORE GAMES"), ("rate", "rate_us_btn_pressed", "RATE"),
            ("share", "share_game", "SHARE"), ("privacy", "privacy_btn", "PRIVACY")]
    kids = [
        label("title", "top", [0, -110], [900, 110], "LONGSHOT", 96, GOLD),
        label("tagline", "top", [0, -200], [900, 40], "HOLD THE POST", 28, INK),
        coins_balance(),
        translated(button("play", "centre", [0, 40], [380, 96], "play_btn_presssed", "PLAY", ACCENT, target=MENU)),
    ]
    kids += [translated(button(n, "centre", [(i - 1) * 250, -70], [230, 68], op, t, target=MENU))
             for i, (n, op, t) in enumerate(row2)]
    for i, (n, op, t) in enumerate(row3):
        b = translated(button(n, "centre", [(i - 1.5) * 245, -160], [235, 56], op, t, target=MENU))
        for c in b["components"]:
            if c["type"] == "Text":
                c["font_size"] = 19  # room for the longer captions of other languages
        kids.append(b)
    kids.append(translated(button("exit", "bottom_left", [90, 50], [140, 56], "exit", "EXIT", target=MENU)))
    kids += store_offer()
    kids.append(house_tile(MENU + "/main_panel/house_tile"))
    return node("main_panel", [W_rect("stretch", [0, 0], [0, 0])], kids, active=False)


def house_tile(at):
    """A tile that cycles through the maker's other games (custom_ad_static); a
    click opens the game on show."""
    games = ui.HOUSE_GAMES
    tile = {"type": "custom_ad_static", "icon": at + "/icon", "game_name": at + "/name",
            "game_images": [g[1] for g in games], "game_names": [g[0] for g in games],
            "games_links": [g[2] for g in games]}
    face = {"type": "Button", "label": "", "target": at, "on_click": "open_link", "argument": "",
            "argument_type": "string", "color": ui.HOUSE_FACE}
    # The maker's own games may show before the release date; not where advertising is held back.
    gate = {"type": "can_enable", "can_show_without_date": True}
    return node("house_tile", [W_rect("right", [-140, 75], [230, 150]), W_image(ui.HOUSE_FACE, radius=12), face,
                               tile, gate], [
        node("icon", [W_rect("centre", [0, 18], [200, 96]), W_image(ui.WHITE, games[0][1])]),
        # The tile writes the name of the game on show.
        node("name", [W_rect("bottom", [0, 18], [220, 30]), W_text(games[0][0], 20, GOLD)]),
    ])


ADV_PANEL = [230, 140]  # the advertisement panel's slot at the main menu's bottom right
HOUSE_PICK = ui.HOUSE_GAMES[2]  # the maker's game the panel promotes while no native advertisement shows


def adv_panel(at):
    """The advertisement panel shown with the main menu: network F's native banner
    (NativeBannerAdScene, phones only) over the house picture of one of the maker's
    games (open_adv_games), which is all the desktop shows. The native content
    starts hidden, as the banner leaves it until an impression is logged; the
    house picture comes after it so that, while it shows, it takes the clicks."""
    native_at = at + "/native"
    clear = [0.0, 0.0, 0.0, 0.0]
    hidden_ink = INK[:3] + [0.0]
    native = node("native", [W_rect("stretch", [0, 0], [0, 0]), W_image(ui.CARD[:3] + [0.0], radius=12),
                             {"type": "NativeBannerAdScene", "AlternativeBanner": at + "/house_game",
                              "advertiserName": native_at + "/advertiser", "sponsored": native_at + "/sponsored",
                              "iconImage": native_at + "/icon", "callToActionButton": native_at + "/cta",
                              "adChoices": native_at + "/choices"}], [
        # The network draws the advertiser's icon here.
        node("icon", [W_rect("top_left", [10, -30], [40, 40])]),
        node("advertiser", [W_rect("centre", [0, 8], [214, 30]), W_text("", 14, hidden_ink)]),
        node("sponsored", [W_rect("top_left", [10, -8], [140, 18]), W_text("", 13, hidden_ink, "left")]),
        # The network takes the clicks of these two (they are registered with it): no operation of ours.
        node("cta", [W_rect("bottom", [0, 12], [150, 40]), W_image(ACCENT[:3] + [0.0], radius=8),
                     {"type": "Button", "label": "", "target": native_at, "color": ACCENT[:3] + [0.0]}], [
            node("caption", [W_rect("stretch", [0, 0], [0, 0]), W_text("", ui.FONT_SMALL, hidden_ink)])]),
        node("choices", [W_rect("top_right", [-8, -8], [64, 16]), W_image(clear), W_text("", 11, hidden_ink),
                         {"type": "Button", "label": "", "target": native_at, "color": clear, "interactable": False}]),
    ])
    name, picture, pkg = HOUSE_PICK
    house_face = {"type": "Button", "label": "", "target": at + "/house_game", "on_click": "open_link",
                  "argument": pkg, "argument_type": "string", "color": ui.HOUSE_FACE}
    house = node("house_game", [W_rect("stretch", [0, 0], [0, 0]), W_image(ui.HOUSE_FACE, radius=12), house_face,
                                {"type": "open_adv_games"}], [
        node("picture", [W_rect("top", [0, -12], [180, 80]), W_image(ui.WHITE, picture)]),
        node("name", [W_rect("bottom", [0, 10], [200, 28]), W_text(name, ui.FONT_SMALL, GOLD)]),
    ])
    # Hidden where advertising is held back: before the release date on phones, in the restricted country.
    return node(at.rsplit("/", 1)[1], [W_rect("bottom_right", [-15, 8], ADV_PANEL), {"type": "can_enable"}],
                [native, house])


def level_entry(n, at):
    """Level n's place in the list: its box, and its unlocked and locked looks."""
    x = (n - 1) * 180
    unlocked = arg_button("unlocked", "stretch", [0, 0], [0, 0], "level_btn_pressed", str(n), n, BUTTON, font=40)
    locked = node("locked", [W_rect("stretch", [0, 0], [0, 0]), W_image(LOCKED)], [
        label("number", "centre", [0, 12], [140, 50], str(n), 34, DIM),
        label("lock", "centre", [0, -30], [140, 30], "LOCKED", 18, DIM),
    ], active=False)
    return node(f"level_{n}", [W_rect("centre", [x, 0], [150, 150]), {"type": "scroll_box", "size": [150, 150]}],
                [unlocked, locked])


def level_selection():
    at = MENU + "/levels"
    content_at = at + "/list/content"
    entries = [level_entry(n, content_at) for n in range(1, LEVELS + 1)]
    content = node("content", [W_rect("centre", [0, 0], [0, 0])], entries)
    marker = node("marker", [W_rect("centre", [0, -95], [40, 8]), W_image(GOLD), {"type": "scroll_box",
                                                                                 "size": [20, 150]}])
    levels = [None] + [f"{content_at}/level_{n}" for n in range(1, LEVELS + 1)]
    scroll = node("list", [W_rect("stretch", [0, -20], [0, 0]), {
        "type": "levelSelection_Scroll", "mid_coll": at + "/list/marker", "unlocked": levels,
        "panel": content_at, "bttn": levels[1:], "center": at + "/list/marker"}], [content, marker])
    missions = []
    for i in range(MISSIONS):
        x = (i - 1) * 260
        missions.append(node(f"mission_{i}", [W_rect("centre", [x, 0], [240, 60])], [
            node("unlocked", ui.translated([W_rect("stretch", [0, 0], [0, 0]), W_image(GREEN if i == 0 else BUTTON),
                                            W_text(f"MISSION {i + 1}", 26)], f"MISSION {i + 1}")),
            node("locked", ui.translated([W_rect("stretch", [0, 0], [0, 0]), W_image(LOCKED),
                                          W_text(f"MISSION {i + 1}", 26, DIM)], f"MISSION {i + 1}"), active=False),
        ]))
    mission_row = node("missions", [W_rect("top", [0, -170], [800, 60]), {
        "type": "mission_sel_locking",
        "mission_unlocked": [f"{at}/missions/mission_{i}/unlocked" for i in range(MISSIONS)],
        "mission_locked": [f"{at}/missions/mission_{i}/locked" for i in range(MISSIONS)]}], missions)
    locking = {"type": "level_selection_locking", "unlocked_levels": [None] + [f"{content_at}/level_{n}/unlocked"
                                                                             for n in range(1, LEVELS + 1)],
               "locked_levels": [None] + [f"{content_at}/level_{n}/locked" for n in range(1, LEVELS + 1)]}
    return node("levels", [W_rect("stretch", [0, 0], [0, 0]), W_image([0.02, 0.03, 0.04, 0.55]), locking], [
        translated(label("title", "top", [0, -80], [800, 70], "SELECT LEVEL", 52, GOLD)),
        mission_row,
        scroll,
        label("hint", "bottom", [0, 150], [900, 30], "Drag or use the wheel to see every level", 22, DIM),
        translated(button("back", "bottom_left", [90, 50], [140, 56], "back_of_level_selection_pressed", "BACK",
                          target=MENU)),
    ], active=False)


SWITCH_ON, SWITCH_OFF = "", "icon_circle"  # a full face when on, a dot when off


def switch(name, y, caption, op):
    """A music or sound switch: the caption, and a button showing YES or NO."""
    at = f"{MENU}/settings/card/{name}"
    return [label(f"{name}_caption", "centre", [-330, y], [220, 44], caption, 26, INK, "left"),
            node(name, [W_rect("centre", [-110, y], [120, 48]), W_image(GREEN, SWITCH_ON),
                        {"type": "Button", "label": "", "target": at, "on_click": "send_self",
                         "color": BUTTON},
                        {"type": "self_button", "target": MENU, "operation": op},
                        {"type": "sprite_switch", "image_1": SWITCH_ON, "image_2": SWITCH_OFF,
                         "shows_music": op == "music_clicked"}],
                 [label("state", "stretch", [0, 0], [0, 0], "YES", 24, INK)])]


def setting_row(name, y, caption, op):
    """A desktop setting: its caption and a button that shows the value."""
    return [label(f"{name}_caption", "centre", [130, y], [220, 40], caption, 24, INK, "left"),
            node(name, [W_rect("centre", [370, y], [160, 44]), W_image(BUTTON),
                        {"type": "Button", "label": "", "target": MENU + "/settings",
                         "on_click": op, "color": BUTTON}, W_text("", 24)])]


def settings():
    """The game's settings on the left, the desktop's on the right."""
    at = MENU + "/settings"
    rows = switch("music", 150, "MUSIC", "music_clicked") + switch("effects", 90, "EFFECTS", "sound_clicked")
    rows += [
        label("sound_caption", "centre", [-330, 30], [220, 44], "ALL SOUND", 26, INK, "left"),
        button("sound_on", "centre", [-155, 30], [80, 44], "sound_on_clicked", "ON", target=MENU),
        button("sound_off", "centre", [-65, 30], [80, 44], "sound_off_clicked", "OFF", target=MENU),
        label("sensitivity_caption", "centre", [-330, -30], [220, 44], "AIM SPEED", 26, INK, "left"),
        node("sensitivity", [W_rect("centre", [-110, -30], [180, 30]),
                             {"type": "Slider", "value": 0.25, "target": at + "/card/sensitivity",
                              "operation": "on_slider_change"},
                             {"type": "sensitivity_value", "sen_slider": at + "/card/sensitivity"}]),
        button("language", "centre", [-230, -110], [260, 56], "language_change", "LANGUAGE", target=MENU),
    ]
    desk = [("fullscreen", "FULLSCREEN", "toggle_fullscreen"), ("window", "WINDOW", "next_window_size"),
            ("vsync", "VSYNC", "toggle_vsync"), ("invert", "INVERT LOOK", "toggle_invert_look"),
            ("captions", "CAPTIONS", "toggle_captions")]
    for i, (n, caption, op) in enumerate(desk):
        rows += setting_row(n, 150 - i * 55, caption, op)
    y = 150 - len(desk) * 55
    rows += [
        label("fov_caption", "centre", [130, y], [220, 40], "FIELD OF VIEW", 24, INK, "left"),
        button("fov_down", "centre", [315, y], [50, 44], "fov_down", "-", target=at),
        node("fov", [W_rect("centre", [370, y], [60, 44]), W_text("+0", 24)]),
        button("fov_up", "centre", [425, y], [50, 44], "fov_up", "+", target=at),
        label("volume_caption", "centre", [130, y - 55], [220, 40], "VOLUME", 24, INK, "left"),
        node("volume", [W_rect("centre", [370, y - 55], [160, 30]),
                        {"type": "Slider", "value": 1.0, "target": at, "operation": "set_master_volume"}]),
        button("back", "bottom_left", [130, 45], [200, 60], "back_of_setting_pressed", "BACK", ACCENT, target=MENU),
    ]
    c = at + "/card"
    return ui.card("settings", "SETTINGS", GOLD, rows, size=(1000, 600), extra=[{
        "type": "desktop_settings_panel", "fullscreen_label": c + "/fullscreen", "window_label": c + "/window",
        "vsync_label": c + "/vsync", "fov_label": c + "/fov", "invert_label": c + "/invert",
        "captions_label": c + "/captions", "volume_slider": c + "/volume"}])


# The languages in their own names and scripts, by language number. Arabic is
# written in its joined letter forms, in display order, as the interface draws
# text left to right.
LANGUAGES = [
    (1, "English"), (2, "\u4e2d\u6587"), (3, "T\u00fcrk\u00e7e"), (4, "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"),
    (5, "\ufe94\ufef4\ufe91\ufeae\ufecc\ufedf\ufe8d"), (6, "Espa\u00f1ol"), (7, "Ti\u1ebfng Vi\u1ec7t"),
    (8, "Bahasa Indonesia"), (9, "\u65e5\u672c\u8a9e"),
]


def languages():
    rows = []
    for i, (n, name) in enumerate(LANGUAGES):
        row, col = i // 3, i % 3
        rows.append(arg_button(f"language_{n}", "centre", [(col - 1) * 260, 90 - row * 90], [240, 70],
                               "language_selection_panel", name, n, BUTTON, font=28))
    return ui.card("languages", "LANGUAGE", GOLD, rows, size=(860, 420))


def exit_prompt():
    at = MENU + "/exit_prompt"
    rows = [
        label("ask", "centre", [0, 30], [560, 50], "Leave the game?", 30),
        translated(button("yes", "centre", [-190, -80], [170, 64], "close_main_menu_pressed", "YES", RED, target=at)),
        translated(button("rate", "centre", [0, -80], [170, 64], "rate_us_pressed", "RATE US", BUTTON, target=at)),
        translated(button("no", "centre", [190, -80], [170, 64], "close_exit_prompt", "NO", ACCENT, target=MENU)),
    ]
    d = dialog("exit_prompt", "QUIT", rows, (640, 320), "close_exit_prompt")
    d["components"].append({"type": "rate_us_panel"})
    return d


# ---- The shops -----------------------------------------------------------------
# Weapons in the shop by number: (caption, model, price). Weapon 1 is had from the
# start; the launcher (5) too, without a view of its own (it is the second weapon
# of every level). Prices and upgrade steps are set against what the levels pay
# (README, "The shops").
WEAPONS = {1: ("SCOPED RIFLE", "fp_sniper_rifle", 0), 2: ("AUTOMATIC RIFLE", "fp_auto_gun", 400)}
# Upgrade rows: (caption, stat, final level, prices by level reached; 0 and 1 unused).
# Zoom stops at 4: the scope then narrows to 5 degrees, 12 times the plain view.
UPGRADES = [("GUN DAMAGE", "damage", 5, [0, 0, 30, 90, 200, 350]),
            ("CLIP", "clipsize", 5, [0, 0, 40, 80, 150, 250]),
            ("ZOOM", "zoom", 4, [0, 0, 60, 150, 300])]
SHOP = MENU + "/Weapon_Selection"
SHOP_CARD = [640, 520]


def upgrade_row(n, i, caption, stat, final, prices):
    at = f"{SHOP}/card/weapon_{n}/unlocked/{stat}"
    y = 130 - i * 90
    return node(stat, [W_rect("centre", [0, y], [SHOP_CARD[0], 80]), {
        "type": "inventory", "inventory_name": stat, "weapon_number": n, "initial_value": 1, "final_value": final,
        "upgrade_price_text": at + "/cost/price", "upgrade_btn": at + "/upgrade", "upgrade_prices": prices,
        "not_enough_coinobj": SHOP + "/card/not_enough", "bar_image": at + "/bar"}], [
        label("caption", "centre", [-215, 0], [190, 40], caption, ui.FONT_COUNT, INK, "left"),
        node("bar_back", [W_rect("centre", [-30, 0], [170, 20]), W_image(ui.BAR_BACK)]),
        node("bar", [W_rect("centre", [-30, 0], [170, 20]), dict(W_image(GOLD, "", 0.2), fill_method="horizontal")]),
        ui.coin_price("cost", "centre", [130, 0], prices[2] if len(prices) > 2 else 0, ui.FONT_COUNT),
        button("upgrade", "centre", [242, 0], [144, 52], "upgrade_pressed", "UPGRADE", GREEN, target=at),
    ])


def weapon_view(n):
    caption, model, price = WEAPONS[n]
    at = f"{SHOP}/card/weapon_{n}"
    rows = [upgrade_row(n, i, *u) for i, u in enumerate(UPGRADES)]
    rows += [button("next", "bottom", [-130, 40], ui.PAIR_BUTTON, "next_pressed", "NEXT", target=SHOP),
             button("play", "bottom", [130, 40], ui.PAIR_BUTTON, "play_btn_pressed", "PLAY", ACCENT, target=SHOP)]
    buy = button("buy", "centre", [0, -90], ui.MAIN_BUTTON, "send_self", "BUY", ACCENT, target=at + "/locked/buy")
    buy["components"].append({"type": "self_button", "target": SHOP, "operation": "buy_weapon",
                              "argument": at + "/locked/cost/price"})
    locked = node("locked", [W_rect("stretch", [0, 0], [0, 0])], [
        label("lock", "centre", [0, 110], [400, 50], "LOCKED", ui.FONT_TITLE, RED),
        ui.coin_price("cost", "centre", [-10, 30], price, ui.FONT_HEADLINE),
        buy,
    ], active=False)
    unlocked = node("unlocked", [W_rect("stretch", [0, 0], [0, 0])], rows, active=False)
    return node(f"weapon_{n}", [W_rect("stretch", [0, 0], [0, 0]), {
        "type": "guns", "this_weapon_no": n, "locked_obj": at + "/locked", "unlocked_obj": at + "/unlocked",
        "model": f"/main_camera/stand_{n}"}], [
        # A size below a card title's, so the longer names of other languages fit between the arrows.
        label("name", "top", [0, -45], [400, 50], caption, ui.FONT_NUMBER, GOLD),
        locked, unlocked,
    ], active=False)


def weapon_shop():
    """The weapon shop: a card on the left with the weapon shown, its price or its
    upgrades, and the weapon itself turning on its stand to the right."""
    views = [weapon_view(n) for n in sorted(WEAPONS)]
    card = node("card", [W_rect("centre", [-300, -5], SHOP_CARD), W_image(CARD, radius=ui.CARD_RADIUS)], views + [
        button("prev", "top_left", [50, -45], [60, 56], "prev_weapon_btn_click", "<", target=SHOP),
        button("next_weapon", "top_right", [-50, -45], [60, 56], "next_weapon_btn_click", ">", target=SHOP),
        ui.not_enough_coins(-300),
    ])
    comp = {"type": "weapon_selection", "total_weapons": len(WEAPONS),
            "guns": [None] + [f"{SHOP}/card/weapon_{n}" for n in sorted(WEAPONS)],
            "not_enough_coinobj": SHOP + "/card/not_enough", "level_sel_panel": MENU + "/levels",
            "store_panel": MENU + "/store", "loading_panel": "/loading", "rpg_indexer": 5}
    return node("Weapon_Selection", [W_rect("stretch", [0, 0], [0, 0]), comp], [
        label("title", "top", [0, -50], [700, 70], "WEAPON SHOP", ui.FONT_HEADLINE, GOLD),
        coins_balance(),
        card,
        button("back", "bottom_left", [90, 50], [140, 56], "back_pressed", "BACK", target=SHOP),
    ], active=False)


def stand_model(fp_model):
    """A weapon of the player's hands (assets/models) without the hands: the shop
    shows the weapon alone on its stand."""
    with open(os.path.join(ASSETS, "models", fp_model + ".json"), encoding="utf-8") as f:
        m = json.load(f)
    hands = ("hand_l", "hand_r", "sleeve_l", "sleeve_r")
    m["name"] = "stand_" + fp_model[3:]
    m["parts"] = [p for p in m["parts"] if p["name"] not in hands]
    # The hands' model sits where the view holds it: centre it on the stand.
    parts = {p["name"]: p for p in m["parts"]}

    def at(p):
        o = p.get("offset", [0, 0, 0])
        return [a + b for a, b in zip(o, at(parts[p["parent"]]))] if p.get("parent") else o
    spots = [at(p) for p in m["parts"]]
    centre = [round((min(q[k] for q in spots) + max(q[k] for q in spots)) / 2, 3) for k in range(3)]
    for p in m["parts"]:
        if not p.get("parent"):
            p["offset"] = [round(a - c, 3) for a, c in zip(p.get("offset", [0, 0, 0]), centre)]
    used = {p["material"] for p in m["parts"] if "material" in p}
    m["materials"] = {k: v for k, v in m["materials"].items() if k in used}
    return m


def weapon_stands():
    """Each weapon on a stand before the menu's camera (a child of it, so the stand
    stays in view while the backdrop turns), turning slowly; shown with its view."""
    stands = []
    for n, (_, model, _) in sorted(WEAPONS.items()):
        stands.append({"name": f"stand_{n}", "active": False, "position": [0.9, -0.05, 2.4], "children": [
            {"name": "plinth", "position": [0, -0.55, 0], "scale": [0.45, 0.05, 0.45],
             "components": [{"type": "MeshRenderer", "model": "crate"}]},
            {"name": "post", "position": [0, -0.5, 0], "scale": [0.04, 0.38, 0.04],
             "components": [{"type": "MeshRenderer", "model": "crate"}]},
            {"name": "weapon", "position": [0, -0.06, 0], "rotation": [0, 90, 0],
             "components": [{"type": "rotate", "speed": 30.0, "rotate_along": "y"}],
             "children": [{"name": "model",
                           "components": [{"type": "MeshRenderer", "model": "stand_" + model[3:]}]}]},
        ]})
    return stands


def store():
    """The item shop in the menu: after the weapon shop (play starts the chosen
    level), or from the main panel's SHOP."""
    return ui.item_shop(MENU + "/store", "store", [("back_pressed", "BACK"), ("play_btn_pressed", "PLAY")],
                        extra={"loading_panel": "/loading"})


def store_offer():
    """The small offers button and the panel it opens (one of the two shows)."""
    return [
        button("store_button", "top_left", [110, -50], [180, 56], "store_button_pressed", "OFFERS", GREEN,
               target=MENU),
        dialog("store_panel", "OFFERS", [
            label("none", "centre", [0, 10], [460, 40], "No offers today.", 26),
            button("back", "centre", [0, -80], [200, 56], "store_panel_back", "BACK", ACCENT, target=MENU),
        ], (520, 280), "store_panel_back"),
    ]


def backdrop():
    """The environment of a level, seen from its post by a camera turning slowly."""
    env = {"template": f"env_level_{BACKDROP_LEVEL}", "name": "env", "active": False}
    camera = {"template": "main_camera_sounds", "name": "main_camera", "position": [0, 10, 0],
              "rotation": [8, 0, 0],
              "components": [{"type": "Camera", "field_of_view": 60.0, "far_clip_plane": 1500.0},
                             {"type": "backdrop_turn", "degrees_per_second": 3.0}],
              "children": weapon_stands()}
    return [env, camera, {"name": "sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
            node("render_settings", [{"type": "RenderSettings", "skybox": "sky_day", "fog": False,
                                                   "ambient_color": [0.62, 0.66, 0.7, 1.0]}])]


def main_menu():
    m = MENU
    menu_c = {"type": "main_menu_1", "languages_panel": m + "/languages", "level_selection_panel": m + "/levels",
              "setting_menu_panel": m + "/settings", "main_menu_panel": m + "/main_panel",
              "mission_selection_panel": m + "/levels/missions", "Weapon_Selection": m + "/Weapon_Selection",
              "adv_panel": m + "/adv_panel", "share_panel": m + "/exit_prompt", "store": m + "/store",
              "store_panel": m + "/main_panel/store_panel", "store_button": m + "/main_panel/store_button", "env_obj": "/env",
              "loading_obj": "/loading"}
    panels = [main_panel(), adv_panel(m + "/adv_panel"), level_selection(), settings(), languages(), exit_prompt(),
              weapon_shop(), store()]
    panels += [ui.house_strip(m + "/house_banners", [0, 8]), ui.share_notice(m + "/share_notice"),
               ui.sharer(m + "/sharer", m + "/share_notice")]
    menu = node("menu", [W_rect("stretch", [0, 0], [0, 0]), menu_c, {"type": "menu_keys", "menu": m}] +
                ui.promo_components(m + "/share_notice"), panels)
    return {"objects": backdrop() + [menu, ui.loading("/loading", [m])]}


def test_weapon_selection():
    """A small scene for trying the weapon shop alone: the shop, the item shop after
    it, the stands and a loading screen, with the diagnostic that logs game_data."""
    camera = backdrop()[1]
    menu = node("menu", [W_rect("stretch", [0, 0], [0, 0]), W_image(ui.PAGE),
                         {"type": "test_weapon_selection", "weapon_sel_menu": SHOP,
                          "prev_scene_name": "weapon_selection", "next_scene_name": "test_weapon_selection"}], [weapon_shop(), store(),
                                                                                        node("levels", active=False)])
    return {"objects": [camera, menu, ui.loading("/loading", [MENU])]}


FILES = {
    "scenes/startup.json": startup,
    "scenes/main_menu.json": main_menu,
    "scenes/test_weapon_selection.json": test_weapon_selection,
    "models/stand_sniper_rifle.json": lambda: stand_model("fp_sniper_rifle"),
    "models/stand_auto_gun.json": lambda: stand_model("fp_auto_gun"),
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
        print("out of date (run tools/ui/make_menus.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
