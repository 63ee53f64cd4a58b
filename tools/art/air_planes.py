"""The three goblin fighters, each in the three tier colours, and their hit silhouettes.

Noses point down the file: the fighters fly down the screen towards the hero's plane.
"""

import goblin
from svgkit import Canvas, ellipse, pair, poly, rect

STEEL = "#9a95a8"
GUNMETAL = "#5d596d"
DARK = "#3a3440"
RIVET = "#2b1e2f"

# Tier colours: blue, yellow, orange bodies for rising strength (a stronger enemy reads hotter).
TIERS = {
    "Blue": {"body": "#4a86d0", "trim": "#f2f2f2", "patch": "#7fb2ea", "panel": "#23457a"},
    "Yellow": {"body": "#f0c22e", "trim": "#d8402c", "patch": "#f7dc7a", "panel": "#8a6410"},
    "Orange": {"body": "#ee7526", "trim": "#f4e6c2", "patch": "#f7a860", "panel": "#8a3410"},
}


def riveted_patch(c, shape, pts, color=STEEL):
    c.fill(shape, color)
    c.stroke(shape, width=2.5, opacity=0.6)
    c.dots(pts, 2.2, RIVET)


def gun(c, x, y0, y1, w=8):
    barrels = pair(rect(x - w / 2, y0, w, y1 - y0, w / 2)) if x else [rect(-w / 2, y0, w, y1 - y0, w / 2)]
    c.part(barrels, GUNMETAL, tone="toneX", width=5)


def cockpit(c, x, y, rx, ry, s):
    """An open cockpit with its goblin pilot looking out at the hero's plane."""
    pit = ellipse(x, y, rx, ry)
    c.part(pit, DARK, tone=None)
    goblin.head(c, x, y + 0.1 * ry, s)
    c.stroke(pit, color="#8a8296", width=3)


def fighter1(c, t):
    """Small prop fighter: one engine, straight wings, open cockpit."""
    wing = poly([(-28, 4), (28, 4), (102, 14), (114, 28), (110, 42), (98, 50), (28, 60), (-28, 60),
                 (-98, 50), (-110, 42), (-114, 28), (-102, 14)], 6)
    tail = poly([(-52, -94), (52, -94), (56, -76), (18, -70), (-18, -70), (-56, -76)], 6)
    body = poly([(-9, -108), (9, -108), (24, -40), (30, 20), (28, 72), (20, 96), (-20, 96), (-28, 72), (-30, 20), (-24, -40)], 10)
    gun(c, 66, 46, 70)

    def wing_details():
        riveted_patch(c, poly([(-92, 20), (-64, 17), (-62, 42), (-90, 44)], 3), [(-88, 24), (-68, 22), (-67, 38), (-86, 40)])
        c.fill(pair(poly([(74, 12), (86, 14), (86, 52), (74, 53)])), t["trim"])
        c.lines("M 34,32 L 96,34 M -34,32 L -60,33", t["panel"], 3, 0.5)
        c.dots([(40, 10), (52, 11), (64, 13), (-40, 10), (-52, 11), (-64, 13)], 2.2, RIVET)

    c.part(wing, t["body"], tone="toneY", details=wing_details)
    c.part(tail, t["body"], tone="toneY", details=lambda: c.fill(pair(poly([(30, -93), (40, -93), (41, -74), (30, -72)])), t["trim"]))

    def body_details():
        c.fill(rect(-22, 40, 44, 10), t["trim"])
        riveted_patch(c, poly([(6, -70), (20, -68), (19, -44), (5, -46)], 2), [(9, -66), (17, -64), (16, -49), (8, -50)])
        c.lines("M -25,20 L 25,20 M -22,-40 L 22,-40", t["panel"], 3, 0.5)

    c.part(body, t["body"], tone="toneX", details=body_details)
    c.part(rect(-6, -112, 12, 44, 6), t["body"], tone="toneX", width=6)
    cowl = poly([(-26, 72), (26, 72), (22, 100), (-22, 100)], 6)
    c.part(cowl, GUNMETAL, tone="toneX", details=lambda: c.lines("M -24,82 L 24,82 M -23,91 L 23,91", DARK, 3, 0.7))
    # Open cockpit with the pilot.
    cockpit(c, 0, -8, 20, 25, 16)


def fighter2(c, t):
    """Twin-boom fighter: a central pod with the engine and pilot, booms ending in guns."""
    wing = poly([(-130, 6), (130, 6), (138, 20), (134, 40), (120, 48), (-120, 48), (-134, 40), (-138, 20)], 8)
    stab = poly([(-80, -124), (80, -124), (86, -96), (-86, -96)], 8)
    boom = poly([(46, -130), (70, -130), (76, -60), (76, 60), (70, 84), (46, 84), (40, 60), (40, -60)], 12)
    booms = pair(boom)
    pod = poly([(-16, -44), (16, -44), (30, 0), (30, 70), (22, 110), (-22, 110), (-30, 70), (-30, 0)], 12)
    gun(c, 58, 66, 112, 9)

    def stab_details():
        c.fill(pair(rect(24, -120, 10, 18)), t["trim"])

    c.part(stab, t["body"], tone="toneY", details=stab_details)

    def wing_details():
        riveted_patch(c, poly([(88, 14), (118, 14), (118, 40), (88, 40)], 3), [(92, 18), (114, 18), (114, 36), (92, 36)])
        c.fill([rect(-112, 8, 10, 38)], t["trim"])
        c.lines("M -128,27 L -76,27 M 76,27 L 86,27", t["panel"], 3, 0.5)
        c.dots([(-40, 12), (-28, 12), (40, 12), (28, 12), (-40, 42), (40, 42)], 2.2, RIVET)

    c.part(wing, t["body"], tone="toneY", details=wing_details)

    def boom_details():
        c.fill(pair(rect(42, -40, 32, 10)), t["trim"])
        c.lines("M 58,-120 L 58,-60 M -58,-120 L -58,-60", t["panel"], 3, 0.45)
        c.dots([(50, 56), (66, 56), (-50, 56), (-66, 56), (50, -10), (66, -10), (-50, -10), (-66, -10)], 2.2, RIVET)

    c.part(booms, t["body"], tone="toneX", details=boom_details)
    c.part(pair(rect(52, -140, 12, 36, 5)), GUNMETAL, tone="toneX", width=6)

    def pod_details():
        riveted_patch(c, poly([(-24, 50), (-6, 48), (-6, 66), (-24, 68)], 2), [(-21, 53), (-9, 52), (-9, 63), (-21, 64)])
        c.lines("M -29,30 L 29,30", t["panel"], 3, 0.5)

    c.part(pod, t["body"], tone="toneX", details=pod_details)
    c.part(poly([(-24, 82), (24, 82), (20, 114), (-20, 114)], 6), GUNMETAL, tone="toneX",
           details=lambda: c.lines("M -22,96 L 22,96", DARK, 3, 0.7))
    c.part(pair(ellipse(58, 62, 9, 9)), GUNMETAL, tone="tone")
    cockpit(c, 0, 4, 21, 26, 16)


def fighter3(c, t):
    """Heavy fighter: fat riveted fuselage, big radial engine, armoured wings with spiked tips."""
    wing = poly([(-40, -8), (40, -8), (128, 4), (148, 22), (146, 44), (126, 56), (40, 66), (-40, 66),
                 (-126, 56), (-146, 44), (-148, 22), (-128, 4)], 8)
    tail = poly([(-68, -132), (68, -132), (74, -108), (30, -96), (-30, -96), (-74, -108)], 8)
    body = poly([(-16, -146), (16, -146), (38, -80), (46, 0), (44, 80), (34, 112), (-34, 112), (-44, 80), (-46, 0), (-38, -80)], 14)
    spikes = pair(poly([(140, 14), (160, 30), (142, 46)], [2, 1, 2]))
    c.part(spikes, "#d8d2c0", tone="tone")
    gun(c, 78, 56, 92, 10)
    gun(c, 104, 52, 84, 9)

    def wing_details():
        armour = pair(poly([(48, -6), (124, 6), (128, 20), (48, 14)], 3))
        c.fill(armour, STEEL)
        c.stroke(armour, width=2.5, opacity=0.6)
        c.dots([(56, -1), (76, 2), (96, 5), (116, 8), (-56, -1), (-76, 2), (-96, 5), (-116, 8),
                (56, 10), (76, 12), (96, 14), (116, 16), (-56, 10), (-76, 12), (-96, 14), (-116, 16)], 2.2, RIVET)
        riveted_patch(c, poly([(84, 30), (112, 28), (114, 50), (86, 52)], 3), [(88, 33), (108, 32), (109, 47), (90, 48)], t["patch"])
        c.fill(pair(poly([(130, 8), (142, 22), (140, 44), (128, 52)], 3)), t["trim"])
        c.lines("M 50,40 L 80,40 M -50,40 L -120,40", t["panel"], 3, 0.5)

    c.part(wing, t["body"], tone="toneY", details=wing_details)

    def tail_details():
        c.fill(pair(poly([(46, -130), (60, -130), (64, -108), (48, -104)], 2)), t["trim"])
        c.dots([(-50, -120), (-30, -120), (30, -120), (50, -120)], 2.2, RIVET)

    c.part(tail, t["body"], tone="toneY", details=tail_details)
    c.part(pair(rect(20, -150, 12, 56, 6)), GUNMETAL, tone="toneX", width=6)

    def body_details():
        riveted_patch(c, poly([(10, -74), (34, -70), (34, -40), (12, -42)], 2), [(14, -70), (30, -67), (30, -45), (15, -46)])
        riveted_patch(c, poly([(-40, 34), (-16, 34), (-16, 60), (-40, 58)], 2), [(-36, 38), (-20, 38), (-20, 56), (-36, 54)], t["patch"])
        c.lines("M -44,20 L 44,20 M -40,-80 L 40,-80", t["panel"], 3, 0.5)
        c.dots([(-36, -60), (-40, -40), (-43, -20), (36, -60), (40, -40), (43, -20), (-42, 70), (42, 70)], 2.2, RIVET)

    c.part(body, t["body"], tone="toneX", details=body_details)
    cowl = poly([(-46, 84), (46, 84), (40, 130), (-40, 130)], 10)

    def cowl_details():
        c.lines("M -44,98 L 44,98 M -42,112 L 42,112", DARK, 4, 0.7)
        c.dots([(-30, 91), (-10, 91), (10, 91), (30, 91)], 2.6, "#c9c3b4")

    c.part(cowl, GUNMETAL, tone="toneX", details=cowl_details)
    pit = poly([(-24, -44), (24, -44), (28, 4), (18, 20), (-18, 20), (-28, 4)], 10)
    c.part(pit, DARK, tone=None)
    goblin.head(c, 0, -12, 18)
    c.stroke(pit, color="#8a8296", width=3.5)
    c.dots([(-24, -36), (24, -36), (-27, 0), (27, 0)], 2.6, "#c9c3b4")


SETS = [(1, 2.4, fighter1, "small goblin prop fighter"), (2, 2.8, fighter2, "twin-boom goblin fighter"),
        (3, 3.2, fighter3, "heavy riveted goblin fighter")]


def sprites():
    """(name, svg text) of every colour of every set and the hit silhouette of each set."""
    out = []
    for n, size, draw, what in SETS:
        last = None
        for colour, tier in TIERS.items():
            c = Canvas(size, comment=f"Set {n}: {what}, {colour.lower()} body, nose down; propeller hub on its nose.")
            draw(c, tier)
            out.append((f"Enemy{colour}{n}", c.text()))
            last = c
        out.append((f"Enemy{n}Hit", last.hit_text(f"the set {n} fighters")))
    return out
