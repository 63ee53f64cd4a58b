"""Enemy projectiles and their exhaust: saturated magenta or red with a white core; the solid
rockets carry the outline, light and flame do not."""

import math

from air_planes import GUNMETAL
from svgkit import Canvas, ellipse, linear, pair, poly, radial, rect, smooth

ROCKET_RED = "#e0283a"


def long_bullet(name, w, h, colour, glow, comment):
    """A long shot falling down the screen: bright head at the bottom, its trail fading up."""
    c = Canvas(w, h, comment=comment)
    hw, hh = 50 * w, 50 * h
    c.define(linear("trail", [(0, glow, 0), (0.55, glow, 0.4), (1, glow, 0.65)]))
    c.define(linear("body", [(0, colour, 0), (0.35, colour, 0.85), (1, colour, 1)]))
    c.define(linear("core", [(0, "#ffffff", 0), (0.4, "#ffffff", 1), (1, "#ffffff", 1)]))
    c.add(f'<path d="{rect(-hw + 1, -hh + 1, 2 * hw - 2, 2 * hh - 2, hw - 1).d()}" fill="url(#trail)"/>')
    bw = 0.62 * hw
    c.add(f'<path d="{rect(-bw, -hh + 6, 2 * bw, 2 * hh - 10, bw).d()}" fill="url(#body)"/>')
    cw = 0.3 * hw
    c.add(f'<path d="{rect(-cw, -0.3 * hh, 2 * cw, 1.22 * hh, cw).d()}" fill="url(#core)"/>')
    return (name, c.text())


def rocket():
    c = Canvas(0.5, 1.4, comment="Homing rocket, nose down at (0, -0.68); its nozzle at (0, 0.66), the flame goes above it.")
    fins = pair(poly([(6, -40), (23, -60), (23, -46), (10, -22)], 2))
    c.part(fins, ROCKET_RED, tone="toneX", width=4)
    c.part(rect(-8, -66, 16, 14, 3), GUNMETAL, tone="toneX", width=4)
    body = poly([(-12, -56), (12, -56), (13, 36), (-13, 36)], 4)
    c.part(body, "#d8d2c0", tone="toneX", details=lambda: c.fill(rect(-13, -20, 26, 9), ROCKET_RED), width=5)
    nose = smooth([(-13, 34), (13, 34), (0, 68)], tension=0.8, sharp=(0, 1))
    c.part(nose, ROCKET_RED, tone="toneX", width=5)
    c.part(rect(-2.5, -46, 5, 44, 2.5), ROCKET_RED, tone=None, outline=False, hit=False)
    return [("Rocket", c.text())]


def homing_missile():
    c = Canvas(0.4, 1.2, comment="Thin homing missile, nose down; its nozzle at (0, 0.6).")
    c.part(pair(poly([(4, -40), (17, -56), (17, -44), (6, -28)], 2)), ROCKET_RED, tone="toneX", width=3.5)
    body = poly([(-7, -56), (7, -56), (8, 34), (-8, 34)], 3)
    c.part(body, "#9a95a8", tone="toneX", details=lambda: c.fill(rect(-8, -10, 16, 6), ROCKET_RED), width=4)
    c.part(smooth([(-8, 32), (8, 32), (0, 56)], tension=0.8, sharp=(0, 1)), ROCKET_RED, tone="toneX", width=4)
    c.fill(rect(-4, -60, 8, 6, 2), GUNMETAL)
    return [("HomingMissile", c.text())]


def laser_beam():
    """A beam segment: stretched along y by its scale; its ends fade so a stretched beam has soft tips."""
    c = Canvas(0.8, 1.0, comment="Enemy laser beam segment, stretched by scale.y; the top and bottom edges fade.")
    ends = [(0, 0), (0.12, 1), (0.88, 1), (1, 0)]
    for gid, colour, alpha in (("glow", "#ff2a8a", 0.45), ("body", "#ff3ab0", 1), ("core", "#ffffff", 1)):
        c.define(linear(gid, [(o, colour, round(a * alpha, 2)) for o, a in ends]))
    c.add(f'<path d="{rect(-40, -50, 80, 100).d()}" fill="url(#glow)"/>')
    c.add(f'<path d="{rect(-24, -50, 48, 100).d()}" fill="url(#body)"/>')
    c.add(f'<path d="{rect(-10, -50, 20, 100).d()}" fill="url(#core)"/>')
    return [("LaserBeam", c.text())]


def laser_muzzle():
    c = Canvas(1.2, comment="Glow at a laser emitter: hot white centre, magenta halo and four rays.")
    c.define(radial("halo", [(0, "#ffffff", 1), (0.25, "#ffc4ec", 0.95), (0.55, "#ff3ab0", 0.6), (1, "#ff2a8a", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 58).d()}" fill="url(#halo)"/>')
    rays = [poly([(0, -56), (6, -10), (0, 0), (-6, -10)]).rotated(a) for a in (0, 90, 180, 270)]
    c.fill(rays, "#ffffff", opacity=0.8)
    return [("LaserMuzzle", c.text())]


def tesla_spark():
    c = Canvas(0.8, comment="Enemy electric spark: a violet blob with a white core and crackling points.")
    c.define(radial("spark", [(0, "#ffffff", 1), (0.35, "#f6c4ff", 0.95), (0.7, "#c050ff", 0.55), (1, "#c050ff", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 38).d()}" fill="url(#spark)"/>')
    points = []
    for k in range(7):
        a = math.radians(360 * k / 7 + 10)
        r = 38 if k % 2 else 30
        points += [(r * math.sin(a), -r * math.cos(a)), (12 * math.sin(a + 0.45), -12 * math.cos(a + 0.45))]
    c.fill(poly(points), "#ffffff", opacity=0.85)
    c.fill(ellipse(0, 0, 10), "#ffffff")
    return [("TeslaSpark", c.text())]


def lightning():
    c = Canvas(1.2, 10, comment="Lightning bolt from the storm cloud to the ground, top to bottom; light, no outline.")
    xs = [0, 26, -14, 34, -30, 10, 40, -22, 24, -38, 6, 30, -18, 16, -4]
    n = len(xs)
    pts = [(xs[i] * 0.9, -490 + 980 * i / (n - 1)) for i in range(n)]

    def band(w):
        left = [(x - w, y) for x, y in pts]
        right = [(x + w, y) for x, y in reversed(pts)]
        return poly([(pts[0][0], -500)] + left[1:-1] + [(pts[-1][0], 500)] + right[1:-1])

    c.fill(band(20), "#7a2ad0", opacity=0.4)
    c.fill(band(9), "#f6c4ff")
    c.fill(band(3.5), "#ffffff")
    forks = [poly([(pts[i][0], pts[i][1]), (pts[i][0] + d * 40, pts[i][1] + 40), (pts[i][0] + d * 30, pts[i][1] + 48)])
             for i, d in ((3, 1), (6, -1), (10, 1))]
    c.fill(forks, "#f6c4ff", opacity=0.9)
    return [("Lightning", c.text())]


def storm_cloud():
    c = Canvas(5.0, 2.5, comment="Dark storm cloud the ground thunder falls from: lumpy, lit from the top left; no outline.")
    lumps = [(-186, 40, 46), (-140, 4, 60), (-74, -34, 74), (8, -52, 78), (92, -30, 70), (156, 2, 60), (196, 40, 42)]
    # Each tone is one path of overlapping lumps, so the cloud's alpha never doubles.
    body = [ellipse(x, y, r) for x, y, r in lumps] + [ellipse(0, 52, 220, 60)]
    c.fill(body, "#4a4460", opacity=0.94)
    c.fill([ellipse(x - 0.18 * r, y - 0.22 * r, 0.7 * r) for x, y, r in lumps[:-1]], "#625c80")
    c.fill([ellipse(x - 0.3 * r, y - 0.42 * r, 0.36 * r, 0.22 * r) for x, y, r in lumps[1:5]], "#8a86a8")
    c.fill([ellipse(x, 84, r, 22) for x, r in ((-150, 50), (-70, 64), (20, 70), (110, 60), (170, 38))], "#2e2840", opacity=0.94)
    c.lines("M -40,70 L -54,90 L -40,92 L -50,112 M 90,66 L 82,84 L 92,86 L 86,102", "#f6c4ff", 5, 0.9)
    return [("StormCloud", c.text())]


def mine_explosion():
    c = Canvas(4.0, comment="Burst of a mine: a ring of fire with flame spikes; grow it and fade it out.")
    spikes = []
    for k in range(12):
        a = math.radians(30 * k + (8 if k % 2 else 0))
        r = 196 if k % 2 == 0 else 168
        spikes += [(r * math.sin(a), -r * math.cos(a)), (120 * math.sin(a + 0.26), -120 * math.cos(a + 0.26))]
    c.fill(poly(spikes), "#ff5a2a", opacity=0.85)
    ring = poly(spikes).scaled(0.78)
    c.fill(ring, "#ffb03a", opacity=0.95)
    # The shock ring running out ahead of the fire.
    c.stroke(ellipse(0, 0, 150), color="#fff4c0", width=10, opacity=0.7)
    c.define(radial("core", [(0, "#ffffff", 1), (0.55, "#fff4c0", 0.9), (1, "#fff4c0", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 110).d()}" fill="url(#core)"/>')
    return [("MineExplosion", c.text())]


def flame(name, w, h, comment):
    """Exhaust from a root at the top edge licking down, like the hero's flames: turned half a
    turn behind a nozzle, it trails up behind a unit flying down."""
    c = Canvas(w, h, comment=comment)
    hw, hh = 50 * w, 50 * h
    outer = smooth([(0, -hh + 2), (-0.9 * hw, -0.55 * hh), (-0.7 * hw, 0.1 * hh), (-0.2 * hw, 0.5 * hh), (0, hh - 2),
                    (0.2 * hw, 0.45 * hh), (0.75 * hw, 0.05 * hh), (0.9 * hw, -0.55 * hh)], sharp=(4,))
    c.fill(outer, "#ff5a2a", opacity=0.85)
    c.fill(outer.scaled(0.68, 0.72, 0, -hh), "#ffb03a")
    c.fill(outer.scaled(0.38, 0.42, 0, -hh), "#fff4c0")
    return (name, c.text())


def sprites():
    return [
        long_bullet("LongBullet", 0.4, 1.6, "#ff2ad4", "#ff3ab0", "Long enemy shot, magenta, falling: white-hot head at the bottom."),
        long_bullet("LongBulletJepPack", 0.35, 1.3, "#ff2a3c", "#ff3a5a", "Long red shot of the jet-pack goblins, falling: white-hot head at the bottom."),
        *rocket(),
        *homing_missile(),
        flame("RocketFlame", 0.4, 0.8, "Rocket exhaust: root at the top edge, licking down; turn it half a turn to trail it behind a rocket flying down."),
        flame("JetPackFlame", 0.6, 1.2, "Jet-pack flame: root at the top edge, licking down; turn it half a turn to trail it behind a goblin flying down."),
    ] + laser_beam() + laser_muzzle() + tesla_spark() + lightning() + storm_cloud() + mine_explosion()
