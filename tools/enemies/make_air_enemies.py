#!/usr/bin/env python3
"""Writes the air enemies: one template per kind (content/resources/Enemies/Air/<Kind>.json), the
shared bases they extend (Enemies/Air/Base/...) and the clips of their looks and hazards
(content/clips/Enemies/Air/...), from the KINDS table and the LOOKS below.

Every kind is AnimationHolder/<Body>: the root plays the wave's flight path and the look's "Death";
the body (child 0) carries the Enemy, its collider and its sprite; the body's child 1 is the white
"EnemyHIT" overlay. A look is a body with its parts and hazards, written once as a base that extends
Base/AirUnit; a kind names its look and sets only what is its own. Run it after changing a table and
commit its output:

    tools/enemies/make_air_enemies.py            # writes the files
    tools/enemies/make_air_enemies.py --check    # exits 1 when a committed file differs
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from generated import sync  # noqa: E402
CONTENT = ROOT / "content"
RESOURCES = CONTENT / "resources" / "Enemies" / "Air"
CLIPS = CONTENT / "clips" / "Enemies" / "Air"

AIR_BASIC, AIR_INTERMEDIATE, AIR_ADVANCED = 0, 1, 2
REFERENCE = {AIR_BASIC: "AirBasicReference", AIR_INTERMEDIATE: "AirIntermediateReference",
             AIR_ADVANCED: "AirAdvancedReference"}

# ---------------------------------------------------------------- sprites

# World width of each air sprite (its height follows the art), as the art is drawn.
SPRITE_WIDTH = {
    **{f"Enemy{c}{n}": w for c in ("Blue", "Yellow", "Orange") for n, w in ((1, 2.4), (2, 2.8), (3, 3.2))},
    "Enemy1Hit": 2.4, "Enemy2Hit": 2.8, "Enemy3Hit": 3.2, "EnemyPropeller": 1.2,
    "HeavyPlane": 4.6, "LaserPlane": 3.6, "BladePlane": 3.2, "Blade": 1.6, "ShieldPlate": 1.4,
    "BomberPlane": 3.0, "JetPackGoblin": 2.2, "JetPackFlame": 0.6, "KamikazeGoblin": 2.6,
    "Helicopter": 3.4, "HelicopterRotor": 4.2, "AirMine": 1.8, "CountdownMine": 2.2, "CountdownLight": 0.5,
    "MaceGoblin": 2.6, "Mace": 1.5, "MaceChainLink": 0.3, "TeslaPlane": 2.4, "TeslaHead": 2.0,
    "TeslaSpark": 0.8, "Sentinel": 2.0, "Fireball": 1.6, "Rocket": 0.5, "RocketFlame": 0.4,
    "HomingMissile": 0.4, "LongBullet": 0.4, "LongBulletJepPack": 0.35, "LaserBeam": 0.8, "LaserMuzzle": 1.2,
    "MineExplosion": 4.0, "Lightning": 1.2, "StormCloud": 5.0,
}
# Heights of the sprites that are not about square, for their stand-ins.
SPRITE_HEIGHT = {"JetPackFlame": 1.2, "Rocket": 1.4, "RocketFlame": 0.8, "HomingMissile": 1.2, "LongBullet": 1.6,
                 "LongBulletJepPack": 1.3, "LaserBeam": 1.0, "Lightning": 10, "StormCloud": 2.5}
for _name in ("HeavyPlane", "LaserPlane", "BladePlane", "BomberPlane", "JetPackGoblin", "KamikazeGoblin",
              "Helicopter", "AirMine", "CountdownMine", "MaceGoblin", "TeslaPlane", "TeslaHead", "Sentinel",
              "Fireball"):
    SPRITE_WIDTH[_name + "Hit"] = SPRITE_WIDTH[_name]

# Air sprites not drawn yet, and the existing sprite each stands in with (drawn at the air sprite's
# width). An entry goes as soon as its art is in content/sprites/enemies/air/.
STAND_IN = {}


def sprite(name, layer="airEnemies", order=0, **extra):
    """A SpriteRenderer showing the air sprite `name` (or its stand-in)."""
    r = {"type": "SpriteRenderer", "sprite": f"enemies/air/{name}", "sortingLayer": layer, "sortingOrder": order}
    if name in STAND_IN:
        r["sprite"] = STAND_IN[name]
        r["size"] = [SPRITE_WIDTH[name], SPRITE_HEIGHT.get(name, 0)]
    r.update(extra)
    return r


def fx(name, art, order):
    return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": f"fx/{art}",
                                          "sortingLayer": "airEnemies", "sortingOrder": order}]}


def box(w, h, **extra):
    return {"type": "BoxCollider", "size": [round(w, 2), round(h, 2)], **extra}


def circle(r):
    return {"type": "CircleCollider", "radius": round(r, 2)}


def looping(clip):
    """An Animation that plays one looping clip of its own as soon as its object is shown."""
    return {"type": "Animation", "clips": [clip]}


def hazard(name, damage, collider, renderer=None, tag=None, position=None, **extra):
    """A harmful object: on the enemy-bullet layer, carrying its damage."""
    o = {"name": name, "layer": "EnemyBullet"}
    if tag:
        o["tag"] = tag
    if position:
        o["position"] = position
    o["components"] = [{"type": "EnemyDamage", "damage": damage}, collider] + ([renderer] if renderer else [])
    o.update(extra)
    return o


# ---------------------------------------------------------------- clips


def keys(*pairs):
    return [{"t": t, "v": v} for t, v in pairs]


def curve(path, prop, *pairs, interpolation=None):
    c = {"path": path, "property": prop}
    if interpolation:
        c["interpolation"] = interpolation
    c["keys"] = keys(*pairs)
    return c


def spin_clip(comment, period, turn=360):
    return {"comment": comment, "length": period, "wrap": "loop",
            "curves": [curve("", "rotation.z", (0, 0), (period, -turn))]}


DEATH_LENGTH = 0.9


def death_clip(look):
    """The body is gone at once in a flash, a ring and three bits of debris; whatever of the unit
    hurts goes with it; a mine's burst hurts for a moment; at the end the unit removes itself."""
    curves = [curve(look["body"], "active", (0, True), (0.06, False))]
    for path in look.get("disarm", []):
        curves.append(curve(path, "active", (0, True), (0.06, False)))
    curves += [
        curve("Explosion", "active", (0, False), (0.01, True), (DEATH_LENGTH, False)),
        curve("Explosion/Flash", "scale", (0, 0.3), (0.1, 1.2), (0.3, 0.7), interpolation="smooth"),
        curve("Explosion/Flash", "SpriteRenderer.color.a", (0, 1), (0.12, 1), (0.3, 0)),
        curve("Explosion/Ring", "scale", (0, 0.2), (0.55, 1.5), interpolation="smooth"),
        curve("Explosion/Ring", "SpriteRenderer.color.a", (0, 1), (0.55, 0)),
    ]
    for n, (to, turn) in enumerate((([-1.6, 1.2], -540), ([1.8, 0.9], 480), ([0.3, -1.9], -420)), start=1):
        d = f"Explosion/Debris{n}"
        curves += [
            curve(d, "position", (0, [0, 0]), (0.8, to), interpolation="smooth"),
            curve(d, "rotation.z", (0, 0), (0.8, turn)),
            curve(d, "SpriteRenderer.color.a", (0, 1), (0.5, 1), (0.85, 0)),
        ]
    comment = "The unit blows up: a flash, an expanding ring and three bits of debris; the body and what hurts go at once"
    if look.get("burst"):
        curves += [
            curve("MineExplosion", "active", (0, False), (0.02, True), (0.4, False)),
            curve("MineExplosion", "scale", (0, 0.4), (0.3, 1.0), interpolation="smooth"),
            curve("MineExplosion", "SpriteRenderer.color.a", (0, 1), (0.25, 1), (0.4, 0)),
        ]
        comment += "; the mine's burst hurts what it reaches for a moment"
    if look.get("member"):
        # Its pair holds on to it; the pair goes with its wave.
        return {"comment": comment + ".", "length": DEATH_LENGTH, "curves": curves}
    return {"comment": comment + "; the unit removes itself at the end.", "length": DEATH_LENGTH + 0.1,
            "curves": curves, "events": [{"t": DEATH_LENGTH + 0.1, "op": "DeleteThisObject"}]}


# ---------------------------------------------------------------- the shared base


def air_unit():
    """What every air enemy extends: the holder, the body with its Enemy, collider, sprite and hit
    overlay, an empty first part, an own bullet pool (removed at the start of an unarmed unit) and
    the hidden explosion its "Death" shows."""
    return {
        "name": "AnimationHolder",
        "components": [{"type": "Animation", "clips": [], "playAutomatically": False},
                       {"type": "EnemyDeleteEvent"}],
        "children": [
            {
                "name": "Body", "tag": "Enemy", "layer": "EnemyPlane",
                "components": [{"type": "Enemy", "HasGun": False, "TypeOfEnemy": AIR_BASIC},
                               {"type": "SpriteRenderer", "sprite": "", "sortingLayer": "airEnemies",
                                "sortingOrder": 0}],
                "children": [
                    {"name": "Part"},
                    {"name": "EnemyHIT", "components": [{"type": "SpriteRenderer", "sprite": "",
                                                         "sortingLayer": "airEnemies", "sortingOrder": 5,
                                                         "enabled": False}]},
                    {"name": "BulletPool"},
                ],
            },
            {"name": "Explosion", "active": False,
             "children": [fx("Ring", "ExplosionRing", 7), fx("Flash", "ExplosionFlash", 8)]
                         + [fx(f"Debris{n}", f"Debris{n}", 9) for n in (1, 2, 3)]},
        ],
    }


# ---------------------------------------------------------------- looks

# A look: its body object's name, the body's sprite and hit sprite, collider, the body's first part,
# more body children, root children (hazards that outlive nothing: the death switches them off),
# the explosion's size, and whether the death is a mine's burst.


def propeller(width):
    return {"name": "Propeller", "position": [0, round(-0.42 * width, 2), -0.1],
            "components": [sprite("EnemyPropeller", order=1), looping("Enemies/Air/Parts/PropellerSpin")]}


def plane_look(n):
    width = SPRITE_WIDTH[f"EnemyBlue{n}"]
    return {"body": "EnemiePlane", "sprite": f"EnemyBlue{n}", "hit": f"Enemy{n}Hit",
            "collider": box(0.8 * width, 0.7 * width), "part": propeller(width), "explosion": 0.8 + 0.1 * n}


def mine_burst(width):
    return {"name": "MineExplosion", "tag": "MineExplosion", "layer": "EnemyBullet", "active": False,
            "components": [{"type": "EnemyDamage", "damage": 100}, circle(0.45 * width),
                           sprite("MineExplosion", layer="effects", order=6)]}


def simple_look(body, art, collider, part=None, explosion=1.0, hit=None, **extra):
    look = {"body": body, "sprite": art, "hit": hit or art + "Hit", "collider": collider, "explosion": explosion}
    if part:
        look["part"] = part
    look.update(extra)
    return look


def jet_flame():
    return {"name": "JetPackFlame", "position": [0, 0.9, 0.05], "rotation": 180,
            "components": [sprite("JetPackFlame", order=-1), looping("Enemies/Air/Parts/FlameFlicker")]}


def spinner(name, art, position, period, order=1, **extra):
    """A part that turns on itself all the time (rotors, propellers, blades)."""
    o = {"name": name, "position": position,
         "components": [sprite(art, order=order), looping(f"Enemies/Air/Parts/{period}")]}
    o.update(extra)
    return o


def blade(side):
    """A saw blade spinning at the end of an arm; its cut hurts once."""
    x = -2.6 if side == "Left" else 2.6
    o = hazard(f"Blade{side}", 120, circle(0.7), sprite("Blade", order=2), tag="Blades", position=[x, 0.2, -0.1])
    o["components"].append(looping("Enemies/Air/Parts/BladeSpin"))
    return o


def mace_arm():
    """A mace on a chain, swung round under the goblin."""
    links = [{"name": f"Link{i}", "position": [0, -0.5 * i],
              "components": [sprite("MaceChainLink", order=1)]} for i in range(1, 6)]
    mace = hazard("Mace", 165, circle(0.65), sprite("Mace", order=2), tag="Mace", position=[0, -3.2])
    return {"name": "MaceArm", "position": [0, -0.4, -0.1],
            "components": [looping("Enemies/Air/Parts/MaceSwing")], "children": links + [mace]}


def shield_plates():
    """Riveted plates under the nose: each stops main-gun fire until one shot knocks it off."""
    return {"name": "ShieldPlates", "children": [
        {"name": f"ShieldPlate{i + 1}", "layer": "EnemyPlane", "position": [x, y, -0.1], "rotation": r,
         "components": [box(1.3, 0.6), {"type": "EnemyTriggerEvent"}, sprite("ShieldPlate", order=3)]}
        for i, (x, y, r) in enumerate(((-1.3, -1.5, -20), (0, -2.0, 0), (1.3, -1.5, 20)))]}


def countdown():
    """The dial mine's red light, which its countdown blinks."""
    return {"name": "CountdownLight", "position": [0, 0.55, -0.1], "components": [sprite("CountdownLight", order=2)]}


def rocket_launcher():
    """A homing rocket under the unit, let go two and a half seconds after the unit appears: it
    steers for the plane and blows up by itself later. The plane's rocket rule needs its collider
    child named "Rocket" on "LongBullet"."""
    rocket = {
        "name": "HommingMissile", "active": False, "position": [0, -0.6, -0.2],
        "components": [{"type": "Homming", "speed": 9},
                       {"type": "Animation", "clips": ["Enemies/Air/Rocket/Fly", "Enemies/Air/Rocket/Death"]},
                       {"type": "EnemyDeleteEvent"}],
        "children": [
            hazard("Rocket", 20, box(0.4, 1.3), sprite("Rocket", layer="enemyShots", order=1), tag="LongBullet"),
            {"name": "RocketFlame", "position": [0, 1.05, 0.05], "rotation": 180,
             "components": [sprite("RocketFlame", layer="enemyShots", order=0),
                            looping("Enemies/Air/Parts/FlameFlicker")]},
            {"name": "Blast", "active": False, "children": [fx("Ring", "ExplosionRing", 7), fx("Flash", "ExplosionFlash", 8)]},
        ],
    }
    return {"name": "RocketLauncher",
            "components": [{"type": "LogoGlow"}, looping("Enemies/Air/Parts/RocketRelease")],
            "children": [{"name": "Rack", "children": [rocket]}]}


VOLLEY_ANGLES = (-14, -5, 5, 14)


def volley():
    """A fan of long red shots, one after another, once the goblin has come down into view. The
    volley is three levels below the unit's holder, whose first child (the body) must still be
    shown for a shot to go."""
    shots = []
    for i, angle in enumerate(VOLLEY_ANGLES):
        shot = hazard("LongBulletJepPack", 30, box(0.3, 1.2), sprite("LongBulletJepPack", layer="enemyShots", order=1),
                      tag="LongBullet", active=False)
        shots.append({"name": f"LongBulletJepPack{i + 1}", "rotation": angle, "children": [
            {"name": "Launcher", "components": [{"type": "Animation", "clips": ["Enemies/Air/Parts/LongBulletLaunch"],
                                                 "playAutomatically": False}], "children": [shot]}]})
    return {"name": "VolleyGun", "position": [0, -0.8, -0.1],
            "components": [looping("Enemies/Air/Parts/VolleyArm")],
            "children": [{"name": "Volley", "active": False, "components": [{"type": "LongBullets", "timeBetweenSpawn": 0.3}],
                          "children": shots}]}


def fire_row(flames):
    """Flames in lanes across the screen behind the fireball, never two in one lane in a row."""
    return {"name": "FireBallRow", "position": [0, 2.5, 0.05], "components": [{"type": "FireBallPosition"}],
            "children": [hazard(f"FireBall{i + 1}", 60, circle(0.6),
                                {"type": "SpriteRenderer", "sprite": f"fx/Flame{i % 3 + 1}", "sortingLayer": "airEnemies",
                                 "sortingOrder": 2, "size": [1.4, 0], "flipY": True})
                         for i in range(flames)]}


# The mine maze: chains of small mines, each chain one polyline that hurts along its whole length,
# with gaps to fly through. Points are the mines' places in their chain.
MAZE = [
    ("Chain1", [-10, 0], [(0, 0), (2, 0.8), (4, 0), (6, -0.8), (8, 0)]),
    ("Chain2", [2, 5], [(0, 0), (2, -0.8), (4, 0), (6, 0.8), (8, 0)]),
    ("Chain3", [-7, 10], [(0, 0), (2.5, 0), (5, 0), (7.5, 0)]),
]


def maze():
    chains = []
    for name, at, points in MAZE:
        mines = []
        for i, (x, y) in enumerate(points):
            links = []
            if i + 1 < len(points):
                nx, ny = points[i + 1]
                links = [{"name": f"Link{j}", "position": [round((nx - x) * j / 5, 2), round((ny - y) * j / 5, 2), 0.05],
                          "components": [sprite("MaceChainLink", order=-1)]} for j in range(1, 5)]
            mines.append({"name": f"Mine{i + 1}", "position": [x, y], "scale": 0.6,
                          "components": [sprite("AirMine", order=1)], "children": links})
        chain = hazard(name, 165, {"type": "EdgeCollider", "points": [list(p) for p in points]}, tag="Mace",
                       position=at)
        chain["children"] = mines
        chains.append(chain)
    return {"name": "Lavirint", "position": [0, 3, 0], "components": [{"type": "AirLavirint"}], "children": chains}


def thunder():
    """Lightning from the storm cloud down to the ground, striking every few seconds."""
    bolt = hazard("Lightning", 90, box(0.8, 9.6), sprite("Lightning", layer="effects", order=3),
                  position=[0, -5.8, -0.1], active=False)
    bolt["components"].append({"type": "LightningBolt"})
    return {"name": "Thunder", "components": [looping("Enemies/Air/Parts/ThunderStrike")], "children": [bolt]}


def laser():
    """The laser under the belly: the beam (hidden until the first shot) grows down the screen."""
    beam = hazard("LaserBeam", 8, box(0.5, 1.0), sprite("LaserBeam", layer="enemyShots", order=2), tag="Laser",
                  position=[0, -1.6, -0.1], active=False, scale=[1, 0.01, 1])
    return {"name": "Laser", "position": [0, -1.2, 0],
            "components": [{"type": "Animation", "clips": ["Enemies/Air/Parts/LaserLaunch"], "playAutomatically": False}],
            "children": [beam]}


def burst(name, clip, count):
    """The gunship's shots, flown by their gun's clip."""
    shots = [hazard(f"Shot{i + 1}", 30, circle(0.22),
                    {"type": "SpriteRenderer", "sprite": "enemies/EnemyBullet", "sortingLayer": "enemyShots",
                     "sortingOrder": 0, "size": [0.45, 0.45]}, active=False)
             for i in range(count)]
    return {"name": name, "components": [looping(f"Enemies/Air/Parts/{clip}")], "children": shots}


PLANE3 = plane_look(3)


LOOKS = {
    "Plane1": plane_look(1),
    "Plane2": plane_look(2),
    "Plane3": PLANE3,
    "AirMine": simple_look("EnemyMine", "AirMine", circle(0.8),
                           part={"name": "Spin", "components": [looping("Enemies/Air/Parts/MineTurn")]},
                           burst=True, root=[mine_burst(4.0)]),
    "JetPack": simple_look("EnemyJetPack", "JetPackGoblin", box(1.6, 2.0), part=jet_flame(), explosion=0.9),
    "Sentinel": simple_look("EnemySentinel", "Sentinel", circle(0.9),
                            part={"name": "Bob", "components": [looping("Enemies/Air/Parts/SentinelBob")]}),
    "Kamikaze": simple_look("EnemyKamikaze", "KamikazeGoblin", box(1.4, 2.4),
                            part={"name": "RocketFlame", "position": [0, 1.5, 0.05], "rotation": 180,
                                  "components": [sprite("RocketFlame", order=-1),
                                                 looping("Enemies/Air/Parts/FlameFlicker")]}),
    "Bomber": simple_look("EnemyBomber", "BomberPlane", box(2.4, 2.2), part=propeller(3.0), explosion=1.2,
                          burst=True, root=[mine_burst(4.0)]),
    "Helicopter": simple_look("EnemyHelicopter", "Helicopter", box(2.0, 2.8),
                              part=spinner("Rotor", "HelicopterRotor", [0, 0.2, -0.2], "RotorSpin", order=3),
                              components=[{"type": "AudioSource", "clip": "HelicopterMoving", "loop": True,
                                           "playOnAwake": False}], children=[rocket_launcher()], explosion=1.2),
    "CountdownMine": simple_look("EnemyCountdownMine", "CountdownMine", circle(1.0), part=countdown(),
                                 components=[looping("Enemies/Air/Parts/Countdown"), {"type": "LogoGlow"}],
                                 explosion=1.1,
                                 burst=True, root=[mine_burst(4.0)]),
    "MaceGoblin": simple_look("EnemyMaceGoblin", "MaceGoblin", box(1.8, 2.0), part=mace_arm(), explosion=1.0),
    "BladePlane": simple_look("EnemyBladePlane", "BladePlane", box(2.4, 2.2),
                              part={"name": "Blades", "children": [blade("Left"), blade("Right")]}, explosion=1.2),
    "ShieldPlane": dict(PLANE3, children=[shield_plates()]),
    "HeavyPlane": simple_look("EnemyHeavyPlane", "HeavyPlane", box(3.8, 3.2), part=propeller(4.6), explosion=1.6),
    "RocketPlane2": dict(plane_look(2), children=[rocket_launcher()]),
    "RocketPlane3": dict(PLANE3, children=[rocket_launcher()]),
    "VolleyJetPack": simple_look("EnemyJetPack", "JetPackGoblin", box(1.6, 2.0), part=jet_flame(), explosion=0.9,
                                 children=[volley()]),
    "RocketJetPack": simple_look("EnemyJetPack", "JetPackGoblin", box(1.6, 2.0), part=jet_flame(), explosion=0.9,
                                 children=[rocket_launcher()]),
    "Fireball": simple_look("EnemyFireball", "Fireball", circle(0.7),
                            part={"name": "Flicker", "components": [looping("Enemies/Air/Parts/FlameFlicker")]},
                            root=[fire_row(2)], disarm=["FireBallRow"]),
    "MazeMine": simple_look("EnemyMine", "AirMine", circle(0.8),
                            part={"name": "Spin", "components": [looping("Enemies/Air/Parts/MineTurn")]},
                            burst=True, root=[mine_burst(4.0), maze()], disarm=["Lavirint"]),
    # No white cloud: a hit darkens the cloud for a moment.
    "StormCloud": simple_look("EnemyStormCloud", "StormCloud", box(4.4, 2.0), part=thunder(), explosion=1.5,
                              hit="StormCloud", hit_color="#3a3050c0"),
    "LaserPlane": simple_look("EnemyLaserPlane", "LaserPlane", box(2.8, 2.6),
                              part={"name": "Muzzle", "position": [0, -1.2, -0.05],
                                    "components": [sprite("LaserMuzzle", layer="enemyShots", order=1)]},
                              components=[{"type": "FireLaserEvent", "Laser": "EnemyLaserPlane/Laser"},
                                          looping("Enemies/Air/Parts/LaserCycle")],
                              children=[laser()], explosion=1.3),
    "RingGunship": simple_look("EnemyHeavyPlane", "HeavyPlane", box(3.8, 3.2), part=propeller(4.6), explosion=1.6,
                               children=[burst("RingGun", "RingBurst", 8)]),
    "SpinGunship": simple_look("EnemyHeavyPlane", "HeavyPlane", box(3.8, 3.2), part=propeller(4.6), explosion=1.6,
                               children=[burst("SpinGun", "SpinBurst", 4)]),
}

# ---------------------------------------------------------------- tesla pairs

# Two units that fly as one kind, joined by a tesla arc. Each member is a small unit of its own
# (its holder plays its hover and its own "Death"); the pair's root only flies the path.


def tesla_arc(name, width, position, damage):
    """An arc of lightning: touching it hurts for as long as it is touched."""
    arc = hazard(name, damage, box(width, 0.6),
                 {"type": "SpriteRenderer", "sprite": "weapons/TeslaArc1", "sortingLayer": "enemyShots",
                  "sortingOrder": 1, "size": [width, 0.9]}, tag="Laser", position=position)
    arc["components"].append(looping("Enemies/Air/Parts/TeslaArcFlicker"))
    return arc


def tesla_member(body, art, collider, part, children=(), components=()):
    return simple_look(body, art, collider, part=part, member=True, explosion=0.9, children=list(children),
                       components=list(components))


TESLA_SPAN = 7.0

MEMBERS = {
    "TeslaPlane": tesla_member(
        "EnemiePlane", "TeslaPlane", box(1.9, 1.7), part=propeller(2.4),
        children=[tesla_arc("TeslaArc", TESLA_SPAN / 2, [TESLA_SPAN / 4, 0, 0.05], 5)],
        components=[{"type": "LineRenderer", "useWorldSpace": True, "startWidth": 0.25, "endWidth": 0.25,
                     "startColor": "#9fe8ffcc", "endColor": "#ffffffcc", "additive": True}]),
    "TeslaHead": tesla_member(
        "RocketKamikazeHolder", "TeslaHead", circle(0.9),
        part={"name": "Spark", "position": [0, 0.55, -0.1],
              "components": [sprite("TeslaSpark", layer="enemyShots", order=2),
                             looping("Enemies/Air/Parts/FlameFlicker")]}),
}


def member_base(name, look):
    base = look_base(name, look)
    base["with"][":Animation"] = {"clips": [f"Enemies/Air/{name}/Death", f"Enemies/Air/Parts/{name}Hover"],
                                  "defaultClip": f"{name}Hover", "playAutomatically": True}
    return base


def hover_clip(look):
    return {"comment": "A member of a tesla pair hovers in its place; its position is written every frame.",
            "length": 2.0, "wrap": "loop", "interpolation": "smooth",
            "curves": [curve(look["body"], "position", (0, [0, 0]), (1.0, [0, 0.3]), (2.0, [0, 0]))]}


def member(name, template, position, overrides=None):
    o = {"name": name, "position": position, "children": [{"template": template}]}
    if overrides:
        o["children"][0]["with"] = overrides
    return o


# look name -> the pair's base, its bodies (paths from the root) and its own "Death"
PAIRS = {
    "TeslaPlanePair": {
        "base": {
            "name": "AnimationHolder",
            "components": [{"type": "Animation", "clips": ["Enemies/Air/TeslaPlanePair/Death"],
                            "playAutomatically": False},
                           {"type": "EnemyDeleteEvent"}, {"type": "TeslaEnemy1", "speed": 3}],
            "children": [
                member("TeslaPlaneLeft", "Enemies/Air/Base/TeslaPlane", [-TESLA_SPAN / 2, 0]),
                member("TeslaPlaneRight", "Enemies/Air/Base/TeslaPlane", [TESLA_SPAN / 2, 0],
                       {"EnemiePlane/TeslaArc": {"position": [-TESLA_SPAN / 4, 0, 0.05]}}),
            ],
        },
        "bodies": ["TeslaPlaneLeft/AnimationHolder/EnemiePlane", "TeslaPlaneRight/AnimationHolder/EnemiePlane"],
    },
    "TeslaHeadPair": {
        "base": {
            "name": "AnimationHolder",
            "components": [{"type": "Animation", "clips": ["Enemies/Air/TeslaHeadPair/Death"],
                            "playAutomatically": False},
                           {"type": "EnemyDeleteEvent"}],
            "children": [{
                "name": "TeslaPair",
                "components": [{"type": "TeslaEnemy"},
                               {"type": "Animation", "playAutomatically": False,
                                "clips": ["Enemies/Air/Parts/TeslaDeathLeft", "Enemies/Air/Parts/TeslaDeathRight"]}],
                "children": [
                    member("EnemyTeslaHeadLeft", "Enemies/Air/Base/TeslaHead", [-TESLA_SPAN / 2, 0]),
                    member("EnemyTeslaHeadRight", "Enemies/Air/Base/TeslaHead", [TESLA_SPAN / 2, 0]),
                    tesla_arc("TeslaArc", TESLA_SPAN - 1.6, [0, 0, 0.05], 6),
                ],
            }],
        },
        "bodies": ["TeslaPair/EnemyTeslaHeadLeft/AnimationHolder/RocketKamikazeHolder",
                   "TeslaPair/EnemyTeslaHeadRight/AnimationHolder/RocketKamikazeHolder"],
    },
}


def pair_death_clip(pair):
    """The whole pair at once (what plays it kills both): both members and the arc are gone."""
    holders = {b.rsplit("/", 1)[0] for b in pair["bodies"]}
    curves = [curve(b, "active", (0, True), (0.06, False)) for b in pair["bodies"]]
    curves += [curve(h + "/Explosion", "active", (0, False), (0.01, True), (DEATH_LENGTH, False)) for h in sorted(holders)]
    return {"comment": pair_death_clip.__doc__, "length": DEATH_LENGTH + 0.1, "curves": curves,
            "events": [{"t": DEATH_LENGTH + 0.1, "op": "DeleteThisObject"}]}


def tesla_death_clip(side):
    """One head is down: the arc shrinks into the other one and is gone."""
    survivor = TESLA_SPAN / 2 if side == "Left" else -TESLA_SPAN / 2
    return {"comment": f"The {side.lower()} tesla head is down: the arc shrinks into the other one and is gone.",
            "length": 0.3,
            "curves": [curve("TeslaArc", "position.x", (0, 0), (0.3, survivor)),
                       curve("TeslaArc", "scale.x", (0, 1), (0.3, 0.02)),
                       curve("TeslaArc", "active", (0, True), (0.3, False))]}


def arc_flicker_clip():
    return {"comment": "A tesla arc crackles: its three drawings in turn.", "length": 0.24, "wrap": "loop",
            "curves": [curve("", "SpriteRenderer.sprite", (0, "weapons/TeslaArc1"), (0.08, "weapons/TeslaArc2"),
                             (0.16, "weapons/TeslaArc3"))]}


# ---------------------------------------------------------------- the kinds

# (kind, category, value, look, armed[, overrides of the look's objects])
KINDS = [
    ("AirBasic1StraighForward", AIR_BASIC, 0, "Plane1", False),
    ("AirBasic2UpperLeftLowerRight", AIR_BASIC, 1, "Plane1", False),
    ("AirBasic3UpperRightLowerLeft", AIR_BASIC, 2, "Plane1", False),
    ("AirBasic4Upper180RightToLeft", AIR_BASIC, 3, "Plane1", False),
    ("AirBasic5LeftMiddleRightMiddlePlusOffset", AIR_BASIC, 4, "Plane1", False),
    ("AirBasic6RightMiddleLeftMiddlePlusOffset", AIR_BASIC, 5, "Plane2", False),
    ("AirBasic7MiddleLeftToRightWithJump", AIR_BASIC, 6, "Plane2", False),
    ("AirBasic8LeftToRightMiddleDown", AIR_BASIC, 7, "Plane2", False),
    ("AirBasic9TwoEnemiesMiddleThenLeftRight", AIR_BASIC, 8, "Plane2", False),
    ("AirBasic10FromRightAndLeftToMiddle", AIR_BASIC, 9, "Plane2", False),
    ("AirBasic11UpperLeftMiddleRightTwoWaves", AIR_BASIC, 10, "Plane2", False),
    ("AirBasic12MiddleToRightTurnAndBackStraightLine", AIR_BASIC, 11, "Plane3", False),
    ("AirBasic13CikCak", AIR_BASIC, 12, "Plane3", False),
    ("AirBasic14TwoWavesStraightForwardAndLeftToRight", AIR_BASIC, 13, "Plane3", False),
    ("AirBasic15TwoWavesStraightForwardLeftAndRight", AIR_BASIC, 14, "Plane3", False),
    ("AirBasic16Loop", AIR_BASIC, 15, "Plane3", False),
    ("AirBasic17Fireballs", AIR_BASIC, 16, "Fireball", False),
    ("AirBasic18AirMines", AIR_BASIC, 17, "AirMine", False),
    ("AirBasic19Rockets", AIR_BASIC, 18, "RocketPlane2", False),
    ("AirBasic20JetPackOne", AIR_BASIC, 19, "JetPack", True),
    ("AirBasic21JetPackTwo", AIR_BASIC, 20, "JetPack", True),
    ("AirBasic22Tesla", AIR_BASIC, 21, "TeslaPlanePair", False),
    ("AirBasic23JetPackRockets", AIR_BASIC, 22, "RocketJetPack", True),
    ("AirIntermediate1Fireballs", AIR_INTERMEDIATE, 0, "Fireball", False,
     {"FireBallRow": {"children": [fire_row(3)["children"][2]]}}),
    ("AirIntermediate2AirMines", AIR_INTERMEDIATE, 1, "AirMine", False),
    ("AirIntermediate3AirLavirint", AIR_INTERMEDIATE, 2, "MazeMine", False),
    ("AirIntermediate4GroundThunder", AIR_INTERMEDIATE, 3, "StormCloud", False),
    ("AirIntermediate5DumbSentinels", AIR_INTERMEDIATE, 4, "Sentinel", False),
    ("AirIntermediate6OneAndFire", AIR_INTERMEDIATE, 5, "Plane3", True),
    ("AirIntermediate7TwoAndFire", AIR_INTERMEDIATE, 6, "Plane2", True),
    ("AirIntermediate8BottomLeftThenBottomRight", AIR_INTERMEDIATE, 7, "Plane1", False),
    ("AirIntermediate9AirplaneBombKamikaza", AIR_INTERMEDIATE, 8, "Bomber", False),
    ("AirIntermediate10CikCakWithPauseAndFire", AIR_INTERMEDIATE, 9, "Plane2", True),
    ("AirIntermediate11Rockets", AIR_INTERMEDIATE, 10, "RocketPlane3", False),
    ("AirIntermediate12UpperRightToMiddleWithFire", AIR_INTERMEDIATE, 11, "Plane1", True),
    ("AirIntermediate13Helicopter", AIR_INTERMEDIATE, 12, "Helicopter", True),
    ("AirIntermediate14RightUpToCenterPauseFireToLeftDown", AIR_INTERMEDIATE, 13, "Plane3", True),
    ("AirIntermediate15JetPackOne", AIR_INTERMEDIATE, 14, "VolleyJetPack", True),
    ("AirIntermediate16JetPackTwo", AIR_INTERMEDIATE, 15, "VolleyJetPack", True),
    ("AirIntermediate17Kamikaza", AIR_INTERMEDIATE, 16, "Kamikaze", False),
    ("AirIntermediate18CountdownMine", AIR_INTERMEDIATE, 17, "CountdownMine", False),
    ("AirIntermediate19Tesla", AIR_INTERMEDIATE, 18, "TeslaHeadPair", False),
    ("AirIntermediate20MaceGoblin", AIR_INTERMEDIATE, 19, "MaceGoblin", False),
    ("AirIntermediate21JetPackRockets", AIR_INTERMEDIATE, 20, "RocketJetPack", True),
    ("AirAdvanced1Tesla", AIR_ADVANCED, 0, "TeslaHeadPair", True),
    ("AirAdvanced2OneToMany", AIR_ADVANCED, 1, "Plane3", True),
    ("AirAdvanced3WithDestructableObjectShield", AIR_ADVANCED, 2, "ShieldPlane", True),
    ("AirAdvanced4WithBlades", AIR_ADVANCED, 3, "BladePlane", False),
    ("AirAdvanced5FireWithRotation", AIR_ADVANCED, 4, "SpinGunship", True),
    ("AirAdvanced6FireForwardAllDirections", AIR_ADVANCED, 5, "RingGunship", True),
    ("AirAdvanced7AirplaneWithLaser", AIR_ADVANCED, 6, "LaserPlane", False),
    ("AirAdvanced8MaceGoblin", AIR_ADVANCED, 7, "MaceGoblin", True),
    ("AirAdvanced9AirMines", AIR_ADVANCED, 8, "AirMine", False),
    ("AirAdvanced10Kamikaza", AIR_ADVANCED, 9, "Kamikaze", False),
    ("AirAdvanced11CountdownMine", AIR_ADVANCED, 10, "CountdownMine", False),
]


# ---------------------------------------------------------------- writing


def fields(component):
    return {k: v for k, v in component.items() if k != "type"}


def look_base(name, look):
    """The look as an extension of Base/AirUnit: its body renamed, dressed and given its parts."""
    hit = {"color": look["hit_color"]} if "hit_color" in look else {}
    overrides = {
        ":Animation": {"clips": [f"Enemies/Air/{name}/Death"]},
        "Body": {"name": look["body"], "components": [look["collider"]] + look.get("components", [])},
        "Body:SpriteRenderer": fields(sprite(look["sprite"])),
        "Body/EnemyHIT:SpriteRenderer": fields(sprite(look["hit"], order=5, **hit)),
        "Body/Part": dict(look.get("part") or {"name": "Muzzle"}),
        "Explosion": {"scale": round(look["explosion"], 2)},
    }
    base = {"template": "Enemies/Air/Base/AirUnit", "name": "AnimationHolder", "with": overrides}
    if look.get("children"):
        overrides["Body"]["children"] = look["children"]
    if look.get("root"):
        base["children"] = look["root"]
    return base


def kind_template(kind, category, value, look, armed, extra=None):
    bodies = PAIRS[look]["bodies"] if look in PAIRS else [LOOKS[look]["body"]]
    unit = {"HasGun": armed, "TypeOfEnemy": category, REFERENCE[category]: value}
    # The kind's own clips, written here as well so that a wave finds them in the kind's file.
    overrides = {":Animation": {"clips": [f"Enemies/Air/{look}/Death"]}}
    overrides.update({f"{body}:Enemy": dict(unit) for body in bodies})
    overrides.update(extra or {})
    return {"template": f"Enemies/Air/Base/{look}", "name": "AnimationHolder", "with": overrides}


COUNTDOWN = 7.0


def countdown_clip():
    """The dial mine's light blinks, slowly and then ever faster; at the end the mine goes off by
    itself (the unit's own death and its burst)."""
    blinks, t, period = [], 0.0, 1.0
    while t + period <= COUNTDOWN:
        blinks += [(round(t, 3), 0.15), (round(t + period / 2, 3), 1.0)]
        t += period
        period = max(0.15, period * 0.78)
    blinks.append((COUNTDOWN, 1.0))
    return {"comment": countdown_clip.__doc__.replace("\n    ", " "), "length": COUNTDOWN,
            "interpolation": "constant",
            "curves": [curve("CountdownLight", "SpriteRenderer.color.a", *blinks),
                       curve("CountdownLight", "scale", (0, 1.0), (COUNTDOWN - 0.5, 1.0), (COUNTDOWN, 1.6),
                             interpolation="linear")],
            "events": [{"t": COUNTDOWN - 2.5, "op": "BombCountdown"}, {"t": COUNTDOWN, "op": "TakeDamage", "arg": 100000}]}


def rocket_release_clip():
    return {"comment": "The unit lets its homing rocket go once it has come down into view.", "length": 2.5,
            "events": [{"t": 2.5, "op": "HommingParentHelicopter"}]}


def rocket_fly_clip():
    return {"comment": "A rocket, let go, arms its own blast.", "length": 0.1,
            "events": [{"t": 0, "op": "AutoDestruct"}]}


def rocket_death_clip():
    return {"comment": "A rocket blows up (on the plane, or by itself): the rocket is gone in a flash and a ring;"
                       " then it removes itself.", "length": 0.6,
            "curves": [curve("Rocket", "active", (0, False)), curve("RocketFlame", "active", (0, False)),
                       curve("Blast", "active", (0, True), (0.55, False)),
                       curve("Blast/Ring", "scale", (0, 0.15), (0.5, 0.8), interpolation="smooth"),
                       curve("Blast/Ring", "SpriteRenderer.color.a", (0, 1), (0.5, 0)),
                       curve("Blast/Flash", "scale", (0, 0.2), (0.1, 0.7), (0.3, 0.3), interpolation="smooth"),
                       curve("Blast/Flash", "SpriteRenderer.color.a", (0, 1), (0.3, 0))],
            "events": [{"t": 0.6, "op": "DeleteThisObject"}]}


def thunder_clip():
    return {"comment": "The storm cloud strikes: a first short flash of lightning, a pause, the strike.", "length": 3.2,
            "wrap": "loop", "interpolation": "constant",
            "curves": [curve("Lightning", "active", (0, False), (1.6, True), (1.7, False), (1.85, True), (2.25, False)),
                       curve("Lightning", "scale.x", (0, 1.0), (1.85, 1.2), (2.0, 0.8), (2.1, 1.1))]}


LASER_REACH = 28


def laser_launch_clip():
    return {"comment": "The beam grows down the screen from the emitter and stays out; it is run backwards to"
                       " retract it.", "length": 0.35, "interpolation": "smooth",
            "curves": [curve("LaserBeam", "scale.y", (0, 0.01), (0.35, LASER_REACH)),
                       curve("LaserBeam", "position.y", (0, -0.4), (0.35, -0.4 - LASER_REACH / 2))]}


def laser_cycle_clip():
    return {"comment": "The laser plane fires its beam every six seconds.", "length": 6, "wrap": "loop",
            "events": [{"t": 1.5, "op": "FireLaser"}]}


BURST_REACH, BURST_FLIGHT = 16, 1.6


def burst_clip(comment, count, starts, length, turn=None):
    """Each shot flies out from the gun along its own angle, hidden between its flights."""
    curves = []
    for i in range(count):
        angle = math.radians(360 * i / count - 90)
        to = [round(BURST_REACH * math.cos(angle), 2), round(BURST_REACH * math.sin(angle), 2)]
        t0 = starts(i)
        shot = f"Shot{i + 1}"
        curves += [curve(shot, "active", (0, False), (t0, True), (round(t0 + BURST_FLIGHT, 3), False)),
                   curve(shot, "position", (0, [0, 0]), (t0, [0, 0]), (round(t0 + BURST_FLIGHT, 3), to))]
    if turn:
        curves.append(curve("", "rotation.z", (0, 0), (length, turn)))
    return {"comment": comment, "length": length, "wrap": "loop", "curves": curves}


VOLLEY_REACH, VOLLEY_FLIGHT = 40, 2.4


PART_CLIPS = {
    "VolleyArm": {"comment": "The jet-pack goblin's volley is armed once it has come down into view.", "length": 2.2,
                  "curves": [curve("Volley", "active", (0, False), (2.2, True))]},
    "LongBulletLaunch": {"comment": "A long shot flies straight on out of the screen.", "length": VOLLEY_FLIGHT,
                         "curves": [curve("LongBulletJepPack", "active", (0, True), (VOLLEY_FLIGHT, False)),
                                    curve("LongBulletJepPack", "position.y", (0, 0), (VOLLEY_FLIGHT, -VOLLEY_REACH))]},
    "RocketRelease": rocket_release_clip(),
    "ThunderStrike": thunder_clip(),
    "LaserLaunch": laser_launch_clip(),
    "LaserCycle": laser_cycle_clip(),
    "RingBurst": burst_clip("The gunship fires a ring of shots all round it, every two and a half seconds.",
                            8, lambda i: 0.4, 2.5),
    "SpinBurst": burst_clip("The gunship's gun turns and fires one shot after another, a spiral of shots.",
                            4, lambda i: 0.1 + 0.45 * i, 2.0, turn=-180),
    "PropellerSpin": spin_clip("A propeller's blur turns fast.", 0.12),
    "MineTurn": spin_clip("A floating mine turns slowly on itself.", 6),
    "FlameFlicker": {"comment": "A jet flame flickers.", "length": 0.16, "wrap": "loop",
                     "curves": [curve("", "scale", (0, [1, 1, 1]), (0.08, [0.85, 1.2, 1]), (0.16, [1, 1, 1]))]},
    "RotorSpin": spin_clip("A gyro-copter's rotor blur turns.", 0.3),
    "BladeSpin": spin_clip("A saw blade spins.", 0.25),
    "MaceSwing": {"comment": "The goblin swings its mace round under it, wide and slow, then quick.", "length": 2.4,
                  "wrap": "loop", "curves": [curve("", "rotation.z", (0, 0), (1.4, 360), (2.4, 720))]},
    "Countdown": countdown_clip(),
    "SentinelBob": {"comment": "A sentinel drone bobs as it floats.", "length": 1.6, "wrap": "loop",
                    "interpolation": "smooth",
                    "curves": [curve("", "position.y", (0, 0), (0.8, 0.25), (1.6, 0))]},
}


def dump(value):
    return json.dumps(value, indent=2) + "\n"


def outputs():
    files = {RESOURCES / "Base" / "AirUnit.json": dump(air_unit())}
    used = {k[3] for k in KINDS}
    for name, look in LOOKS.items():
        if name not in used:
            continue
        files[RESOURCES / "Base" / f"{name}.json"] = dump(look_base(name, look))
        files[CLIPS / name / "Death.json"] = dump(death_clip(look))
    for name, clip in PART_CLIPS.items():
        files[CLIPS / "Parts" / f"{name}.json"] = dump(clip)
    for name, look in MEMBERS.items():
        files[RESOURCES / "Base" / f"{name}.json"] = dump(member_base(name, look))
        files[CLIPS / name / "Death.json"] = dump(death_clip(look))
        files[CLIPS / "Parts" / f"{name}Hover.json"] = dump(hover_clip(look))
    for name, pair in PAIRS.items():
        files[RESOURCES / "Base" / f"{name}.json"] = dump(pair["base"])
        files[CLIPS / name / "Death.json"] = dump(pair_death_clip(pair))
    for side in ("Left", "Right"):
        files[CLIPS / "Parts" / f"TeslaDeath{side}.json"] = dump(tesla_death_clip(side))
    files[CLIPS / "Parts" / "TeslaArcFlicker.json"] = dump(arc_flicker_clip())
    files[CLIPS / "Rocket" / "Fly.json"] = dump(rocket_fly_clip())
    files[CLIPS / "Rocket" / "Death.json"] = dump(rocket_death_clip())
    for row in KINDS:
        files[RESOURCES / f"{row[0]}.json"] = dump(kind_template(*row))
    return files


def main():
    # The folders are the generator's own: files the tables no longer make go.
    return sync(outputs(), root=ROOT, label="air enemies", rerun="tools/enemies/make_air_enemies.py",
                check="--check" in sys.argv[1:], owned=(RESOURCES, CLIPS))


if __name__ == "__main__":
    sys.exit(main())
