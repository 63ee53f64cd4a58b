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
HULL_DISC = "#8a8aa0"
COPPER = "#c8783a"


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
    c = Canvas(2.2, comment="Goblin flying head first down the screen on a jet pack, blaster forward; the engine bell's exit at (0, 0.52), muzzle at (0, -1.0).")
    # Knees out and boots back, clear of the flame that trails up from the engine.
    c.part(pair(poly([(10, -10), (26, -20), (58, -38), (48, -50)], 6)), "#5a5a3a", tone="toneX", width=6)
    c.part(pair(poly([(44, -44), (62, -40), (66, -66), (50, -70)], 7)), BOOT, tone="tone", width=6)
    # Scarf flapping up and to the right.
    scarf = smooth([(4, 6), (40, -24), (70, -58), (80, -46), (52, -14), (18, 14)], sharp=(2, 3))
    c.part(scarf, SCARF, tone="tone", width=6)
    tanks = pair(rect(16, -58, 24, 58, 11))

    def tank_details():
        c.fill(pair(rect(16, -42, 24, 8)), "#d8d2c0")
        c.dots([(22, -18), (34, -18), (-22, -18), (-34, -18)], 2.4, RIVET)

    c.part(pair(poly([(20, -66), (36, -66), (38, -54), (18, -54)], 3)), GUNMETAL, tone="toneX", width=6)
    c.part(tanks, "#c03a30", tone="toneX", details=tank_details, width=7)
    c.part(rect(-13, -42, 26, 42, 5), "#6d6880", tone="toneX", width=6,
           details=lambda: c.lines("M -12,-30 L 12,-30", DARK, 3, 0.7))
    bell = poly([(-9, -40), (9, -40), (19, -54), (-19, -54)], 3)
    c.part(bell, GUNMETAL, tone="toneX", width=6, details=lambda: c.fill(ellipse(0, -52, 13, 3), "#ff9a2a"))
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


def kamikaze_goblin():
    c = Canvas(2.6, comment="Goblin riding a rocket nose down, arms up, laughing; the rocket's nozzle at (0, 1.08).")
    # The scarf streams up behind the rocket, out past its left side.
    scarf = smooth([(-4, -20), (-44, -58), (-80, -112), (-62, -110), (-30, -70), (10, -34)], sharp=(2, 3))
    c.part(scarf, SCARF, tone="tone", width=6)
    fins = pair(poly([(16, -64), (58, -100), (58, -74), (24, -30)], 4))
    c.part(fins, "#e0283a", tone="toneX", width=7)
    c.part(rect(-16, -108, 32, 22, 5), GUNMETAL, tone="toneX", width=7)
    body = poly([(-26, -92), (26, -92), (28, 60), (-28, 60)], 8)
    c.part(body, "#d8d2c0", tone="toneX", details=lambda: c.fill([rect(-28, -60, 56, 14), rect(-28, 30, 56, 10)], "#e0283a"))
    nose = smooth([(-28, 58), (28, 58), (0, 124)], tension=0.8, sharp=(0, 1))
    c.part(nose, "#e0283a", tone="toneX")
    # The rider sits astride, knees out and boots hooked round the rocket, arms flung up.
    c.part(pair(poly([(14, -36), (30, -44), (58, -8), (44, 4)], 6)), "#5a5a3a", tone="toneX", width=6)
    c.part(pair(poly([(44, -10), (58, -6), (40, 36), (26, 30)], 6)), "#5a5a3a", tone="toneX", width=6)
    c.part(pair(poly([(18, 24), (40, 28), (34, 46), (14, 42)], 6)), BOOT, tone="tone", width=6)
    arms = pair(poly([(22, -4), (36, -12), (72, -62), (62, -70)], 5))
    c.part(arms, LEATHER, tone="toneX", width=6)
    c.part(pair(ellipse(68, -70, 11)), goblin.SKIN, tone="tone", width=5)
    c.part(ellipse(0, -8, 28, 26), LEATHER, tone="tone", width=7)
    goblin.head(c, 0, 20, 26, grin="laugh", cap=False)
    return [("KamikazeGoblin", c.text()), ("KamikazeGoblinHit", c.hit_text("KamikazeGoblin"))]


def mace_goblin():
    c = Canvas(2.6, comment="Goblin on a hover disc swinging a mace; the chain turns about the grip in its fists at (0, -0.4).")
    disc = ellipse(0, 0, 96, 96)

    def disc_details():
        c.fill(ellipse(0, 0, 70), "#86913f")
        c.fill([rect(-70, -8, 140, 16)], "#6d7530")
        c.stroke(ellipse(0, 0, 70), width=4, opacity=0.7)
        lights = [(83 * math.sin(math.radians(a)), -83 * math.cos(math.radians(a))) for a in range(0, 360, 30)]
        c.dots(lights, 6.5, "#2b1e2f")
        c.dots(lights, 4.5, "#ffcf4d")
        c.dots([(-50, -40), (50, -40), (-50, 40), (50, 40)], 3, RIVET)

    c.part(disc, HULL_DISC, tone="tone", details=disc_details)
    c.part(pair(poly([(8, -74), (22, -74), (24, -46), (8, -46)], 4)), BOOT, tone="tone", width=6)
    c.part(ellipse(0, -34, 30, 26), LEATHER, tone="tone", width=7, details=lambda: c.lines("M -26,-36 L 26,-36", "#5a321c", 5, 0.8))
    # Both arms reach round the head to the chain's grip in front, where the chain turns.
    c.part(pair(poly([(22, -30), (38, -38), (34, 34), (16, 40)], 7)), LEATHER, tone="toneX", width=6)
    goblin.head(c, 0, -4, 26)
    c.part(rect(-7, 30, 14, 24, 5), GUNMETAL, tone="toneX", width=5)
    c.part(pair(ellipse(11, 38, 11)), goblin.SKIN, tone="tone", width=5)
    return [("MaceGoblin", c.text()), ("MaceGoblinHit", c.hit_text("MaceGoblin"))]


def mace():
    c = Canvas(1.5, comment="Spiked iron ball of the mace goblin; the chain meets its eye at the top.")
    c.part(rect(-8, -72, 16, 20, 5), GUNMETAL, tone=None, width=5)
    spiked_ball(c, 44, 8, 72, 0, IRON, "#b8b2a6", rivets=False)
    c.fill(ellipse(-16, -16, 9, 6).rotated(-35, -16, -16), "#ffffff", opacity=0.3)
    return [("Mace", c.text())]


def chain_link():
    c = Canvas(0.3, comment="One chain link, a round ring so that it reads along a chain running any way.")
    c.part(ellipse(0, 0, 12), GUNMETAL, tone="tone", width=3)
    c.fill(ellipse(0, 0, 5), "#2b1e2f")
    c.dots([(-5, -7)], 2.2, "#c9c3b4")
    return [("MaceChainLink", c.text())]


def countdown_mine():
    c = Canvas(2.2, comment="Big spiked mine with a clock dial; its red light sits at (0, 0.52).")
    spiked_ball(c, 64, 10, 106, 0, IRON, "#b8b2a6", rivets=False)
    face = ellipse(0, 6, 40)
    c.part(face, "#f4e6c2", tone="tone", width=6)
    ticks = []
    for k in range(12):
        a = math.radians(30 * k)
        r0, r1 = (28, 36) if k % 3 else (22, 36)
        ticks.append(f"M {r0 * math.sin(a):.1f},{6 - r0 * math.cos(a):.1f} L {r1 * math.sin(a):.1f},{6 - r1 * math.cos(a):.1f}")
    c.lines(" ".join(ticks), "#2b1e2f", 4)
    c.fill(smooth([(0, 6), (18, -14), (6, 10)], sharp=(0, 1, 2)), "#e0283a")
    c.lines("M 0,6 L -14,16", "#2b1e2f", 5)
    c.dots([(0, 6)], 5, "#2b1e2f")
    c.part(rect(-14, -62, 28, 16, 4), GUNMETAL, tone=None, width=5)
    return [("CountdownMine", c.text()), ("CountdownMineHit", c.hit_text("CountdownMine"))]


def countdown_light():
    c = Canvas(0.5, comment="The countdown mine's red blink light (a glow: no outline).")
    c.define(radial("glow", [(0, "#ffffff", 1), (0.3, "#ff6a78", 1), (0.55, RED_LIGHT, 0.85), (1, RED_LIGHT, 0)]))
    c.add(f'<path d="{ellipse(0, 0, 24).d()}" fill="url(#glow)"/>')
    return [("CountdownLight", c.text())]


def sentinel():
    c = Canvas(2.0, comment="Dumb floating eye drone: one big eye looking down at the hero's plane.")
    c.part(pair(poly([(40, -40), (88, -70), (80, -40), (60, -20)], 4)), GUNMETAL, tone="tone", width=6)
    c.part(pair(rect(-4, -94, 8, 30, 4).rotated(20)), DARK, tone=None, width=4)
    c.part(pair(ellipse(-36, -88, 8)), RED_LIGHT, tone=None, width=4)
    shell = ellipse(0, 0, 66)

    def shell_details():
        c.lines("M -64,-8 L 64,-8", "#3a3440", 4, 0.6)
        c.dots([(-52, -20), (-30, -52), (30, -52), (52, -20)], 3, RIVET)

    c.part(shell, STEEL, tone="tone", details=shell_details)
    eye = ellipse(0, 10, 42, 40)
    c.part(eye, "#fff6dc", tone=None, width=7)
    c.fill(ellipse(0, 18, 22), "#e0283a")
    c.fill(ellipse(0, 20, 10), "#2b1e2f")
    c.dots([(-8, 10)], 5, "#ffffff")
    c.fill(smooth([(-46, 0), (0, -34), (46, 0), (0, -20)], sharp=(0, 2)), "#6d6880")
    c.stroke(smooth([(-46, 0), (0, -34), (46, 0), (0, -20)], sharp=(0, 2)), width=5)
    return [("Sentinel", c.text()), ("SentinelHit", c.hit_text("Sentinel"))]


def tesla_head():
    c = Canvas(2.0, comment="Floating tesla coil head: copper coil ringed by a steel collar with two fans; the arc leaves the electrode ball at (0, 0.55).")
    c.part(pair(poly([(56, -12), (92, -26), (92, 26), (56, 12)], 5)), GUNMETAL, tone="toneX", width=6)
    c.part(pair(ellipse(84, 0, 8, 30)), "#4a4150", tone=None, width=4)
    collar = ellipse(0, 0, 64)
    c.part(collar, STEEL, tone="tone", details=lambda: c.dots([(0, -56), (40, -40), (56, 0), (40, 40), (0, 56), (-40, 40), (-56, 0), (-40, -40)], 3.5, RIVET))
    c.stroke([ellipse(0, 0, 44), ellipse(0, 0, 32)], color=COPPER, width=7)
    c.fill(ellipse(0, 0, 22), "#8a5a9a")
    c.define(radial("orb", [(0, "#ffffff", 1), (0.5, "#f6c4ff", 1), (1, "#c050ff", 1)]))
    c.fill(ellipse(0, 0, 18), "url(#orb)")
    c.stroke(ellipse(0, 0, 18), width=4)
    # The electrode on top, where the arc to the other head leaves.
    c.part(rect(-6, -66, 12, 36, 4), COPPER, tone="toneX", width=4)
    c.fill(ellipse(0, -55, 13), "url(#orb)")
    c.stroke(ellipse(0, -55, 13), width=4)
    c.silhouette.append((ellipse(0, -55, 13), 4))
    return [("TeslaHead", c.text()), ("TeslaHeadHit", c.hit_text("TeslaHead"))]


def sprites():
    return (propeller() + jetpack_goblin() + kamikaze_goblin() + mace_goblin() + mace() + chain_link()
            + air_mine() + countdown_mine() + countdown_light() + sentinel() + tesla_head() + fireball())
