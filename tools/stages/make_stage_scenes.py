#!/usr/bin/env python3
"""Writes the seven stage scenes (content/scenes/<Stage>.json) and the build list from one table.

Every stage scene is the same flight (the plane rig, the HUD, the panels, the stage's banners, the
shared enemy bullet pool) over its own ground: a level generator whose children are the stage's
terrain pieces, and its own sky and clouds. What differs is the STAGES table below; the rest is
written once here. Run it after changing the table or the shared part, and commit its output:

    tools/stages/make_stage_scenes.py            # writes the files
    tools/stages/make_stage_scenes.py --check    # exits 1 when a committed file differs
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from generated import sync  # noqa: E402
CONTENT = ROOT / "content"

# The pool pieces lie out of every view until they are laid (see docs/terrain.md).
POOL_X, POOL_STEP = 1000, 80
# The first piece starts just below the bottom of the view (the camera looks at y 0, 20 down).
FIRST_PIECE_Y = -24

# name: the scene; biome: the folder of its own pieces (its first piece and bridges come from there);
# chain: the pieces of the normal chain (repeated so that a first stage needs no copies); boss: the
# boss-only pieces of the other ground, some of a second biome; sky: the camera's clear colour;
# clouds: their tint.
def T(biome, *names):
    return [f"Terrain/{biome}/{n}" for n in names]


STAGES = [
    {
        "name": "Woods", "sky": "#3d6b35", "clouds": "#ffffff", "biome": "Woods",
        "first": "Terrain/Woods/Meadow",
        "chain": T("Woods", "Brook", "Brook", "Crossroads", "Crossroads", "Meadow", "Meadow", "Meadow", "Forest",
                   "Forest", "Hills"),
        "boss": T("Woods", "Lake", "LakeLilies", "LakeReeds") + T("DarkWoods", "SwampReeds"),
    },
    {
        "name": "DarkWoods", "sky": "#1f3a3a", "clouds": "#c9c3e6", "biome": "DarkWoods",
        "first": "Terrain/DarkWoods/Glade",
        "chain": T("DarkWoods", "Creek", "Creek", "Glade", "Glade", "Glade", "OldRoad", "OldRoad", "MushroomGrove",
                   "MushroomGrove", "Ruins"),
        "boss": T("DarkWoods", "Swamp", "SwampReeds", "SwampSnags") + T("Wasteland", "MurkLake"),
    },
    {
        "name": "Glacier", "sky": "#dfe9f0", "clouds": "#ffffff", "biome": "Ice",
        "first": "Terrain/Ice/SnowField",
        "chain": T("Ice", "SnowField", "SnowField", "SnowField", "FrozenCamp", "FrozenCamp", "FrozenRiver",
                   "FrozenRiver", "IceRidges", "IceRidges", "PineWoods"),
        "boss": T("Ice", "FloeSea", "OpenSea", "PackIce") + T("Sea", "Headland"),
    },
    {
        "name": "Volcano", "sky": "#2b2422", "clouds": "#ffd9c2", "biome": "Lava",
        "first": "Terrain/Lava/AshPlain",
        "chain": T("Lava", "AshPlain", "AshPlain", "EmberField", "EmberField", "Fissures", "Fissures", "LavaRiver",
                   "LavaRiver", "Crags", "Vents"),
        "boss": T("Lava", "CrustLake", "LavaLake", "MoltenBay") + T("Wasteland", "ReedLake"),
    },
    {
        "name": "Archipelago", "sky": "#1d4f7a", "clouds": "#ffffff", "biome": "Sea",
        "first": "Terrain/Sea/OpenSea",
        "chain": T("Sea", "OpenSea", "OpenSea", "OpenSea", "Islands", "Islands", "Reefs", "Reefs", "Cliffs", "Cliffs",
                   "Archipelago"),
        "boss": T("Sea", "Harbour", "RockyIsland", "Headland") + T("Tropic", "SandIsland", "PalmIsland"),
    },
    {
        "name": "Jungle", "sky": "#1e3b1c", "clouds": "#e8f0e0", "biome": "Jungle",
        "first": "Terrain/Jungle/Clearing",
        "chain": T("Jungle", "Clearing", "Clearing", "Clearing", "Creeks", "Creeks", "RiverCrossing",
                   "RiverCrossing", "TempleTrail", "TempleTrail", "Thicket"),
        "boss": T("Jungle", "WideRiver", "WideRiverBend", "WideRiverLogs") + T("DarkWoods", "SwampSnags"),
    },
    {
        "name": "Wasteland", "sky": "#6b5232", "clouds": "#f0dcb0", "biome": "Wasteland",
        "first": "Terrain/Wasteland/DustFlats",
        "chain": T("Wasteland", "DustFlats", "DustFlats", "DustFlats", "Craters", "Craters", "OldRoad", "OldRoad",
                   "Scrapyard", "Scrapyard", "Canyon"),
        "boss": T("Wasteland", "MurkLake", "ReedLake", "SludgePond") + T("Lava", "CrustLake"),
    },
]


def piece(template, name=None, position=None, overrides=None):
    o = {"template": template}
    if name:
        o["name"] = name
    o["position"] = position or [0, 0, 0]
    if overrides:
        o["with"] = {":MoveBg": overrides}
    return o


def level_generator(stage):
    children = [piece(stage["first"], "TerrainPreset3", [0, FIRST_PIECE_Y, 0], {"isAvailable": False})]
    x = POOL_X
    for template in stage["chain"] + stage["boss"]:
        children.append(piece(template, position=[x, 0, 0]))
        x += POOL_STEP
    # Laid by name only, never by the chain rule.
    bridges = (("TerrainBossBridge", "Bridge"), ("TerrainBossBridge2", "Bridge2"))
    for name, template in ((n, f"Terrain/{stage['biome']}/{t}") for n, t in bridges):
        children.append(piece(template, name, [x, 0, 0], {"minimumStage": 1000}))
        x += POOL_STEP
    return {"name": "LevelGenerator", "components": [{"type": "LevelGenerator", "warpZone": "Stage/WarpZone"}],
            "children": children}


# The pause card's buttons and what they call on the popups' canvas.
PAUSE_BUTTONS = {"Resume": "ResumeGameFromPause", "Restart": "RestartGame", "Home": "OpenConfirmationMessagePopup"}


def pause_menu_with():
    overrides = {"Menu/MenuTexts:Canvas": {"camera": "GUICamera"}}
    for button, operation in PAUSE_BUTTONS.items():
        overrides[f"Menu/MenuTexts/Texts/{button}:Button"] = {"onClick": [{"target": "Canvas", "operation": operation}]}
    return overrides


def scene(stage):
    objects = [
        {
            "template": "Hud/GUICamera",
            "with": {
                ":Interface": {"slowTimeScreen": "Canvas/SlowTimeScreen"},
                "HUD/PauseButton:Button": {
                    "onClick": [
                        {"target": "GUICamera", "operation": "PauseGame"},
                        {"target": "SoundManager", "operation": "Play_ButtonClick"},
                    ]
                },
            },
        },
        {"template": "Menus/PauseMenu", "with": pause_menu_with()},
        # The popups' canvas; the HUD's pause card lies outside it, so the scene hands it over.
        {
            "template": "Menus/Canvas",
            "with": {":Canvas": {"camera": "GUICamera"}, ":PopUpHandler": {"pauseMenu": "MenuHolder/Menu"}},
        },
        {"template": "Hud/ShopAndClouds"},
        {"name": "Managers", "components": [{"type": "AdsManager"}]},
        {"template": "Services/SoundManager"},
        {"template": "Flight/PlaneReferences"},
        level_generator(stage),
        {
            "template": "Flight/ScrollRig",
            "with": {
                "PlaneHolder:PlaneManager": {"guiCamera": "GUICamera"},
                "CameraRig/Main Camera:Camera": {"backgroundColor": stage["sky"]},
                # High clouds ride with the camera, over the view.
                "CameraRig/Main Camera": {
                    "children": [
                        {
                            "template": "Stage/HighClouds", "position": [0, 0, 104],
                            "with": {":SpriteRenderer": {"color": stage["clouds"]}},
                        }
                    ]
                },
            },
        },
        {"template": "Enemies/EnemyBulletPool"},
        # The sprites the wave markers paint their planes with (inactive: only read).
        {"template": "Stage/EnemyColours"},
        {"template": "Stage/BossTime", "with": {"AnimationHolder/Texts:Canvas": {"camera": "GUICamera"}}},
        # The exchange the banner starts, and the boss's bar its end brings in.
        {"template": "Stage/DialogBoss", "with": {":Canvas": {"camera": "GUICamera"}}},
        {"template": "Stage/DialogMokiri", "with": {":Canvas": {"camera": "GUICamera"}}},
        {"template": "Hud/BossHud", "with": {":Canvas": {"camera": "GUICamera"}}},
        {"template": "Stage/StageClearHolder", "with": {"AnimationHolder/Texts:Canvas": {"camera": "GUICamera"}}},
    ]
    return {"objects": objects}


def dump(value):
    return json.dumps(value, indent=2) + "\n"


def outputs():
    files = {CONTENT / "scenes" / f"{s['name']}.json": dump(scene(s)) for s in STAGES}
    build = json.loads((CONTENT / "build.json").read_text())
    stages = [s["name"] for s in STAGES]
    # Position 0 stays what it is (the scene the app opens first); the stages are 1 to 7; the
    # scenes after them keep their order.
    rest = [n for n in build["scenes"][1:] if n not in stages]
    build["scenes"] = build["scenes"][:1] + stages + rest
    files[CONTENT / "build.json"] = json.dumps(build) + "\n"
    return files


def main():
    return sync(outputs(), root=ROOT, label="stage scenes", rerun="tools/stages/make_stage_scenes.py",
                check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
