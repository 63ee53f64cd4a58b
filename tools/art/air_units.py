"""Air enemies that are not the tier fighters: goblins on their own, mines, a living fireball,
and the propeller every fighter spins on its nose."""

import math

import goblin
from air_planes import DARK, GUNMETAL, RIVET, STEEL
from svgkit import Canvas, ellipse, linear, pair, poly, radial, rect, smooth

LEATHER = "#7a4a2c"
SCARF = "#d8402c"
BOOT = "#4a3028"
IRON = "#4e4a5a"
RED_LIGHT = "#ff3040"


def propeller():
    """Three curved blades with their blur: the fighters turn it about its hub to spin it."""
    c = Canvas(1.2, comment="Enemy propeller seen face on, hub at the centre; turn it about the hub to spin it.")
    c.define(radial("disc", [(0, "#ffffff", 0.05), (0.6, "#ffffff", 0.18), (0.9, "#fff3c4", 0.42), (1, "#fff3c4", 0)]))
    c.add(f'<path d="{ellipse(0, 0, 58).d()}" fill="url(#disc)"/>')
    # Each blade trails a smear behind it (clockwise spin): one path so the smears never overlap.
    smears, blades, tips = [], [], []
    for k in range(3):
        a = 120 * k
        smears.append(smooth([(6, -14), (20, -50), (46, -30), (14, -8)], sharp=(0, 3)).rotated(a))
        blades.append(smooth([(-6, -10), (-10, -40), (0, -55), (9, -40), (7, -10)], sharp=(0, 4)).rotated(a))
        tips.append(smooth([(-9, -42), (0, -55), (8.6, -42), (0, -46)], sharp=(0, 2)).rotated(a))
    c.fill(smears, "#3a3440", opacity=0.28)
    c.part(blades, "#4a4150", tone=None, width=3.5)
    c.fill(tips, "#ffcf4d")
    c.part(ellipse(0, 0, 13), "#d2bb8c", tone="tone", width=4)
    c.dots([(-3.5, -3.5)], 4, "#fffaf0")
    return [("EnemyPropeller", c.text())]


def jetpack_goblin():
    c = Canvas(2.2, comment="Goblin flying head first down the screen on a twin-tank jet pack, blaster forward; nozzles at (+-0.33, 0.78), muzzle at (0, -1.0).")
    # Legs trail behind (up the file), boots last.
    legs = pair(poly([(2, -24), (16, -24), (17, -70), (5, -72)], 5))
    c.part(legs, "#5a5a3a", tone="toneX", width=6)
    c.part(pair(poly([(2, -70), (18, -70), (19, -92), (1, -94)], 7)), BOOT, tone="tone", width=6)
    # Scarf flapping up and to the right.
    scarf = smooth([(4, 6), (40, -24), (70, -58), (80, -46), (52, -14), (18, 14)], sharp=(2, 3))
    c.part(scarf, SCARF, tone="tone", width=6)
    tanks = pair(rect(20, -64, 26, 62, 12))

    def tank_details():
        c.fill(pair(rect(20, -46, 26, 8)), "#d8d2c0")
        c.dots([(26, -20), (40, -20), (-26, -20), (-40, -20)], 2.4, RIVET)

    c.part(pair(poly([(24, -78), (42, -78), (39, -60), (27, -60)], 3)), GUNMETAL, tone="toneX", width=6)
    c.part(tanks, "#c03a30", tone="toneX", details=tank_details, width=7)
    c.part(rect(-22, -40, 44, 26, 6), GUNMETAL, tone="toneY", width=6)
    torso = ellipse(0, 0, 32, 32)
    c.part(torso, LEATHER, tone="tone", details=lambda: c.lines("M -30,-2 L 30,-2", "#5a321c", 5, 0.8), width=7)
    # Arms reaching forward round the head to the blaster.
    arms = pair(poly([(24, 14), (40, 20), (30, 72), (16, 70)], 8))
    c.part(arms, LEATHER, tone="toneX", width=6)
    hands = pair(ellipse(18, 72, 10))
    blaster = poly([(-12, 58), (12, 58), (10, 88), (6, 100), (-6, 100), (-10, 88)], 4)

    def blaster_details():
        c.fill(rect(-10, 66, 20, 6), "#9a95a8")

    c.part(blaster, GUNMETAL, tone="toneX", details=blaster_details, width=6)
    c.fill(ellipse(0, 100, 6, 4), "#ff4ad8")
    c.part(hands, goblin.SKIN, tone="tone", width=5)
    goblin.head(c, 0, 30, 26, cap=False)
    return [("JetPackGoblin", c.text()), ("JetPackGoblinHit", c.hit_text("JetPackGoblin"))]


def spiked_ball(c, r, spikes, tip, rot, color, spike_color, rivets=True):
    spike_shapes = []
    for k in range(spikes):
        a = math.radians(rot + 360.0 * k / spikes)
        sx, sy = math.sin(a), -math.cos(a)
        px, py = -sy, sx
        base = r * 0.9
        w = r * 0.26
        spike_shapes.append(poly([(sx * base + px * w, sy * base + py * w), (sx * tip, sy * tip),
                                  (sx * base - px * w, sy * base - py * w)], [1, 2, 1]))
    c.part(spike_shapes, spike_color, tone="tone", width=c.outline * 0.7)
    ball = ellipse(0, 0, r)

    def band():
        c.fill(rect(-r, -0.12 * r, 2 * r, 0.24 * r), DARK, opacity=0.55)
        if rivets:
            c.dots([(-0.75 * r, 0), (-0.38 * r, 0), (0, 0), (0.38 * r, 0), (0.75 * r, 0)], 0.06 * r, "#c9c3b4")

    c.part(ball, color, tone="tone", details=band)
    return ball


def air_mine():
    c = Canvas(1.8, comment="Floating spiked mine with a red light cap.")
    spiked_ball(c, 50, 8, 86, 22.5, IRON, "#b8b2a6")
    c.part(ellipse(0, -22, 12), RED_LIGHT, tone="tone", width=5)
    c.dots([(-4, -26)], 4, "#ffd0d4")
    c.fill(ellipse(-18, -24, 10, 6).rotated(-35, -18, -24), "#ffffff", opacity=0.28)
    return [("AirMine", c.text()), ("AirMineHit", c.hit_text("AirMine"))]


def fireball():
    c = Canvas(1.6, comment="Living fireball with goblin eyes, falling head first; its flames trail up.")
    flame = smooth([(0, 64), (-42, 50), (-58, 10), (-50, -30), (-62, -72), (-30, -42), (-18, -78), (0, -48),
                    (18, -76), (28, -40), (58, -70), (48, -26), (58, 12), (42, 50)], sharp=(4, 6, 8, 10))
    c.define(linear("heat", [(0, "#ff7a2a", 1), (0.6, "#f0502a", 1), (1, "#c8241c", 1)]))
    c.fill(flame, "url(#heat)")
    mid = smooth([(0, 56), (-32, 44), (-44, 10), (-36, -22), (-24, -10), (-12, -44), (0, -20), (12, -44), (24, -12),
                  (36, -22), (44, 10), (32, 44)], sharp=(5, 7, 9))
    c.fill(mid, "#ff9a2a")
    c.fill(ellipse(0, 24, 30, 28), "#ffd24a")
    c.fill(ellipse(-8, 14, 14, 10), "#fff1a0")
    c.stroke(flame, color="#6b1a1f")
    c.silhouette.append((flame, c.outline))
    # Angry goblin eyes and a toothy grin.
    eyes = pair(smooth([(6, 2), (28, -6), (26, 14), (10, 16)], sharp=(0, 1)))
    c.fill(eyes, "#fff6dc")
    c.dots([(16, 9), (-16, 9)], 4.5, "#2b1e2f")
    c.stroke(eyes, color="#6b1a1f", width=3.5)
    brows = "M 4,-2 L 30,-12 M -4,-2 L -30,-12"
    c.lines(brows, "#6b1a1f", 5)
    mouth = smooth([(-18, 28), (18, 28), (0, 44)], sharp=(0, 1))
    c.fill(mouth, "#6b1a1f")
    c.fill([poly([(-12, 28), (-6, 28), (-9, 35)]), poly([(6, 28), (12, 28), (9, 35)])], "#fff6dc")
    return [("Fireball", c.text()), ("FireballHit", c.hit_text("Fireball"))]


def sprites():
    return propeller() + jetpack_goblin() + air_mine() + fireball()
