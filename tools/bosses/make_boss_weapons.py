#!/usr/bin/env python3
"""The boss main gun's weapons (the regular volley and the seven unique weapons) and the warp zone:
templates, clips and sprites.

    tools/bosses/make_boss_weapons.py            # writes the files
    tools/bosses/make_boss_weapons.py --check    # exits 1 when a committed file differs

A boss template keeps one of the weapons, inactive, as a child and names it as its main gun's
`uniqueWeapon`; from stage 10 the gun loads one of the seven by path instead. The gun copies it
for each attack and drives the copy; what the gun asks of each layout (which children it
activates, turns, mirrors, retracts, and where it writes the damage) is said at each weapon.
Every copy removes itself once its attack is over, since the gun never removes old copies.

Positions are relative to the gun, y up; the player flies some 20 units below it.
"""

import json
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))

import weapon_art  # noqa: E402
from generated import sync  # noqa: E402

CONTENT = ROOT / "content"
ART = "bossweapons/"
CLIPS = "BossWeapon/"
SHOTS = "enemyShots"


def obj(name, pos=None, components=None, children=None, active=True, **extra):
    o = {"name": name}
    if pos is not None:
        o["position"] = [round(v, 3) for v in pos]
    o.update(extra)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(name, order, size=None, color=None, layer=SHOTS):
    r = {"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer, "sortingOrder": order}
    if size:
        r["size"] = list(size)
    if color:
        r["color"] = color
    return r


def harm(damage):
    """What the plane takes on contact: the gun writes the damage of most kinds at start."""
    return {"type": "EnemyDamage", "damage": damage}


def animation(*clips, auto=True):
    a = {"type": "Animation", "clips": [CLIPS + c for c in clips]}
    if not auto:
        a["playAutomatically"] = False
    return a


def sound(clip, volume=0.7):
    return {"type": "AudioSource", "clip": clip, "volume": volume, "playOnAwake": False}


def curve(prop, keys, path=None, interp=None):
    c = {}
    if path:
        c["path"] = path
    c["property"] = prop
    if interp:
        c["interpolation"] = interp
    c["keys"] = [{"t": round(t, 3), "v": v} for t, v in keys]
    return c


def clip(comment, length, curves, events=(), wrap=None):
    c = {"comment": comment, "length": length}
    if wrap:
        c["wrap"] = wrap
    c["curves"] = curves
    if events:
        c["events"] = [{"t": t, "op": op} for t, op in events]
    return c


def expiry(length, comment):
    """A root clip that only removes the copy once its attack is over."""
    return clip(comment, length, [], [(length, "DeleteThisObject")])


def blinking(path, start, end, step, prop="active"):
    keys, t, on = [(0, False)], start, True
    while t < end - 1e-6:
        keys.append((t, on))
        t, on = t + step, not on
    keys.append((end, False))
    return curve(prop, keys, path)


def up_towards(d):
    """The z turn that points an object's up axis along d."""
    return round(math.degrees(math.atan2(-d[0], d[1])), 2)


# ---------------------------------------------------------------- the regular volley

# Any boss keeps it inactive as its child "MainGunVolley" and names it as its main gun's
# `mainGunWeapon`: each child's first child carries the damage the gun writes; the gun copies the
# volley, turns it and plays its trajectory clip.
def volley():
    def shell(i):
        return obj(f"Shell{i}", children=[obj("Bullet", layer="EnemyBullet", components=[
            harm(50), {"type": "CircleCollider", "radius": 0.35}, sprite(ART + "VolleyShot", 1)])])

    return obj("MainGunVolley", components=[animation("Volley/MainGunBulletTrajectory_Animation"),
                                            {"type": "EnemyDeleteEvent"}], children=[shell(i) for i in (1, 2, 3)])


def volley_clips():
    return {"Volley/MainGunBulletTrajectory_Animation": clip(
        "The main gun's three shells fly down the screen, fanning out, and the volley removes itself.", 4.0, [
            curve("position.y", [(0, 0), (4.0, -44)], "Shell1"),
            curve("position.y", [(0, 0), (4.0, -42)], "Shell2"),
            curve("position.x", [(0, 0), (4.0, -9)], "Shell2"),
            curve("position.y", [(0, 0), (4.0, -42)], "Shell3"),
            curve("position.x", [(0, 0), (4.0, 9)], "Shell3"),
            curve("rotation.z", [(0, 0), (4.0, 720)], "Shell1/Bullet"),
        ], [(4.0, "DeleteThisObject")])}


# ---------------------------------------------------------------- 1: waves

# The gun turns the first six children (and mirrors the copy) in about half the attacks, children
# 6 and 7 to 180 and 0 degrees; each wave travels along its child's +x, so the mirrored fan runs
# 250..300 degrees (narrow, a little right of straight down) and this one is wide: 225..315.
WAVE_ANGLES = [225, 243, 261, 279, 297, 315, 0, 180]
WAVE_REACH, WAVE_TIME = 46, 2.6


def waves():
    children = [obj(f"Wave{k + 1}", rotation=a, children=[obj("Wave", (1.0, 0), [
        harm(110),
        {"type": "BoxCollider", "size": [0.8, 2.4]},
        sprite(ART + "WaveArc", 1),
    ], layer="EnemyBullet", scale=[1, 0.45, 1])]) for k, a in enumerate(WAVE_ANGLES)]
    return obj("PlaneUniqueWeapon1_Waves", components=[animation("Waves/WavesSpread", auto=False),
                                                       {"type": "EnemyDeleteEvent"}], children=children)


def waves_clips():
    curves = []
    for k in range(len(WAVE_ANGLES)):
        path = f"Wave{k + 1}/Wave"
        curves += [curve("position.x", [(0, 1.0), (WAVE_TIME, WAVE_REACH)], path),
                   curve("scale.y", [(0, 0.45), (0.35, 0.65), (WAVE_TIME, 0.85)], path, "smooth"),
                   curve("SpriteRenderer.color.a", [(0, 0), (0.12, 1)], path)]
    return {"Waves/WavesSpread": clip(
        "Eight shock waves burst from the gun and run out along their children's +x, widening; then the "
        "copy is gone.", WAVE_TIME + 0.1, curves, [(WAVE_TIME + 0.1, "DeleteThisObject")])}


# ---------------------------------------------------------------- 2: rockets

# The gun activates the children one by one, 0.5 s apart, and plays "Death" on each one's first
# child when it dies; the damage goes to AnimationHolder/Rocket. Each rocket shows its curve and
# target for 1.2 s (DrawCurve's wait), then hops along it to the target and bursts there.
# (start x, middle, end) per rocket, in launch order.
# The targets lie a little above the plane's usual height: the view climbs some 3 units a second,
# so a target has drifted 6 to 7 units down the screen by the time its rocket strikes.
ROCKETS = [(-0.5, (-7, -2), (-7, -8)), (0.5, (7, -2), (8, -9)), (-0.5, (-2, -5), (-2, -11)),
           (0.5, (10, -4), (11, -6)), (-0.5, (-10, -3), (-11, -6)), (0.5, (3, -5), (4, -10))]
ROCKET_FLIGHT = 1.2 + 0.05 * 19  # DrawCurve: the wait, then 20 points 0.05 s apart


def rockets():
    children = []
    for k, (sx, mid, end) in enumerate(ROCKETS):
        name = f"Rocket{k + 1}"
        body = obj("Body", rotation=180, scale=1.3, children=[
            obj("Flame", (0, 1.0), [sprite("enemies/air/RocketFlame", 3)], rotation=180, active=False),
        ], components=[sprite("enemies/air/Rocket", 4)])
        blast = obj("Blast", children=[
            obj("Flash", components=[sprite("fx/ExplosionFlash", 6, (2.6, 2.6))]),
            obj("Fire", components=[sprite("enemies/air/MineExplosion", 5, (2.4, 2.4))]),
        ], active=False)
        rocket = obj("Rocket", (sx, 0), [harm(60), {"type": "BoxCollider", "size": [0.6, 1.6]}],
                     [body, blast], layer="EnemyBullet", tag="LongBullet",
                     rotation=up_towards((mid[0] - sx, mid[1])))
        holder = obj("AnimationHolder", components=[
            {"type": "DrawCurve", "start": f"{name}/Start", "middle": f"{name}/Middle", "end": f"{name}/End",
             "Raketa": f"{name}/AnimationHolder/Rocket", "color": "#ff2a6a", "width": 0.12},
            {"type": "LineRenderer", "sortingLayer": SHOTS, "sortingOrder": -2, "additive": True},
            animation("Rockets/RocketFlight", "Rockets/Death"),
        ], children=[rocket])
        children.append(obj(name, children=[
            holder, obj("Start", (sx, 0)), obj("Middle", mid),
            obj("End", end, children=[obj("Mark", components=[sprite(ART + "TargetMark", -3, color="#ffffff00")])]),
        ], active=False))
    return obj("PlaneUniqueWeapon2_Rockets", components=[
        sound("MissileLaunch", 0.6), animation("Rockets/RocketsVolley"), {"type": "EnemyDeleteEvent"},
    ], children=children)


def rocket_line(keys):
    return [curve("LineRenderer.startColor.a", keys), curve("LineRenderer.endColor.a", keys)]


def rockets_clips():
    hit = ROCKET_FLIGHT + 0.05
    flight = rocket_line([(0, 0), (0.15, 0.55), (0.45, 0.2), (0.75, 0.55), (1.05, 0.2), (1.2, 0.6), (hit - 0.1, 0.3),
                          (hit, 0)])
    flight += [
        curve("active", [(0, True), (hit + 0.5, False)], "Rocket"),
        curve("active", [(0, False), (1.15, True)], "Rocket/Body/Flame"),
        curve("active", [(0, True), (hit, False)], "Rocket/Body"),
        curve("active", [(0, False), (hit, True)], "Rocket/Blast"),
        curve("scale", [(0, 0.3), (hit, 0.3), (hit + 0.4, 1.2)], "Rocket/Blast", "smooth"),
        curve("SpriteRenderer.color.a", [(0, 1), (hit, 1), (hit + 0.45, 0)], "Rocket/Blast/Flash"),
        curve("SpriteRenderer.color.a", [(0, 1), (hit + 0.15, 1), (hit + 0.5, 0)], "Rocket/Blast/Fire"),
    ]
    death = rocket_line([(0, 0)]) + [
        curve("active", [(0, False)], "Rocket/Body"),
        curve("active", [(0, True)], "Rocket/Blast"),
        curve("scale", [(0, 0.3), (0.35, 1.1)], "Rocket/Blast", "smooth"),
        curve("SpriteRenderer.color.a", [(0, 1), (0.4, 0)], "Rocket/Blast/Flash"),
        curve("SpriteRenderer.color.a", [(0, 1), (0.45, 0)], "Rocket/Blast/Fire"),
        curve("active", [(0, True), (0.5, False)], "Rocket"),
    ]
    last = 0.5 * (len(ROCKETS) - 1) + hit + 0.6
    marks = []
    for k in range(len(ROCKETS)):
        t0 = 0.5 * k
        wait = [(0, None)] if t0 else []  # unseen until its rocket is out
        marks += [curve("SpriteRenderer.color.a", [(t, 0) for t, _ in wait] + [
                      (t0, 0), (t0 + 0.2, 0.9), (t0 + hit - 0.1, 0.9), (t0 + hit, 0)], f"Rocket{k + 1}/End/Mark"),
                  curve("scale", [(t, 1.3) for t, _ in wait] + [
                      (t0, 1.3), (t0 + 0.3, 0.8), (t0 + 0.6, 1.0), (t0 + 0.9, 0.8), (t0 + 1.2, 1.0)],
                        f"Rocket{k + 1}/End/Mark", "smooth")]
    return {
        "Rockets/RocketFlight": clip(
            "A boss rocket waits at the launcher while its path and target blink, flies (DrawCurve moves it) and "
            "bursts on the target.", hit + 0.5, flight),
        "Rockets/Death": clip("The rocket blows up where it is: its gun is gone.", 0.5, death),
        "Rockets/RocketsVolley": clip(
            "Each rocket's target mark pulses from its launch until its strike; the volley is gone after the "
            "last burst.", last, marks, [(last, "DeleteThisObject")]),
    }


# ---------------------------------------------------------------- 3 and 7: four lasers

# Children 0-3 are the beams on the diagonals; the gun turns the whole copy, and retracts a beam by
# running child/LaserHolder/AnimationHolder's "LaserLaunch" backwards; the damage goes to its
# LaserOrange. The hub is the last child and has no children of its own, so neither touches it.
BEAM_LENGTH = 17
HUB_RADIUS = 1.2


def lasers(colour="Red"):
    children = []
    for k in range(4):
        beam = obj("LaserOrange", (0, -BEAM_LENGTH / 2), [
            harm(10), {"type": "BoxCollider", "size": [0.55, 1]},
            sprite(ART + "LaserBeam" + colour, 2, (1.0, 1.0)),
        ], active=False, layer="EnemyBullet", tag="Laser", scale=[1, BEAM_LENGTH, 1])
        sight = obj("Sight", (0, -BEAM_LENGTH / 2), [sprite(ART + "LaserSight", 1, (0.5, BEAM_LENGTH), "#ffffff00")])
        flare = obj("Flare", components=[sprite("enemies/air/LaserMuzzle", 3, (1.2, 1.2))], scale=0.3)
        holder = obj("LaserHolder", (0, -HUB_RADIUS), children=[
            obj("AnimationHolder", components=[animation("Lasers/LaserLaunch")], children=[beam, sight, flare])])
        children.append(obj(f"Laser{k + 1}", rotation=45 + 90 * k, children=[holder]))
    children.append(obj("Hub", components=[sprite(ART + "LaserHub" + colour, 4)], scale=0.01))
    return obj("PlaneUniqueWeapon3_FourLasers", components=[
        sound("EnemyLaser"), animation("Lasers/LasersTime"), {"type": "EnemyDeleteEvent"},
    ], children=children)


def reversible_lasers():
    """The same wheel with violet beams; the gun turns it one way and then the other."""
    with_ = {f"Laser{k + 1}/LaserHolder/AnimationHolder/LaserOrange:SpriteRenderer": {"sprite": ART + "LaserBeamViolet"}
             for k in range(4)}
    with_["Hub:SpriteRenderer"] = {"sprite": ART + "LaserHubViolet"}
    return {"template": "BossWeapon/PlaneUniqueWeapon3_FourLasers", "name": "PlaneUniqueWeapon7_FourLasersReversible",
            "with": with_}


def lasers_clips():
    half = -BEAM_LENGTH / 2
    launch = [
        curve("SpriteRenderer.color.a", [(0, 0), (0.1, 0.9), (0.25, 0.3), (0.4, 0.9), (0.55, 0.3), (0.6, 0)], "Sight"),
        curve("active", [(0, False), (0.6, True)], "LaserOrange"),
        curve("scale.y", [(0, 0.02), (0.6, 0.02), (0.85, BEAM_LENGTH)], "LaserOrange"),
        curve("position.y", [(0, 0), (0.6, 0), (0.85, half)], "LaserOrange"),
        curve("scale", [(0, 0.3), (0.55, 1.4), (0.85, 1.0)], "Flare", "smooth"),
    ]
    # Plain lasers retract at 5.5 s, reversible ones at 6 s; run back in 0.85 s.
    gone = 7.0
    hub = [curve("scale", [(0, 0.01), (0.3, 1.1), (0.45, 1.0), (6.6, 1.0), (gone, 0.01)], "Hub", "smooth")]
    return {
        "Lasers/LaserLaunch": clip(
            "A beam's sight line blinks where it will run, then the beam shoots out from its nozzle; played "
            "backwards it runs back in.", 0.85, launch),
        "Lasers/LasersTime": clip("The hub swells out on the gun, stays while the beams turn and shrinks away; "
                                  "the copy is gone after the beams are in.", gone, hub,
                                  [(gone, "DeleteThisObject")]),
    }


# ---------------------------------------------------------------- 4: tesla

# Attached to the gun, it sweeps with the boss. Every child but the coil carries its own damage
# and collider (the gun writes the damage into each child itself).
ARC_ANGLES = [-44, -22, 0, 22, 44]
ARC_LENGTH = 19
ARC_START, ARC_END, TESLA_GONE = 0.8, 3.2, 3.6


def tesla():
    children = []
    for k, a in enumerate(ARC_ANGLES):
        children.append(obj(f"Arc{k + 1}", rotation=a, components=[
            harm(35), {"type": "BoxCollider", "size": [0.8, ARC_LENGTH], "offset": [0, -ARC_LENGTH / 2 - 0.9]},
        ], children=[obj("Bolt", (0, -ARC_LENGTH / 2 - 0.9), [sprite("enemies/air/Lightning", 2, (1.6, ARC_LENGTH))])],
            active=False, layer="EnemyBullet", tag="Laser"))
    reach = ARC_LENGTH / 2 + 0.9
    sights = [obj(f"Sight{k + 1}", (reach * math.sin(math.radians(a)), -reach * math.cos(math.radians(a))),
                  [sprite(ART + "LaserSight", 1, (0.3, ARC_LENGTH), "#d08aff00")], rotation=a)
              for k, a in enumerate(ARC_ANGLES)]
    coil = obj("Coil", children=[obj("Spark", components=[sprite("enemies/air/TeslaSpark", 3, (2.4, 2.4))]),
                                 obj("Sights", children=sights)])
    return obj("PlaneUniqueWeapon4_Tesla", components=[
        sound("GoblinTesla", 0.8), animation("Tesla/TeslaStorm"), {"type": "EnemyDeleteEvent"},
    ], children=children + [coil])


def tesla_clips():
    curves = [
        curve("scale", [(0, 0.2), (ARC_START, 1.6), (ARC_START + 0.2, 1.1), (ARC_END, 1.3), (TESLA_GONE, 0.01)],
              "Coil/Spark", "smooth"),
        curve("rotation.z", [(0, 0), (TESLA_GONE, 720)], "Coil/Spark"),
    ]
    for k in range(len(ARC_ANGLES)):
        curves.append(curve("SpriteRenderer.color.a", [(0, 0), (0.15, 0.8), (0.35, 0.25), (0.55, 0.8),
                                                       (ARC_START, 0)], f"Coil/Sights/Sight{k + 1}"))
        curves.append(curve("active", [(0, False), (ARC_START, True), (ARC_END, False)], f"Arc{k + 1}"))
        # The bolt crackles: mirrored one way and the other, thick and thin, a frame of its own each time.
        flips, widths, t, i = [(0, False)], [(0, 1.0)], ARC_START, k
        while t < ARC_END:
            flips.append((t, i % 2 == 0))
            widths.append((t, (0.7, 1.25, 0.9, 1.1)[i % 4]))
            t, i = t + 0.08, i + 1
        curves += [curve("SpriteRenderer.flipX", flips, f"Arc{k + 1}/Bolt"),
                   curve("scale.x", widths, f"Arc{k + 1}/Bolt", "constant")]
    return {"Tesla/TeslaStorm": clip(
        "The coil on the gun charges while faint sight lines show the five arcs' way, then lightning crackles "
        "down them for 2.4 s and the copy is gone.", TESLA_GONE, curves, [(TESLA_GONE, "DeleteThisObject")])}


# ---------------------------------------------------------------- 5: bombs

# Attached to the boss body (the gun's grandparent), so the mines keep their place on screen as the
# gun moves; the gun writes no damage into bombs, so theirs is this one.
BOMB_DAMAGE = 120
BOMBS = [(-8, -10), (8, -10), (-4, -16), (4, -16), (0, -22)]
BOMB_LAND, BOMB_BURST = 0.9, 2.4
BOMB_REACH = 2.8  # the burst's radius: its collider of radius 1 grown to 2.8


def bombs():
    children = []
    for k, _ in enumerate(BOMBS):
        shell = obj("Shell", components=[sprite("enemies/air/CountdownMine", 3, (2.4, 2.4))], children=[
            obj("Light", (0, 0.57), [sprite("enemies/air/CountdownLight", 4, (0.6, 0.6))], active=False)])
        reach = obj("Reach", components=[sprite("fx/ExplosionRing", 2, (2 * BOMB_REACH, 2 * BOMB_REACH), "#ff3a4a00")])
        blast = obj("Blast", components=[harm(BOMB_DAMAGE), {"type": "CircleCollider", "radius": 1.0},
                                         sprite("enemies/air/MineExplosion", 5, (2.0, 2.0))],
                    active=False, layer="EnemyBullet")
        children.append(obj(f"Bomb{k + 1}", children=[shell, reach, blast], scale=0.4))
    return obj("PlaneUniqueWeapon5_Bombs", components=[
        animation("Bombs/BombsDrop"), {"type": "EnemyDeleteEvent"}, {"type": "LogoGlow"},
    ], children=children)


def bombs_clips():
    curves = []
    last = 0
    for k, (x, y) in enumerate(BOMBS):
        path = f"Bomb{k + 1}"
        burst = BOMB_BURST + 0.12 * k
        last = burst + 0.5
        spin = 360 if x <= 0 else -360
        curves += [
            curve("position", [(0, [0, 0]), (BOMB_LAND, [x, y])], path, "smooth"),
            curve("scale", [(0, 0.4), (BOMB_LAND, 1.0)], path, "smooth"),
            curve("rotation.z", [(0, 0), (BOMB_LAND, spin)], f"{path}/Shell", "smooth"),
            blinking(f"{path}/Shell/Light", BOMB_LAND, burst, 0.2),
            curve("active", [(0, True), (burst, False)], f"{path}/Shell"),
            curve("SpriteRenderer.color.a", [(0, 0), (BOMB_LAND, 0), (BOMB_LAND + 0.3, 0.7), (burst - 0.4, 0.4),
                                             (burst - 0.2, 0.8), (burst, 0)], f"{path}/Reach"),
            curve("active", [(0, False), (burst, True), (burst + 0.5, False)], f"{path}/Blast"),
            curve("scale", [(0, 0.4), (burst, 0.4), (burst + 0.2, BOMB_REACH)], f"{path}/Blast", "smooth"),
            curve("SpriteRenderer.color.a", [(0, 1), (burst + 0.2, 1), (burst + 0.5, 0)], f"{path}/Blast"),
        ]
    return {"Bombs/BombsDrop": clip(
        "The boss tosses five spiked mines out in front of it; they blink their countdown and burst one after "
        "another, the outer ones first.", last + 0.1, curves,
        [(0, "BombLaunchMissiles"), (BOMB_LAND, "BombCountdown"), (BOMB_BURST, "EnemyExplode"),
         (last + 0.1, "DeleteThisObject")])}


# ---------------------------------------------------------------- 6: blades

# The gun activates the children one by one, 0.5 s apart, each turned up to 45 degrees either way
# (so each flies down along its own turned axis); the damage goes to
# AnimationHolder/BladeHolderRotation/EnemyBlades.
BLADES = 6
BLADE_REACH, BLADE_TIME = 52, 3.6


def blades():
    children = []
    for k in range(BLADES):
        blade = obj("EnemyBlades", components=[harm(90), {"type": "CircleCollider", "radius": 0.75},
                                               sprite("enemies/air/Blade", 3, (1.8, 1.8))],
                    children=[obj("Glow", components=[sprite("enemies/air/LaserMuzzle", 2, (2.6, 2.6), "#ffffffd0")])],
                    layer="EnemyBullet", tag="Blades")
        children.append(obj(f"Blade{k + 1}", children=[obj("AnimationHolder", components=[
            animation("Blades/BladeFly")], children=[obj("BladeHolderRotation", children=[blade])])], active=False))
    gone = 0.5 * (BLADES - 1) + BLADE_TIME + 0.2
    return obj("PlaneUniqueWeapon6_Blades", components=[
        sound("BossUniqueBlades", 0.8), animation("Blades/BladesTime"), {"type": "EnemyDeleteEvent"},
    ], children=children), gone


def blades_clips(gone):
    fly = [
        curve("position.y", [(0, 0), (BLADE_TIME, -BLADE_REACH)], "BladeHolderRotation"),
        curve("scale", [(0, 0.3), (0.25, 1.0)], "BladeHolderRotation", "smooth"),
        curve("rotation.z", [(0, 0), (BLADE_TIME, -2880)], "BladeHolderRotation/EnemyBlades"),
        curve("active", [(0, True), (BLADE_TIME, False)], "BladeHolderRotation"),
    ]
    return {
        "Blades/BladeFly": clip("A saw blade spins out of the gun and races down along its turned axis.",
                                BLADE_TIME, fly),
        "Blades/BladesTime": expiry(gone, "The blades' copy is gone once its last blade has flown."),
    }


# ---------------------------------------------------------------- the warp zone

# Spawned by the destroyed boss on the main camera at (0, 3.75, 27), over the view; the stage's
# next scene replaces it.
SPARKS = 10


def warp_zone():
    sparks = [obj(f"Spark{k + 1}", components=[sprite(ART + "WarpSpark", 4, layer="effects")]) for k in range(SPARKS)]
    return obj("WarpZone", scale=0.01, components=[animation("Warp/WarpOpen")], children=[
        obj("Spiral", components=[animation("Warp/WarpSwirl")], children=[
            obj("Glow", components=[sprite(ART + "WarpGlow", 0, layer="effects")]),
            obj("SwirlBack", components=[sprite(ART + "WarpSwirl", 1, (12, 12), "#ffffffb0", "effects")], scale=1.1),
            obj("SwirlFront", components=[sprite(ART + "WarpSwirl", 2, (12, 12), layer="effects")], rotation=36,
                scale=[-0.8, 0.8, 1]),
        ]),
        obj("Sparks", components=[animation("Warp/WarpDrawIn")], children=sparks),
    ])


def warp_clips():
    spin = 3.0
    opening = [
        curve("scale", [(0, 0.01), (0.5, 1.12), (0.7, 1.0)], interp="smooth"),
        curve("SpriteRenderer.color.a", [(0, 0), (0.4, 1)], "Spiral/Glow"),
    ]
    swirl_loop = [
        curve("rotation.z", [(0, 0), (spin, 360)], "SwirlBack"),
        curve("rotation.z", [(0, 36), (spin, 36 - 720)], "SwirlFront"),
        curve("scale", [(0, 1.0), (spin / 2, 1.06), (spin, 1.0)], "Glow", "smooth"),
    ]
    draw_in = []
    period = 1.2
    for k in range(SPARKS):
        a = math.radians(360 * k / SPARKS + 17)
        r = 7.5
        out = [round(r * math.cos(a), 3), round(r * math.sin(a), 3)]
        phase = (k * 0.37) % 1.0
        t_in = round((1 - phase) * period, 3)
        at = [round(v * (1 - phase), 3) for v in out]
        keys = [(0, at), (t_in, [0, 0])]
        if t_in < period:
            keys += [(t_in + 0.001, out), (period, at)]
        draw_in.append(curve("position", keys, f"Spark{k + 1}"))
        alpha = [(0, 1 - phase), (t_in, 0)] + ([(t_in + 0.001, 1), (period, 1 - phase)] if t_in < period else [])
        draw_in.append(curve("SpriteRenderer.color.a", [(t, round(v, 3)) for t, v in alpha], f"Spark{k + 1}"))
    return {
        "Warp/WarpOpen": clip("The portal tears open with an overshoot and its heart lights up.", 0.7, opening),
        "Warp/WarpSwirl": clip("The portal's two spirals turn against each other; its heart breathes.", spin,
                               swirl_loop, wrap="loop"),
        "Warp/WarpDrawIn": clip("Motes of light stream from all round into the portal's heart, over and over.",
                                period, draw_in, wrap="loop"),
    }


# ---------------------------------------------------------------- files

def text(doc):
    return json.dumps(doc, indent=2) + "\n"


def files():
    blade_weapon, blades_gone = blades()
    templates = {
        "MainGunVolley": volley(),
        "PlaneUniqueWeapon1_Waves": waves(),
        "PlaneUniqueWeapon2_Rockets": rockets(),
        "PlaneUniqueWeapon3_FourLasers": lasers(),
        "PlaneUniqueWeapon4_Tesla": tesla(),
        "PlaneUniqueWeapon5_Bombs": bombs(),
        "PlaneUniqueWeapon6_Blades": blade_weapon,
        "PlaneUniqueWeapon7_FourLasersReversible": reversible_lasers(),
    }
    out = {CONTENT / "resources" / "BossWeapon" / f"{name}.json": text(doc) for name, doc in templates.items()}
    out[CONTENT / "resources" / "Stage" / "WarpZone.json"] = text(warp_zone())
    clips = {}
    for made in (volley_clips(), waves_clips(), rockets_clips(), lasers_clips(), tesla_clips(), bombs_clips(),
                 blades_clips(blades_gone), warp_clips()):
        clips.update(made)
    for name, c in clips.items():
        out[CONTENT / "clips" / "BossWeapon" / f"{name}.json"] = text(c)
    for path, svg in weapon_art.files(str(CONTENT / "sprites" / "bossweapons")).items():
        out[pathlib.Path(path)] = svg
    return out


def main():
    return sync(files(), root=ROOT, label="boss weapons", rerun="tools/bosses/make_boss_weapons.py",
                check="--check" in sys.argv[1:],
                owned=[CONTENT / "resources" / "BossWeapon", CONTENT / "clips" / "BossWeapon"])


if __name__ == "__main__":
    sys.exit(main())
