"""The goblin battleship's sprites, cut into the pieces its parts break: hull and decks,
superstructure and funnels, the side sponsons, the iris hatches of the bow turrets, the laser
housings and the main gun, each intact and damaged where a part breaks it, with the white hit
flash of every piece a part flashes, and the wake it ploughs.

Coordinates are world units with y up (bow up, the guns facing the player below). The turrets,
laser pods and smoke are the bomber's own sprites: one goblin yard builds both.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import goblin  # noqa: E402
from plane_art import (BURNT, EMBER, MAGENTA, OLIVE, RIVET, RUST, SOOT, STEEL, STEEL_DARK, STEEL_LIGHT,  # noqa: E402
                       cracks, p, pts, rivets, row, scorch)
from svgkit import UNITS, Canvas, ellipse, poly, rect, smooth  # noqa: E402

DECK = "#9a7a52"  # tarred planks
DECK_DARK = "#6e5436"
HULL = "#6f6d80"
HAZARD = "#e8c23a"
SEA = "#2f6fb8"
FOAM = "#e6f4ff"

# Where the template puts things (ship units, centre of the hull at 0): the sprites draw their
# sockets there, the generator places the parts there.
BOTTOM_TURRETS = (2.5, -9.0)
TOP_TURRETS = (1.45, 7.0)
MAIN_GUN = (0, 3.8)
BOTTOM_LASER = (0, -7.0)
MIDDLE_LASERS = (2.75, -1.9)
SPONSONS = (5.5, -1.0)
BRIDGE = (0, 0.2)
MAST = (0, -0.9)
FUNNELS = ((0, -2.6), (0, -4.3))
FORE_DECK = (0, 7.6)
AFT_DECK = BOTTOM_LASER  # its well is the stern laser's hatch


def hull_shape():
    """Bow up at y 11.3, a square transom at y -11."""
    return smooth(pts((0, 11.3), (1.5, 9.4), (2.8, 6.6), (3.7, 3.2), (4.0, 0), (3.9, -4.5), (3.55, -8.6),
                      (3.0, -10.6), (2.2, -11.0), (-2.2, -11.0), (-3.0, -10.6), (-3.55, -8.6), (-3.9, -4.5),
                      (-4.0, 0), (-3.7, 3.2), (-2.8, 6.6), (-1.5, 9.4)), sharp=(0, 9, 10))


def span(outline, x):
    """The lowest and highest y at which the vertical line at x crosses the closed outline."""
    ys = []
    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
        if (ax - x) * (bx - x) <= 0 and ax != bx:
            ys.append(ay + (by - ay) * (x - ax) / (bx - ax))
    return (min(ys), max(ys)) if len(ys) >= 2 else None


def deck_lines(c, x0, x1, y0, y1, step=0.45, within=None, inset=0.2):
    """The seams between deck planks, along y; `within` (an outline) keeps them inside it."""
    for i in range(int(round((x1 - x0) / step)) + 1):
        x = x0 + i * step
        lo, hi = y0, y1
        if within:
            cut = span(within, x)
            if not cut:
                continue
            lo, hi = max(lo, cut[0] + inset), min(hi, cut[1] - inset)
        if hi > lo:
            c.lines(f"M {x * UNITS:.0f},{-lo * UNITS:.0f} L {x * UNITS:.0f},{-hi * UNITS:.0f}", DECK_DARK, 4, 0.55)


def socket(c, x, y, r):
    c.fill(ellipse(*p(x, y), r * UNITS), STEEL_DARK)
    c.stroke(ellipse(*p(x, y), r * UNITS), width=7)


def hull(damaged):
    c = Canvas(8.6, 22.8, "Goblin battleship hull seen from above, bow up" + (", blown open and burning" if damaged else "")
               + f": stern turrets at (+-{BOTTOM_TURRETS[0]}, {BOTTOM_TURRETS[1]}), bow hatches at "
               f"(+-{TOP_TURRETS[0]}, {TOP_TURRETS[1]}), main gun at {MAIN_GUN}, stern laser hatch at {BOTTOM_LASER}, "
               f"side lasers at (+-{MIDDLE_LASERS[0]}, {MIDDLE_LASERS[1]}), sponsons bolted on at x +-4.")

    def details():
        # The waterline belt and the deck inside it.
        inner = [(0, 10.4), (1.2, 9.0), (2.4, 6.4), (3.25, 3.1), (3.5, 0), (3.4, -4.4), (3.1, -8.3), (2.6, -10.2),
                 (-2.6, -10.2), (-3.1, -8.3), (-3.4, -4.4), (-3.5, 0), (-3.25, 3.1), (-2.4, 6.4), (-1.2, 9.0)]
        belt = smooth(pts(*inner), sharp=(0, 8, 9))
        c.fill(belt, "#4a3a30" if damaged else DECK)
        deck_lines(c, -3.25, 3.3, -10.2, 10.2, 0.5, within=inner)
        c.stroke(belt, STEEL_DARK, width=9)
        for x, y, r in [(-BOTTOM_TURRETS[0], BOTTOM_TURRETS[1], 0.95), (BOTTOM_TURRETS[0], BOTTOM_TURRETS[1], 0.95),
                        (MAIN_GUN[0], MAIN_GUN[1], 1.9), (-MIDDLE_LASERS[0], MIDDLE_LASERS[1], 0.8),
                        (MIDDLE_LASERS[0], MIDDLE_LASERS[1], 0.8)]:
            socket(c, x, y, r)
        rivets(c, row((-3.55, 2.8), (-3.55, -8.0), 14) + row((3.55, 2.8), (3.55, -8.0), 14))
        rivets(c, row((-2.6, 6.8), (-1.3, 9.4), 4) + row((2.6, 6.8), (1.3, 9.4), 4))
        # Anchor hawses at the bow, a goblin skull painted between them.
        c.fill([ellipse(*p(x, 9.3), 0.18 * UNITS) for x in (-0.8, 0.8)], "#1c141f")
        c.fill(ellipse(*p(0, 8.6), 0.42 * UNITS, 0.36 * UNITS), RIVET if not damaged else "#7d766a")
        c.fill([ellipse(*p(x, 8.65), 0.1 * UNITS) for x in (-0.16, 0.16)], "#1c141f")
        if damaged:
            scorch(c, [(-1.6, 5.2, 1.0), (1.8, 0.8, 1.2), (-2.0, -3.2, 1.1), (1.2, -6.4, 0.9), (0.2, 2.4, 1.3),
                       (-0.6, -8.8, 0.8), (2.4, -2.6, 0.7)])
            cracks(c, [[(-3.8, 2.0), (-2.6, 1.4), (-2.2, 0.2)], [(3.9, -3.0), (2.8, -3.6), (2.5, -4.8)],
                       [(-1.0, 9.6), (-0.4, 8.0), (-0.9, 7.0)], [(2.8, -9.6), (1.8, -8.8)]])

    c.part(hull_shape(), BURNT if damaged else HULL, tone="toneX", details=details)
    if damaged:
        # The superstructure caved in: the bridge and funnels as twisted, smoking stumps.
        c.part(poly(pts((-1.6, 1.6), (-0.6, 2.0), (0.9, 1.5), (1.7, 0.4), (1.2, -1.0), (-0.3, -0.7), (-1.5, -1.2)), 10),
               "#3d3542", details=lambda: scorch(c, [(0, 0.3, 0.8)]))
        for fx, fy in FUNNELS:
            c.part(poly(pts((fx - 0.7, fy + 0.3), (fx - 0.2, fy + 0.6), (fx + 0.6, fy + 0.4), (fx + 0.5, fy - 0.5),
                            (fx - 0.5, fy - 0.45)), 8), SOOT)
    return c


def hull_flood():
    c = Canvas(8.6, 22.8, "Sea water over the battleship's hull, faded in as the wreck settles.")
    c.fill(hull_shape(), SEA)
    return c


def fore_deck():
    c = Canvas(5.4, 4.6, "The battleship's steel forecastle between the bow hatches, with the anchor chains.")
    shape = smooth(pts((0, 2.1), (1.5, 1.3), (2.45, -1.6), (2.0, -2.1), (-2.0, -2.1), (-2.45, -1.6), (-1.5, 1.3)),
                   sharp=(0, 3, 4))

    def details():
        c.fill(poly(pts((-1.2, -1.2), (1.2, -1.2), (1.6, -2.0), (-1.6, -2.0))), OLIVE)
        rivets(c, row((-2.1, -1.85), (2.1, -1.85), 9) + row((-1.35, 1.2), (-2.25, -1.5), 5)
               + row((1.35, 1.2), (2.25, -1.5), 5), 0.06)
        for x in (-0.8, 0.8):
            c.lines(f"M {x * UNITS:.0f},{-2.0 * UNITS:.0f} L {x * 0.6 * UNITS:.0f},{1.6 * UNITS:.0f}", "#3a3340", 12)
            c.lines(f"M {x * UNITS:.0f},{-2.0 * UNITS:.0f} L {x * 0.6 * UNITS:.0f},{1.6 * UNITS:.0f}", STEEL_LIGHT, 5,
                    cap="butt")

    c.part(shape, STEEL_LIGHT, tone="toneY", details=details, width=6)
    return c


def aft_deck():
    c = Canvas(6.2, 4.2, "The battleship's steel quarterdeck round the stern laser hatch, a winch each side.")
    shape = rect(*p(-2.9, 1.8), 5.8 * UNITS, 3.6 * UNITS, 30)

    def details():
        c.fill(rect(*p(-2.9, 1.8), 5.8 * UNITS, 0.45 * UNITS), RUST)
        rivets(c, row((-2.6, -1.5), (2.6, -1.5), 10) + row((-2.6, 1.0), (2.6, 1.0), 10), 0.06)
        c.fill(rect(*p(-1.3, 1.25), 2.6 * UNITS, 2.5 * UNITS, 14), "#1c141f")
        for x in (-2.2, 2.2):
            c.part(rect(*p(x - 0.35, 0.45), 0.7 * UNITS, 0.9 * UNITS, 12), RUST, tone=None, width=5)

    c.part(shape, STEEL_LIGHT, tone="toneY", details=details, width=6)
    return c


def bridge():
    c = Canvas(4.6, 4.0, "The battleship's bridge tower from above: armoured block, bridge wings, the goblin captain.")
    shape = poly(pts((-1.3, 1.6), (1.3, 1.6), (2.1, 0.7), (2.1, 0.1), (1.4, -0.2), (1.4, -1.7), (-1.4, -1.7),
                     (-1.4, -0.2), (-2.1, 0.1), (-2.1, 0.7)), 14)

    def details():
        c.fill(rect(*p(-1.15, 1.35), 2.3 * UNITS, 0.4 * UNITS, 8), "#1f3440")
        c.fill([rect(*p(x, 1.3), 0.3 * UNITS, 0.28 * UNITS, 4) for x in (-0.95, -0.45, 0.05, 0.55)], "#9fd8e0")
        c.fill(rect(*p(-1.4, -0.6), 2.8 * UNITS, 0.35 * UNITS), OLIVE)
        rivets(c, row((-1.15, -1.4), (1.15, -1.4), 6) + [(-1.8, 0.4), (1.8, 0.4)], 0.06)

    c.part(shape, STEEL_LIGHT, details=details)
    goblin.head(c, *p(1.55, 0.45), 0.32 * UNITS, grin="laugh")
    return c


def mast():
    c = Canvas(2.6, 2.2, "The mast top on the bridge: a lookout ring with a spinning radar arm and the goblin flag.")
    c.part(ellipse(0, 0, 0.62 * UNITS), STEEL, details=lambda: rivets(c, [(-0.4, 0), (0.4, 0), (0, 0.4), (0, -0.4)], 0.05))
    c.part(rect(*p(-1.05, 0.12), 2.1 * UNITS, 0.24 * UNITS, 6), STEEL_DARK, tone=None, width=5)
    c.part(poly(pts((0.15, 0.2), (1.05, 0.75), (0.15, 0.95)), 4), "#c23a3a", tone=None, width=5)
    return c


def funnel():
    c = Canvas(2.0, 2.2, "A battleship funnel seen from above: a rust-banded oval with its sooty mouth.")
    shape = ellipse(0, 0, 0.82 * UNITS, 0.95 * UNITS)

    def details():
        c.fill(ellipse(0, 0, 0.68 * UNITS, 0.8 * UNITS), RUST)
        c.fill(ellipse(*p(0, -0.05), 0.5 * UNITS, 0.62 * UNITS), "#1c141f")
        c.fill(ellipse(*p(-0.15, 0.15), 0.2 * UNITS, 0.26 * UNITS), SOOT, 0.8)

    c.part(shape, STEEL_DARK, details=details)
    return c


SPONSON = [(-1.6, 2.6), (0.2, 2.3), (1.4, 1.2), (1.75, 0), (1.4, -1.3), (0.2, -2.3), (-1.6, -2.6)]


def sponson_shape():
    """The right sponson: bolted to the hull at x -1.5, bulging out to x 1.7."""
    return smooth(pts(*SPONSON), sharp=(0, 6))


def sponson(damaged):
    c = Canvas(3.8, 5.6, "The battleship's right sponson (mirrored for the left)"
               + (", torn off at its bolts and burning" if damaged else "")
               + ": turret socket at (0.2, 0.4).")
    shape = poly(pts((-1.6, 2.6), (-0.2, 2.2), (0.4, 1.3), (0.1, 0.6), (0.8, -0.2), (0.3, -1.0), (0.5, -1.9),
                     (-1.6, -2.6)), 10) if damaged else sponson_shape()

    def details():
        deck_lines(c, -1.3, 1.3 if not damaged else 0.4, -2.0, 2.0, 0.42, within=SPONSON, inset=0.3)
        if not damaged:
            socket(c, 0.2, 0.4, 0.8)
        rivets(c, row((-1.35, 2.2), (-1.35, -2.2), 7))
        if damaged:
            scorch(c, [(-0.4, 0.4, 0.9), (-0.6, -1.6, 0.5)])
            cracks(c, [[(-1.4, 1.6), (-0.6, 1.1), (-0.3, 0.2)]])

    c.part(shape, "#5b4a3c" if damaged else DECK, tone="toneX", details=details)
    return c


def sponson_armor():
    c = Canvas(3.8, 5.6, "The armoured rail round the right sponson (mirrored for the left).")
    rail = [rect(*p(0.9, 1.7), 0.5 * UNITS, 3.4 * UNITS, 16),
            poly(pts((-1.5, 2.55), (0.3, 2.25), (1.1, 1.7), (0.8, 1.4), (0.1, 1.85), (-1.5, 2.15)), 5),
            poly(pts((-1.5, -2.55), (0.3, -2.25), (1.1, -1.7), (0.8, -1.4), (0.1, -1.85), (-1.5, -2.15)), 5)]
    c.part(rail, STEEL, tone="toneX", details=lambda: rivets(c, row((1.15, 1.3), (1.15, -1.3), 5), 0.06))
    return c


def hatch_plate():
    """One of the eight plates of an iris hatch: a 45-degree wedge pointing up from the centre."""
    c = Canvas(2.6, 2.6, "One plate of a bow turret's iris hatch (eight, turned 45 degrees apart); "
                         "they slide out from the centre when the turret rises.")
    r = 1.05
    a0, a1 = math.radians(90 - 22.5), math.radians(90 + 22.5)
    arc = [(r * math.cos(a0 + (a1 - a0) * i / 4), r * math.sin(a0 + (a1 - a0) * i / 4)) for i in range(5)]
    c.part(poly(pts((0, 0.06), *arc), [1, 4, 4, 4, 4, 4]), STEEL_LIGHT, tone="toneY", width=5,
           details=lambda: rivets(c, [(0, 0.8)], 0.07))
    return c


def hatch_well():
    c = Canvas(2.6, 2.6, "The dark well under a bow turret's iris hatch.")
    c.part(ellipse(0, 0, 1.12 * UNITS), "#1c141f", tone=None, width=7)
    c.fill(ellipse(0, 0, 0.7 * UNITS), "#2b2433")
    return c


def hatch_door():
    c = Canvas(1.6, 2.8, "One door of the stern laser hatch (mirrored for the other): it slides aside.")
    shape = rect(*p(-0.62, 1.2), 1.24 * UNITS, 2.4 * UNITS, 8)

    def details():
        for i in range(5):
            y = 1.0 - i * 0.5
            c.fill(poly(pts((-0.62, y), (-0.3, y), (0.1, y - 0.4), (-0.22, y - 0.4))), HAZARD)
        rivets(c, [(0.45, 0.9), (0.45, -0.9)], 0.06)

    c.part(shape, STEEL_DARK, tone="toneX", details=details, width=6)
    return c


def engine(damaged):
    c = Canvas(2.0, 2.6, "A battleship laser's power housing: coils round a glowing core"
               + (", burst and smoking." if damaged else "; the laser barrel hangs below it."))
    shape = rect(*p(-0.8, 1.05), 1.6 * UNITS, 2.1 * UNITS, 28)
    if damaged:
        c.part(poly(pts((-0.8, 1.0), (0.2, 1.05), (0.8, 0.5), (0.55, -0.2), (0.8, -1.0), (-0.7, -1.05)), 10), BURNT,
               details=lambda: scorch(c, [(0, 0.1, 0.6)]))
        return c

    def details():
        for y in (0.7, 0.25, -0.2, -0.65):
            c.fill(rect(*p(-0.8, y), 1.6 * UNITS, 0.18 * UNITS), RUST)
        c.fill(ellipse(0, 0, 0.36 * UNITS), MAGENTA)
        c.fill(ellipse(*p(-0.08, 0.08), 0.13 * UNITS), "#ffd0e4")

    c.part(shape, STEEL, tone="toneX", details=details)
    return c


def main_gun(damaged):
    c = Canvas(4.2, 4.2, "The battleship's main turret from above: a heavy armoured house turning on its barbette"
               + (", split open and burning." if damaged else "; its three barrels are a sprite of their own."))
    if damaged:
        c.part(poly(pts((-1.6, 0.4), (-1.0, 1.5), (0.2, 1.7), (0.6, 1.0), (1.5, 1.2), (1.7, -0.2), (1.0, -1.4),
                        (-0.1, -1.0), (-1.3, -1.5)), 12), BURNT,
               details=lambda: scorch(c, [(0, 0.2, 0.9), (-0.8, -0.8, 0.5), (1.0, 0.6, 0.4)]))
        return c
    house = poly(pts((-1.5, 1.7), (1.5, 1.7), (1.85, 0.6), (1.6, -1.3), (0.9, -1.75), (-0.9, -1.75), (-1.6, -1.3),
                     (-1.85, 0.6)), 22)

    def details():
        c.fill(rect(*p(-1.75, 0.1), 3.5 * UNITS, 0.45 * UNITS), OLIVE)
        c.fill(rect(*p(-1.1, -1.2), 2.2 * UNITS, 0.38 * UNITS, 8), RUST)
        rivets(c, row((-1.3, 1.4), (1.3, 1.4), 7) + row((-1.3, -1.45), (1.3, -1.45), 7), 0.07)

    c.part(house, STEEL_LIGHT, details=details)
    # A goblin gunner grinning out of the rangefinder hatch on the roof.
    c.fill(ellipse(*p(0, 0.95), 0.5 * UNITS), "#1c141f")
    goblin.head(c, *p(0, 0.95), 0.36 * UNITS)
    return c


def main_gun_barrels():
    c = Canvas(3.0, 3.6, "The battleship main turret's three barrels, pointing down its local -y at the plane.")
    barrels = [rect(*p(x - 0.2, -0.2), 0.4 * UNITS, 1.5 * UNITS, 8) for x in (-0.75, 0, 0.75)]
    c.part(barrels, STEEL_DARK, tone="toneX")
    c.part([rect(*p(x - 0.27, -1.5), 0.54 * UNITS, 0.3 * UNITS, 6) for x in (-0.75, 0, 0.75)], RUST, tone=None, width=5)
    c.fill([ellipse(*p(x, -1.66), 0.13 * UNITS) for x in (-0.75, 0, 0.75)], "#1c141f")
    return c


def wake():
    c = Canvas(15.0, 34.0, "Foam round the goblin battleship: the bow wave spreading in a V, the wash along its "
                           "sides and the churned trail behind the stern, white with alpha on the water under the hull.")
    for side in (-1, 1):
        arm = smooth(pts((0, 12.3), (side * 2.2, 9.6), (side * 4.6, 4.2), (side * 6.6, -2.5), (side * 5.9, -2.2),
                         (side * 3.9, 4.0), (side * 1.6, 9.0)), sharp=(0,))
        c.fill(arm, FOAM, 0.5)
        wash = smooth(pts((side * 3.9, 3.0), (side * 4.4, -1.0), (side * 4.2, -6.0), (side * 3.7, -10.6),
                          (side * 3.3, -10.4), (side * 3.8, -6.0), (side * 4.0, -1.0), (side * 3.6, 3.0)))
        c.fill(wash, FOAM, 0.45)
    c.fill(smooth(pts((-3.1, -10.6), (3.1, -10.6), (4.6, -13.5), (5.8, -16.8), (0, -16.2), (-5.8, -16.8), (-4.6, -13.5)),
                  sharp=(3, 5)), FOAM, 0.3)
    c.fill(smooth(pts((-2.4, -10.6), (2.4, -10.6), (2.2, -13.0), (1.3, -16.0), (-1.3, -16.0), (-2.2, -13.0))), FOAM, 0.55)
    c.fill([ellipse(*p(x, y), r * UNITS) for x, y, r in
            ((-1.8, -12.0, 0.25), (1.4, -12.8, 0.3), (0.2, -11.4, 0.22), (-3.0, -14.6, 0.22), (2.8, -15.0, 0.25),
             (-0.6, -15.8, 0.2))], "#ffffff", 0.55)
    return c


def sprites():
    """{name: Canvas}; the names with a hit flash get "<name>Hit" too (see HITS)."""
    return {
        "Hull": hull(False),
        "HullDamaged": hull(True),
        "HullFlood": hull_flood(),
        "ForeDeck": fore_deck(),
        "AftDeck": aft_deck(),
        "Bridge": bridge(),
        "Mast": mast(),
        "Funnel": funnel(),
        "Sponson": sponson(False),
        "SponsonDamaged": sponson(True),
        "SponsonArmor": sponson_armor(),
        "HatchPlate": hatch_plate(),
        "HatchWell": hatch_well(),
        "HatchDoor": hatch_door(),
        "LaserEngine": engine(False),
        "LaserEngineDamaged": engine(True),
        "MainGun": main_gun(False),
        "MainGunDamaged": main_gun(True),
        "MainGunBarrels": main_gun_barrels(),
        "Wake": wake(),
    }


HITS = ["Sponson", "LaserEngine", "MainGun"]


def files(folder):
    out = {}
    for name, canvas in sprites().items():
        out[os.path.join(folder, name + ".svg")] = canvas.text()
        if name in HITS:
            out[os.path.join(folder, name + "Hit.svg")] = canvas.hit_text(name)
    return out
