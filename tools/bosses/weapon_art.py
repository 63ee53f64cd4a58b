"""Sprites of the boss main gun's unique weapons and of the warp zone a destroyed boss opens.

Enemy shots are saturated magenta or red with a white core (docs/ART.md); what only warns of a
shot to come (sight lines, target marks) is thin and translucent, so it never reads as the shot.
Glows carry no outline; the laser hub is goblin ironwork and does.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from svgkit import Canvas, ellipse, linear, poly, radial, rect, smooth  # noqa: E402

MAGENTA = "#ff2ad4"
HOT_PINK = "#ff3ab0"
STEEL = "#7e7a8c"
STEEL_DARK = "#5d596d"
OLIVE = "#86913f"
RIVET = "#d9d2c0"

# Beam colours: glow, body. The white core is common to both.
BEAMS = {"Red": ("#ff2a3a", "#ff5a3a"), "Violet": ("#b02aff", "#d94aff")}


def volley_shot():
    """The main gun's regular shell, 1 x 1.4, nose down."""
    c = Canvas(1.0, 1.4, "The main gun's shell: a magenta fireball with a white core, nose down.")
    flame = smooth([(0, -62), (30, -10), (36, 25), (0, 50), (-36, 25), (-30, -10)])
    c.part(flame, "#e0307a", tone=None, width=5)
    c.fill(ellipse(0, 20, 20, 24), "#ffffff")
    return c


def wave_arc():
    """A crescent of force, convex towards +x, the way it travels; 1.2 x 2.6 units."""
    c = Canvas(1.2, 2.6, comment="Boss shock wave: a magenta crescent travelling towards +x (its bulge), "
                                 "white-hot along its front edge.")

    def crescent(front, back, half):
        # Outer edge through (front, 0), inner edge through (back, 0); tips at (tip, +-half).
        tip = -40
        return smooth([(tip, -half), (front * 0.6, -half * 0.72), (front, 0), (front * 0.6, half * 0.72),
                       (tip, half), (back * 0.5, half * 0.5), (back, 0), (back * 0.5, -half * 0.5)], sharp=(0, 4))

    c.fill(crescent(56, 8, 126), HOT_PINK, opacity=0.45)
    c.fill(crescent(48, 14, 112), MAGENTA)
    c.fill(crescent(42, 30, 84), "#ffffff")
    return c


def laser_beam(colour):
    """A beam segment, stretched along y by its scale; soft ends so a stretched beam has soft tips."""
    glow, body = BEAMS[colour]
    c = Canvas(1.0, 1.0, comment=f"Boss laser beam segment ({colour.lower()}), 1 x 1, stretched along y; "
                                 "the top and bottom edges fade.")
    ends = [(0, 0), (0.06, 1), (0.94, 1), (1, 0)]
    for gid, col, alpha in (("glow", glow, 0.5), ("body", body, 1), ("core", "#ffffff", 1)):
        c.define(linear(gid, [(o, col, round(a * alpha, 2)) for o, a in ends]))
    c.add(f'<path d="{rect(-50, -50, 100, 100, 20).d()}" fill="url(#glow)"/>')
    c.add(f'<path d="{rect(-30, -50, 60, 100, 14).d()}" fill="url(#body)"/>')
    c.add(f'<path d="{rect(-12, -50, 24, 100, 6).d()}" fill="url(#core)"/>')
    return c


def laser_sight():
    """The aiming line a beam shows before it fires: a thin dashed red line, 0.3 x 1."""
    c = Canvas(0.3, 1.0, comment="Boss laser sight: where a beam will run, dashed, stretched along y; a warning, "
                                 "drawn thin and pale next to the beam.")
    c.fill([rect(-6, -50 + 12.5 * k, 12, 7.5, 3) for k in range(8)], "#ff5a6a", opacity=0.85)
    return c


def laser_hub(colour):
    """The goblins' four-nozzled emitter that turns on the main gun, nozzles on the diagonals."""
    glow, body = BEAMS[colour]
    c = Canvas(3.2, comment=f"Boss laser hub ({colour.lower()} lenses): a riveted iron wheel with four nozzles on "
                            "its diagonals at radius 1.2, where the beams start; it turns with the beams.")
    nozzles = [rect(-22, 60, 44, 62, 8).rotated(a) for a in (45, 135, 225, 315)]
    c.part(nozzles, STEEL_DARK, tone="toneX")
    disc = ellipse(0, 0, 96)
    c.part(disc, STEEL, tone="tone", details=lambda: (
        c.fill(ellipse(0, 0, 70), OLIVE),
        c.dots([(84 * math.cos(math.radians(a)), 84 * math.sin(math.radians(a))) for a in range(0, 360, 30)],
               6, RIVET)))
    c.define(radial("lens", [(0, "#ffffff", 1), (0.45, body, 1), (1, glow, 0.9)]))
    for a in (45, 135, 225, 315):
        x, y = 118 * math.cos(math.radians(a)), 118 * math.sin(math.radians(a))
        c.add(f'<path d="{ellipse(x, y, 17).d()}" fill="url(#lens)"/>')
    c.add(f'<path d="{ellipse(0, 0, 42).d()}" fill="url(#lens)"/>')
    c.stroke(ellipse(0, 0, 42), width=6)
    return c


def target_mark():
    c = Canvas(2.0, comment="Where a boss rocket will strike: a red ring with four ticks and a dot; translucent.")
    c.stroke(ellipse(0, 0, 78), color="#ff3a4a", width=12, opacity=0.9)
    c.stroke(ellipse(0, 0, 40), color="#ffffff", width=6, opacity=0.7)
    ticks = [rect(-7, -98, 14, 36, 5).rotated(a) for a in (0, 90, 180, 270)]
    c.fill(ticks, "#ff3a4a", opacity=0.9)
    c.fill(ellipse(0, 0, 10), "#ffffff", opacity=0.9)
    return c


def warp_swirl():
    """Spiral arms of the portal, drawn light on transparent, so two turned copies weave."""
    c = Canvas(12, comment="Warp zone spiral: five arms curling into the centre, violet to cyan; it turns.")
    arms = []
    for k in range(5):
        base = 72 * k
        pts = []
        for i in range(13):
            t = i / 12
            a = math.radians(base + 300 * t)
            r = 580 * (1 - t) + 30
            pts.append((r * math.cos(a), r * math.sin(a)))
        width = [70 * (1 - i / 12) + 8 for i in range(13)]
        left, right = [], []
        for i, (x, y) in enumerate(pts):
            a = math.radians(base + 300 * i / 12)
            nx, ny = math.cos(a), math.sin(a)
            left.append((x + nx * width[i] / 2, y + ny * width[i] / 2))
            right.append((x - nx * width[i] / 2, y - ny * width[i] / 2))
        arms.append(smooth(left + right[::-1], sharp=(0, 12, 13, 25)))
    c.fill(arms, "#8a4aff", opacity=0.55)
    c.fill([a.scaled(0.82) for a in arms], "#5ae0ff", opacity=0.6)
    c.fill([a.scaled(0.55) for a in arms], "#ffffff", opacity=0.5)
    return c


def warp_glow():
    c = Canvas(8, comment="Warp zone heart: a deep violet well with a bright rim of light; no outline.")
    c.define(radial("well", [(0, "#ffffff", 1), (0.18, "#c8f4ff", 1), (0.4, "#5a2ad0", 0.95),
                             (0.78, "#2a1060", 0.85), (0.9, "#8a4aff", 0.7), (1, "#8a4aff", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 398).d()}" fill="url(#well)"/>')
    return c


def warp_spark():
    c = Canvas(0.8, comment="A mote of light the warp zone draws in: white core, cyan halo, four points.")
    c.define(radial("mote", [(0, "#ffffff", 1), (0.35, "#c8f4ff", 0.9), (1, "#5ae0ff", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 38).d()}" fill="url(#mote)"/>')
    c.fill([poly([(0, -38), (6, -6), (0, 0), (-6, -6)]).rotated(a) for a in (0, 90, 180, 270)], "#ffffff", 0.85)
    return c


def files(folder):
    sprites = {"VolleyShot": volley_shot(), "WaveArc": wave_arc(), "LaserSight": laser_sight(), "TargetMark": target_mark(),
               "WarpSwirl": warp_swirl(), "WarpGlow": warp_glow(), "WarpSpark": warp_spark()}
    for colour in BEAMS:
        sprites["LaserBeam" + colour] = laser_beam(colour)
        sprites["LaserHub" + colour] = laser_hub(colour)
    return {os.path.join(folder, name + ".svg"): canvas.text() for name, canvas in sprites.items()}
