"""The goblin boss bomber's sprites, cut into the pieces its parts break: fuselage, wings, tail
wings, engines, turrets, laser pods, tail gun and main gun, each intact and damaged, with the
white hit flash of every piece a part flashes.

Coordinates are world units with y up (nose up, the guns facing the player below); svgkit's
canvases are y down, so every point goes through `p`.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import goblin  # noqa: E402
from svgkit import UNITS, Canvas, ellipse, pair, poly, rect, smooth  # noqa: E402

STEEL = "#7e7a8c"
STEEL_DARK = "#5d596d"
STEEL_LIGHT = "#8f8a9c"
OLIVE = "#86913f"
RUST = "#b0603a"
RIVET = "#d9d2c0"
GLASS = "#9fd8e0"
SOOT = "#3a3040"
BURNT = "#4a4050"
EMBER = "#ff8a2a"
MAGENTA = "#e0307a"


def p(x, y):
    return (x * UNITS, -y * UNITS)


def pts(*xy):
    return [p(x, y) for x, y in xy]


def rivets(c, line, r=0.07):
    c.dots([p(x, y) for x, y in line], r * UNITS, RIVET)


def row(a, b, n):
    return [(a[0] + (b[0] - a[0]) * i / (n - 1), a[1] + (b[1] - a[1]) * i / (n - 1)) for i in range(n)]


def scorch(c, spots):
    """Soot blots with an ember glow at their heart: what a blown-up plate looks like."""
    for x, y, r in spots:
        c.fill(smooth([p(x - r, y), p(x - 0.4 * r, y + 0.8 * r), p(x + 0.5 * r, y + 0.9 * r),
                       p(x + r, y + 0.1 * r), p(x + 0.4 * r, y - 0.9 * r), p(x - 0.6 * r, y - 0.7 * r)]), SOOT, 0.85)
        c.fill(ellipse(*p(x, y), 0.32 * r * UNITS), EMBER, 0.8)


def cracks(c, lines):
    for line in lines:
        c.lines("M " + " L ".join(f"{x * UNITS:.0f},{-y * UNITS:.0f}" for x, y in line), "#1c141f", 6)


# ---------------------------------------------------------------- fuselage

def fuselage_shape():
    return smooth(pts((0, 6.3), (1.15, 5.2), (1.65, 3.0), (1.75, 0.2), (1.45, -2.6), (0.8, -5.0),
                      (0.45, -6.3), (-0.45, -6.3), (-0.8, -5.0), (-1.45, -2.6), (-1.75, 0.2), (-1.65, 3.0),
                      (-1.15, 5.2)), sharp=(6, 7))


def body(damaged):
    c = Canvas(4.2, 13.4, "Boss bomber fuselage, nose up" + (", shot to pieces" if damaged else "")
               + ": canopy with its goblin pilot near the nose, main-gun hatch on the back at (0, -1).")
    shape = fuselage_shape()

    def details():
        band = rect(*p(-1.7, 1.9), 3.4 * UNITS, 1.0 * UNITS)
        c.fill(band, OLIVE if not damaged else "#5f6633")
        c.fill(rect(*p(-0.9, -3.2), 1.8 * UNITS, 0.7 * UNITS, 20), RUST if not damaged else "#70402a")
        # The back hatch the main gun rises from.
        c.fill(ellipse(*p(0, -1.0), 1.05 * UNITS), STEEL_DARK)
        c.stroke(ellipse(*p(0, -1.0), 1.05 * UNITS), width=7)
        for y in (4.2, 0.8, -2.0, -4.3):
            c.lines(f"M {-1.6 * UNITS:.0f},{-y * UNITS:.0f} L {1.6 * UNITS:.0f},{-y * UNITS:.0f}", "#2b1e2f", 5, 0.5)
        rivets(c, row((-1.35, 3.6), (-1.35, -2.4), 8) + row((1.35, 3.6), (1.35, -2.4), 8))
        # Tail fin seen from above: a dark blade along the spine.
        c.fill(poly(pts((-0.22, -3.6), (0.22, -3.6), (0.3, -6.4), (-0.3, -6.4)), 8), STEEL_DARK)
        if damaged:
            scorch(c, [(-0.8, 2.6, 0.55), (0.9, -0.2, 0.5), (-0.5, -3.9, 0.45), (0.7, 4.6, 0.35)])
            cracks(c, [[(-1.6, 0.5), (-0.9, 0.1), (-0.6, -0.6)], [(1.6, 2.4), (1.0, 2.0), (0.8, 1.2)]])

    c.part(shape, STEEL if not damaged else BURNT, tone="toneX", details=details)
    # Canopy and its pilot.
    canopy = ellipse(*p(0, 3.9), 0.78 * UNITS, 1.05 * UNITS)
    c.fill(canopy, GLASS if not damaged else "#4c6a70")
    goblin.head(c, *p(0, 3.75), 0.48 * UNITS, grin="grin" if not damaged else "laugh")
    c.fill(ellipse(*p(-0.28, 4.45), 0.2 * UNITS, 0.32 * UNITS), "#ffffff", 0.45)
    c.stroke(canopy, width=c.outline)
    if damaged:
        cracks(c, [[(-0.5, 4.6), (-0.1, 4.1), (0.3, 4.5)]])
    return c


# ---------------------------------------------------------------- wings

def wing_shape():
    """The right wing, centred: root at x -4, tip at x 3.9."""
    return smooth(pts((-4.0, 1.6), (-1.0, 1.45), (2.2, 1.05), (3.6, 0.75), (3.95, 0.1), (3.6, -0.45),
                      (1.8, -0.75), (-1.0, -1.2), (-4.0, -1.5)), sharp=(0, 8))


def broken_wing_shape():
    return poly(pts((-4.0, 1.6), (-1.0, 1.45), (1.2, 1.2), (1.6, 0.7), (1.1, 0.5), (1.9, 0.1), (1.3, -0.35),
                    (1.5, -0.7), (-1.0, -1.2), (-4.0, -1.5)), 6)


def wing(damaged):
    c = Canvas(8.4, 3.8, "Boss bomber right wing (mirrored for the left)"
               + (", its outer half blown away" if damaged else "")
               + ": engine mounts at x -2 and 1.2, turret sockets at (-0.4, -0.5) and (2.8, -0.1).")
    shape = broken_wing_shape() if damaged else wing_shape()

    def details():
        c.fill(poly(pts((-3.2, 1.35), (-1.2, 1.25), (-1.2, -0.95), (-3.2, -1.2))), OLIVE if not damaged else "#5f6633")
        if not damaged:
            c.fill(poly(pts((2.6, 0.95), (3.5, 0.75), (3.7, -0.3), (2.6, -0.55)), 8), RUST)
        for x in (-2.2, 0.4, 2.0):
            if damaged and x > 1.2:
                continue
            c.lines(f"M {x * UNITS:.0f},{-1.3 * UNITS:.0f} L {x * UNITS:.0f},{0.9 * UNITS:.0f}", "#2b1e2f", 5, 0.5)
        rivets(c, row((-3.8, 1.25), (1.0 if damaged else 3.2, 0.95 if damaged else 0.7), 12 if not damaged else 8))
        rivets(c, row((-3.8, -1.15), (1.0 if damaged else 3.0, -0.85 if damaged else -0.45), 12 if not damaged else 8))
        # The turret sockets, empty rings where the level has no turret.
        sockets = [(-0.4, -0.5)] + ([] if damaged else [(2.8, -0.1)])
        c.fill([ellipse(*p(x, y), 0.55 * UNITS) for x, y in sockets], STEEL_DARK)
        c.stroke([ellipse(*p(x, y), 0.55 * UNITS) for x, y in sockets], width=6)
        if damaged:
            scorch(c, [(1.1, 0.2, 0.6), (-2.4, 0.3, 0.45), (-0.4, -0.5, 0.5)])
            cracks(c, [[(-1.6, 1.4), (-1.2, 0.6), (-1.5, 0.1)]])

    c.part(shape, STEEL if not damaged else BURNT, tone="toneY", details=details)
    return c


def tail_wing_shape():
    """The right tail wing, centred."""
    return smooth(pts((-1.3, 0.7), (0.4, 0.55), (1.3, 0.25), (1.35, -0.3), (0.6, -0.55), (-1.3, -0.6)), sharp=(0, 5))


def tail_wing(damaged):
    c = Canvas(3.0, 1.7, "Boss bomber right tail wing (mirrored for the left)"
               + (", torn and burnt" if damaged else "") + ": turret socket at (0.1, 0).")
    shape = poly(pts((-1.3, 0.7), (0.3, 0.55), (0.7, 0.1), (0.35, -0.2), (0.6, -0.5), (-1.3, -0.6)), 5) \
        if damaged else tail_wing_shape()

    def details():
        if not damaged:
            c.fill(poly(pts((0.8, 0.4), (1.3, 0.25), (1.35, -0.3), (0.8, -0.45))), OLIVE)
        rivets(c, row((-1.1, 0.45), (0.2, 0.4), 5))
        if damaged:
            scorch(c, [(0.1, 0.0, 0.45)])

    c.part(shape, STEEL if not damaged else BURNT, tone="toneY", details=details)
    return c


# ---------------------------------------------------------------- engines

def nacelle():
    return smooth(pts((0, 1.75), (0.5, 1.45), (0.58, 0.2), (0.45, -1.2), (0.2, -1.7), (-0.2, -1.7), (-0.45, -1.2),
                      (-0.58, 0.2), (-0.5, 1.45)))


def engine(damaged):
    c = Canvas(1.5, 3.8, "Boss bomber engine nacelle, propeller hub at (0, 1.7)"
               + (": blackened, cowling torn open, a fire inside." if damaged else "."))

    def details():
        c.fill(rect(*p(-0.58, 1.25), 1.16 * UNITS, 0.35 * UNITS), RUST if not damaged else "#70402a")
        c.lines(f"M 0,{-1.0 * UNITS:.0f} L 0,{1.4 * UNITS:.0f}", "#2b1e2f", 5, 0.45)
        rivets(c, row((-0.38, 0.9), (-0.3, -1.0), 4) + row((0.38, 0.9), (0.3, -1.0), 4), 0.06)
        if damaged:
            scorch(c, [(0.0, 0.3, 0.45), (0.1, -1.0, 0.3)])

    c.part(nacelle(), STEEL_LIGHT if not damaged else BURNT, tone="toneX", details=details)
    c.fill(ellipse(*p(0, 1.7), 0.26 * UNITS), "#2b1e2f" if damaged else RUST)
    c.stroke(ellipse(*p(0, 1.7), 0.26 * UNITS), width=c.outline)
    return c


# ---------------------------------------------------------------- weapons

def turret_base(large):
    s = 0.62 if large else 0.5
    c = Canvas(1.5, 1.5, "Boss turret ring" + (", the large one" if large else "") + ": it turns the barrel on top.")
    c.part(ellipse(0, 0, s * UNITS), OLIVE if large else STEEL_LIGHT, details=lambda: rivets(
        c, [(s * 0.72 * UNITS * dx / UNITS, s * 0.72 * UNITS * dy / UNITS) for dx, dy in
            ((1, 0), (0, 1), (-1, 0), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))], 0.05))
    return c


def turret_barrel(large):
    c = Canvas(1.4, 2.4, "Boss turret barrel" + ("s, twin" if large else "") + ", pointing down its local -y at the plane.")
    if large:
        barrels = [rect(*p(-0.34, -0.1), 0.22 * UNITS, 1.05 * UNITS, 6), rect(*p(0.12, -0.1), 0.22 * UNITS, 1.05 * UNITS, 6)]
    else:
        barrels = [rect(*p(-0.12, -0.1), 0.24 * UNITS, 1.0 * UNITS, 6)]
    c.part(barrels, STEEL_DARK, tone="toneX")
    c.fill([rect(*p(x - 0.02, -1.0), 0.26 * UNITS, 0.14 * UNITS) for x in ([-0.34, 0.12] if large else [-0.12])], RUST)
    cap = ellipse(0, 0, 0.34 * UNITS)
    c.part(cap, RUST if large else OLIVE)
    return c


def wreck():
    c = Canvas(1.6, 1.6, "A blown-up boss turret: a scorched, split ring with its barrel gone.")
    ring = poly(pts((-0.55, 0.1), (-0.3, 0.5), (0.1, 0.58), (0.2, 0.3), (0.5, 0.35), (0.58, -0.1), (0.3, -0.5),
                    (-0.05, -0.35), (-0.4, -0.5)), 6)
    c.part(ring, BURNT, details=lambda: scorch(c, [(0, 0, 0.35)]))
    return c


def laser_pod():
    c = Canvas(1.2, 2.4, "Boss laser pod hung under an engine: a housing with a glowing lens at its lower end.")
    housing = smooth(pts((0, 0.9), (0.42, 0.6), (0.45, -0.5), (0.25, -0.95), (-0.25, -0.95), (-0.45, -0.5), (-0.42, 0.6)))
    c.part(housing, OLIVE, tone="toneX", details=lambda: rivets(c, row((0, 0.55), (0, -0.5), 4), 0.05))
    return c


def laser_emitter():
    c = Canvas(0.9, 1.2, "Boss laser lens: a magenta-lit barrel mouth.")
    barrel = rect(*p(-0.22, 0.35), 0.44 * UNITS, 0.6 * UNITS, 8)
    c.part(barrel, STEEL_DARK, tone="toneX")
    c.fill(ellipse(*p(0, -0.22), 0.17 * UNITS), MAGENTA)
    c.fill(ellipse(*p(-0.04, -0.19), 0.07 * UNITS), "#ffd0e4")
    return c


def pylon():
    c = Canvas(0.9, 1.0, "The pylon a laser pod hangs from.")
    c.part(poly(pts((-0.3, 0.35), (0.3, 0.35), (0.18, -0.35), (-0.18, -0.35)), 5), STEEL_DARK)
    return c


def tail_gun(damaged):
    c = Canvas(2.0, 2.4, "Boss tail gun: a twin-lens laser turret on the tail" + (", wrecked." if damaged else "."))
    if damaged:
        c.part(poly(pts((-0.6, 0.4), (-0.2, 0.6), (0.5, 0.5), (0.65, -0.1), (0.2, -0.55), (-0.5, -0.4)), 6), BURNT,
               details=lambda: scorch(c, [(0, 0, 0.4)]))
        return c
    c.part(ellipse(0, 0, 0.62 * UNITS, 0.55 * UNITS), RUST, details=lambda: rivets(c, [(-0.4, 0.1), (0.4, 0.1)], 0.05))
    lenses = [rect(*p(x, -0.2), 0.26 * UNITS, 0.8 * UNITS, 6) for x in (-0.38, 0.12)]
    c.part(lenses, STEEL_DARK, tone="toneX")
    c.fill([ellipse(*p(x + 0.13, -0.88), 0.1 * UNITS) for x in (-0.38, 0.12)], MAGENTA)
    return c


def main_gun_body(damaged):
    c = Canvas(3.0, 3.0, "Boss main gun: a big domed cannon that rises out of the back hatch"
               + (", split open and burning." if damaged else "; the barrel is a sprite of its own."))
    dome = ellipse(0, 0, 1.05 * UNITS)
    if damaged:
        c.part(poly(pts((-1.0, 0.2), (-0.6, 0.85), (0.1, 1.0), (0.3, 0.5), (0.8, 0.7), (1.0, -0.1), (0.6, -0.8),
                        (0, -0.6), (-0.7, -0.85)), 8), BURNT, details=lambda: scorch(c, [(0, 0.1, 0.6), (-0.5, -0.4, 0.3)]))
        return c

    def details():
        c.fill(ellipse(0, 0, 0.72 * UNITS), OLIVE)
        c.fill(rect(*p(-1.0, 0.12), 2.0 * UNITS, 0.24 * UNITS), RUST)
        rivets(c, [(0.85 * dx, 0.85 * dy) for dx, dy in
                   ((1, 0), (0, 1), (-1, 0), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))], 0.06)

    c.part(dome, STEEL_LIGHT, details=details)
    # A goblin gunner peeking out of the hatch on top.
    goblin.head(c, *p(0, 0.35), 0.3 * UNITS)
    return c


def main_gun_barrel():
    c = Canvas(1.6, 3.4, "Boss main gun barrel, pointing down; it slides out of the dome.")
    c.part(rect(*p(-0.32, 0.2), 0.64 * UNITS, 1.6 * UNITS, 10), STEEL_DARK, tone="toneX")
    c.part(rect(*p(-0.45, -1.2), 0.9 * UNITS, 0.36 * UNITS, 8), RUST)
    c.fill(ellipse(*p(0, -1.5), 0.18 * UNITS), "#1c141f")
    return c


def smoke():
    c = Canvas(1.6, 1.6, "A puff of dark smoke over a burning engine.")
    puff = smooth(pts((-0.6, 0), (-0.3, 0.5), (0.2, 0.6), (0.6, 0.2), (0.5, -0.4), (0, -0.6), (-0.45, -0.4)))
    c.part(puff, "#4a4452", tone="tone", width=5)
    return c


def sprites():
    """{name: Canvas}; the names with a hit flash get "<name>Hit" too (see hits)."""
    return {
        "PlaneBody": body(False),
        "PlaneBodyDamaged": body(True),
        "PlaneWing": wing(False),
        "PlaneWingDamaged": wing(True),
        "PlaneWingSmall": tail_wing(False),
        "PlaneWingSmallDamaged": tail_wing(True),
        "PlaneEngine": engine(False),
        "PlaneEngineDamaged": engine(True),
        "TurretBase": turret_base(False),
        "TurretBaseLarge": turret_base(True),
        "TurretBarrel": turret_barrel(False),
        "TurretBarrelLarge": turret_barrel(True),
        "TurretWreck": wreck(),
        "LaserPod": laser_pod(),
        "LaserEmitter": laser_emitter(),
        "LaserPylon": pylon(),
        "TailGun": tail_gun(False),
        "TailGunDamaged": tail_gun(True),
        "MainGun": main_gun_body(False),
        "MainGunDamaged": main_gun_body(True),
        "MainGunBarrel": main_gun_barrel(),
        "Smoke": smoke(),
    }


HITS = ["PlaneWing", "PlaneWingSmall", "PlaneEngine", "TurretBase", "TurretBaseLarge", "LaserPod", "LaserEmitter",
        "LaserPylon", "TailGun", "MainGun"]


def files(folder):
    out = {}
    for name, canvas in sprites().items():
        out[os.path.join(folder, name + ".svg")] = canvas.text()
        if name in HITS:
            out[os.path.join(folder, name + "Hit.svg")] = canvas.hit_text(name)
    return out
