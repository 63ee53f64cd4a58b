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
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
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
for _name in ("HeavyPlane", "LaserPlane", "BladePlane", "BomberPlane", "JetPackGoblin", "KamikazeGoblin",
              "Helicopter", "AirMine", "CountdownMine", "MaceGoblin", "TeslaPlane", "TeslaHead", "Sentinel",
              "Fireball"):
    SPRITE_WIDTH[_name + "Hit"] = SPRITE_WIDTH[_name]

# Air sprites not drawn yet, and the existing sprite each stands in with (drawn at the air sprite's
# width). An entry goes as soon as its art is in content/sprites/enemies/air/.
STAND_IN = {
    "HeavyPlane": "bosses/BossPlaneHull", "HeavyPlaneHit": "plane/PlaneHit",
    "LaserPlane": "bosses/BossPlaneHull", "LaserPlaneHit": "plane/PlaneHit",
    "BladePlane": "bosses/BossPlaneHull", "BladePlaneHit": "plane/PlaneHit",
    "Blade": "weapons/Blade", "ShieldPlate": "pickups/PowerUpIconArmor",
    "BomberPlane": "bosses/BossPlaneHull", "BomberPlaneHit": "plane/PlaneHit",
    "KamikazeGoblin": "enemies/Turret2", "KamikazeGoblinHit": "enemies/Turret2Hit",
    "Helicopter": "enemies/Turret1", "HelicopterHit": "enemies/Turret1Hit",
    "HelicopterRotor": "bosses/BossPlanePropeller",
    "CountdownMine": "enemies/Turret2", "CountdownMineHit": "enemies/Turret2Hit",
    "CountdownLight": "fx/Spark1",
    "MaceGoblin": "enemies/Turret1", "MaceGoblinHit": "enemies/Turret1Hit",
    "Mace": "weapons/TeslaOrb", "MaceChainLink": "fx/Spark2",
    "TeslaPlane": "bosses/BossPlaneHull", "TeslaPlaneHit": "plane/PlaneHit",
    "TeslaHead": "enemies/Turret1", "TeslaHeadHit": "enemies/Turret1Hit", "TeslaSpark": "weapons/TeslaOrb",
    "Sentinel": "enemies/Turret2", "SentinelHit": "enemies/Turret2Hit",
    "HomingMissile": "bullets/SideBullet",
    "LaserBeam": "weapons/LaserBeam", "LaserMuzzle": "weapons/LaserFlare",
    "MineExplosion": "fx/ExplosionRing", "Lightning": "weapons/TeslaArc1", "StormCloud": "stage/CloudLayer",
}


def sprite(name, layer="airEnemies", order=0, **extra):
    """A SpriteRenderer showing the air sprite `name` (or its stand-in)."""
    r = {"type": "SpriteRenderer", "sprite": f"enemies/air/{name}", "sortingLayer": layer, "sortingOrder": order}
    if name in STAND_IN:
        r["sprite"] = STAND_IN[name]
        r["size"] = [SPRITE_WIDTH[name], 0]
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


def simple_look(body, art, collider, part=None, explosion=1.0, **extra):
    look = {"body": body, "sprite": art, "hit": art + "Hit", "collider": collider, "explosion": explosion}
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
    x = -2.0 if side == "Left" else 2.0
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
                                           "playOnAwake": False}], explosion=1.2),
    "CountdownMine": simple_look("EnemyCountdownMine", "CountdownMine", circle(1.0), part=countdown(),
                                 components=[looping("Enemies/Air/Parts/Countdown")], explosion=1.1,
                                 burst=True, root=[mine_burst(4.0)]),
    "MaceGoblin": simple_look("EnemyMaceGoblin", "MaceGoblin", box(1.8, 2.0), part=mace_arm(), explosion=1.0),
    "BladePlane": simple_look("EnemyBladePlane", "BladePlane", box(2.4, 2.2),
                              part={"name": "Blades", "children": [blade("Left"), blade("Right")]}, explosion=1.2),
    "ShieldPlane": dict(PLANE3, children=[shield_plates()]),
    "HeavyPlane": simple_look("EnemyHeavyPlane", "HeavyPlane", box(3.8, 3.2), part=propeller(4.6), explosion=1.6),
}

# ---------------------------------------------------------------- the kinds

# (kind, category, value, look, armed)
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
    ("AirBasic18AirMines", AIR_BASIC, 17, "AirMine", False),
    ("AirBasic20JetPackOne", AIR_BASIC, 19, "JetPack", True),
    ("AirBasic21JetPackTwo", AIR_BASIC, 20, "JetPack", True),
    ("AirIntermediate2AirMines", AIR_INTERMEDIATE, 1, "AirMine", False),
    ("AirIntermediate5DumbSentinels", AIR_INTERMEDIATE, 4, "Sentinel", False),
    ("AirIntermediate6OneAndFire", AIR_INTERMEDIATE, 5, "Plane3", True),
    ("AirIntermediate7TwoAndFire", AIR_INTERMEDIATE, 6, "Plane2", True),
    ("AirIntermediate8BottomLeftThenBottomRight", AIR_INTERMEDIATE, 7, "Plane1", False),
    ("AirIntermediate9AirplaneBombKamikaza", AIR_INTERMEDIATE, 8, "Bomber", False),
    ("AirIntermediate10CikCakWithPauseAndFire", AIR_INTERMEDIATE, 9, "Plane2", True),
    ("AirIntermediate12UpperRightToMiddleWithFire", AIR_INTERMEDIATE, 11, "Plane1", True),
    ("AirIntermediate13Helicopter", AIR_INTERMEDIATE, 12, "Helicopter", True),
    ("AirIntermediate14RightUpToCenterPauseFireToLeftDown", AIR_INTERMEDIATE, 13, "Plane3", True),
    ("AirIntermediate15JetPackOne", AIR_INTERMEDIATE, 14, "JetPack", True),
    ("AirIntermediate16JetPackTwo", AIR_INTERMEDIATE, 15, "JetPack", True),
    ("AirIntermediate17Kamikaza", AIR_INTERMEDIATE, 16, "Kamikaze", False),
    ("AirIntermediate18CountdownMine", AIR_INTERMEDIATE, 17, "CountdownMine", False),
    ("AirIntermediate20MaceGoblin", AIR_INTERMEDIATE, 19, "MaceGoblin", False),
    ("AirAdvanced2OneToMany", AIR_ADVANCED, 1, "Plane3", True),
    ("AirAdvanced3WithDestructableObjectShield", AIR_ADVANCED, 2, "ShieldPlane", True),
    ("AirAdvanced4WithBlades", AIR_ADVANCED, 3, "BladePlane", False),
    ("AirAdvanced5FireWithRotation", AIR_ADVANCED, 4, "HeavyPlane", True),
    ("AirAdvanced6FireForwardAllDirections", AIR_ADVANCED, 5, "HeavyPlane", True),
    ("AirAdvanced8MaceGoblin", AIR_ADVANCED, 7, "MaceGoblin", True),
    ("AirAdvanced9AirMines", AIR_ADVANCED, 8, "AirMine", False),
    ("AirAdvanced10Kamikaza", AIR_ADVANCED, 9, "Kamikaze", False),
    ("AirAdvanced11CountdownMine", AIR_ADVANCED, 10, "CountdownMine", False),
]


# ---------------------------------------------------------------- writing


def look_base(name, look):
    body = look["body"]
    part = dict(look.get("part") or {"name": "Muzzle"})
    overrides = {
        ":Animation": {"clips": [f"Enemies/Air/{name}/Death"]},
        "Body": {"name": body, "components": [look["collider"]] + look.get("components", [])},
        "Body:SpriteRenderer": {k: v for k, v in sprite(look["sprite"]).items() if k != "type"},
        "Body/EnemyHIT:SpriteRenderer": {k: v for k, v in sprite(look["hit"], order=5).items() if k != "type"},
        "Body/Part": part,
        "Explosion": {"scale": round(look["explosion"], 2)},
    }
    base = {"template": "Enemies/Air/Base/AirUnit", "name": "AnimationHolder", "with": overrides}
    if look.get("children"):
        overrides["Body"]["children"] = look["children"]
    if look.get("root"):
        base["children"] = look["root"]
    return base


def kind_template(kind, category, value, look, armed):
    body = LOOKS[look]["body"]
    return {"template": f"Enemies/Air/Base/{look}", "name": "AnimationHolder",
            "with": {f"{body}:Enemy": {"HasGun": armed, "TypeOfEnemy": category, REFERENCE[category]: value}}}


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
            "events": [{"t": COUNTDOWN, "op": "TakeDamage", "arg": 100000}]}


PART_CLIPS = {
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
    for row in KINDS:
        files[RESOURCES / f"{row[0]}.json"] = dump(kind_template(*row))
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    files = outputs()
    for path, text in files.items():
        if path.exists() and path.read_text() == text:
            continue
        if check:
            stale.append(str(path.relative_to(ROOT)))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    # Files of ours that the tables no longer make.
    for folder in (RESOURCES, CLIPS):
        for path in folder.rglob("*.json") if folder.exists() else []:
            if path not in files:
                if check:
                    stale.append(str(path.relative_to(ROOT)) + " (no longer made)")
                else:
                    path.unlink()
    if stale:
        print("air enemies out of date (run tools/enemies/make_air_enemies.py):", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
