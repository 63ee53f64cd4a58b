#!/usr/bin/env python3
"""Writes the art of the main scene's checkpoint menu, daily reward panel and rating prompt
(content/sprites/main/): the tall card of the stage list, the stage button with its padlock and
price star, the day tiles (days 1 to 5 and the bigger day 6), the reward pictures (a heap of
stars, a gift), and the rating stars, lit and unlit.

The cards are the popups' cards (tools/art/make_popups.py), so the main scene's panels share the
flight popups' look: navy riveted frame, cream face, red title band. Sizes follow its rule: 100
viewBox units are one world unit, 64 pixels, 48 canvas units; each file's comment gives the
canvas rectangle that shows it at its aspect.

    tools/art/make_main_menus.py            # writes the files
    tools/art/make_main_menus.py --check    # exits 1 when a committed file differs
"""
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from make_popups import OUTLINE, ROOT, bands, card, n, rivets, rrect, svg  # noqa: E402
from generated import sync  # noqa: E402

MAIN = ROOT / "content" / "sprites" / "main"


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"


GOLD = ('    <radialGradient id="gold" cx="40%" cy="30%" r="75%"><stop offset="0" stop-color="#fff6b8"/>'
        '<stop offset="0.55" stop-color="#ffcf2e"/><stop offset="1" stop-color="#e8900f"/></radialGradient>\n')


def gold_star(cx, cy, r, width=10):
    d = star_path(cx, cy, r, r * 0.48)
    return (f'  <path d="{d}" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round"/>\n'
            f'  <path d="M {n(cx - r * 0.32)},{n(cy - r * 0.18)} L {n(cx - r * 0.1)},{n(cy - r * 0.5)}" '
            f'stroke="#ffffff" stroke-width="{n(width * 0.9)}" stroke-linecap="round" stroke-opacity="0.9"/>\n')


def stage_button():
    """A wide blue plank: the stage's label on the left, the price in a cream well on the right. A
    locked stage's grey tint dims all of it, so the reached stages stand out bright."""
    defs = bands("plank", "#9cc0ff", "#4f86e8", "#3160b8", (0.2, 0.78))
    shape = rrect(-540, -78, 540, 78, 54)
    body = (f'  <path d="{rrect(-540, -66, 540, 90, 54)}" fill="#1b2440" fill-opacity="0.35"/>\n'
            f'  <path d="{shape}" fill="url(#plank)"/>\n'
            f'  <path d="M -470,-54 H 90" stroke="#d4e4ff" stroke-width="10" stroke-linecap="round"/>\n'
            f'  <path d="{rrect(120, -52, 506, 52, 40)}" fill="#fff6dc" stroke="{OUTLINE}" stroke-width="7"/>\n'
            f'  <path d="M 150,-34 H 470" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>\n'
            f'  <path d="{shape}" fill="none" stroke="{OUTLINE}" stroke-width="12"/>\n'
            + rivets([(-500, 0)]))
    return svg(550, 100, "Stage button: a blue plank (tinted grey while locked), the stage label at the left, "
                         "the price well at the right (centre 3.13 right of the middle, 3.86 x 1.04).", defs, body)


def padlock():
    defs = bands("lock", "#ffe07a", "#f2b21c", "#c07c10", (0.25, 0.78))
    body = (f'  <path d="M -46,-10 V -52 A 46,46 0 0 1 46,-52 V -10" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="36" stroke-linecap="round"/>\n'
            f'  <path d="M -46,-10 V -52 A 46,46 0 0 1 46,-52 V -10" fill="none" stroke="#b9c3d6" '
            f'stroke-width="18" stroke-linecap="round"/>\n'
            f'  <path d="{rrect(-76, -18, 76, 92, 22)}" fill="url(#lock)" stroke="{OUTLINE}" stroke-width="11"/>\n'
            f'  <circle cx="0" cy="26" r="15" fill="{OUTLINE}"/>\n'
            f'  <path d="M -7,30 H 7 L 4,66 H -4 Z" fill="{OUTLINE}"/>\n'
            f'  <path d="M -54,0 H 40" stroke="#fff4b8" stroke-width="9" stroke-linecap="round"/>\n')
    return svg(100, 110, "Padlock: the lock marker of a stage not yet reached.", defs, body)


def price_star():
    body = gold_star(0, 4, 80, 11)
    return svg(100, 100, "Price star: the small gold star beside a price.", GOLD, body)


def day_tile():
    """A day's tile: a raised square (white, tinted grey until its day comes) with a label band."""
    hw = 190
    defs = (bands("tile", "#ffffff", "#f3f6fc", "#cdd8ea", (0.14, 0.82))
            + bands("label", "#8fb3ff", "#4d7fe0", "#3058a8", (0.3, 0.75)))
    shape = rrect(-hw, -190, hw, 190, 46)
    body = (f'  <path d="{rrect(-hw, -176, hw, 204, 46)}" fill="#1b2440" fill-opacity="0.3"/>\n'
            f'  <path d="{shape}" fill="url(#tile)"/>\n'
            f'  <path d="{rrect(-hw, -190, hw, -96, 46)}" fill="url(#label)"/>\n'
            f'  <path d="M {-hw},-96 H {hw}" stroke="{OUTLINE}" stroke-width="8"/>\n'
            f'  <path d="M {-hw + 50},-170 H {hw - 50}" stroke="#c8dbff" stroke-width="9" stroke-linecap="round"/>\n'
            f'  <path d="{shape}" fill="none" stroke="{OUTLINE}" stroke-width="12"/>\n')
    return svg(hw + 10, 210, "Day tile: its day on the blue band at the top (centre 1.43 above the middle), its "
                             "reward below.", defs, body)


def star_heap():
    body = (gold_star(-64, 40, 66) + gold_star(64, 40, 66) + gold_star(0, -30, 86, 11))
    return svg(150, 130, "A heap of stars: the stars a day gives.", GOLD, body)


def gift():
    defs = (bands("box", "#ff9d8f", "#e8453c", "#a82b28", (0.2, 0.8))
            + bands("lid", "#ffb0a3", "#f05a4c", "#b8332e", (0.3, 0.75)))
    body = (f'  <path d="{rrect(-100, -20, 100, 110, 14)}" fill="url(#box)" stroke="{OUTLINE}" stroke-width="11"/>\n'
            f'  <path d="{rrect(-118, -60, 118, -10, 14)}" fill="url(#lid)" stroke="{OUTLINE}" stroke-width="11"/>\n'
            f'  <path d="M -20,-60 H 20 V 110 H -20 Z" fill="#ffcf2e" stroke="{OUTLINE}" stroke-width="9"/>\n'
            f'  <path d="M 0,-62 C -30,-120 -100,-110 -70,-72 C -55,-58 -25,-60 0,-62 Z" fill="#ffcf2e" '
            f'stroke="{OUTLINE}" stroke-width="9" stroke-linejoin="round"/>\n'
            f'  <path d="M 0,-62 C 30,-120 100,-110 70,-72 C 55,-58 25,-60 0,-62 Z" fill="#ffcf2e" '
            f'stroke="{OUTLINE}" stroke-width="9" stroke-linejoin="round"/>\n'
            f'  <path d="M -84,0 V 80" stroke="#ffb3a6" stroke-width="9" stroke-linecap="round"/>\n')
    return svg(130, 130, "Gift: the day-6 bundle before it is opened.", defs, body)


def rate_star(lit):
    if lit:
        return svg(110, 110, "Rating star, lit.", GOLD, gold_star(0, 6, 100, 12))
    d = star_path(0, 6, 100, 48)
    body = (f'  <path d="{d}" fill="#d8deea" stroke="{OUTLINE}" stroke-width="12" stroke-linejoin="round"/>\n'
            f'  <path d="{star_path(0, 10, 70, 34)}" fill="#c2cadb"/>\n')
    return svg(110, 110, "Rating star, not lit: the button a lit star covers.", "", body)


def outputs():
    files = {
        "CheckpointCard": card(1640, 2300, "Checkpoint card: frame 16.4 x 23 centred, title band over the top edge "
                                           "(centre 10.85 above the middle)."),
        "RewardCard": card(1640, 2000, "Daily reward card: frame 16.4 x 20 centred, title band over the top edge "
                                       "(centre 9.35 above the middle)."),
        "RateCard": card(1640, 1200, "Rating card: frame 16.4 x 12 centred, title band over the top edge "
                                     "(centre 5.35 above the middle)."),
        "StageButton": stage_button(),
        "Padlock": padlock(),
        "PriceStar": price_star(),
        "DayTile": day_tile(),
        "StarHeap": star_heap(),
        "Gift": gift(),
        "RateStar": rate_star(True),
        "RateStarEmpty": rate_star(False),
    }
    return {MAIN / f"{name}.svg": text for name, text in files.items()}


def main():
    return sync(outputs(), root=ROOT, label="main menu art", rerun="tools/art/make_main_menus.py",
                check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
