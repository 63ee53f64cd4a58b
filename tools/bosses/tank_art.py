"""The goblin siege tank's sprites, cut into the pieces its parts break: hull and cab, the four
track pods with their bumpers, guards and struts, the side sponsons, the triple-barrelled cannon,
the laser generators and the iris hatches the turrets rise from, each piece a part breaks intact
and damaged, with the white hit flash of every piece a part flashes.

Coordinates are world units with y up (front up, the guns turned back at the player below). The
turrets, laser pods and main gun are the bomber's own sprites: one goblin army, one look.
"""

import math
import os

from plane_art import (BURNT, OLIVE, RIVET, RUST, SOOT, STEEL, STEEL_DARK, STEEL_LIGHT, cracks, p, pts,
                       rivets, row, scorch)
import goblin  # noqa: E402  (plane_art puts tools/art on the path)
from svgkit import UNITS, Canvas, ellipse, poly, radial, rect

TREAD = "#3b3442"
TREAD_LIGHT = "#5a5262"
OLIVE_DARK = "#5f6633"
RUST_DARK = "#70402a"
GLASS = "#9fd8e0"
COIL = "#e0307a"


def seam(c, a, b, opacity=0.5):
    c.lines(f"M {a[0] * UNITS:.0f},{-a[1] * UNITS:.0f} L {b[0] * UNITS:.0f},{-b[1] * UNITS:.0f}", "#2b1e2f", 5, opacity)


# ---------------------------------------------------------------- hull and cab

def hull_shape():
    return poly(pts((-2.7, 8.3), (2.7, 8.3), (3.9, 7.1), (4.0, -6.6), (3.2, -8.3), (-3.2, -8.3), (-4.0, -6.6),
                    (-3.9, 7.1)), 14)


def ram_spikes():
    return [poly(pts((x - 0.35, 8.2), (x + 0.35, 8.2), (x, 9.1)), 4) for x in (-2.2, -1.1, 0.0, 1.1, 2.2)]


def hull(damaged):
    c = Canvas(9.0, 18.6, "Boss siege tank hull, front up" + (", burnt out and split" if damaged else "")
               + ": spiked ram at the front edge, cab at (0, 6.3), main-gun socket at (0, 2.6), cannon turntable "
                 "at (0, -1.5), engine deck with exhaust stacks at (+-2.7, -7.0).")
    base = BURNT if damaged else STEEL

    c.part(ram_spikes(), STEEL_DARK if not damaged else SOOT, tone="toneX")

    def details():
        c.fill(rect(*p(-3.95, 4.7), 7.9 * UNITS, 0.7 * UNITS), OLIVE_DARK if damaged else OLIVE)
        c.fill(rect(*p(-3.0, -4.6), 6.0 * UNITS, 0.55 * UNITS, 10), RUST_DARK if damaged else RUST)
        for y in (7.3, 3.6, -0.2, -3.9):
            seam(c, (-3.9, y), (3.9, y))
        seam(c, (0, 8.2), (0, 7.3))
        rivets(c, row((-3.55, 6.8), (-3.55, -6.3), 12) + row((3.55, 6.8), (3.55, -6.3), 12))
        # The main gun's socket and the cannon's turntable, both dark pits ringed with steel.
        c.fill(ellipse(*p(0, 2.6), 1.45 * UNITS), STEEL_DARK)
        c.stroke(ellipse(*p(0, 2.6), 1.45 * UNITS), width=7)
        c.fill(ellipse(*p(0, -1.5), 2.15 * UNITS), STEEL_DARK)
        c.stroke(ellipse(*p(0, -1.5), 2.15 * UNITS), width=7)
        rivets(c, [(2.0 * math.cos(a / 8 * math.tau), -1.5 + 2.0 * math.sin(a / 8 * math.tau)) for a in range(8)])
        # Engine deck: grille slats between the exhaust stacks.
        for i in range(5):
            y = -5.6 - 0.45 * i
            c.lines(f"M {-1.7 * UNITS:.0f},{-y * UNITS:.0f} L {1.7 * UNITS:.0f},{-y * UNITS:.0f}", "#2b1e2f", 9, 0.7)
        for x in (-2.7, 2.7):
            c.fill(ellipse(*p(x, -7.0), 0.55 * UNITS), RUST_DARK if damaged else RUST)
            c.stroke(ellipse(*p(x, -7.0), 0.55 * UNITS), width=6)
            c.fill(ellipse(*p(x, -7.0), 0.3 * UNITS), "#1c141f")
        if damaged:
            scorch(c, [(-2.2, 5.6, 0.8), (2.3, 1.2, 0.9), (-1.8, -3.4, 0.9), (1.4, -6.4, 0.7), (0.2, -1.5, 1.1)])
            cracks(c, [[(-3.9, 2.0), (-2.6, 1.4), (-2.2, 0.3)], [(3.9, -2.2), (2.8, -2.9), (2.6, -4.0)],
                       [(-0.4, 8.3), (-0.2, 7.2), (0.5, 6.6)]])

    c.part(hull_shape(), base, tone="toneX", details=details)
    return c


def cab(damaged):
    c = Canvas(3.8, 3.0, "Boss siege tank cab over the front of the hull: an armoured box with a vision slit and "
               "a glass dome over its goblin driver" + (", smashed." if damaged else "."))
    box = poly(pts((-1.6, 1.1), (1.6, 1.1), (1.75, -0.9), (-1.75, -0.9)), 14)
    c.part(box, STEEL_LIGHT if not damaged else BURNT, tone="toneY", details=lambda: (
        c.fill(rect(*p(-1.3, 1.0), 2.6 * UNITS, 0.22 * UNITS, 6), "#1c141f"),
        rivets(c, [(-1.4, -0.65), (1.4, -0.65), (-1.45, 0.6), (1.45, 0.6)], 0.06)))
    dome = ellipse(*p(0, -0.05), 0.85 * UNITS, 0.78 * UNITS)
    if damaged:
        c.fill(dome, "#3b4a50")
        cracks(c, [[(-0.7, 0.3), (-0.1, -0.1), (0.6, 0.4)], [(-0.1, -0.1), (0.1, -0.7)]])
        scorch(c, [(-0.9, 0.5, 0.45), (1.1, -0.4, 0.4)])
        c.stroke(dome, width=c.outline)
        return c
    c.fill(dome, GLASS)
    goblin.head(c, *p(0, -0.1), 0.5 * UNITS)
    c.fill(ellipse(*p(-0.35, 0.35), 0.18 * UNITS, 0.26 * UNITS), "#ffffff", 0.45)
    c.stroke(dome, width=c.outline)
    return c


def gun_collar():
    c = Canvas(3.4, 3.4, "The collar the tank's main gun rises through: a riveted ring with two hatch doors folded back.")
    ring = ellipse(0, 0, 1.5 * UNITS)
    hole = ellipse(0, 0, 1.05 * UNITS)

    def details():
        c.fill(hole, "#1c141f")
        rivets(c, [(1.28 * math.cos(a / 10 * math.tau), 1.28 * math.sin(a / 10 * math.tau)) for a in range(10)], 0.06)
        for s in (-1, 1):
            c.fill(poly(pts((1.15 * s, 0.7), (1.62 * s, 0.5), (1.62 * s, -0.5), (1.15 * s, -0.7)), 5), OLIVE)
            c.stroke(poly(pts((1.15 * s, 0.7), (1.62 * s, 0.5), (1.62 * s, -0.5), (1.15 * s, -0.7)), 5), width=5)

    c.part(ring, STEEL_LIGHT, details=details)
    c.stroke(hole, width=6)
    return c


# ---------------------------------------------------------------- tracks

def tread(frame):
    c = Canvas(2.8, 7.0, "Boss siege tank track, seen from above: steel links with grousers"
               + (" (the second frame, half a link on: swap the two to roll it)." if frame else "."))
    band = rect(*p(-1.25, 3.3), 2.5 * UNITS, 6.6 * UNITS, 40)
    pitch = 0.5

    def details():
        y = 3.3 - frame * pitch / 2
        while y > -3.35:
            if y < 3.25:
                c.fill(rect(*p(-1.2, y), 2.4 * UNITS, 0.16 * UNITS), TREAD_LIGHT)
            y -= pitch
        c.fill(rect(*p(-0.2, 3.3), 0.4 * UNITS, 6.6 * UNITS), TREAD, 0.6)

    c.part(band, TREAD, tone="toneX", details=details)
    return c


def wheel():
    c = Canvas(0.9, 0.9, "A track pod's road-wheel hub where it shows through the guard: a spiked steel cap.")
    c.part(poly([p(0.38 * math.cos(a / 12 * math.tau), 0.38 * math.sin(a / 12 * math.tau)) if a % 2 else
                 p(0.3 * math.cos(a / 12 * math.tau), 0.3 * math.sin(a / 12 * math.tau)) for a in range(12)], 3),
           STEEL_LIGHT, details=lambda: c.fill(ellipse(0, 0, 0.12 * UNITS), RUST))
    return c


def deck(damaged):
    c = Canvas(3.4, 3.6, "Deck plate over the front half of a rear track pod, where the pod's turret socket sits at "
               "its centre" + (": bent up, burnt, the socket torn." if damaged else "."))
    if damaged:
        shape = poly(pts((-1.55, 1.55), (-0.3, 1.7), (0.2, 1.2), (0.8, 1.65), (1.6, 1.4), (1.5, 0.2), (1.65, -1.5),
                         (0.4, -1.3), (-0.5, -1.7), (-1.6, -1.45), (-1.4, -0.2)), 8)
        c.part(shape, BURNT, tone="toneY", details=lambda: (
            scorch(c, [(0, 0, 0.8), (-1.0, 1.0, 0.35), (1.0, -1.0, 0.35)]),
            cracks(c, [[(-1.5, 0.4), (-0.9, 0.2), (-0.7, -0.5)]])))
        return c

    def details():
        c.fill(rect(*p(-1.45, -1.05), 2.9 * UNITS, 0.4 * UNITS), RUST)
        seam(c, (-1.4, 1.15), (1.4, 1.15))
        rivets(c, row((-1.2, 1.4), (1.2, 1.4), 5) + row((-1.2, -1.35), (1.2, -1.35), 5), 0.06)

    c.part(rect(*p(-1.45, 1.55), 2.9 * UNITS, 3.1 * UNITS, 18), OLIVE, tone="toneY", details=details)
    return c


def strut(damaged):
    c = Canvas(1.8, 1.2, "The strut that holds a rear track pod to the hull: a riveted bracket with a "
               "hydraulic ram" + (", snapped." if damaged else "."))
    if damaged:
        c.part(poly(pts((-0.8, 0.35), (-0.1, 0.4), (0.1, 0.1), (-0.05, -0.4), (-0.8, -0.35)), 5), BURNT,
               details=lambda: scorch(c, [(-0.3, 0, 0.3)]))
        c.part(poly(pts((0.3, 0.3), (0.8, 0.35), (0.8, -0.35), (0.35, -0.2)), 5), BURNT)
        return c
    c.part(rect(*p(-0.8, 0.38), 1.6 * UNITS, 0.76 * UNITS, 10), STEEL_DARK, tone="toneY")
    c.part(rect(*p(-0.55, 0.16), 1.1 * UNITS, 0.32 * UNITS, 8), RUST, details=lambda: rivets(c, [(-0.65, 0), (0.65, 0)], 0.06))
    return c


def rear_bumper(damaged):
    c = Canvas(3.4, 1.7, "Rear bumper across a rear track pod: a spiked iron fender" + (", torn open." if damaged else "."))
    spikes = [poly(pts((x - 0.25, -0.35), (x + 0.25, -0.35), (x, -0.8)), 3) for x in (-1.0, 0.0, 1.0)]
    if damaged:
        c.part([poly(pts((-1.5, 0.5), (-0.3, 0.55), (0.0, 0.1), (0.3, 0.4), (1.5, 0.45), (1.4, -0.4), (0.4, -0.2),
                         (-0.2, -0.5), (-1.45, -0.4)), 6)], BURNT, tone="toneY",
               details=lambda: scorch(c, [(-0.6, 0, 0.4), (0.8, 0.1, 0.35)]))
        return c
    c.part(spikes, STEEL_DARK)
    c.part(rect(*p(-1.5, 0.5), 3.0 * UNITS, 0.9 * UNITS, 14), STEEL_LIGHT, tone="toneY", details=lambda: (
        c.fill([poly(pts((x - 0.2, 0.45), (x + 0.2, 0.45), (x + 0.45, -0.35), (x + 0.05, -0.35)))
                for x in (-1.1, -0.4, 0.3, 1.0)], "#e8b84a", 0.85),
        rivets(c, [(-1.3, 0.05), (1.3, 0.05)], 0.06)))
    return c


def front_bumper(damaged):
    c = Canvas(3.6, 4.2, "Front bumper over a front track pod: an armoured box with a spiked edge and the socket a "
               "turret rises from at (0, 0.3)" + (", caved in and burning." if damaged else "."))
    spikes = [poly(pts((x - 0.28, 1.6), (x + 0.28, 1.6), (x, 2.1)), 3) for x in (-1.05, 0.0, 1.05)]
    box = poly(pts((-1.55, 1.7), (1.55, 1.7), (1.6, -1.7), (-1.6, -1.7)), 16)
    if damaged:
        c.part(poly(pts((-1.55, 1.5), (-0.4, 1.6), (0.1, 1.0), (0.6, 1.55), (1.55, 1.4), (1.6, -1.7), (0.3, -1.4),
                        (-0.4, -1.75), (-1.6, -1.6)), 10), BURNT, tone="toneY",
               details=lambda: (scorch(c, [(0, 0.3, 0.8), (-0.9, -1.0, 0.4)]),
                                cracks(c, [[(-1.5, 0.6), (-0.9, 0.4), (-0.8, -0.3)]])))
        return c
    c.part(spikes, STEEL_DARK)

    def details():
        c.fill(rect(*p(-1.55, -1.05), 3.1 * UNITS, 0.45 * UNITS), OLIVE)
        seam(c, (-1.5, 1.15), (1.5, 1.15))
        rivets(c, row((-1.3, 1.4), (1.3, 1.4), 6) + row((-1.3, -1.45), (1.3, -1.45), 6), 0.06)

    c.part(box, STEEL_LIGHT, tone="toneY", details=details)
    return c


def bumper_shadow():
    c = Canvas(3.6, 1.6, "Soft shadow a bumper casts on its track.")
    c.define(radial("bumperShadow", [(0, "#1c141f", 0.55), (1, "#1c141f", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 1.7 * UNITS, 0.7 * UNITS).d()}" fill="url(#bumperShadow)"/>')
    return c


# ---------------------------------------------------------------- sponsons

def sponson_shape():
    """The right sponson, centred on its own middle: bolted to the hull at x -2.8."""
    return poly(pts((-2.8, 2.3), (1.6, 2.3), (2.8, 1.3), (2.8, -1.8), (1.8, -2.5), (-2.8, -2.5)), 16)


def sponson(damaged):
    c = Canvas(6.0, 5.4, "Boss siege tank right sponson between the track pods (mirrored for the left)"
               + (", blown open" if damaged else "") + ": turret socket at (0.6, 1.1), laser mount at (1.6, -1.2).")
    if damaged:
        shape = poly(pts((-2.8, 2.3), (0.6, 2.3), (0.9, 1.6), (1.6, 1.8), (2.2, 0.6), (1.5, -0.2), (2.3, -1.5),
                         (1.4, -2.5), (-2.8, -2.5)), 10)
    else:
        shape = sponson_shape()

    def details():
        c.fill(rect(*p(-2.8, 0.25), 1.4 * UNITS, 0.5 * UNITS), OLIVE_DARK if damaged else OLIVE)
        seam(c, (-1.3, 2.2), (-1.3, -2.4))
        rivets(c, row((-2.5, 2.0), (1.0 if damaged else 1.8, 2.0), 7) + row((-2.5, -2.2), (1.2, -2.2), 7))
        if not damaged:
            c.fill(poly(pts((2.2, 1.2), (2.75, 0.8), (2.75, -0.5), (2.2, -0.5)), 6), RUST)
        c.fill(ellipse(*p(1.6, -1.2), 0.7 * UNITS), STEEL_DARK)
        c.stroke(ellipse(*p(1.6, -1.2), 0.7 * UNITS), width=6)
        if damaged:
            scorch(c, [(0.6, 1.1, 0.8), (1.5, -1.1, 0.6), (-1.6, -0.6, 0.5)])
            cracks(c, [[(-2.7, 1.2), (-1.9, 0.9), (-1.6, 0.1)]])

    c.part(shape, BURNT if damaged else STEEL, tone="toneY", details=details)
    return c


# ---------------------------------------------------------------- hatches

HATCH_R = 0.95


def hatch_plate():
    c = Canvas(1.0, 2.0, "One of the eight plates of an iris hatch: a wedge from the centre to the rim, "
               "pointing up; eight of them turned 45 degrees apart close the socket.")
    a0, a1 = math.radians(90 - 22.5), math.radians(90 + 22.5)
    arc = [(HATCH_R * math.cos(a0 + (a1 - a0) * i / 4), HATCH_R * math.sin(a0 + (a1 - a0) * i / 4)) for i in range(5)]
    c.part(poly(pts((0, 0.02), *arc), 3), STEEL_LIGHT, tone="toneY", width=4,
           details=lambda: c.dots([p(0, 0.7)], 0.05 * UNITS, RIVET))
    return c


def hatch_pit():
    c = Canvas(2.4, 2.4, "The socket under an iris hatch: a dark pit in a riveted steel rim.")
    c.part(ellipse(0, 0, 1.12 * UNITS), STEEL_DARK, tone=None, details=lambda: (
        c.fill(ellipse(0, 0, 0.92 * UNITS), "#1c141f"),
        rivets(c, [(1.02 * math.cos(a / 8 * math.tau + 0.2), 1.02 * math.sin(a / 8 * math.tau + 0.2)) for a in range(8)],
               0.05)))
    return c


# ---------------------------------------------------------------- the cannon

def cannon_body(damaged):
    c = Canvas(4.2, 4.2, "The siege cannon's turret on its turntable" + (", burst open." if damaged else
                                                                          ": it turns its barrels toward the plane."))
    if damaged:
        c.part(poly([p((1.7 if a % 3 else 1.2) * math.cos(a / 11 * math.tau), (1.7 if a % 3 else 1.2) *
                       math.sin(a / 11 * math.tau)) for a in range(11)], 8), BURNT,
               details=lambda: scorch(c, [(0, 0, 0.9), (-0.8, 0.7, 0.4)]))
        return c
    c.part(ellipse(0, 0, 1.85 * UNITS), STEEL, details=lambda: (
        c.fill(ellipse(0, 0, 1.45 * UNITS), OLIVE),
        rivets(c, [(1.65 * math.cos(a / 12 * math.tau), 1.65 * math.sin(a / 12 * math.tau)) for a in range(12)], 0.06)))
    return c


def cannon_cap():
    c = Canvas(2.8, 2.4, "The cannon's mantlet over the barrels' roots, with the goblin gunner's periscope.")
    c.part(poly(pts((-1.2, 0.9), (1.2, 0.9), (1.3, -0.9), (-1.3, -0.9)), 18), STEEL_LIGHT, tone="toneY", details=lambda: (
        c.fill(rect(*p(-1.25, -0.35), 2.5 * UNITS, 0.3 * UNITS), RUST),
        rivets(c, [(-1.0, 0.6), (1.0, 0.6), (-1.05, -0.65), (1.05, -0.65)], 0.06)))
    c.part(rect(*p(-0.3, 0.55), 0.6 * UNITS, 0.5 * UNITS, 6), STEEL_DARK, details=lambda: c.fill(
        rect(*p(-0.2, 0.35), 0.4 * UNITS, 0.12 * UNITS), "#9fd8e0"))
    return c


def cannon_pipe(long):
    n = 3.9 if long else 3.2
    c = Canvas(0.9, 2 * n + 0.2, "A barrel of the siege cannon, its root at the centre, pointing down"
               + (": the middle one, which fires the beam." if long else "."))
    c.part(rect(*p(-0.24, 0), 0.48 * UNITS, n * UNITS, 8), STEEL_DARK, tone="toneX",
           details=lambda: c.fill(rect(*p(-0.26, -1.2), 0.52 * UNITS, 0.2 * UNITS), RUST))
    c.part(rect(*p(-0.36, -n + 0.45), 0.72 * UNITS, 0.45 * UNITS, 8), RUST if long else STEEL_LIGHT)
    return c


def shutter():
    c = Canvas(0.6, 0.8, "Half of the muzzle shutter over the cannon's beam barrel.")
    c.part(rect(*p(-0.22, 0.3), 0.44 * UNITS, 0.6 * UNITS, 6), "#e8b84a", width=4)
    return c


# ---------------------------------------------------------------- laser generators

def laser_engine(damaged):
    c = Canvas(2.2, 2.4, "A laser generator on a sponson: a riveted box with magenta coils"
               + (", burnt out." if damaged else "; the laser pod hangs under it."))
    if damaged:
        c.part(poly(pts((-0.9, 0.9), (0.1, 1.0), (0.9, 0.7), (0.85, -0.9), (-0.2, -0.7), (-0.9, -0.95)), 8), BURNT,
               details=lambda: scorch(c, [(0, 0, 0.55)]))
        return c
    c.part(rect(*p(-0.9, 0.95), 1.8 * UNITS, 1.9 * UNITS, 16), STEEL_LIGHT, tone="toneX", details=lambda: (
        c.fill([ellipse(*p(x, 0.15), 0.26 * UNITS) for x in (-0.45, 0.45)], COIL),
        c.fill([ellipse(*p(x - 0.06, 0.22), 0.09 * UNITS) for x in (-0.45, 0.45)], "#ffd0e4"),
        c.fill(rect(*p(-0.9, -0.45), 1.8 * UNITS, 0.3 * UNITS), OLIVE),
        rivets(c, [(-0.7, 0.75), (0.7, 0.75), (-0.7, -0.75), (0.7, -0.75)], 0.06)))
    return c


# ---------------------------------------------------------------- shadow

def shadow():
    c = Canvas(19.5, 20.5, "The siege tank's soft contact shadow on the ground, hull and tracks.")
    c.define(radial("tankShadow", [(0, "#1c141f", 0.5), (0.75, "#1c141f", 0.38), (1, "#1c141f", 0)]))
    shapes = [poly(pts((-9.2, 2.6), (9.2, 2.6), (9.2, -2.6), (-9.2, -2.6)), 120),
              poly(pts((-7.2, 9.4), (7.2, 9.4), (7.2, -9.4), (-7.2, -9.4)), 160)]
    for s in shapes:
        c.add(f'<path d="{s.d()}" fill="url(#tankShadow)"/>')
    return c


def sprites():
    """{name: Canvas}; the names in HITS get a white "<name>Hit" too."""
    return {
        "Hull": hull(False),
        "HullDamaged": hull(True),
        "Cab": cab(False),
        "CabDamaged": cab(True),
        "GunCollar": gun_collar(),
        "Tread1": tread(0),
        "Tread2": tread(1),
        "Wheel": wheel(),
        "Deck": deck(False),
        "DeckDamaged": deck(True),
        "Strut": strut(False),
        "StrutDamaged": strut(True),
        "RearBumper": rear_bumper(False),
        "RearBumperDamaged": rear_bumper(True),
        "FrontBumper": front_bumper(False),
        "FrontBumperDamaged": front_bumper(True),
        "BumperShadow": bumper_shadow(),
        "Sponson": sponson(False),
        "SponsonDamaged": sponson(True),
        "HatchPlate": hatch_plate(),
        "HatchPit": hatch_pit(),
        "CannonBody": cannon_body(False),
        "CannonDamaged": cannon_body(True),
        "CannonCap": cannon_cap(),
        "CannonPipe": cannon_pipe(False),
        "CannonPipeLong": cannon_pipe(True),
        "Shutter": shutter(),
        "LaserEngine": laser_engine(False),
        "LaserEngineDamaged": laser_engine(True),
        "Shadow": shadow(),
    }


HITS = ["Wheel", "Sponson", "CannonBody", "CannonPipe", "CannonPipeLong", "LaserEngine"]


def files(folder):
    out = {}
    for name, canvas in sprites().items():
        out[os.path.join(folder, name + ".svg")] = canvas.text()
        if name in HITS:
            out[os.path.join(folder, name + "Hit.svg")] = canvas.hit_text(name)
    return out
