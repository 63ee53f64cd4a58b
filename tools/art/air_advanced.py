"""The advanced goblin machines, in the bomber boss's livery (steel with olive and rust patches)
and one accent colour each, and the parts they carry (saw blade, shield plate, rotor)."""

import math

import goblin
from air_planes import DARK, GUNMETAL, RIVET, STEEL, cockpit, gun, riveted_patch
from svgkit import Canvas, ellipse, pair, poly, radial, rect, smooth

HULL = "#7e7a8c"
OLIVE = "#86913f"
RUST = "#b0603a"
RED = "#d8402c"
COPPER = "#c8783a"
GLOW = "#ff3ab0"
ACCENT_HELI = "#3a9a5a"
PURPLE = "#7a3a8c"
BLADE_ORANGE = "#e0702a"
TEAL = "#2fa8b0"
ROCKET_TIP = "#e0283a"


def gun_pod(c, x, y0, y1, w):
    """A rotary cannon slung under a wing: three barrels run out past its front (y1)."""
    c.part(pair(rect(x - 14, y1 - 20, 28, 62, 6)), GUNMETAL, tone="toneX", width=5,
           details=lambda: c.lines(f"M {x - 6},{y1 - 16} L {x - 6},{y1 + 40} M {x + 6},{y1 - 16} L {x + 6},{y1 + 40}"
                                   f" M {-x - 6},{y1 - 16} L {-x - 6},{y1 + 40} M {-x + 6},{y1 - 16} L {-x + 6},{y1 + 40}", DARK, 3, 0.8))
    c.part(pair(rect(x - 17, y1 + 22, 34, 10, 3)), "#9a95a8", tone=None, width=4)
    shape = pair(poly([(x - w / 2, y0), (x + w / 2, y0), (x + w / 2 + 2, y1 - 14), (x + w / 2 - 4, y1), (x - w / 2 + 4, y1), (x - w / 2 - 2, y1 - 14)], 8))
    c.part(shape, HULL, tone="toneX", details=lambda: c.fill(pair(rect(x - w / 2, y0 + 12, w, 10)), RED))


def heavy_plane():
    c = Canvas(4.6, comment="Goblin gunship, nose down: its propeller hub at (0, -1.93), rotary cannons under the wings, two nose guns, four wing guns, two turrets.")
    wing = poly([(-50, -40), (50, -40), (200, -18), (224, 4), (220, 30), (196, 44), (50, 56), (-50, 56),
                 (-196, 44), (-220, 30), (-224, 4), (-200, -18)], 10)
    tail = poly([(-96, -190), (96, -190), (104, -160), (40, -146), (-40, -146), (-104, -160)], 10)
    body = poly([(-24, -214), (24, -214), (52, -120), (62, 0), (58, 120), (42, 170), (-42, 170), (-58, 120), (-62, 0), (-52, -120)], 18)
    for x in (150, 178):
        gun(c, x, 40, 84, 10)
    c.part(pair(poly([(212, -6), (236, 12), (214, 30)], [2, 1, 2])), "#d8d2c0", tone="tone", width=6)

    def wing_details():
        c.fill(pair(poly([(70, -34), (130, -26), (128, 42), (70, 48)], 4)), OLIVE)
        c.fill(pair(poly([(186, -22), (202, -18), (224, 4), (220, 30), (198, 44), (186, 45)], 4)), RED)
        c.fill([poly([(-160, -8), (-136, -12), (-134, 34), (-158, 36)], 4)], RUST)
        riveted_patch(c, poly([(168, -8), (200, -6), (200, 26), (170, 28)], 3), [(172, -4), (196, -2), (196, 22), (174, 24)])
        c.dots([(x, -38 + 0.14 * (x - 50)) for x in range(64, 200, 18)] + [(-x, -38 + 0.14 * (x - 50)) for x in range(64, 200, 18)], 2.6, RIVET)
        c.lines("M 60,10 L 210,10 M -60,10 L -210,10", DARK, 3, 0.45)

    c.part(wing, HULL, tone="toneY", details=wing_details)
    gun_pod(c, 100, -70, 92, 40)

    def tail_details():
        c.fill(pair(poly([(60, -188), (84, -186), (88, -162), (62, -156)], 3)), RED)

    c.part(tail, HULL, tone="toneY", details=tail_details)
    c.part(pair(rect(30, -220, 14, 70, 7)), GUNMETAL, tone="toneX", width=7)
    gun(c, 46, 120, 204, 12)

    def body_details():
        c.fill(poly([(-48, 60), (48, 60), (46, 100), (-46, 100)], 4), OLIVE)
        riveted_patch(c, poly([(14, -110), (42, -104), (42, -70), (16, -72)], 3), [(18, -106), (38, -101), (38, -74), (20, -76)], RUST)
        c.lines("M -60,40 L 60,40 M -54,-120 L 54,-120", DARK, 3, 0.45)
        c.dots([(-50, -100), (-55, -70), (-58, -40), (50, -100), (55, -70), (58, -40), (-52, 130), (52, 130)], 2.6, RIVET)

    c.part(body, HULL, tone="toneX", details=body_details)
    c.part(poly([(-44, 150), (44, 150), (34, 188), (-34, 188)], 10), GUNMETAL, tone="toneX",
           details=lambda: c.lines("M -40,166 L 40,166", DARK, 4, 0.7))
    # Two turrets on the back, twin barrels pointing forward.
    for x, y in ((-34, -70), (34, -70)):
        c.part(rect(x - 9, y, 6, 44, 3), GUNMETAL, tone=None, width=4)
        c.part(rect(x + 3, y, 6, 44, 3), GUNMETAL, tone=None, width=4)
    c.part([ellipse(-34, -70, 20), ellipse(34, -70, 20)], RED, tone="tone", width=7)
    c.dots([(-34, -70), (34, -70)], 6, DARK)
    cockpit(c, 0, -10, 26, 32, 19)
    return [("HeavyPlane", c.text()), ("HeavyPlaneHit", c.hit_text("HeavyPlane"))]


def laser_plane():
    c = Canvas(3.6, comment="Goblin laser plane, nose down: swept wings, a laser emitter under its belly, lens at (0, -1.2).")
    wing = poly([(-40, -70), (40, -70), (160, 24), (172, 50), (156, 62), (40, 40), (-40, 40), (-156, 62), (-172, 50), (-160, 24)], 10)
    body = poly([(-22, -170), (22, -170), (44, -80), (48, 40), (36, 110), (-36, 110), (-48, 40), (-44, -80)], 16)
    fins = pair(poly([(26, -176), (40, -176), (70, -128), (66, -110), (38, -120)], 6))
    c.part(fins, HULL, tone="toneX", details=lambda: c.fill(pair(poly([(44, -160), (56, -146), (52, -134), (40, -140)])), GLOW))

    def wing_details():
        c.fill(pair(poly([(104, -19), (160, 24), (172, 50), (156, 62), (104, 52)], 3)), PURPLE)
        c.fill(pair(poly([(96, -25), (104, -19), (104, 52), (96, 51)])), GLOW)
        riveted_patch(c, poly([(-110, 4), (-80, 0), (-76, 30), (-106, 36)], 3), [(-106, 8), (-84, 5), (-81, 27), (-102, 31)], RUST)
        c.lines("M 50,-10 L 150,44 M -50,-10 L -150,44", DARK, 3, 0.4)

    c.part(wing, HULL, tone="toneY", details=wing_details)

    def body_details():
        c.fill(poly([(-44, -40), (44, -40), (46, -10), (-46, -10)], 3), PURPLE)
        c.dots([(-38, -100), (-42, -70), (38, -100), (42, -70), (-44, 20), (44, 20), (-40, 80), (40, 80)], 2.6, RIVET)

    c.part(body, HULL, tone="toneX", details=body_details)
    # The emitter: a ribbed barrel ending in a hot lens.
    emitter = poly([(-26, 60), (26, 60), (30, 104), (18, 130), (-18, 130), (-30, 104)], 8)

    def emitter_details():
        c.lines("M -28,76 L 28,76 M -29,92 L 29,92 M -29,108 L 29,108", DARK, 5, 0.7)

    c.part(emitter, GUNMETAL, tone="toneX", details=emitter_details)
    c.define(radial("lens", [(0, "#ffffff", 1), (0.45, "#ffc4ec", 1), (1, GLOW, 1)]))
    lens = ellipse(0, 120, 16, 10)
    c.fill(lens, "url(#lens)")
    c.stroke(lens, width=4)
    cockpit(c, 0, -30, 22, 28, 16)
    return [("LaserPlane", c.text()), ("LaserPlaneHit", c.hit_text("LaserPlane"))]


def blade_plane():
    c = Canvas(3.2, comment="Goblin blade plane, nose down: two arms end in magnets that hold its spinning saw blades out at (+-2.6, 0.2).")
    arm = pair(poly([(30, -30), (118, -26), (118, -12), (30, -8)], 5))
    c.part(arm, GUNMETAL, tone="toneY", width=7)
    # A horseshoe magnet at each arm's end, poles facing out towards its blade.
    magnet = smooth([(112, -44), (150, -44), (150, -30), (128, -30), (128, -10), (150, -10), (150, 4), (112, 4)], sharp=(1, 2, 3, 4, 5, 6))
    c.part(pair(magnet), RED, tone="tone", width=6,
           details=lambda: c.fill(pair(rect(140, -44, 10, 14)) + pair(rect(140, -10, 10, 14)), "#d8d2c0"))
    wing = poly([(-32, -50), (32, -50), (96, -36), (104, -20), (96, -6), (32, 0), (-32, 0), (-96, -6), (-104, -20), (-96, -36)], 8)

    def wing_details():
        c.fill(pair(poly([(64, -43), (96, -36), (104, -20), (96, -6), (64, -3)], 3)), BLADE_ORANGE)
        c.fill(pair(rect(54, -44, 6, 42)), "#2b1e2f")
        c.dots([(44, -46), (58, -44), (-44, -46), (-58, -44)], 2.4, RIVET)

    c.part(wing, HULL, tone="toneY", details=wing_details)
    tail = poly([(-60, -132), (60, -132), (64, -112), (20, -104), (-20, -104), (-64, -112)], 7)
    c.part(tail, HULL, tone="toneY", details=lambda: c.fill(pair(poly([(40, -132), (60, -132), (64, -112), (40, -108)], 3)), BLADE_ORANGE))
    body = poly([(-14, -150), (14, -150), (34, -60), (38, 40), (30, 100), (-30, 100), (-38, 40), (-34, -60)], 14)

    def body_details():
        riveted_patch(c, poly([(-30, 40), (-10, 38), (-10, 62), (-30, 64)], 2), [(-27, 43), (-13, 42), (-13, 59), (-27, 60)], OLIVE)
        # Painted shark teeth on the chin.
        c.fill(poly([(-30, 76), (30, 76), (24, 86), (18, 80), (12, 88), (6, 80), (0, 88), (-6, 80), (-12, 88), (-18, 80), (-24, 86)]), "#fff6dc")

    c.part(body, HULL, tone="toneX", details=body_details)
    c.part(poly([(-28, 92), (28, 92), (22, 118), (-22, 118)], 7), GUNMETAL, tone="toneX")
    cockpit(c, 0, -30, 19, 24, 14)
    return [("BladePlane", c.text()), ("BladePlaneHit", c.hit_text("BladePlane"))]


def blade():
    c = Canvas(1.6, comment="Spinning saw blade: hooked teeth, so turning it reads as spin.")
    teeth = []
    n = 14
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = 2 * math.pi * (k + 1) / n
        teeth.append((62 * math.sin(a0), -62 * math.cos(a0)))
        tip = a0 + (a1 - a0) * 0.82
        teeth.append((76 * math.sin(tip), -76 * math.cos(tip)))
    disc = poly(teeth, 1.5)

    def detail():
        c.fill(ellipse(0, 0, 50), "#c9c6d2")
        c.lines("M -34,-14 A 37 37 0 0 1 -8,-36 M 34,14 A 37 37 0 0 1 8,36", "#ffffff", 5, 0.8)
        c.dots([(0, -32), (28, 16), (-28, 16)], 5, "#6d6880")

    c.part(disc, "#a8a4b4", tone="tone", details=detail, width=5)
    c.part(ellipse(0, 0, 18), RED, tone="tone", width=5)
    c.dots([(0, 0)], 6, DARK)
    return [("Blade", c.text())]


def shield_plate():
    c = Canvas(1.4, comment="Riveted steel plate held in front of a plane; it breaks under fire.")
    plate = poly([(-62, -30), (-40, -44), (40, -44), (62, -30), (62, 22), (36, 40), (-36, 40), (-62, 22)], 6)

    def detail():
        c.fill(poly([(-54, 8), (54, 8), (54, 20), (32, 34), (-32, 34), (-54, 20)], 4), "#6d6880")
        c.fill([poly([(x, 10), (x + 10, 10), (x + 2, 32), (x - 8, 32)]) for x in (-40, -18, 4, 26)], "#f0c22e")
        c.lines("M -30,-24 L -6,-14 M 18,-30 L 30,-8", "#3a3440", 3, 0.5)
        c.dots([(-50, -28), (-20, -36), (20, -36), (50, -28), (-54, 0), (54, 0)], 3.5, RIVET)
        c.dots([(-51, -29), (-21, -37), (19, -37), (49, -29), (-55, -1), (53, -1)], 1.5, "#d8d2c0")

    c.part(plate, STEEL, tone="tone", details=detail, width=6)
    return [("ShieldPlate", c.text())]


def bomber_plane():
    c = Canvas(3.0, comment="Goblin kamikaze bomber, nose down: bombs strapped under both wings, a skull on the nose.")
    wing = poly([(-30, -30), (30, -30), (130, -16), (142, 4), (132, 22), (30, 32), (-30, 32), (-132, 22), (-142, 4), (-130, -16)], 8)
    bombs = [ellipse(x, 8, 14, 30) for x in (-110, -70, 70, 110)]

    def wing_details():
        c.fill(pair(poly([(40, -26), (60, -24), (60, 28), (40, 30)], 3)), OLIVE)
        c.dots([(80, -20), (100, -18), (-80, -20), (-100, -18)], 2.4, RIVET)

    c.part(wing, HULL, tone="toneY", details=wing_details)
    c.part([rect(x - 12, -30, 24, 10, 3) for x in (-110, -70, 70, 110)], "#d8d2c0", tone=None, width=4)
    c.part(bombs, "#3a3440", tone="tone", details=lambda: c.fill([rect(x - 14, 20, 28, 7) for x in (-110, -70, 70, 110)], RED), width=6)
    tail = poly([(-56, -128), (56, -128), (60, -108), (18, -100), (-18, -100), (-60, -108)], 7)
    c.part(tail, HULL, tone="toneY", details=lambda: c.fill(pair(rect(32, -126, 12, 22, 2)), RED))
    body = poly([(-14, -142), (14, -142), (40, -60), (46, 30), (38, 100), (-38, 100), (-46, 30), (-40, -60)], 16)

    def body_details():
        c.fill(poly([(-40, -60), (40, -60), (42, -44), (-42, -44)]), RED)
        # A skull painted on the nose.
        c.fill(ellipse(0, 62, 18, 15), "#fff6dc")
        c.fill(rect(-9, 70, 18, 12, 3), "#fff6dc")
        c.dots([(-7, 60), (7, 60)], 5, DARK)

    c.part(body, HULL, tone="toneX", details=body_details)
    c.part(poly([(-34, 92), (34, 92), (28, 120), (-28, 120)], 8), GUNMETAL, tone="toneX",
           details=lambda: c.lines("M -30,104 L 30,104", DARK, 4, 0.7))
    cockpit(c, 0, -14, 20, 25, 15)
    return [("BomberPlane", c.text()), ("BomberPlaneHit", c.hit_text("BomberPlane"))]


def tesla_plane():
    c = Canvas(2.4, comment="Goblin tesla plane, nose down, a copper coil on its back topped by a ball at (0, 0.25).")
    wing = poly([(-26, 0), (26, 0), (100, 10), (112, 26), (104, 40), (26, 50), (-26, 50), (-104, 40), (-112, 26), (-100, 10)], 6)

    def wing_details():
        c.fill(pair(poly([(70, 6), (100, 10), (112, 26), (104, 40), (70, 46)], 3)), TEAL)
        c.dots([(40, 6), (54, 8), (-40, 6), (-54, 8)], 2.2, RIVET)

    c.part(wing, HULL, tone="toneY", details=wing_details)
    tail = poly([(-48, -96), (48, -96), (52, -80), (16, -74), (-16, -74), (-52, -80)], 6)
    c.part(tail, HULL, tone="toneY", details=lambda: c.fill(pair(poly([(30, -96), (48, -96), (52, -80), (30, -77)], 2)), TEAL))
    body = poly([(-10, -110), (10, -110), (26, -40), (30, 30), (24, 76), (-24, 76), (-30, 30), (-26, -40)], 12)
    c.part(body, HULL, tone="toneX", details=lambda: c.fill(rect(-28, 10, 56, 10), TEAL))
    c.part(poly([(-22, 70), (22, 70), (18, 98), (-18, 98)], 6), GUNMETAL, tone="toneX")
    cockpit(c, 0, 36, 15, 18, 11)
    # The coil: copper windings round a steel core, seen from above as rings.
    c.part(ellipse(0, -25, 30), GUNMETAL, tone="tone", width=6)
    c.stroke([ellipse(0, -25, 22), ellipse(0, -25, 14)], color=COPPER, width=5)
    c.part(ellipse(0, -25, 9), "#e8e0ff", tone="tone", width=4)
    return [("TeslaPlane", c.text()), ("TeslaPlaneHit", c.hit_text("TeslaPlane"))]


def helicopter():
    c = Canvas(3.4, comment="Goblin gyro-copter, nose down; the rotor mast at (0, 0.2), a tail rotor at (0, 1.45).")
    boom = poly([(-11, -20), (11, -20), (6, -140), (-6, -140)], 4)
    c.part(boom, HULL, tone="toneX", width=7, details=lambda: c.fill(rect(-10, -90, 20, 10), ACCENT_HELI))
    c.part(poly([(-46, -152), (46, -152), (42, -134), (-42, -134)], 6), HULL, tone="toneY",
           details=lambda: c.fill(pair(rect(28, -152, 12, 18)), ACCENT_HELI), width=7)
    c.part(poly([(10, -170), (18, -170), (17, -122), (11, -122)], 3), DARK, tone=None, width=4)
    # Skids with their struts, and stub wings carrying rocket tubes.
    c.part(pair(rect(20, -30, 40, 8, 3)) + pair(rect(20, 50, 40, 8, 3)), GUNMETAL, tone=None, width=4)
    c.part(pair(rect(54, -54, 12, 140, 6)), GUNMETAL, tone="toneX", width=6)
    c.part(pair(poly([(30, 4), (96, 10), (96, 30), (30, 34)], 4)), HULL, tone="toneY", width=6)
    tubes = pair(rect(80, -6, 20, 60, 8))
    c.part(tubes, "#4a4452", tone="toneX", width=6, details=lambda: c.fill(pair(rect(80, 40, 20, 12, 4)), ROCKET_TIP))
    cab = smooth([(0, -62), (40, -48), (54, 0), (50, 50), (32, 92), (0, 104), (-32, 92), (-50, 50), (-54, 0), (-40, -48)])

    def cab_details():
        c.fill(smooth([(0, -50), (34, -38), (46, 0), (0, -16), (-46, 0), (-34, -38)]), ACCENT_HELI)
        riveted_patch(c, poly([(-44, 10), (-26, 8), (-26, 30), (-44, 32)], 2), [(-41, 12), (-29, 11), (-29, 28), (-41, 29)], RUST)
        c.dots([(-36, -30), (36, -30), (-48, 30), (48, 30), (-30, 80), (30, 80)], 2.6, RIVET)

    c.part(cab, HULL, tone="tone", details=cab_details)
    gun(c, 24, 78, 116, 9)
    # The bubble canopy: the pilot shows through tinted glass.
    bubble = smooth([(0, 16), (34, 28), (38, 64), (24, 90), (0, 98), (-24, 90), (-38, 64), (-34, 28)])
    c.fill(bubble, DARK)
    goblin.head(c, 0, 58, 20)
    c.fill(bubble, "#aee6ff", opacity=0.3)
    c.fill(smooth([(-24, 34), (-8, 28), (-26, 60)], sharp=(1, 2)), "#ffffff", opacity=0.6)
    c.stroke(bubble, width=6)
    c.part(ellipse(0, -38, 24, 18), GUNMETAL, tone="tone", width=6, details=lambda: c.lines("M -16,-50 L -20,-60 M 16,-50 L 20,-60", DARK, 6))
    c.part(ellipse(0, -20, 14), "#d2bb8c", tone="tone", width=5)
    return [("Helicopter", c.text()), ("HelicopterHit", c.hit_text("Helicopter"))]


def helicopter_rotor():
    c = Canvas(4.2, comment="Gyro-copter rotor: two long blades and a blur disc; turn it about its centre to spin it.")
    # A dark blur, brightest at the tips: a white disc would read as the hero's shield bubble.
    c.define(radial("disc", [(0, "#4a4460", 0), (0.55, "#4a4460", 0.06), (0.9, "#4a4460", 0.22), (0.97, "#d8d4e8", 0.3), (1, "#d8d4e8", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 206).d()}" fill="url(#disc)"/>')
    smears, blades = [], []
    for a in (0, 180):
        smears.append(smooth([(12, -40), (60, -196), (150, -140), (30, -20)], sharp=(0, 3)).rotated(a))
        blades.append(poly([(-9, -16), (-12, -192), (0, -198), (12, -192), (9, -16)], [0, 6, 2, 6, 0]).rotated(a))
    c.fill(smears, "#3a3440", opacity=0.18)
    c.part(blades, "#4a4150", tone=None, width=4.5)
    c.fill([rect(-11.5, -196, 23, 26, 4).rotated(a) for a in (0, 180)], RED)
    c.part(ellipse(0, 0, 20), "#d2bb8c", tone="tone", width=5)
    return [("HelicopterRotor", c.text())]


def sprites():
    return (heavy_plane() + laser_plane() + blade_plane() + blade() + shield_plate() + bomber_plane()
            + tesla_plane() + helicopter() + helicopter_rotor())
