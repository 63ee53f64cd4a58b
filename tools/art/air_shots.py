"""Enemy projectiles and their exhaust: saturated magenta or red with a white core; the solid
rockets carry the outline, light and flame do not."""

from air_planes import GUNMETAL
from svgkit import Canvas, ellipse, linear, pair, poly, rect, smooth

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
    c = Canvas(0.5, 1.4, comment="Homing rocket, nose down; its nozzle at (0, 0.6), the flame goes above it.")
    fins = pair(poly([(6, -40), (23, -60), (23, -46), (10, -22)], 2))
    c.part(fins, ROCKET_RED, tone="toneX", width=4)
    c.part(rect(-8, -66, 16, 14, 3), GUNMETAL, tone="toneX", width=4)
    body = poly([(-12, -56), (12, -56), (13, 36), (-13, 36)], 4)
    c.part(body, "#d8d2c0", tone="toneX", details=lambda: c.fill(rect(-13, -20, 26, 9), ROCKET_RED), width=5)
    nose = smooth([(-13, 34), (13, 34), (0, 68)], tension=0.8, sharp=(0, 1))
    c.part(nose, ROCKET_RED, tone="toneX", width=5)
    c.part(rect(-2.5, -46, 5, 44, 2.5), ROCKET_RED, tone=None, outline=False, hit=False)
    return [("Rocket", c.text())]


def flame(name, w, h, comment):
    """Exhaust licking up from a root at the bottom edge."""
    c = Canvas(w, h, comment=comment)
    hw, hh = 50 * w, 50 * h
    outer = smooth([(0, hh - 2), (-0.9 * hw, 0.55 * hh), (-0.7 * hw, -0.1 * hh), (-0.2 * hw, -0.5 * hh), (0, -hh + 2),
                    (0.2 * hw, -0.45 * hh), (0.75 * hw, -0.05 * hh), (0.9 * hw, 0.55 * hh)], sharp=(4,))
    c.fill(outer, "#ff5a2a", opacity=0.85)
    mid = outer.scaled(0.68, 0.72, 0, hh)
    c.fill(mid, "#ffb03a")
    c.fill(outer.scaled(0.38, 0.42, 0, hh), "#fff4c0")
    return (name, c.text())


def sprites():
    return [
        long_bullet("LongBullet", 0.4, 1.6, "#ff2ad4", "#ff3ab0", "Long enemy shot, magenta, falling: white-hot head at the bottom."),
        long_bullet("LongBulletJepPack", 0.35, 1.3, "#ff2a3c", "#ff3a5a", "Long red shot of the jet-pack goblins, falling: white-hot head at the bottom."),
        *rocket(),
        flame("RocketFlame", 0.4, 0.8, "Rocket exhaust: root at the bottom edge, licking up behind a rocket flying down."),
        flame("JetPackFlame", 0.6, 1.2, "Jet-pack flame: root at the bottom edge, licking up behind a goblin flying down."),
    ]
