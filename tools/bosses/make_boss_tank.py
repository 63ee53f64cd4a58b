#!/usr/bin/env python3
"""The goblin siege tank at its three boss levels: templates, clips and sprites.

    tools/bosses/make_boss_tank.py            # writes the files
    tools/bosses/make_boss_tank.py --check    # exits 1 when a committed file differs

One tank serves the three levels; a level only arms more of its sockets and sets the
controller's numbers, so the look is written once, here, with the bomber's helpers (and its
turrets, laser pods and main gun, so both bosses wear one army's kit; the volley is every
boss's). The tank drives up the screen with the scroll; its guns are turned back at the plane.
Its sides are one description mirrored (the left flips its sprites and negates x).

Weapons per level, in wave order (first wave, second wave, main gun last):
  1: the turrets on the rear track pods | the cannon, a turret on each sponson | main gun
  2: as 1 | the cannon, turret and laser on each sponson | main gun
  3: as 1 | as 2, and the turrets on the front bumpers | main gun
The cannon is armed from the start whatever its wave; sockets a level leaves empty stay shut.
The main gun's unique weapon: waves, rockets, tesla at levels 1 to 3.
"""

import functools
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))

import make_boss_plane as plane  # noqa: E402
import tank_art  # noqa: E402
from generated import sync  # noqa: E402

CONTENT = ROOT / "content"
LAYER = "groundUnits"
PART_LAYER = "GroundUnit"  # the plane flies over the tank: its parts never touch it
TANK = dict(folder="bosses/tank/", layer=LAYER)
KIT = dict(folder="bosses/plane/", layer=LAYER)  # the bomber's weapons, on the ground

obj, blast, collider, curve, text = plane.obj, plane.blast, plane.collider, plane.curve, plane.text
art = functools.partial(plane.art, **TANK)
hit = functools.partial(plane.hit, **TANK)
kit = functools.partial(plane.art, **KIT)
kit_hit = functools.partial(plane.hit, **KIT)

# Base part health per level, the share above the controller's floor (1300 − 20 × main-gun level,
# more from stage 10). Sized as the bomber's for the main gun a player has by each level's stage
# (stage 3: about 200 damage a second; stage 6: about 420; stage 9: about 650), so that, shooting
# one part at a time, dodging and waiting out the waves' delays, a fight lasts one to two minutes.
HEALTH = {
    1: dict(cannonHealth=900, turretBottomHealth=400, turretMiddleHealth=600, turretTopHealth=0, laserGunHealth=0,
            mainGunHealth=1800),
    2: dict(cannonHealth=1800, turretBottomHealth=900, turretMiddleHealth=1100, turretTopHealth=0,
            laserGunHealth=1100, mainGunHealth=4000),
    3: dict(cannonHealth=2400, turretBottomHealth=1000, turretMiddleHealth=1400, turretTopHealth=1200,
            laserGunHealth=1400, mainGunHealth=5500),
}
SPEED = {1: 2.0, 2: 2.2, 3: 2.4}  # the scroll during the fight: a heavy tank is slower than a bomber
OPEN_LAND = 0  # the ground kind a tank needs (docs/terrain.md)
# The main gun's unique weapon per level, kept inactive in the boss (level 1 fires only waves): a
# siege tank shells with rockets and then arcs lightning.
UNIQUE = {1: "PlaneUniqueWeapon1_Waves", 2: "PlaneUniqueWeapon2_Rockets", 3: "PlaneUniqueWeapon4_Tesla"}

SIDES = {"Left": -1, "Right": 1}
POD_X = 5.6
REAR_POD_Y, FRONT_POD_Y = -5.3, 5.4
WING_AT = (6.6, -0.1)
CANNON_AT = (0, -1.5)
MAIN_GUN_AT = (0, 2.6)
WHEELS = 6
TREAD_ROLL = 0.1  # seconds a tread frame shows: half a link each, about the scroll's speed


# ---------------------------------------------------------------- hatches and turrets

def hatch_plates():
    """The iris: eight plates meeting at the socket's centre, each turned to its eighth."""
    return obj("Hatch", children=[
        obj(f"ColorBossShipSmallPart{i + 1}", rotation=[0, 0, -45 * i], components=[
            plane.sprite("HatchPlate", -6, **TANK)]) for i in range(8)])


def turret_socket(kind, holder, side, at, large, armed, extra):
    """A hatch socket at `holder`; when armed, its turret rises out of it on `turretArrival`.
    Returns the socket and the part's path (None when the level leaves it shut)."""
    s = SIDES[side]
    path = f"{holder}/AnimationHolder"
    children = [art("Pit", "HatchPit", -7), hatch_plates()]
    components = []
    part = None
    if armed:
        fields = {"turretHit": f"{path}/Turret/{kind}/TurretHit", "damagedTurret": f"{path}/TurretWreck",
                  "explosion": f"{holder}/Blast", "turretArrival": path}
        fields.update(extra)
        turret = plane.turret_part(kind, kind, f"{path}/Turret", "bossTank", large, s < 0, fields, layer=LAYER)
        turret["children"][0]["layer"] = PART_LAYER
        turret["scale"] = 0.01
        children += [turret, kit("TurretWreck", "TurretWreck", -6, enabled=False)]
        components = [{"type": "Animation", "clips": ["Boss/Tank/TurretHatchOpen"], "playAutomatically": False}]
        part = f"{path}/Turret/{kind}"
    socket = obj(holder.rsplit("/", 1)[-1], at, children=[obj("AnimationHolder", components=components,
                                                               children=children)])
    if armed:
        socket["children"].append(blast("Blast", (0, 0), 0.75))
    return socket, part


# ---------------------------------------------------------------- track pods

def tread():
    return obj("Tread", components=[plane.sprite("Tread1", -17, **TANK)])


def rear_pod(side):
    s = SIDES[side]
    flip = s < 0
    holder = f"AnimationHolder/TankWheelDown{side}Holder"
    inner = f"{holder}/AnimationHolder"
    wheels = [art(f"Wheel{i + 1}", "Wheel", -13, (1.25 * s, 2.7 - i)) for i in range(WHEELS)]
    wheel_hits = [hit(f"WheelHit{i + 1}", "Wheel", -13, (1.25 * s, 2.7 - i)) for i in range(WHEELS)]
    pod = obj(f"TankWheelDown{side}Holder", (POD_X * s, REAR_POD_Y), children=[obj("AnimationHolder", children=[
        tread(),
        obj(f"MetalThingLower{side}Down", children=[obj(f"MetalThingUpper{side}Down", children=[
            art("ColorOnMetalThing1", "Deck", -15, (0, 1.6), flip),
            art("ColorOnMetalThing2", "Strut", -15, (-1.75 * s, 1.6), flip)])]),
        obj(f"MetalThingLower{side}DownDamaged", active=False, children=[
            art("ColorOnMetalThing1", "DeckDamaged", -12, (0, 1.6), flip),
            art("ColorOnMetalThing2", "StrutDamaged", -12, (-1.75 * s, 1.6), flip)]),
        *wheels, *wheel_hits,
        art(f"ColorWheelBumper{side}Down", "RearBumper", -13, (0, -3.6), flip),
        art(f"ColorWheelBumper{side}DownDamaged", "RearBumperDamaged", -11, (0, -3.6), flip, enabled=False),
        art("ColorWheelBumperShadow" if side == "Left" else "ColorWheelBumperShadow2", "BumperShadow", -16,
            (0, -2.9)),
    ])])
    extra = {f"wheelHit{i + 1}": f"{inner}/WheelHit{i + 1}" for i in range(WHEELS)}
    extra.update({"wheelObjectDamaged1": f"{inner}/MetalThingLower{side}DownDamaged",
                  "wheelRendererDamaged2": f"{inner}/ColorWheelBumper{side}DownDamaged"})
    socket, part = turret_socket("BottomTurretTank", f"AnimationHolder/TurretLower1Holder{side}", side,
                                 (POD_X * s, REAR_POD_Y + 1.6), False, True, extra)
    return pod, socket, part


def front_pod(side, level):
    s = SIDES[side]
    flip = s < 0
    n = "1" if side == "Right" else "2"
    inner = f"AnimationHolder/TankWheelUp{side}Holder/AnimationHolder{n}"
    extra = {"bumperNormal": f"{inner}/ColorWheelBumper{side}Up", "bumperDamaged": f"{inner}/ColorWheelBumper{side}UpDamaged"}
    socket, part = turret_socket("TopTurretTank", f"{inner}/TurretUpper2Holder{side}", side, (0, 1.3), True,
                                 level >= 3, extra)
    pod = obj(f"TankWheelUp{side}Holder", (POD_X * s, FRONT_POD_Y), children=[obj(f"AnimationHolder{n}", children=[
        tread(),
        art(f"ColorWheelBumper{side}Up", "FrontBumper", -13, (0, 1.6), flip),
        art("ColorWheelBumperShadow", "BumperShadow", -16, (0, -0.7)),
        art(f"ColorWheelBumper{side}UpDamaged", "FrontBumperDamaged", -11, (0, 1.6), flip, enabled=False),
        socket,
    ])])
    return pod, part


# ---------------------------------------------------------------- sponsons

def wing_name(side):
    # The left sponson's holder keeps the name the colour list gives it.
    return "WingLefttHolder" if side == "Left" else "WingRightHolder"


def sponson(side):
    s = SIDES[side]
    flip = s < 0
    return obj(wing_name(side), (WING_AT[0] * s, WING_AT[1]), children=[
        obj("Normal", children=[art(f"ColorWing{side}", "Sponson", -12, flip=flip)]),
        obj("Damaged", active=False, children=[art("ColorWingRightDamaged", "SponsonDamaged", -12, flip=flip)]),
        hit("WingHit", "Sponson", -12, flip=flip),
    ])


def middle_turret(side):
    s = SIDES[side]
    wing = f"AnimationHolder/{wing_name(side)}"
    extra = {"wingHit": f"{wing}/WingHit", "normalWing": f"{wing}/Normal", "damagedWing": f"{wing}/Damaged",
             "leftWing": s < 0}
    return turret_socket("MiddleTurretTank", f"AnimationHolder/TurretUpper1Holder{side}", side,
                         ((WING_AT[0] + 0.6) * s, WING_AT[1] + 1.1), True, True, extra)


def laser_gun(side, level):
    s = SIDES[side]
    wing = f"AnimationHolder/{wing_name(side)}"
    holder = f"AnimationHolder/MainLaser{side}"
    gun = f"{holder}/AnimationHolder/LaserHolder/AnimationHolder"
    normal = [art("ColorBossTankEngine", "LaserEngine", -9), hit("EngineHit", "LaserEngine", -9)]
    part = None
    if level >= 2:
        part = f"{gun}/Normal/LaserGunTank"
        normal.append(obj("LaserGunTank", (0, -0.6), layer=PART_LAYER, components=[collider((1.2, 2.8)), {
            "type": "LaserGunTank", "bossTank": ".", "wholeParent": f"{gun}/Normal", "leftWing": s < 0,
            "laserEvent": gun, "LaserGunFire": gun, "laserInterval": 6.5, "laserInitialTime": 2.5 if s > 0 else 5.5,
            "EngineHit": f"{gun}/Normal/EngineHit",
            "LaserGunRootHit": f"{part}/LaserGunRootHit", "LaserGunHit": f"{part}/Emitter/LaserGunHit",
            "LaserGunBodyHit": f"{part}/LaserGunBodyHit", "wingHit": f"{wing}/WingHit",
            "EngineNormal": f"{gun}/Normal/ColorBossTankEngine", "LaserGunRootNormal": f"{part}/LaserPylon",
            "LaserGunNormal": f"{part}/Emitter/LaserEmitter", "LaserGunBodyNormal": f"{part}/LaserPod",
            "wingNormal": f"{wing}/Normal", "LaserGunEngineDamaged": f"{gun}/Damaged/ColorBossShipEngineDamaged",
            "wingDamaged": f"{wing}/Damaged", "explosion": f"{holder}/Blast"}], children=[
            kit("LaserPylon", "LaserPylon", -8), kit_hit("LaserGunRootHit", "LaserPylon", -8),
            kit("LaserPod", "LaserPod", -7, (0, -0.9)), kit_hit("LaserGunBodyHit", "LaserPod", -7, (0, -0.9)),
            obj("Emitter", (0, -1.9), children=[kit("LaserEmitter", "LaserEmitter", -6),
                                                kit_hit("LaserGunHit", "LaserEmitter", -6), plane.laser_beam("Laser")]),
        ]))
    components = []
    if part:
        components = [{"type": "Animation", "clips": ["Boss/Tank/TankLaserGunFire"], "playAutomatically": False},
                      {"type": "FireLaserEvent", "Laser": f"{part}/Emitter/Laser", "LaserDuration": 1.8}]
    mount = obj(f"MainLaser{side}", ((WING_AT[0] + 1.6) * s, WING_AT[1] - 1.2), children=[
        obj("AnimationHolder", children=[obj("LaserHolder", children=[obj("AnimationHolder", components=components, children=[
            obj("Normal", children=normal),
            obj("Damaged", children=[art("ColorBossShipEngineDamaged", "LaserEngineDamaged", -9, active=False)]),
        ])])])])
    if part:
        mount["children"].append(blast("Blast", (0, -1.2), 0.8))
    return mount, part


# ---------------------------------------------------------------- cannon, hull, main gun

def cannon():
    holder = "AnimationHolder/TankMainCanonHolder"
    anim = f"{holder}/AnimationHolder"
    body = f"{anim}/TankCanonHolder/Normal/ColorCanonBody1"
    pipes = []
    for i, x in enumerate((-0.72, 0.0, 0.72)):
        sprite = "CannonPipeLong" if i == 1 else "CannonPipe"
        reach = 3.9 if i == 1 else 3.2
        pipes.append(obj(f"Pipe{i + 1}", (x, -0.4), layer=PART_LAYER, components=[
            plane.sprite(sprite, -6 if i == 1 else -7, **TANK),
            dict(collider((0.6, reach)), offset=[0, -reach / 2])],
            children=[hit(f"Pipe{i + 1}Hit", sprite, -7)]))
    part = {"type": "CannonTank", "bossTank": ".", "wholeParent": f"{anim}/TankCanonHolder/Normal",
            "laserEvent": anim, "doorAnimation": f"{body}/Muzzle", "laserInterval": 6.0, "laserInitialTime": 1.0,
            "baseHit": f"{body}/BaseHit", "pipe1Hit": f"{body}/Pipe1/Pipe1Hit", "pipe2Hit": f"{body}/Pipe2/Pipe2Hit",
            "pipe3Hit": f"{body}/Pipe3/Pipe3Hit", "damaged": f"{anim}/TankCanonHolder/Damaged",
            "explosion": f"{holder}/Blast"}
    gun = obj("ColorCanonBody1", layer=PART_LAYER, components=[
        plane.sprite("CannonBody", -8, **TANK), collider((3.4, 3.4)), part], children=[
        hit("BaseHit", "CannonBody", -8),
        *pipes,
        obj("Muzzle", (0, -4.3), components=[
            {"type": "Animation", "clips": ["Boss/Tank/CannonMuzzleOpen"], "playAutomatically": False}], children=[
            art("ShutterLeft", "Shutter", -5, (-0.2, 0)), art("ShutterRight", "Shutter", -5, (0.2, 0), True)]),
        dict(plane.laser_beam("Laser"), position=[0, -4.0]),
        obj("ColorCanonBody2", (0, 0.25), components=[plane.sprite("CannonCap", -4, **TANK)]),
    ])
    return obj("TankMainCanonHolder", CANNON_AT, children=[
        obj("AnimationHolder", components=[
            {"type": "Animation", "clips": ["Boss/Tank/MainCanonFire"], "playAutomatically": False},
            {"type": "FireLaserEvent", "Laser": f"{body}/Laser", "LaserDuration": 2.2}], children=[
            obj("TankCanonHolder", children=[obj("Normal", children=[gun]),
                                             obj("Damaged", active=False, children=[
                                                 art("ColorCanonBodyDamaged", "CannonDamaged", -8)])])]),
        blast("Blast", (0, -0.5), 1.1),
    ]), f"{body}"


def puffs(name, spots, sprite, color, order, layer):
    return obj(name, children=[obj(f"Puff{i + 1}", (x, y), scale=0.4, components=[{
        "type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order, "color": color}])
        for i, (x, y) in enumerate(spots)])


EXHAUST = [(-2.7, -7.0), (2.7, -7.0), (-2.7, -7.0), (2.7, -7.0)]
DUST = [(x * POD_X, -9.0) for x in (-1, 1, -1, 1)]


def hull_and_main_gun(level):
    holder = "AnimationHolder/TankBodyHolder"
    gun = f"{holder}/Normal/MainGun"
    main = obj("MainGun", MAIN_GUN_AT, layer=PART_LAYER, components=[
        collider((2.4, 2.6)),
        {"type": "Animation", "clips": ["Boss/Tank/MainGunArrivingAnimationTank"], "playAutomatically": False},
        {"type": "MainGunFireEvent", "mainGunWeapon": "MainGunVolley", "uniqueWeapon": UNIQUE[level]},
        {"type": "TankMainGun", "bossTank": ".", "wholeParent": gun, "mainGunHit": f"{gun}/MainGunHit",
         "bodyNormal": f"{holder}/Normal", "bodyDamaged": f"{holder}/Damaged", "explosion": "AnimationHolder/Wreck"},
    ], children=[
        obj("Gun", scale=0.01, children=[kit("Barrel", "MainGunBarrel", -6, (0, 0.3)), kit("Dome", "MainGun", -5)]),
        kit_hit("MainGunHit", "MainGun", -5),
    ])
    return obj("TankBodyHolder", children=[
        obj("Normal", children=[
            art("ColorBossTankBody", "Hull", -10),
            art("ColorBossTankCockpit", "Cab", -8, (0, 6.3)),
            art("ColorMainGun", "GunCollar", -9, MAIN_GUN_AT),
            main,
            puffs("Exhaust", EXHAUST, "fx/Smoke2", "#8c8698", 0, "clouds"),
            puffs("Dust", DUST, "fx/Smoke1", "#d8c8a0", -18, LAYER),
        ]),
        obj("Damaged", active=False, children=[
            art("ColorBossTank_56", "HullDamaged", -10),
            art("ColorBossTank_63", "CabDamaged", -8, (0, 6.3)),
        ]),
    ]), gun


WRECK_BLASTS = [(0, 2.6, 1.4), (-5.6, -4.0, 1.0), (6.8, 0.5, 1.0), (2.0, -6.8, 1.0), (-6.4, 1.2, 0.9),
                (5.6, 6.2, 1.0), (-1.8, 5.6, 1.0), (-5.4, 6.6, 0.9), (5.4, -5.2, 1.0), (0, -1.5, 2.4)]
WRECK_TIMES = [0, 0.2, 0.4, 0.55, 0.75, 0.95, 1.15, 1.35, 1.55, 1.9]


def wreck():
    """What the main gun's death shows: blasts chaining over the tank, then its smoke."""
    blasts = [blast(f"Blast{i + 1}", (x, y), sc) for i, (x, y, sc) in enumerate(WRECK_BLASTS)]
    smoke = puffs("Smoke", [(-1.5, 3.0), (2.0, -1.0), (-0.5, -5.0)], "fx/Smoke3", "#4a4452", 2, "clouds")
    return obj("Wreck", active=False, components=[{"type": "Animation", "clips": ["Boss/Tank/DeathAnimation"]}],
               children=blasts + [smoke])


def boss(level):
    pods, sockets, first = [], [], []
    for side in ("Left", "Right"):
        pod, socket, part = rear_pod(side)
        pods.append(pod)
        sockets.append(socket)
        first.append(part)
    fronts, tops = [], []
    for side in ("Left", "Right"):
        pod, part = front_pod(side, level)
        fronts.append(pod)
        tops.append(part)
    mids, lasers, mid_parts, laser_parts = [], [], [], []
    for side in ("Left", "Right"):
        socket, part = middle_turret(side)
        mids.append(socket)
        mid_parts.append(part)
        mount, part = laser_gun(side, level)
        lasers.append(mount)
        laser_parts.append(part)
    cannon_obj, cannon_part = cannon()
    hull, main_part = hull_and_main_gun(level)
    second = [cannon_part] + mid_parts + [p for p in laser_parts if p] + [p for p in tops if p]
    parts = first + second + [main_part]
    body = obj("AnimationHolder", components=[
        {"type": "Animation", "clips": ["Boss/Tank/TankArrival", "Boss/Tank/TankMovement"], "playAutomatically": False},
        {"type": "BossReady"},
    ], children=[
        obj("Shadow", (0.5, -0.6), components=[plane.sprite("Shadow", -20, **TANK)]),
        *pods, *fronts,
        sponson("Left"), sponson("Right"),
        hull, cannon_obj, *lasers, *mids, *sockets,
        wreck(),
    ])
    controller = {"type": "BossTank", "availableTerrainType": OPEN_LAND, "bgMovingSpeed": SPEED[level],
                  "bossLevel": level}
    controller.update(HEALTH[level])
    for n in (1, 2, 3):
        controller[f"TurretsLevel{n}"] = parts if n == level else []
    volley = {"template": "BossWeapon/MainGunVolley", "active": False}
    unique = {"template": f"BossWeapon/{UNIQUE[level]}", "active": False}
    return {"name": f"BossTankHOLDER{level}", "components": [controller], "children": [body, volley, unique]}


# ---------------------------------------------------------------- clips

TREADS = [f"TankWheel{k}{side}Holder/AnimationHolder{n}/Tread" for k, side, n in
          (("Down", "Left", ""), ("Down", "Right", ""), ("Up", "Right", "1"), ("Up", "Left", "2"))]


def tread_roll(length):
    """Every tread's two frames in turn, for a clip of `length` seconds."""
    keys, t, frame = [], 0.0, 0
    while t < length - 1e-9:
        keys.append((round(t, 3), f"bosses/tank/Tread{frame + 1}"))
        t += TREAD_ROLL
        frame = 1 - frame
    return [curve("SpriteRenderer.sprite", keys, path, "constant") for path in TREADS]


def puff_cycle(path, spots, length, life, drift, grow, alpha):
    """Each puff below `path` drifts from its spot, grows and fades over `life` seconds, again and
    again; the puffs are born in turn. `length` is a whole number of lives, so a loop is seamless."""
    out = []
    for i, (x, y) in enumerate(spots):
        born = life * i / len(spots)

        def phase(t):
            return ((t - born) % life) / life

        def at(u):
            return ([round(x + drift[0] * u, 3), round(y + drift[1] * u, 3)], round(0.4 + grow * u, 3),
                    round(alpha * (1 - u), 3))

        keys = [(0, at(phase(0)))]
        t = born if born > 0 else life
        while t < length - 1e-9:
            keys += [(round(t - 0.001, 3), at(1.0)), (round(t, 3), at(0.0))]
            t += life
        keys.append((length, at(phase(length) or 1.0)))
        puff = f"{path}/Puff{i + 1}"
        out += [curve("position", [(k, v[0]) for k, v in keys], puff),
                curve("scale", [(k, v[1]) for k, v in keys], puff),
                curve("SpriteRenderer.color.a", [(k, v[2]) for k, v in keys], puff)]
    return out


def exhaust_and_dust(length):
    """The exhaust smoke and the tracks' dust, left behind at about the speed the ground scrolls."""
    return (puff_cycle("TankBodyHolder/Normal/Exhaust", EXHAUST, length, 2.0, (0.7, -4.2), 1.3, 0.7)
            + puff_cycle("TankBodyHolder/Normal/Dust", DUST, length, 1.0, (0, -2.4), 1.0, 0.6))


def hatch_clip():
    curves = []
    for i in range(8):
        # Each plate slides out along its own middle and folds a little under the rim.
        a = math.radians(90 - 45 * i)
        out = (round(0.62 * math.cos(a), 3), round(0.62 * math.sin(a), 3))
        curves.append(curve("position", [(0, [0, 0]), (0.5, [out[0], out[1]])], f"Hatch/ColorBossShipSmallPart{i + 1}"))
        curves.append(curve("scale", [(0, 1), (0.5, 0.72)], f"Hatch/ColorBossShipSmallPart{i + 1}"))
    curves.append(curve("scale", [(0, 0.01), (0.35, 0.01), (0.8, 1.15), (1.0, 1)], "Turret"))
    return {"comment": "A turret's iris hatch opens, its eight plates sliding back under the rim, and the turret "
                       "rises out of the socket with a bounce.",
            "length": 1.0, "interpolation": "smooth", "curves": curves}


def clips():
    out = {}
    arrival = 4.0
    out["TankArrival"] = {
        "comment": "The siege tank rolls in from above the screen, the plane catching up with it, and brakes at its "
                   "place with a rock on its tracks; the fight begins when it is there.",
        "length": arrival,
        "curves": [
            curve("position.y", [(0, 30), (3.2, -0.5), (3.6, 0.2), (arrival, 0)], interp="smooth"),
            curve("rotation.z", [(0, -4), (2.0, 3), (3.2, 0)], interp="smooth"),
            curve("scale", [(0, 1), (3.2, 1), (3.45, 1.02), (arrival, 1)], "TankBodyHolder", "smooth"),
        ] + tread_roll(arrival) + exhaust_and_dust(arrival),
        "events": [{"t": arrival, "op": "Ready"}],
    }
    loop = 8.0
    out["TankMovement"] = {
        "comment": "The siege tank weaves across the top of the screen, turning into each swing, its tracks rolling, "
                   "exhaust smoke and the dust of its tracks trailing behind.",
        "length": loop,
        "wrap": "loop",
        "curves": [
            curve("position.x", [(0, 0), (2, 2.6), (4, 0), (6, -2.6), (loop, 0)], interp="smooth"),
            curve("position.y", [(0, 0), (2, -0.4), (4, 0), (6, -0.4), (loop, 0)], interp="smooth"),
            curve("rotation.z", [(0, -3), (2, 0), (4, 3), (6, 0), (loop, -3)], interp="smooth"),
        ] + tread_roll(loop) + exhaust_and_dust(loop),
    }
    death = [curve("active", [(0, False), (t, True)] if t else [(0, True)], f"Blast{i + 1}")
             for i, t in enumerate(WRECK_TIMES)]
    for i in range(3):
        p = f"Smoke/Puff{i + 1}"
        t0 = 0.6 + 0.5 * i
        death += [curve("scale", [(0, 0.01), (t0, 0.5), (3.5, 1.8)], p, "smooth"),
                  curve("SpriteRenderer.color.a", [(0, 0), (t0, 0.8), (3.5, 0)], p)]
    out["DeathAnimation"] = {
        "comment": "The siege tank's end, shown by its main gun's death: blasts chain over guns, tracks and sponsons, "
                   "a big one on the cannon last, and black smoke rises from the wreck as it is left behind.",
        "length": 3.5,
        "curves": death,
    }
    out["TurretHatchOpen"] = hatch_clip()
    out["TankLaserGunFire"] = {
        "comment": "A sponson laser charges (its generator's coils swell) and fires; the beam itself is run by its "
                   "FireLaserEvent.",
        "length": 1.0,
        "interpolation": "smooth",
        "curves": [curve("scale", [(0, 1), (0.6, 1.12), (0.8, 0.95), (1.0, 1)], "Normal/ColorBossTankEngine"),
                   curve("scale", [(0, 1), (0.6, 1.35), (0.8, 0.9), (1.0, 1)],
                         "Normal/LaserGunTank/Emitter/LaserEmitter")],
        "events": [{"t": 0.75, "op": "FireLaser"}],
    }
    base = "TankCanonHolder/Normal/ColorCanonBody1"
    out["MainCanonFire"] = {
        "comment": "The siege cannon charges, its middle barrel running out, fires its beam and recoils.",
        "length": 1.4,
        "interpolation": "smooth",
        "curves": [
            curve("position.y", [(0, -0.4), (0.8, -0.75), (1.0, -0.1), (1.4, -0.4)], f"{base}/Pipe2"),
            curve("position.y", [(0, -0.4), (1.0, -0.4), (1.1, -0.15), (1.4, -0.4)], f"{base}/Pipe1"),
            curve("position.y", [(0, -0.4), (1.0, -0.4), (1.1, -0.15), (1.4, -0.4)], f"{base}/Pipe3"),
            curve("scale", [(0, 1), (1.0, 1), (1.1, 0.94), (1.4, 1)], base),
        ],
        "events": [{"t": 1.0, "op": "FireLaser"}],
    }
    out["CannonMuzzleOpen"] = {
        "comment": "The shutter over the cannon's beam barrel slides open, once, when the cannon arms itself.",
        "length": 0.5,
        "interpolation": "smooth",
        "curves": [curve("position.x", [(0, -0.2), (0.5, -0.62)], "ShutterLeft"),
                   curve("position.x", [(0, 0.2), (0.5, 0.62)], "ShutterRight")],
    }
    out["MainGunArrivingAnimationTank"] = {
        "comment": "The tank's main gun rises out of its collar with a bounce and runs its barrel out, then fires; "
                   "played backwards it sinks in again.",
        "length": 1.0,
        "interpolation": "smooth",
        "curves": [
            curve("scale", [(0, 0.01), (0.45, 1.12), (0.6, 1)], "Gun"),
            curve("position.y", [(0, 0.3), (0.6, 0.3), (0.95, -1.3)], "Gun/Barrel"),
        ],
        "events": [{"t": 1.0, "op": "Fire"}],
    }
    return out


def files():
    out = {}
    for level in (1, 2, 3):
        out[CONTENT / "resources" / "Boss" / f"BossTankHOLDER{level}.json"] = text(boss(level))
    for name, clip in clips().items():
        out[CONTENT / "clips" / "Boss" / "Tank" / f"{name}.json"] = text(clip)
    for path, svg in tank_art.files(str(CONTENT / "sprites" / "bosses" / "tank")).items():
        out[pathlib.Path(path)] = svg
    return out


def main():
    return sync(files(), root=ROOT, label="boss tank", rerun="tools/bosses/make_boss_tank.py",
                check="--check" in sys.argv[1:], owned=[CONTENT / "clips" / "Boss" / "Tank"])


if __name__ == "__main__":
    sys.exit(main())
