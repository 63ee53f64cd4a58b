#!/usr/bin/env python3
"""The goblin boss bomber at its three boss levels: templates, clips and sprites.

    tools/bosses/make_boss_plane.py            # writes the files
    tools/bosses/make_boss_plane.py --check    # exits 1 when a committed file differs

One airframe serves the three levels; a level only adds weapons to its sockets and sets the
controller's numbers, so the look is written once, here. The wings are one description mirrored
(the left one flips its sprites and negates x).

Weapons per level, in wave order (first wave, second wave, main gun last):
  1: both tail-wing turrets | the large wing turret on each wing | main gun
  2: tail-wing turrets, the tail gun | large turret and inner laser pod per wing | main gun
  3: as 2 | large and outer turret, inner and outer laser pods per wing | main gun
"""

import json
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))

import plane_art  # noqa: E402
from generated import sync  # noqa: E402

CONTENT = ROOT / "content"
ART = "bosses/plane/"
LAYER = "airEnemies"

# Base part health per level. The controller adds 1300 − 20 × main-gun level to each (more from
# stage 10), so these are the share above that floor. They are sized for the main gun a player
# has by each level's stage (stage 1: level 0, about 120 damage a second; stage 4: about 270;
# stage 7: about 580), so that, shooting one part at a time, dodging and waiting out the waves'
# delays, a fight lasts one to two minutes.
HEALTH = {
    1: dict(smallWingTurretHealth=300, tailGunHealth=0, wingTurretSmallHealth=0, wingTurretLargeHealth=600,
            wingLaserGunSmallHealth=0, wingLaserGunLargeHealth=0, mainGunHealth=1500),
    2: dict(smallWingTurretHealth=600, tailGunHealth=900, wingTurretSmallHealth=0, wingTurretLargeHealth=1000,
            wingLaserGunSmallHealth=0, wingLaserGunLargeHealth=1000, mainGunHealth=3000),
    3: dict(smallWingTurretHealth=900, tailGunHealth=1200, wingTurretSmallHealth=800, wingTurretLargeHealth=1400,
            wingLaserGunSmallHealth=1000, wingLaserGunLargeHealth=1400, mainGunHealth=5000),
}
SPEED = {1: 2.5, 2: 2.8, 3: 3.0}  # the scroll during the fight
# The main gun's unique weapon per level, kept inactive in the boss (level 1 fires only waves).
UNIQUE = {1: "PlaneUniqueWeapon1_Waves", 2: "PlaneUniqueWeapon5_Bombs", 3: "PlaneUniqueWeapon7_FourLasersReversible"}


def sprite(name, order, flip=False, enabled=True, layer=LAYER, folder=ART):
    r = {"type": "SpriteRenderer", "sprite": folder + name, "sortingLayer": layer, "sortingOrder": order}
    if flip:
        r["flipX"] = True
    if not enabled:
        r["enabled"] = False
    return r


def obj(name, pos=None, components=None, children=None, active=True, **extra):
    o = {"name": name}
    if pos is not None:
        o["position"] = list(pos)
    o.update(extra)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def art(name, spr, order, pos=None, flip=False, enabled=True, active=True, **look):
    """A sprite object; `look` is the layer and art folder of another boss (the bomber's by default)."""
    return obj(name, pos, [sprite(spr, order, flip, enabled, **look)], active=active)


def hit(name, spr, order, pos=None, flip=False, **look):
    """A white flash over a piece: shown by the part for 0.1 s on each hit."""
    return art(name, spr + "Hit", order + 20, pos, flip, enabled=False, **look)


def blast(name, pos, scale):
    return {"template": "Boss/StandIn/BossBlast", "name": name, "position": list(pos), "scale": scale, "active": False}


def collider(size):
    return {"type": "BoxCollider", "size": list(size), "enabled": False}


# ---------------------------------------------------------------- weapons

def turret_parts(name, large, flip, layer=LAYER):
    """The turret's own objects: ring, turning barrel, hit flash and its shot pool."""
    base = "TurretBaseLarge" if large else "TurretBase"
    shot = obj("Shot", components=[
        {"type": "SmallWingTurretBullet"},
        {"type": "EnemyDamage", "damage": 20},
        {"type": "CircleCollider", "radius": 0.22},
        {"type": "SpriteRenderer", "sprite": "enemies/EnemyBulletAimed", "sortingLayer": "enemyShots",
         "sortingOrder": 0, "size": [0.5, 0.5]},
    ], layer="EnemyBullet")
    return [
        art("Ring", base, -5, flip=flip, layer=layer),
        obj("Gun", components=[sprite("TurretBarrelLarge" if large else "TurretBarrel", -4, layer=layer)]),
        hit("TurretHit", base, -5, layer=layer),
        obj("BulletPool", children=[shot], active=False),
    ]


def turret_part(kind, name, path, boss_field, large, flip, extra, layer=LAYER):
    size = (1.3, 1.3) if large else (1.1, 1.1)
    comp = {"type": kind, boss_field: ".", "wholeParent": path, "turretGun": f"{path}/{name}/Gun",
            "bulletPool": f"{path}/{name}/BulletPool"}
    comp.update(extra)
    return obj(path.rsplit("/", 1)[-1], children=[
        obj(name, layer="EnemyPlane", components=[collider(size), comp], children=turret_parts(name, large, flip, layer))])


def laser_beam(path):
    """The beam a FireLaserEvent runs out and back (the shared launch clip)."""
    return obj("Laser", (0, -0.35), [{"type": "Animation", "clips": ["Enemies/Air/Parts/LaserLaunch"],
                                      "playAutomatically": False}], [
        obj("LaserBeam", (0, -0.4, -0.1), [
            {"type": "EnemyDamage", "damage": 100},
            {"type": "BoxCollider", "size": [0.5, 1.0]},
            {"type": "SpriteRenderer", "sprite": "enemies/air/LaserBeam", "sortingLayer": "enemyShots",
             "sortingOrder": 2},
        ], active=False, layer="EnemyBullet", tag="Laser", scale=[1, 0.01, 1])])


# ---------------------------------------------------------------- the airframe

ENGINES = {"Big": 3.4, "Small": 6.6}
ENGINE_Y = {"Big": 0.9, "Small": 0.7}
WING_AT = (5.4, 0.3)
TURRET_AT = {"1": (5.0, -0.2), "Outer": (8.2, 0.2)}
SIDES = {"Left": -1, "Right": 1}


def engine(side, size, gun):
    s = SIDES[side]
    flip = s < 0
    holder = f"PlaneEngineLaserGun{size}{side}"
    normal = [art("PlaneEngine", "PlaneEngine", -12, flip=flip),
              obj("Propeller", (0, 1.7), [{"type": "SpriteRenderer", "sprite": "bosses/BossPlanePropeller",
                                            "sortingLayer": LAYER, "sortingOrder": -11},
                                           {"type": "Animation", "clips": ["Boss/Plane/PropellerSpin"]}],
                  scale=[s, 1]),
              hit("EngineHit", "PlaneEngine", -12, flip=flip)]
    damaged = [art("PlaneEngineDamaged", "PlaneEngineDamaged", -12, flip=flip),
               art("Smoke", "Smoke", -9, (0.2 * s, 0.6)),
               blast("Fire", (0, 0.2), 0.45)]
    inner = [obj("Normal", children=normal), obj("Damaged", children=damaged, active=False)]
    if gun:
        inner.append(obj(f"LaserGun{size}Holder", (0, -1.3), children=[obj("WingLaserGun", layer="EnemyPlane", components=[
            collider((1.0, 2.4)), None], children=[
            art("LaserPylon", "LaserPylon", -8),
            hit("LaserGunRootHit", "LaserPylon", -8),
            art("LaserPod", "LaserPod", -7, (0, -0.9)),
            hit("LaserGunBodyHit", "LaserPod", -7, (0, -0.9)),
            obj("Emitter", (0, -1.9), [{"type": "Animation", "clips": ["Boss/Plane/WingLaserGunFire"],
                                         "playAutomatically": False},
                                        {"type": "FireLaserEvent", "LaserDuration": 1.6,
                                         "Laser": f"AnimationHolder/PlaneWing{side}Holder/{holder}/AnimationHolder/"
                                                  f"LaserGun{size}Holder/WingLaserGun/Emitter/Laser"}], [
                art("LaserEmitter", "LaserEmitter", -6),
                hit("LaserGunHit", "LaserEmitter", -6),
                laser_beam("Laser")])])]))
    return obj(holder, (ENGINES[size] * s, ENGINE_Y[size]), children=[obj("AnimationHolder", children=inner)])


def wing(side, level):
    s = SIDES[side]
    flip = s < 0
    holder = f"AnimationHolder/PlaneWing{side}Holder"
    wx, wy = WING_AT[0] * s, WING_AT[1]
    guns = {"Big": level >= 2, "Small": level >= 3}
    turrets = {"1": True, "Outer": level >= 3}

    def wing_local(at):
        return (at[0] * s - wx, at[1] - wy)

    intact_children = [art(f"TurretWreck{k}", "TurretWreck", -6, wing_local(TURRET_AT[k]), enabled=False)
                       for k, on in turrets.items() if on]
    children = [
        obj("PlaneWing", (wx, wy), [sprite("PlaneWing", -14, flip)], intact_children),
        art("PlaneWingDamaged", "PlaneWingDamaged", -14, (wx, wy), flip, active=False),
        hit("WingHit", "PlaneWing", -14, (wx, wy), flip),
        engine(side, "Big", guns["Big"]),
        engine(side, "Small", guns["Small"]),
    ]
    parts = []

    def engine_refs(size):
        return f"{holder}/PlaneEngineLaserGun{size}{side}/AnimationHolder"

    for key, on in turrets.items():
        if not on:
            continue
        name = "WingTurret" + key
        path = f"{holder}/{name}Holder"
        extra = {"turretHit": f"{path}/{name}/TurretHit", "wingHit": f"{holder}/WingHit",
                 "normalWing": f"{holder}/PlaneWing", "damagedTurret": f"{holder}/PlaneWing/TurretWreck{key}",
                 "damagedWing": f"{holder}/PlaneWingDamaged", "explosion": f"{holder}/{name}Blast",
                 "EngineLaserGunLargeNormal": engine_refs("Big") + "/Normal",
                 "EngineLaserGunLargeDamaged": engine_refs("Big") + "/Damaged",
                 "EngineLaserGunSmallNormal": engine_refs("Small") + "/Normal",
                 "EngineLaserGunSmallDamaged": engine_refs("Small") + "/Damaged",
                 "leftWing": s < 0}
        t = turret_part("WingTurret", name, path, "bossPlane", key == "1", flip, extra)
        t["position"] = [TURRET_AT[key][0] * s, TURRET_AT[key][1]]
        children.append(t)
        children.append(blast(f"{name}Blast", t["position"], 0.7))
        parts.append((key == "1" and 0 or 1, f"{path}/{name}"))
    for size, on in guns.items():
        if not on:
            continue
        e = next(c for c in children if c["name"] == f"PlaneEngineLaserGun{size}{side}")
        gun_holder = e["children"][0]["children"][2]
        gun = gun_holder["children"][0]
        other = "Small" if size == "Big" else "Big"
        base = f"{engine_refs(size)}/LaserGun{size}Holder"
        gun["components"][1] = {
            "type": "WingLaserGun", "bossPlane": ".", "wholeParent": base, "leftWing": s < 0,
            "laserEvent": f"{base}/WingLaserGun/Emitter", "LaserGunFire": f"{base}/WingLaserGun/Emitter",
            "laserInterval": 6.0 if level >= 3 else 7.0, "laserInitialTime": 2.0 if size == "Big" else 4.5,
            "EngineHit": engine_refs(size) + "/Normal/EngineHit",
            "LaserGunRootHit": f"{base}/WingLaserGun/LaserGunRootHit",
            "LaserGunHit": f"{base}/WingLaserGun/Emitter/LaserGunHit",
            "LaserGunBodyHit": f"{base}/WingLaserGun/LaserGunBodyHit",
            "wingHit": f"{holder}/WingHit",
            "EngineNormal": engine_refs(size) + "/Normal/PlaneEngine",
            "LaserGunRootNormal": engine_refs(size) + "/Normal",
            "LaserGunNormal": f"{base}/WingLaserGun/Emitter/LaserEmitter",
            "LaserGunBodyNormal": f"{base}/WingLaserGun/LaserPod",
            "wingNormal": f"{holder}/PlaneWing",
            "LaserGunEngineDamaged": engine_refs(size) + "/Damaged/PlaneEngineDamaged",
            "wingDamaged": f"{holder}/PlaneWingDamaged",
            "explosion": engine_refs(size) + f"/LaserGun{size}Blast",
            "otherLaserGunEngineNormal": engine_refs(other) + "/Normal",
            "otherLaserGunEngineDamaged": engine_refs(other) + "/Damaged",
        }
        e["children"][0]["children"].append(blast(f"LaserGun{size}Blast", (0, -1.8), 0.8))
        parts.append((2 if size == "Big" else 3, f"{base}/WingLaserGun"))
    return obj(f"PlaneWing{side}Holder", children=children), [p for _, p in sorted(parts)]


def tail_wing(side):
    s = SIDES[side]
    flip = s < 0
    holder = f"AnimationHolder/PlaneWingSmall{side}Holder"
    path = f"{holder}/SmallWingTurretHolder"
    extra = {"turretHit": f"{path}/SmallWingTurret/TurretHit", "wingHit": f"{holder}/WingSmallHit",
             "normalWing": f"{holder}/Normal/PlaneWingSmall", "damagedTurret": f"{holder}/TurretWreck",
             "damagedWing": f"{holder}/Damaged/PlaneWingDamaged", "explosion": f"{holder}/TurretBlast"}
    t = turret_part("SmallWingTurret", "SmallWingTurret", path, "bossPlane", False, flip, extra)
    t["position"] = [0.1 * s, 0]
    return obj(f"PlaneWingSmall{side}Holder", (2.4 * s, -5.0), children=[
        obj("Normal", children=[art("PlaneWingSmall", "PlaneWingSmall", -14, flip=flip)]),
        obj("Damaged", children=[art("PlaneWingDamaged", "PlaneWingSmallDamaged", -13, flip=flip, enabled=False)]),
        hit("WingSmallHit", "PlaneWingSmall", -14, flip=flip),
        art("TurretWreck", "TurretWreck", -6, (0.1 * s, 0), enabled=False),
        t,
        blast("TurretBlast", (0.1 * s, 0), 0.6),
    ]), f"{path}/SmallWingTurret"


def tail_gun():
    mount = "AnimationHolder/TailGunMount"
    holder = f"{mount}/TailGunHolder"
    gun = obj("TailGun", layer="EnemyPlane", components=[collider((1.3, 1.4)), {
        "type": "TailGun", "bossPlane": ".", "wholeParent": holder, "laserEvent": mount,
        "laserInterval": 6.5, "laserInitialTime": 3.0,
        "tailGunHit": f"{holder}/TailGun/TailGunHit", "tailGunBodyHit": f"{holder}/TailGun/TailGunBodyHit",
        "damaged": f"{mount}/TailGunDamaged", "explosion": f"{mount}/TailGunBlast"}], children=[
        art("Body", "TailGun", -5), hit("TailGunHit", "TailGun", -5), hit("TailGunBodyHit", "TailGun", -5)])
    return obj("TailGunMount", (0, -6.0), [
        {"type": "Animation", "clips": ["Boss/Plane/TailGunFire"], "playAutomatically": False},
        {"type": "FireLaserEvent", "Laser": f"{mount}/Laser", "LaserDuration": 1.8},
    ], [obj("TailGunHolder", children=[gun]), art("TailGunDamaged", "TailGunDamaged", -5, enabled=False),
        laser_beam("Laser"), blast("TailGunBlast", (0, 0), 0.8)]), f"{holder}/TailGun"


def main_gun(level):
    holder = "AnimationHolder/MainGunHolder"
    gun = f"{holder}/MainGun"
    return obj("MainGunHolder", (0, -1.0), children=[obj("MainGun", layer="EnemyPlane", components=[
        collider((2.2, 2.4)),
        {"type": "Animation", "clips": ["Boss/Plane/MainGunArrivingAnimation"], "playAutomatically": False},
        {"type": "MainGunFireEvent", "mainGunWeapon": "MainGunVolley", "uniqueWeapon": UNIQUE[level]},
        {"type": "MainGun", "bossPlane": ".", "wholeParent": holder, "mainGunHit": f"{gun}/MainGunHit",
         "bodyNormal": f"{gun}/BodyNormal", "bodyDamaged": f"{gun}/BodyDamaged"},
    ], children=[
        obj("BodyNormal", scale=0.01, children=[
            art("Barrel", "MainGunBarrel", -4, (0, 0.3)),
            art("Dome", "MainGun", -3),
        ]),
        obj("BodyDamaged", children=[art("Dome", "MainGunDamaged", -3), art("Smoke", "Smoke", -2, (0.3, 0.5))],
            active=False),
        hit("MainGunHit", "MainGun", -3),
    ])]), gun


def blasts():
    spots = [(-4.6, 0.4, 1.0), (3.4, 1.0, 0.9), (0.2, 3.2, 1.1), (6.8, 0.5, 0.8), (-1.0, -3.8, 1.0),
             (-7.0, 0.6, 0.9), (2.4, -5.0, 0.9), (0.0, -1.0, 1.3), (-2.6, 2.0, 1.1), (0, 0, 2.4)]
    return obj("Blasts", children=[blast(f"Blast{i + 1}", (x, y), sc) for i, (x, y, sc) in enumerate(spots)])


def boss(level):
    left, left_parts = wing("Left", level)
    right, right_parts = wing("Right", level)
    tl, tl_part = tail_wing("Left")
    tr, tr_part = tail_wing("Right")
    tg, tg_part = tail_gun()
    mg, mg_part = main_gun(level)
    first = [tl_part, tr_part] + ([tg_part] if level >= 2 else [])
    parts = first + left_parts + right_parts + [mg_part]
    body = obj("AnimationHolder", components=[
        {"type": "Animation", "clips": ["Boss/Plane/BossPlaneArrival", "Boss/Plane/BossPlaneMovement1",
                                        "Boss/Plane/DeathAnimation"], "playAutomatically": False},
        {"type": "BossReady"},
    ], children=[
        obj("Shadow", (1.4, -2.0), [{"type": "SpriteRenderer", "sprite": "bosses/BossPlaneShadow",
                                     "sortingLayer": "shadows", "sortingOrder": 0}], scale=0.95),
        left, right, tl, tr,
        obj("PlaneBodyHolder", children=[art("PlaneBody", "PlaneBody", -10),
                                         art("PlaneBodyDamaged", "PlaneBodyDamaged", -10, active=False)]),
        tg if level >= 2 else obj("TailGunMount", (0, -6.0)),
        mg,
        blasts(),
    ])
    controller = {"type": "BossPlane", "availableTerrainType": -1, "bgMovingSpeed": SPEED[level], "bossLevel": level}
    controller.update(HEALTH[level])
    for n in (1, 2, 3):
        controller[f"TurretsLevel{n}"] = parts if n == level else []
    unique = {"template": f"BossWeapon/{UNIQUE[level]}", "active": False}
    volley = {"template": "BossWeapon/MainGunVolley", "active": False}
    root = {"name": f"BossPlaneHOLDER{level}", "components": [controller], "children": [body, volley, unique]}
    return root


# ---------------------------------------------------------------- clips

def curve(prop, keys, path=None, interp=None):
    c = {}
    if path:
        c["path"] = path
    c["property"] = prop
    if interp:
        c["interpolation"] = interp
    c["keys"] = [{"t": t, "v": v} for t, v in keys]
    return c


def clips():
    out = {}
    out["BossPlaneArrival"] = {
        "comment": "The bomber dives in from above the screen, big with nearness, and levels out at its place; "
                   "its engines roar at the start and the fight begins when it is there.",
        "length": 3.0,
        "curves": [
            curve("position.y", [(0, 24), (2.4, -0.6), (3.0, 0)], interp="smooth"),
            curve("scale", [(0, 1.25), (2.4, 0.98), (3.0, 1)], interp="smooth"),
            curve("rotation.z", [(0, 8), (1.6, -3), (3.0, 0)], interp="smooth"),
            curve("position.x", [(0, 1.2), (1.6, 0.3), (2.4, -1.0), (3.0, 0)], "Shadow", "smooth"),
        ],
        "events": [{"t": 0, "op": "BossPlaneArrival"}, {"t": 3.0, "op": "Ready"}, {"t": 3.0, "op": "BossPlaneMovement"}],
    }
    out["BossPlaneMovement1"] = {
        "comment": "The bomber weaves across the top of the screen, banking into each turn, bobbing a little; "
                   "its shadow lags on the ground.",
        "length": 10.0,
        "wrap": "loop",
        "interpolation": "smooth",
        "curves": [
            curve("position.x", [(0, 0), (2.5, 3.2), (5, 0), (7.5, -3.2), (10, 0)]),
            curve("position.y", [(0, 0), (1.25, 0.5), (2.5, 0), (3.75, -0.6), (5, 0), (6.25, 0.5), (7.5, 0),
                                 (8.75, -0.6), (10, 0)]),
            curve("rotation.z", [(0, 0), (1.2, -4), (2.5, 0), (3.8, 4), (5, 0), (6.2, 4), (7.5, 0), (8.8, -4), (10, 0)]),
            curve("position.x", [(0, 1.4), (2.5, 1.0), (5, 1.4), (7.5, 1.8), (10, 1.4)], "Shadow"),
        ],
    }
    blasts_at = [0, 0.2, 0.45, 0.6, 0.85, 1.05, 1.3, 1.5, 1.75, 2.1]
    death = [curve("active", [(0, False), (t, True)] if t else [(0, True)], f"Blasts/Blast{i + 1}")
             for i, t in enumerate(blasts_at)]
    for side in ("Left", "Right"):
        for size in ("Big", "Small"):
            base = f"PlaneWing{side}Holder/PlaneEngineLaserGun{size}{side}/AnimationHolder"
            t = 0.3 if size == "Big" else 0.7
            death.append(curve("active", [(0, True), (t, False)], base + "/Normal"))
            death.append(curve("active", [(0, False), (t, True)], base + "/Damaged"))
    death += [
        curve("active", [(0, True), (0.1, False)], "PlaneBodyHolder/PlaneBody"),
        curve("active", [(0, False), (0.1, True)], "PlaneBodyHolder/PlaneBodyDamaged"),
        curve("scale", [(0, 1), (1.2, 1), (2.6, 0.62)], interp="smooth"),
        curve("rotation.z", [(0, 0), (1.0, 0), (2.6, -35)], interp="smooth"),
        curve("position.y", [(0, 0), (1.0, 0), (2.6, -2.0)], interp="smooth"),
        curve("active", [(0, True), (2.3, False)], "Shadow"),
    ]
    for part in ("PlaneWingLeftHolder", "PlaneWingRightHolder", "PlaneWingSmallLeftHolder", "PlaneWingSmallRightHolder",
                 "PlaneBodyHolder", "TailGunMount", "MainGunHolder"):
        death.append(curve("active", [(0, True), (2.3, False)], part))
    out["DeathAnimation"] = {
        "comment": "The bomber goes down: blasts chain over engines, wings and tail for two seconds while the "
                   "engines catch fire one by one; it spirals away shrinking and is gone in the last, big blast.",
        "length": 3.2,
        "curves": death,
        "events": [{"t": 0, "op": "StopPlaneMovementSound"}],
    }
    out["WingLaserGunFire"] = {
        "comment": "A laser pod charges (its lens swells) and fires; the beam itself is run by its FireLaserEvent.",
        "length": 1.0,
        "interpolation": "smooth",
        "curves": [curve("scale", [(0, 1), (0.6, 1.35), (0.8, 0.9), (1.0, 1)], "LaserEmitter")],
        "events": [{"t": 0.75, "op": "FireLaser"}],
    }
    out["TailGunFire"] = {
        "comment": "The tail gun turns a little side to side and fires its twin beam.",
        "length": 1.2,
        "interpolation": "smooth",
        "curves": [curve("rotation.z", [(0, 0), (0.4, -10), (0.8, 10), (1.2, 0)], "TailGunHolder")],
        "events": [{"t": 0.9, "op": "FireLaser"}],
    }
    out["MainGunArrivingAnimation"] = {
        "comment": "The main gun rises out of the back hatch with a bounce and runs its barrel out, then fires; "
                   "played backwards it sinks in again.",
        "length": 1.0,
        "interpolation": "smooth",
        "curves": [
            curve("scale", [(0, 0.01), (0.45, 1.12), (0.6, 1)], "BodyNormal"),
            curve("position.y", [(0, 0.3), (0.6, 0.3), (0.95, -1.3)], "BodyNormal/Barrel"),
        ],
        "events": [{"t": 1.0, "op": "Fire"}],
    }
    return out


def text(doc):
    return json.dumps(doc, indent=2) + "\n"


def files():
    out = {}
    for level in (1, 2, 3):
        out[CONTENT / "resources" / "Boss" / f"BossPlaneHOLDER{level}.json"] = text(boss(level))
    for name, clip in clips().items():
        out[CONTENT / "clips" / "Boss" / "Plane" / f"{name}.json"] = text(clip)
    for path, svg in plane_art.files(str(CONTENT / "sprites" / "bosses" / "plane")).items():
        out[pathlib.Path(path)] = svg
    return out


def main():
    return sync(files(), root=ROOT, label="boss plane", rerun="tools/bosses/make_boss_plane.py",
                check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
