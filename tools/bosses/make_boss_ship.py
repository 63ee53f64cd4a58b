#!/usr/bin/env python3
"""The goblin boss battleship at its three boss levels: templates, clips and sprites.

    tools/bosses/make_boss_ship.py            # writes the files
    tools/bosses/make_boss_ship.py --check    # exits 1 when a committed file differs

One hull serves the three levels; a level only fits weapons to its sockets and sets the
controller's numbers. The two sides are one description mirrored (the left one flips its
sprites and negates x). The object helpers, turrets, laser beams and blasts are the bomber's
(make_boss_plane.py); the main gun's volley and unique weapons are every boss's (`BossWeapon/`).

Weapons per level, in wave order (first wave, second wave, main gun last):
  1: both stern turrets | the sponson turret on each side | main gun
  2: stern turrets, the stern laser | sponson turret and side laser per side | main gun
  3: as 2 | sponson turret, side laser and the bow turret rising from its hatch per side | main gun

The ship never breaks up by a clip on its body (its controller stops the body when the main gun
dies and leaves the wreck behind): the main gun's explosion is the wrecked hull itself, whose
DeathAnimation chains the blasts, sets the decks on fire and lets the sea wash over the wreck.
"""

import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))

import ship_art as A  # noqa: E402
from generated import sync  # noqa: E402
from make_boss_plane import (art, blast, collider, curve, hit, laser_beam, obj, sprite, text,  # noqa: E402
                             turret_part)

CONTENT = ROOT / "content"
LAYER = "groundUnits"  # the ship sails on the sea, under the clouds and everything that flies
SHIP = dict(layer=LAYER, folder="bosses/ship/")
PLANE = dict(layer=LAYER, folder="bosses/plane/")  # the turrets and laser pods the bomber shares
CLIPS = "Boss/Ship/"
SIDES = {"Left": -1, "Right": 1}

# Base part health per level. The controller adds 1300 − 20 × main-gun level to each (more from
# stage 10), so these are the share above that floor. The ship fights at stages 2, 5 and 8, sized
# like the bomber's for the main gun a player has by then (stage 2: about 170 damage a second;
# stage 5: about 370; stage 8: about 700): shooting one part at a time, dodging and waiting out
# the waves' delays, a fight lasts one to two minutes.
HEALTH = {
    1: dict(bottomGunHealth=0, turretBottomHealth=400, turretMiddleHealth=700, turretTopHealth=0,
            middleLaserGunHealth=0, mainGunHealth=2000),
    2: dict(bottomGunHealth=1200, turretBottomHealth=800, turretMiddleHealth=1200, turretTopHealth=0,
            middleLaserGunHealth=1200, mainGunHealth=4000),
    3: dict(bottomGunHealth=1800, turretBottomHealth=1200, turretMiddleHealth=1800, turretTopHealth=1600,
            middleLaserGunHealth=1800, mainGunHealth=6500),
}
SPEED = {1: 2.2, 2: 2.5, 3: 2.8}  # the scroll during the fight: a ship sails slower than the bomber flies
SEA = 2  # the open water the level generator lays under the ship
# The main gun's unique weapon per level, kept inactive in the boss (level 1 fires only waves).
UNIQUE = {1: "PlaneUniqueWeapon1_Waves", 2: "PlaneUniqueWeapon2_Rockets", 3: "PlaneUniqueWeapon3_FourLasers"}
HOUSING = -12  # a laser housing lies under the wrecked hull (-11), so a level without that laser shows none on the wreck


def ship(name, spr, order, pos=None, flip=False, enabled=True, active=True):
    return art(name, spr, order, pos, flip, enabled, active, **SHIP)


def at(xy, s=1):
    return [xy[0] * s, xy[1]]


# ---------------------------------------------------------------- weapons

def turret(kind, path, large, scale, extra):
    name = path.rsplit("/", 1)[-1].removesuffix("Holder")
    t = turret_part(kind, name, path, "bossShip", large, False, extra, layer=LAYER)
    t["scale"] = scale
    return t, f"{path}/{name}"


def stern_turret(side):
    s = SIDES[side]
    base = "AnimationHolder/ShipBodyHolder"
    path = f"{base}/BottomTurret{side}Holder"
    t, part = turret("BottomTurret", path, False, 1.3, {
        "turretHit": f"{path}/BottomTurret{side}/TurretHit", "damagedTurret": f"{base}/BottomTurret{side}Wreck",
        "explosion": f"{base}/BottomTurret{side}Blast"})
    t["position"] = at(A.BOTTOM_TURRETS, s)
    wreck = art(f"BottomTurret{side}Wreck", "TurretWreck", -6, at(A.BOTTOM_TURRETS, s), enabled=False, **PLANE)
    wreck["scale"] = 1.3
    return [t, wreck, blast(f"BottomTurret{side}Blast", at(A.BOTTOM_TURRETS, s), 0.8)], part


def bow_hatch(side, level):
    """The bow turret's socket: an iris hatch of eight plates that open when the turret rises."""
    s = SIDES[side]
    holder = f"AnimationHolder/ShipBodyHolder/TurretUpperHolder{side}"
    inner = f"{holder}/AnimationHolder"
    plates = [obj(f"ColorBossShipSmallPart{i + 1}", rotation=[0, 0, 45 * i],
                  components=[sprite("HatchPlate", -7, **SHIP)]) for i in range(8)]
    children = [ship("Well", "HatchWell", -9), obj("Hatch", children=plates)]
    part = None
    if level >= 3:
        t, part = turret("TopTurret", f"{inner}/TopTurretHolder", True, 1.2, {
            "turretHit": f"{inner}/TopTurretHolder/TopTurret/TurretHit", "damagedTurret": f"{inner}/TurretWreck",
            "explosion": f"{inner}/TurretBlast", "turretArrival": inner})
        t["scale"] = 0.01  # below deck until its hatch opens
        children += [t, art("TurretWreck", "TurretWreck", -6, enabled=False, **PLANE), blast("TurretBlast", (0, 0), 0.8)]
    # The hatch opens only where a turret waits under it.
    opens = [{"type": "Animation", "clips": [CLIPS + "TopTurretArrival"], "playAutomatically": False}] if part else None
    return obj(f"TurretUpperHolder{side}", at(A.TOP_TURRETS, s), children=[
        obj("AnimationHolder", components=opens, children=children)]), part


def laser_gun_art(gun, emitter_components):
    """Pylon, pod and lens hung below a laser housing, each with its hit flash, and the beam."""
    return [
        art("Root", "LaserPylon", -8, (0, -1.15), **PLANE), hit("RootHit", "LaserPylon", -8, (0, -1.15), **PLANE),
        art("Body", "LaserPod", -7, (0, -2.0), **PLANE), hit("BodyHit", "LaserPod", -7, (0, -2.0), **PLANE),
        hit("EngineHit", "LaserEngine", -9, **SHIP),
        obj("Emitter", (0, -2.95), emitter_components, [
            art("LaserEmitter", "LaserEmitter", -6, **PLANE), hit("LaserGunHit", "LaserEmitter", -6, **PLANE)]
            + ([laser_beam("Laser")] if gun == "middle" else [])),
    ]


def laser_collider():
    c = collider((1.5, 4.0))
    c["offset"] = [0, -1.4]
    return c


def stern_laser(level):
    """The stern laser: it rises out of a hatch in the quarterdeck when its wave wakes."""
    holder = "AnimationHolder/ShipBodyHolder/MainLaser"
    door = f"{holder}/AnimationHolder"
    gun_base = f"{door}/LaserHolder/AnimationHolder"
    normal = [ship("ColorBossShipEngine", "LaserEngine", HOUSING)]
    part = None
    if level >= 2:
        gun = f"{gun_base}/Normal/BottomLaserGun"
        normal.append(obj("BottomLaserGun", layer="EnemyPlane", components=[laser_collider(), {
            "type": "BottomLaserGun", "bossShip": ".", "wholeParent": f"{door}/LaserHolder", "laserEvent": gun_base,
            "doorAnimation": door, "laserInterval": 6.0 if level >= 3 else 7.0, "laserInitialTime": 1.0,
            "tailGunHit": f"{gun}/Emitter/LaserGunHit", "tailGunBodyHit": f"{gun}/BodyHit",
            "tailGunRootHit": f"{gun}/RootHit", "engineHit": f"{gun}/EngineHit",
            "damaged": f"{gun_base}/Damaged", "explosion": f"{gun_base}/LaserBlast"}],
            children=laser_gun_art("stern", None)))
        part = gun
    fires = [
        {"type": "Animation", "clips": [CLIPS + "BottomLaserGunFire"], "playAutomatically": False},
        {"type": "FireLaserEvent", "Laser": f"{gun_base}/Laser", "LaserDuration": 2.0},
    ] if part else None
    inner = obj("AnimationHolder", components=fires, children=[obj("Normal", children=normal),
                 obj("Damaged", children=[ship("ColorBossShipEngineDamaged", "LaserEngineDamaged", -9),
                                          art("Smoke", "Smoke", -5, (0.2, 0.4), **PLANE)], active=False),
                 dict(laser_beam("Laser"), position=[0, -3.3]),
                 blast("LaserBlast", (0, -1.0), 0.9)])
    opens = [{"type": "Animation", "clips": [CLIPS + "BottomLaserHatch"], "playAutomatically": False}] if part else None
    return obj("MainLaser", A.BOTTOM_LASER, children=[obj("AnimationHolder", components=opens, children=[
        obj("LaserHolder", scale=0.01, children=[inner]),
        ship("DoorLeft", "HatchDoor", -7, (-0.62, 0), flip=True),
        ship("DoorRight", "HatchDoor", -7, (0.62, 0)),
    ])]), part


def side_laser(side, level):
    s = SIDES[side]
    holder = f"AnimationHolder/ShipBodyHolder/Laser{side}Holder/AnimationHolder"
    wing = f"AnimationHolder/{side}WingHolder"
    normal = [ship("ColorBossShipEngine", "LaserEngine", HOUSING, flip=s < 0)]
    part = None
    if level >= 2:
        gun = f"{holder}/Normal/MiddleLaserGun"
        normal.append(obj("MiddleLaserGun", layer="EnemyPlane", components=[laser_collider(), {
            "type": "MiddleLaserGun", "bossShip": ".", "wholeParent": f"{holder}/Normal", "leftWing": s < 0,
            "laserEvent": f"{gun}/Emitter", "LaserGunFire": f"{gun}/Emitter",
            "laserInterval": 6.0 if level >= 3 else 7.0, "laserInitialTime": 2.0 if s > 0 else 4.5,
            "EngineHit": f"{gun}/EngineHit", "LaserGunRootHit": f"{gun}/RootHit",
            "LaserGunHit": f"{gun}/Emitter/LaserGunHit", "LaserGunBodyHit": f"{gun}/BodyHit",
            "wingHit": f"{wing}/WingHit", "EngineNormal": f"{holder}/Normal/ColorBossShipEngine",
            "LaserGunRootNormal": f"{gun}/Root", "LaserGunNormal": f"{gun}/Emitter/LaserEmitter",
            "LaserGunBodyNormal": f"{gun}/Body", "wingNormal": f"{wing}/Normal",
            "LaserGunEngineDamaged": f"{holder}/Damaged", "wingDamaged": f"{wing}/Damaged",
            "explosion": f"{holder}/LaserBlast"}],
            children=laser_gun_art("middle", [
                {"type": "Animation", "clips": ["Boss/Plane/WingLaserGunFire"], "playAutomatically": False},
                {"type": "FireLaserEvent", "LaserDuration": 1.6, "Laser": f"{gun}/Emitter/Laser"}])))
        part = gun
    return obj(f"Laser{side}Holder", at(A.MIDDLE_LASERS, s), children=[obj("AnimationHolder", children=[
        obj("Normal", children=normal),
        obj("Damaged", children=[ship("ColorBossShipEngineDamaged", "LaserEngineDamaged", -9, flip=s < 0),
                                 art("Smoke", "Smoke", -5, (0.2 * s, 0.5), **PLANE)], active=False),
        blast("LaserBlast", (0, -1.0), 0.9),
    ])]), part


def sponson(side):
    """A side sponson, the ship's "wing": its turret, and the side laser beside it, break it."""
    s = SIDES[side]
    flip = s < 0
    holder = f"AnimationHolder/{side}WingHolder"
    sock = (0.2 * s, 0.4)
    t, part = turret("MiddleTurret", f"{holder}/MiddleTurretHolder", True, 1.3, {
        "turretHit": f"{holder}/MiddleTurretHolder/MiddleTurret/TurretHit", "wingHit": f"{holder}/WingHit",
        "normalWing": f"{holder}/Normal", "damagedTurret": f"{holder}/TurretWreck", "damagedWing": f"{holder}/Damaged",
        "explosion": f"{holder}/TurretBlast", "leftWing": s < 0})
    t["position"] = list(sock)
    wreck = art("TurretWreck", "TurretWreck", -6, sock, enabled=False, **PLANE)
    wreck["scale"] = 1.3
    return obj(f"{side}WingHolder", at(A.SPONSONS, s), children=[
        obj("Normal", children=[ship("ColorBossShipPart3", "Sponson", -21, flip=flip),
                                ship("ColorBossShipPart9", "SponsonArmor", -19, flip=flip)]),
        obj("Damaged", children=[ship("ColorBossShipPart3Damaged", "SponsonDamaged", -21, flip=flip),
                                 art("Smoke", "Smoke", -5, (0.4 * s, 0.2), **PLANE)], active=False),
        hit("WingHit", "Sponson", -21, flip=flip, **SHIP),
        wreck, t, blast("TurretBlast", sock, 0.8),
    ]), part


def main_gun(level):
    holder = "AnimationHolder/ShipBodyHolder/MainGunHolder"
    gun = f"{holder}/ShipMainGun"
    return obj("MainGunHolder", A.MAIN_GUN, children=[obj("ShipMainGun", layer="EnemyPlane", components=[
        collider((3.4, 3.4)),
        {"type": "Animation", "clips": [CLIPS + "MainGunArrivingAnimationShip"], "playAutomatically": False},
        {"type": "MainGunFireEvent", "mainGunWeapon": "MainGunVolley", "uniqueWeapon": UNIQUE[level]},
        {"type": "ShipMainGun", "bossShip": ".", "wholeParent": holder, "mainGunHit": f"{gun}/BodyNormal/MainGunHit",
         "bodyNormal": f"{gun}/BodyNormal", "bodyDamaged": f"{gun}/BodyDamaged",
         "explosion": "AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Damaged"},
    ], children=[
        # At rest the turret looks along the deck to the bow; it swings round to fire.
        obj("BodyNormal", rotation=[0, 0, 180], children=[
            ship("Barrels", "MainGunBarrels", -4, (0, -0.6)),
            ship("House", "MainGun", -3),
            hit("MainGunHit", "MainGun", -3, **SHIP),  # turns with the house it flashes
        ]),
        obj("BodyDamaged", children=[ship("House", "MainGunDamaged", -3), art("Smoke", "Smoke", -2, (0.4, 0.6), **PLANE)],
            active=False),
    ])]), gun


# ---------------------------------------------------------------- the hull

FIRES = [(-1.4, 5.0), (1.8, 1.0), (-2.0, -3.0), (1.2, -6.2), (0.3, 2.6), (-0.6, -8.6)]
SMOKES = [(-1.4, 5.0), (1.8, 1.0), (-2.0, -3.0), (1.2, -6.2)]
BLASTS = [(1.8, 0.8, 1.3), (-1.6, 5.2, 1.1), (0.2, 3.0, 1.6), (-2.0, -3.2, 1.2), (1.2, -6.4, 1.1), (-5.4, -1.0, 1.0),
          (5.4, -1.0, 1.0), (0.0, -8.8, 1.2), (-0.6, 8.4, 1.0), (0.0, -1.8, 2.2)]


def flood():
    f = ship("Flood", "HullFlood", -10)
    f["components"][0]["color"] = [1, 1, 1, 0]  # clear until the wreck settles
    return f


def wreck():
    """The wrecked hull the main gun shows as its explosion: it plays the ship's end by itself."""
    return obj("Damaged", active=False, components=[{"type": "Animation", "clips": [CLIPS + "DeathAnimation"]}], children=[
        ship("ColorBossShipPart1Damaged", "HullDamaged", -11),
        flood(),
        obj("Fires", children=[obj(f"Fire{i + 1}", (x, y), [sprite(f"fx/Flame{i % 3 + 1}", -2, layer=LAYER, folder="")],
                                   active=False) for i, (x, y) in enumerate(FIRES)]),
        obj("Smoke", children=[obj(f"Column{i + 1}", (x, y), [
            {"type": "SpriteRenderer", "sprite": "fx/Smoke2", "sortingLayer": "clouds", "sortingOrder": 1,
             "color": "#3a3440"}], scale=0.6, active=False) for i, (x, y) in enumerate(SMOKES)]),
        obj("Blasts", children=[blast(f"Blast{i + 1}", (x, y), sc) for i, (x, y, sc) in enumerate(BLASTS)]),
    ])


def funnel_smoke():
    puffs = []
    for f, (x, y) in zip("AB", A.FUNNELS):
        for n in (1, 2):
            puffs.append(obj(f"Smoke{f}{n}", (x, y), [
                {"type": "SpriteRenderer", "sprite": "fx/Smoke2", "sortingLayer": "clouds", "sortingOrder": 0,
                 "color": "#8c8698"}], scale=0.5))
    return obj("Smoke", components=[{"type": "Animation", "clips": [CLIPS + "FunnelSmoke"]}], children=puffs)


def body_holder():
    return obj("BossShipBodyHolder", children=[
        obj("Normal", children=[
            ship("ColorBossShipPart1", "Hull", -20),
            ship("ColorBossShipPart7", "ForeDeck", -18, A.FORE_DECK),
            ship("ColorBossShipPart8", "AftDeck", -18, A.AFT_DECK),
            ship("ColorBossShipPart4", "Bridge", -14, A.BRIDGE),
            ship("ColorBossShipPart44", "Mast", -12, A.MAST),
            ship("ColorBossShipPart5", "Funnel", -13, A.FUNNELS[0]),
            dict(ship("ColorBossShipPart6", "Funnel", -13, A.FUNNELS[1]), scale=0.9),
        ]),
        wreck(),
    ])


def boss(level):
    first, second = [], []
    body_children = [body_holder()]
    for side in ("Left", "Right"):
        objs, part = stern_turret(side)
        body_children += objs
        first.append(part)
    laser, laser_part = stern_laser(level)
    body_children.append(laser)
    if laser_part:
        first.append(laser_part)
    wings = []
    for side in ("Left", "Right"):
        w, turret_path = sponson(side)
        wings.append(w)
        gun, gun_path = side_laser(side, level)
        hatch, top_path = bow_hatch(side, level)
        body_children += [gun, hatch]
        second += [p for p in (turret_path, gun_path, top_path) if p]
    mg, mg_part = main_gun(level)
    body_children += [mg, funnel_smoke()]
    parts = first + second + [mg_part]
    body = obj("AnimationHolder", components=[
        {"type": "Animation", "clips": [CLIPS + "BossShipArrival", CLIPS + "BossPlaneMovement1"],
         "playAutomatically": False},
        {"type": "BossReady"},
    ], children=[
        obj("Wake", components=[sprite("Wake", -30, **SHIP), {"type": "Animation", "clips": [CLIPS + "WakeFoam"]}]),
        *wings,
        obj("ShipBodyHolder", children=body_children),
    ])
    controller = {"type": "BossShip", "availableTerrainType": SEA, "bgMovingSpeed": SPEED[level], "bossLevel": level}
    controller.update(HEALTH[level])
    for n in (1, 2, 3):
        controller[f"TurretsLevel{n}"] = parts if n == level else []
    unique = {"template": f"BossWeapon/{UNIQUE[level]}", "active": False}
    volley = {"template": "BossWeapon/MainGunVolley", "active": False}
    return {"name": f"BossShipHOLDER{level}", "components": [controller], "children": [body, volley, unique]}


# ---------------------------------------------------------------- clips

PUFF = 1.5  # seconds a smoke puff takes from its funnel to where it fades


def puff(path, x, y, half):
    """A puff rising from its funnel, growing and thinning as it drifts back; the second of a
    funnel's two puffs runs half a cycle behind the first."""
    rise = (0.4, -3.2)

    def at(u):
        return [x + rise[0] * u, y + rise[1] * u], 0.5 + 1.2 * u, 0.75 * (1 - u)

    cut = PUFF / 2 if half else PUFF - 0.001
    keys = [(0, at(0.5 if half else 0)), (cut, at(1.0))]
    if half:
        keys += [(cut + 0.001, at(0)), (PUFF, at(0.5))]
    return [curve("position", [(t, v[0]) for t, v in keys], path), curve("scale", [(t, v[1]) for t, v in keys], path),
            curve("SpriteRenderer.color.a", [(t, v[2]) for t, v in keys], path)]


def clips():
    out = {}
    out["BossShipArrival"] = {
        "comment": "The battleship steams up from behind, slower than the scroll, so it slides down into view stern "
                   "first and settles at its place, turning a little as it comes; the fight begins when it is there.",
        "length": 4.0,
        "curves": [
            curve("position.y", [(0, 30), (3.2, -0.4), (4.0, 0)], interp="smooth"),
            curve("rotation.z", [(0, -6), (2.4, 2), (4.0, -3)], interp="smooth"),  # into the loop's first heading
        ],
        "events": [{"t": 4.0, "op": "Ready"}],
    }
    out["BossPlaneMovement1"] = {
        "comment": "The battleship zigzags slowly across the top of the screen, its bow turning into each leg.",
        "length": 16.0,
        "wrap": "loop",
        "interpolation": "smooth",
        "curves": [
            curve("position.x", [(0, 0), (4, 3.0), (8, 0), (12, -3.0), (16, 0)]),
            curve("position.y", [(0, 0), (4, -0.8), (8, 0), (12, -0.8), (16, 0)]),
            curve("rotation.z", [(0, -3), (4, 0), (8, 3), (12, 0), (16, -3)]),
        ],
    }
    out["WakeFoam"] = {
        "comment": "The wake breathes under the hull: the foam swells and thins with the swell.",
        "length": 3.0,
        "wrap": "loop",
        "interpolation": "smooth",
        "curves": [
            curve("scale", [(0, [1, 1, 1]), (1.5, [1.03, 1.05, 1]), (3, [1, 1, 1])]),
            curve("SpriteRenderer.color.a", [(0, 0.8), (1.5, 1), (3, 0.8)]),
        ],
    }
    smoke = []
    for f, (x, y) in zip("AB", A.FUNNELS):
        for n, half in ((1, False), (2, True)):
            smoke += puff(f"Smoke{f}{n}", x, y, half)
    out["FunnelSmoke"] = {
        "comment": "Smoke puffs from both funnels, growing and thinning as it trails back over the stern.",
        "length": PUFF,
        "wrap": "loop",
        "curves": smoke,
    }
    plates = []
    for i in range(8):
        a = math.radians(90 + 45 * i)
        plates.append(curve("position", [(0, [0, 0]), (0.8, [0.9 * math.cos(a), 0.9 * math.sin(a)])],
                            f"Hatch/ColorBossShipSmallPart{i + 1}", "smooth"))
    out["TopTurretArrival"] = {
        "comment": "A bow turret's iris hatch opens, its eight plates sliding out, and the turret rises out of the well.",
        "length": 1.6,
        "curves": plates + [curve("scale", [(0, 0.01), (0.7, 0.01), (1.35, 1.35), (1.6, 1.2)], "TopTurretHolder", "smooth")],
    }
    out["BottomLaserHatch"] = {
        "comment": "The stern hatch's doors slide apart and the laser rises out of it on its housing.",
        "length": 1.6,
        "interpolation": "smooth",
        "curves": [
            curve("position.x", [(0, -0.62), (0.7, -1.85)], "DoorLeft"),
            curve("position.x", [(0, 0.62), (0.7, 1.85)], "DoorRight"),
            curve("scale", [(0, 0.01), (0.6, 0.01), (1.3, 1.12), (1.6, 1)], "LaserHolder"),
        ],
    }
    out["BottomLaserGunFire"] = {
        "comment": "The stern laser charges (its lens swells, its housing trembles) and fires; the beam itself is run "
                   "by its FireLaserEvent.",
        "length": 1.2,
        "interpolation": "smooth",
        "curves": [
            curve("scale", [(0, 1), (0.7, 1.4), (0.9, 0.9), (1.2, 1)], "Normal/BottomLaserGun/Emitter/LaserEmitter"),
            curve("rotation.z", [(0, 0), (0.3, -4), (0.6, 4), (0.9, 0)], "Normal"),
        ],
        "events": [{"t": 0.9, "op": "FireLaser"}],
    }
    out["MainGunArrivingAnimationShip"] = {
        "comment": "The main turret swings round from the bow to face the plane, runs its barrels out and fires; "
                   "played backwards it turns back to the bow.",
        "length": 1.2,
        "interpolation": "smooth",
        "curves": [
            curve("rotation.z", [(0, 180), (0.8, -6), (1.0, 0)], "BodyNormal"),
            curve("position.y", [(0, -0.6), (0.8, -0.6), (1.1, -1.3)], "BodyNormal/Barrels"),
        ],
        "events": [{"t": 1.2, "op": "Fire"}],
    }
    blasts_at = [0, 0.25, 0.5, 0.7, 0.95, 1.2, 1.4, 1.7, 1.95, 2.3]
    death = [curve("active", [(0, False), (t, True)] if t else [(0, True)], f"Blasts/Blast{i + 1}")
             for i, t in enumerate(blasts_at)]
    death += [curve("active", [(0, False), (0.3 + 0.35 * i, True)], f"Fires/Fire{i + 1}") for i in range(len(FIRES))]
    for i in range(len(SMOKES)):
        path = f"Smoke/Column{i + 1}"
        start = 0.6 + 0.5 * i
        death += [curve("active", [(0, False), (start, True)], path),
                  curve("scale", [(0, 0.6), (start, 0.6), (start + 3.0, 2.4)], path, "smooth"),
                  curve("position.y", [(0, SMOKES[i][1]), (start, SMOKES[i][1]), (start + 3.0, SMOKES[i][1] - 4.0)],
                        path, "smooth")]
    death += [
        curve("SpriteRenderer.color.a", [(0, 0), (0.2, 1)], "ColorBossShipPart1Damaged"),
        curve("SpriteRenderer.color.a", [(0, 0), (2.0, 0), (7.0, 0.55)], "Flood", "smooth"),
    ]
    out["DeathAnimation"] = {
        "comment": "The battleship's end: blasts chain over the decks for two seconds, fires break out and smoke "
                   "columns rise; the wreck settles, the sea washing over it, as it is left behind.",
        "length": 7.0,
        "curves": death,
    }
    return out


def files():
    out = {}
    for level in (1, 2, 3):
        out[CONTENT / "resources" / "Boss" / f"BossShipHOLDER{level}.json"] = text(boss(level))
    for name, clip in clips().items():
        out[CONTENT / "clips" / "Boss" / "Ship" / f"{name}.json"] = text(clip)
    for path, svg in A.files(str(CONTENT / "sprites" / "bosses" / "ship")).items():
        out[pathlib.Path(path)] = svg
    return out


def main():
    return sync(files(), root=ROOT, label="boss ship", rerun="tools/bosses/make_boss_ship.py",
                check="--check" in sys.argv[1:], owned=[CONTENT / "clips" / "Boss" / "Ship"])


if __name__ == "__main__":
    sys.exit(main())
