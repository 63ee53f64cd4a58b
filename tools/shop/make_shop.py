#!/usr/bin/env python3
"""Writes the main scene's shop-side panels and their art: the hangar "Menus/ShopMenu" (header
with the star count, the showroom plane with its armor looks and gun bays, the twelve upgrade
rows under "ScollingHolder", the explanation popup and the shop's hint), "Menus/FreeCoinsMenu",
"Menus/ExitGame", and the sprites under content/sprites/shop/.

The twelve rows are one row description filled from the hangar's order of the upgrade table
(game/flight/Upgrades.h: each row's object name); the shop finds every part by the names written
here, and a test loads the panel and checks each of them.

    tools/shop/make_shop.py            # writes the files
    tools/shop/make_shop.py --check    # exits 1 when a committed file differs
"""
import json
import re
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "tools" / "shop"))
from generated import sync  # noqa: E402
from menus import button, click, full, label, obj, panel, picture, rect, star_counter, text  # noqa: E402
import shop_art  # noqa: E402

MENUS = ROOT / "content" / "resources" / "Menus"
SPRITES = ROOT / "content" / "sprites" / "shop"

# The hangar's order (its index), the row's object name, what the row says and its icon.
UPGRADES = [
    ("Health", "HEALTH", "pickups/PowerUpIconHealth"),
    ("Armor", "ARMOR", "pickups/PowerUpIconArmor"),
    ("MainGun", "MAIN GUN", "shop/IconMainGun"),
    ("WingGun", "WING GUN", "shop/IconWingGun"),
    ("SideGun", "SIDE GUN", "shop/IconSideGun"),
    ("Magnet", "MAGNET", "pickups/PowerUpIconMagnet"),
    ("Shield", "SHIELD", "pickups/PowerUpIconShield"),
    ("DoubleStars", "DOUBLE STARS", "pickups/PowerUpIconDoubleStars"),
    ("Bomb", "BOMB", "ui/WeaponBomb"),
    ("Tesla", "TESLA", "ui/WeaponTesla"),
    ("Laser", "LASER", "ui/WeaponLaser"),
    ("Blades", "BLADES", "ui/WeaponBlades"),
]
ROW_W, ROW_H, ROW_STEP = 900, 164, 172
LIST_W, LIST_H = 920, 1060
LIST_Y = -372
CREAM = "#fff2b0"


def row(index, name, title, icon):
    pips = [obj(f"Pip{i}", [rect((-243 + 54 * i, 0), (40, 40)), {"type": "Image", "sprite": "shop/Pip",
                                                                    "raycastTarget": False}], active=False)
            for i in range(10)]
    return obj(f"Upgrade{name}Holder", [rect((0, -ROW_STEP / 2 - ROW_STEP * index), (ROW_W, ROW_H), (0.5, 1))], [
        picture("RowPlate", "shop/RowPlate", size=(ROW_W, ROW_H)),
        picture("UpgradeNameHolder", "shop/NamePlate", (-358, 0), (140, 140), children=[
            picture("Icon", icon, size=(108, 108), extra=()),
            # Health never explains itself, so it is never new.
            obj("NewMarker", [rect((-26, 60), (100, 58)), {"type": "Image", "sprite": "shop/NewBadge",
                                                           "raycastTarget": False}], [
                label("NewText", "NEW", 30, box=(100, 50), color="#b0302c", outline=0)], active=index > 0),
        ]),
        obj("HeaderAndScaleHolder", [rect((28, 0), (560, 150))], [
            label("UpgradeName", title, 44, (-30, 36), (500, 60), align="middleLeft", outline=3),
            picture("PriceStar", "pickups/Star", (128, 36), (46, 46)),
            label("Price", "0", 42, (223, 36), (130, 60), CREAM, "middleLeft", 3),
            obj("State", [rect((0, -32), (560, 50)), {"type": "Image", "sprite": "shop/PipTrack",
                                                      "raycastTarget": False}], pips),
        ]),
        button(f"Upgrade{name}Button", "shop/BuyButton", (366, 0), (136, 136),
               [click(".", f"Upgrade{name}")], [picture("BuyPlus", "shop/BuyPlus", size=(80, 80))]),
    ])


def particles(name, pos, colour):
    return {"name": name, "position": list(pos), "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.35, "emissionRate": 90,
         "startLifetime": 0.7, "startSpeed": 7, "startSize": 0.9, "startColor": colour,
         "colorOverLifeStart": "#ffffffff", "colorOverLifeEnd": "#ffffff00", "endSizeScale": 0.3,
         "shape": "circle", "shapeRadius": 1.2, "maxParticles": 60, "sprite": "stage/Sparkle",
         "sortingLayer": "popups", "sortingOrder": 5}]}


def showroom_particles():
    """The showroom's bursts live in the world, over the canvas: a canvas unit is 1/48 of a world unit
    (the main camera shows 40 units over the canvas's 1920), so each sits over its bay or the plane."""
    def at(x, y):
        return (round(x / 48, 2), round(y / 48, 2), -1)
    return {"name": "ShowroomParticles", "children": [
        particles("ArmorParticles", at(0, 508), "#bfe8ff"),
        particles("MainGunParticles", at(-400, 546), "#ffe27a"),
        particles("WingGunParticles", at(400, 656), "#ffe27a"),
        particles("SideGunParticles", at(400, 426), "#ffe27a"),
    ]}


def gun_bay(name, title, pos, sprite, active=True):
    return obj(f"{name}Bay", [rect(pos, (210, 210)), {"type": "Image", "sprite": "shop/GunBay",
                                                     "raycastTarget": False}], [
        obj(name, [rect((0, 18), (96, 160)), {"type": "Image", "sprite": sprite, "preserveAspect": True,
                                              "raycastTarget": False}]),
        label("Title", title, 26, (0, -84), (200, 36), CREAM, outline=2),
    ])


def showroom():
    return obj("Showroom", [rect((0, 488), (1080, 560))], [
        picture("Turntable", "shop/Turntable", (0, -170), (620, 170)),
        obj("MokiriPlane", [rect((0, 20), (400, 400))], [
            picture("MokiriPlaneArmorLvl1", "plane/PlaneBody", size=(400, 400)),
            picture("MokiriPlaneArmorLvl2", "plane/PlaneBodyLightArmor", size=(400, 400), active=False),
            picture("MokiriPlaneArmorLvl3", "plane/PlaneBodyHeavyArmor", size=(400, 400), active=False),
        ]),
        gun_bay("MainGun", "MAIN GUN", (-400, 40), "shop/GunOwn"),
        gun_bay("WingGun", "WING GUN", (400, 150), "shop/GunLvl1"),
        gun_bay("SideGun", "SIDE GUN", (400, -80), "shop/GunLvl1"),
    ])


def header(prefix, title, stars_text):
    return obj(f"Header{prefix}", [rect((0, -95), (1080, 190), (0.5, 1))], [
        obj("AnimationHolder", [full()] + ([{"type": "Animator", "controller": "Shop/HeaderShop",
                                             "updateMode": "unscaled"}] if prefix == "Shop" else []), [
            picture("Plate", "shop/HeaderPlate", (0, 0), (1080, 190)),
            label("Title", title, 76 if len(title) < 8 else 62, (-40 if len(title) < 8 else -70, 14), (520, 100),
                  CREAM, outline=5),
            star_counter("StarsNumber", stars_text, (350, 14)),
        ]),
        button("BackButton", "ui/ButtonHome", (-458, 14), (130, 130), []),
    ])


def explanation_popup():
    refs = [picture(f"ReferenceImageExplanation{name}", icon, size=(10, 10))
            for name, _, icon in UPGRADES[1:]]
    card = obj("Card", [rect((0, 0), (816, 998.4)), {"type": "Image", "sprite": "ui/PopupCardTall"}], [
        label("UpgradeTitleText", "Armor", 62, (0, 413), (640, 90), outline=4),
        picture("ExplanationLight", "shop/ExplanationLight", (0, 190), (300, 300)),
        obj("ExplanationImage", [rect((0, 190), (210, 210)), {"type": "Image", "sprite": "pickups/PowerUpIconArmor",
                                                              "preserveAspect": True, "raycastTarget": False}]),
        obj("UpgradeDescriptionText", [rect((0, -110), (660, 300)),
                                       text("", 36, "#2b1e2f", "middleCenter", 0, wrap=True)]),
        button("BuyButton", "ui/ButtonGo", (0, -372), (416, 128), [click(".", "BuyFromInfoScreen")], [
            label("BuyLabel", "BUY", 56, (-92, 4), (180, 90), outline=4),
            picture("PriceStar", "pickups/Star", (30, 2), (60, 60)),
            label("UpgradePriceText", "0", 56, (118, 4), (170, 90), CREAM, "middleLeft", 4),
        ]),
        button("CloseButton", "ui/CloseButton", (372, 452), (110, 110), [click(".", "HideExplanationPopUp")]),
    ])
    return obj("ExplanationPopUp", [full()], [
        obj("AnimationHolder", [full(), {"type": "CanvasGroup", "alpha": 0, "interactable": False,
                                         "blocksRaycasts": False},
                                {"type": "Animation", "clips": ["Shop/ExplanationPopUpArrival"],
                                 "playAutomatically": False}], [
            obj("Dim", [full(), {"type": "Image", "sprite": "", "color": "#0a0f1cc0"}]),
            card,
        ]),
        obj("ExplanationReferences", [rect()], refs, active=False),
    ])


def hint():
    return obj("BossHealthArmorScoreHolder", [full()], [
        obj("AnimationHolder", [full(), {"type": "CanvasGroup", "alpha": 0, "interactable": False,
                                         "blocksRaycasts": False},
                                {"type": "Animation", "clips": ["Shop/SenseiHint"], "playAutomatically": False}], [
            obj("BlackBackground", [full(), {"type": "Image", "sprite": "", "color": "#0a0f1ca0"},
                                    {"type": "Button", "onClick": [click(".", "DisableObject",
                                                                         argument="BlackBackground")]}], [
                obj("HintCard", [rect((0, 120), (841, 622)), {"type": "Image", "sprite": "ui/PopupCardSmall",
                                                              "raycastTarget": False}], [
                    label("HintTitle", "THE HANGAR", 54, (0, 207), (560, 80), outline=4),
                    obj("HintText", [rect((0, 10), (680, 280)), text(
                        "Spend your stars here: every level makes the plane stronger. Tap an upgrade to learn "
                        "what it does.", 38, "#2b1e2f", "middleCenter", 0, True)]),
                    label("HintTap", "Tap to start", 32, (0, -180), (500, 44), "#6a5a70", outline=0),
                ]),
            ], active=False),
        ]),
    ])


def shop_menu():
    rows = [row(i, name, title, icon) for i, (name, title, icon) in enumerate(UPGRADES)]
    gun_refs = [picture(f"GunLvl{level}Reference", f"shop/GunLvl{level}", size=(10, 10)) for level in (1, 2, 3)]
    listing = obj("ShopList", [rect((-40, LIST_Y), (LIST_W, LIST_H)), {"type": "Image", "sprite": "",
                                                                       "color": "#10182a50"},
                               {"type": "ScrollRect", "content": "ShopList/ScollingHolder",
                                "verticalScrollbar": "ScrollColumn/Scrollbar"}], [
        obj("ScollingHolder", [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                "pivot": [0.5, 1], "anchoredPosition": [0, -4],
                                "sizeDelta": [LIST_W, ROW_STEP * len(UPGRADES) + 8]}], rows),
    ])
    column = obj("ScrollColumn", [rect((476, LIST_Y), (110, LIST_H))], [
        button("ScrollUpButton", "shop/ArrowUp", (0, 470), (100, 100), [click(".", "ScrollUp")]),
        obj("Scrollbar", [rect((0, 0), (34, 820)), {"type": "Image", "sprite": "shop/ScrollTrack"},
                          {"type": "Scrollbar", "size": 0.5, "handleRect": "ScrollColumn/Scrollbar/Handle"}], [
            obj("Handle", [rect((0, 0), (34, 200)), {"type": "Image", "sprite": "shop/ScrollHandle"}])]),
        button("ScrollDownButton", "shop/ArrowDown", (0, -470), (100, 100), [click(".", "ScrollDown")]),
    ])
    root = panel("ShopMenu", [
        picture("Backdrop", "shop/Hangar", size=(1080, 1920), raycast=True),
        showroom(),
        listing,
        column,
        header("Shop", "HANGAR", "StarsNumberShopText"),
        obj("GunReferences", [rect()], gun_refs, active=False),
        explanation_popup(),
        hint(),
    ], extra=[{"type": "Shop"}, {"type": "ScrollShop"}])
    return root


def offer(name, y, icon, title, reward, action, children=()):
    return obj(name, [rect((0, y), (900, 300)), {"type": "Image", "sprite": "shop/OfferCard", "raycastTarget": False}], [
        picture("Icon", icon, (-330, 10), (150, 150 if icon != "ui/IconVideo" else 102)),
        label(f"{name}Text", title, 44, (0, 50), (440, 70), "#2b1e2f", outline=0),
        picture("Star", "pickups/Star", (-60, -40), (60, 60)),
        label("StarsValue", reward, 54, (40, -40), (160, 70), "#e39a1e", "middleLeft", 0),
        button(f"{name}Button", "ui/ButtonGo", (262, -10), (240, 74), [],
               [label("Label", action, 40, (0, 2), (240, 70), outline=3)]),
        *children,
    ])


def free_coins_menu():
    not_available = obj("TransparentBgNotAvailable", [rect((0, 0), (880, 280)), {"type": "Image", "sprite": "",
                                                                                  "color": "#2b1e2fb0"}], [
        label("NotAvailableText", "No video right now.\nTry again later!", 44, box=(800, 200), wrap=True)],
        active=False)
    cards = obj("ContentHolder", [full()], [obj("ContentHolder", [full()], [obj("AnimationHolder", [full()], [
        offer("WatchVideo", 420, "ui/IconVideo", "Watch a video", "500", "WATCH", [not_available]),
        offer("FollowMokiri", 60, "shop/FreeStarsButton", "Visit our page", "500", "VISIT"),
        offer("FollowQuorvane", -300, "shop/ShopButton", "Visit our maker", "500", "VISIT"),
    ])])])
    return panel("FreeCoinsMenu", [
        obj("Dim", [full(), {"type": "Image", "sprite": "", "color": "#0d1a33e0"}]),
        cards,
        header("FreeCoins", "FREE STARS", "StarsNumberFreeCoinsText"),
        label("Note", "Stars you earn here go straight to the hangar.", 34, (0, -640), (900, 80), CREAM, outline=3),
    ])


def exit_game():
    return panel("ExitGame", [
        obj("Dim", [full(), {"type": "Image", "sprite": "", "color": "#0d1a33d0"}]),
        obj("Card", [rect((0, 0), (700.8, 518.4)), {"type": "Image", "sprite": "ui/PopupCardSmall"}], [
            label("Title", "GOODBYE", 56, (0, 172.8), (500, 80), outline=4),
            label("Message", "See you soon,\ncommander!", 52, (0, -30), (600, 200), "#2b1e2f", outline=0, wrap=True),
        ]),
    ])


def dump(o):
    text_ = json.dumps(o, indent=2)
    # Short lists of numbers stay on one line.
    return re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]", lambda m: "[" + ", ".join(m.group(1).split()).replace(",,", ",") + "]",
                  text_) + "\n"


def outputs():
    files = {MENUS / "ShopMenu.json": dump(shop_menu()), MENUS / "FreeCoinsMenu.json": dump(free_coins_menu()),
             MENUS / "ExitGame.json": dump(exit_game()), MENUS / "ShopParticles.json": dump(showroom_particles())}
    for name, text_ in shop_art.outputs().items():
        files[SPRITES / f"{name}.svg"] = text_
    return files


def main():
    return sync(outputs(), root=ROOT, label="shop panels", rerun="tools/shop/make_shop.py",
                check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
