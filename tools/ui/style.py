"""The interface's style in named values (tools/ui/STYLE.md says how to use them).

Every screen's generator builds its panels and buttons from these names, never
from bare numbers, so the HUD, the dialogs, the menus and the shops look like
one game. The button looks themselves (hover, pressed, disabled, shadow, icon
size) are drawn by the engine from src/platform/ui/button_look.h; the values
here that it shares are marked.
"""

# ---- Colours (RGBA, 0..1) ----------------------------------------------------
INK = [1.0, 1.0, 1.0, 1.0]          # text, icons
GOLD = [1.0, 0.82, 0.25, 1.0]       # counts, coins, titles of good news; the hover rim (button_look.h kGold)
RED = [0.9, 0.25, 0.2, 1.0]         # health, failure, warnings
GREEN = [0.35, 0.8, 0.35, 1.0]      # rewards, the cross-hair over the field
SHADE = [0.03, 0.05, 0.07, 0.78]    # the dim behind a dialog, over the whole window
CARD = [0.08, 0.11, 0.14, 0.92]     # a dialog's card
BUTTON = [0.16, 0.22, 0.27, 0.95]   # the face of an ordinary button
ACCENT = [0.78, 0.36, 0.12, 0.95]   # the face of the one main action of a screen
FIRE = [0.8, 0.16, 0.12, 0.85]      # the fire button's face
HUD_FACE = [0.1, 0.13, 0.15, 0.8]   # a quiet face over the world (scope)
PAGE = [0.05, 0.08, 0.1, 1.0]       # a full screen's background (menus, shops)
BAR_BACK = [0.2, 0.2, 0.2, 1.0]     # the empty part of a bar

# ---- Corner radius (reference pixels) ----------------------------------------
BUTTON_RADIUS = 12                  # every button face (button_look.h kCornerRadius)
CARD_RADIUS = 18                    # dialog cards and notices

# ---- Sizes (reference pixels, in the 1280x720 frame) ----------------------------
HUD_BUTTON = [96, 96]               # air strike, medical kit, weapon switch
HUD_SMALL = [76, 76]                # pause
FIRE_BUTTON = [150, 150]
SCOPE_BUTTON = [130, 64]
MAIN_BUTTON = [320, 72]             # a dialog's main action, and the stacked pause buttons
WIDE_BUTTON = [260, 64]             # second actions side by side on a results card
PAIR_BUTTON = [220, 64]             # the two answers of a prompt; a lone OK
CORNER_BUTTON = [110, 50]           # MENU, RATE at a card's bottom corners
LEVEL_BUTTON = [140, 80]            # a level in the level list
BADGE = [40, 30]                    # a count on a button's corner
ICON = [44, 44]                     # a readout's icon beside its number (health, kills)

# ---- Fonts (reference pixels; the game's one font) -----------------------------
FONT_HEADLINE = 48                  # a full screen's title
FONT_TITLE = 40                     # a card's title
FONT_READOUT = 34                   # HUD numbers: health, kills
FONT_NUMBER = 30                    # numbers on cards and the HUD's ammunition
FONT_BODY = 26                      # sentences on cards; button captions
FONT_BUTTON = 26
FONT_COUNT = 24                     # badge counts, row captions on cards
FONT_LABEL = 22                     # captions beside values
FONT_SMALL = 18                     # captions under a stock
FONT_ARROW = 96                     # the hit-direction arrow (a glyph used as a picture)

# ---- Spacing (reference pixels) ------------------------------------------------
MARGIN = 50                         # from the window's edge to HUD controls
CARD_TITLE_INSET = 40               # from a card's top to its title's centre
CARD_PADDING = 40                   # left and right inside a card
ROW_STEP = 90                       # between stacked buttons
PAIR_OFFSET = 130                   # each of a prompt's two buttons from the centre
WIDE_OFFSET = 150                   # each of two side-by-side wide buttons from the centre
CORNER_INSET = [30, 30]             # a corner button's outer corner from the card's corner
