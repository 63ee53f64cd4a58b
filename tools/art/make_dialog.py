#!/usr/bin/env python3
"""Writes the art of the exchange before a boss fight and of the boss's HUD bar.

content/sprites/dialog/: the nine goblin bosses' portraits (BossFace1 to BossFace9, one per boss
name, in the gear of its machine: bomber pilots, ship captains, tank crews), the hero's portrait,
the two speech bubbles, their portrait frames and the boss's name ribbon.
content/sprites/hud/: the boss bar's frame, its fill and the goblin skull in its socket.

Everything is drawn in canvas units (48 to a world unit) and written at 64 pixels a world unit, so
the rectangle that shows a sprite keeps its aspect at the size given in the file's comment.

    tools/art/make_dialog.py            # writes the files
    tools/art/make_dialog.py --check    # exits 1 when a committed file differs
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from generated import sync  # noqa: E402

DIALOG = ROOT / "content" / "sprites" / "dialog"
HUD = ROOT / "content" / "sprites" / "hud"
INK = "#2b1e2f"
SCALE = 64 / 48  # pixels per canvas unit
LINE = 7  # the outline of the portraits (about 3 % of their size; the frame adds its own)


def n(v):
    s = f"{v:.1f}"
    s = s[:-2] if s.endswith(".0") else s
    return "0" if s == "-0" else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def svg(w, h, comment, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * SCALE)}" height="{round(h * SCALE)}" '
            f'viewBox="{n(-w / 2)} {n(-h / 2)} {n(w)} {n(h)}">\n')
    defs = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return head + f"  <!-- {comment} Shown at {n(w)} x {n(h)} canvas units. -->\n{defs}{body}</svg>\n"


def bands(gid, top, base, shade, split=(0.22, 0.78), x2="0%", y2="100%"):
    """Three flat tones in one gradient: highlight, base, shade."""
    a, b = split
    return (f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="{a}" stop-color="{top}"/>'
            f'<stop offset="{a}" stop-color="{base}"/><stop offset="{b}" stop-color="{base}"/>'
            f'<stop offset="{b}" stop-color="{shade}"/><stop offset="1" stop-color="{shade}"/></linearGradient>\n')


def path(d, fill="none", stroke=INK, width=LINE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{n(width)}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'  <path d="{d}" fill="{fill}"{s}{extra}/>\n'


def poly(points, fill, stroke=INK, width=LINE):
    return path(f"M {pts(points)} Z", fill, stroke, width)


def mirror(points):
    return [(-x, y) for x, y in points]


def circle(x, y, r, fill, stroke=INK, width=LINE):
    s = f' stroke="{stroke}" stroke-width="{n(width)}"' if stroke else ""
    return f'  <circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{fill}"{s}/>\n'


def ellipse(x, y, rx, ry, fill, stroke=INK, width=LINE, rotate=0):
    s = f' stroke="{stroke}" stroke-width="{n(width)}"' if stroke else ""
    t = f' transform="rotate({n(rotate)} {n(x)} {n(y)})"' if rotate else ""
    return f'  <ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"{s}{t}/>\n'


def rrect(x0, y0, x1, y1, r):
    return (f"M {n(x0 + r)},{n(y0)} H {n(x1 - r)} A {n(r)},{n(r)} 0 0 1 {n(x1)},{n(y0 + r)} V {n(y1 - r)} "
            f"A {n(r)},{n(r)} 0 0 1 {n(x1 - r)},{n(y1)} H {n(x0 + r)} A {n(r)},{n(r)} 0 0 1 {n(x0)},{n(y1 - r)} "
            f"V {n(y0 + r)} A {n(r)},{n(r)} 0 0 1 {n(x0 + r)},{n(y0)} Z")


# --- the goblin bosses ---------------------------------------------------------------------------

# Skins: base, shade, highlight.
GREEN = ("#6fbf3a", "#4f8a2a", "#9ee05a")
OLIVE = ("#8fa83a", "#667a26", "#b8cc5c")
SWAMP = ("#4fae8a", "#2f7a62", "#7fd6b0")
DARK = ("#3f7a32", "#27521f", "#5f9f46")
LIME = ("#9ccc3a", "#6f9a26", "#c8ec6a")
# Backdrops by the boss's machine: sky for the bombers, sea for the ships, dust for the tanks.
SKY = ("#8fd0f4", "#5fa8d8")
SEA = ("#3fa0b8", "#2a7490")
DUST = ("#d8bf84", "#b0925a")
EMBER = ("#b8463a", "#7a2a2a")


def backdrop(colours):
    top, low = colours
    return (path(rrect(-116, -116, 116, 116, 26), top, None)
            + path("M -116,40 C -60,20 60,60 116,30 V 90 A 26,26 0 0 1 90,116 H -90 A 26,26 0 0 1 -116,90 Z", low, None))


def ears(skin, droop=0.0, notch=False, ring=False):
    base, shade, _ = skin
    out = ""
    tip_y = -48 + 60 * droop
    for side in (-1, 1):
        outer = [(side * 52, -18), (side * 114, tip_y), (side * 60, 26)]
        inner = [(side * 62, -10), (side * 100, tip_y + 12), (side * 64, 14)]
        out += poly(outer, base) + poly(inner, shade, None)
    if notch:  # a bite out of the left ear
        out += path(f"M -100,{n(tip_y + 4)} L -88,{n(tip_y + 10)} L -96,{n(tip_y + 18)}", "none", INK, 5)
    if ring:  # a gold ring in the right ear
        out += circle(84, 24, 9, "none", "#ffcf4d", 5) + path("M 75,24 A 9,9 0 0 1 93,24", "none", INK, 2)
    return out


def head(skin, jaw=1.0):
    base, shade, light = skin
    w = 60 * jaw
    d = (f"M 0,-62 C 40,-62 58,-40 58,-6 C 58,26 {n(w)},44 {n(w * 0.7)},66 C {n(w * 0.45)},88 18,96 0,96 "
         f"C -18,96 {n(-w * 0.45)},88 {n(-w * 0.7)},66 C {n(-w)},44 -58,26 -58,-6 C -58,-40 -40,-62 0,-62 Z")
    return (path(d, base, None)
            + path(f"M 26,-57 C 48,-46 58,-30 58,-6 C 58,26 {n(w)},44 {n(w * 0.7)},66 C {n(w * 0.45)},88 18,96 0,96 "
                   f"C 26,82 {n(w * 0.62)},50 {n(w * 0.62)},16 C {n(w * 0.62)},-16 46,-40 26,-57 Z", shade, None,
                   extra=' fill-opacity="0.55"')
            + ellipse(-28, -30, 16, 10, light, None, rotate=-25)
            + path(d))


def eyes(kind="angry", colour="#ffe27a", pupil="#d0202a", left=True, right=True):
    out = ""
    for side, show in ((-1, left), (1, right)):
        if not show:
            continue
        x = side * 24
        if kind == "bulge":
            out += circle(x, -16, 18, colour) + circle(x + side * 2, -14, 7, pupil, None)
        elif kind == "cross":
            out += circle(x, -12, 13, colour) + circle(x - side * 5, -10, 5, pupil, None)
        else:
            out += ellipse(x, -12, 14, 11, colour) + circle(x + side * 2, -11, 5, pupil, None)
        if kind == "angry":
            out += path(f"M {n(side * 42)},-34 L {n(side * 8)},-22", "none", INK, 9)
        elif kind == "raised":
            out += path(f"M {n(side * 42)},-32 Q {n(side * 26)},-44 {n(side * 8)},-32", "none", INK, 8)
    return out


def snout(skin, size=1.0):
    base, shade, light = skin
    s = size
    d = (f"M 0,-8 C {n(12 * s)},-8 {n(22 * s)},{n(14 * s)} {n(18 * s)},{n(26 * s)} C {n(14 * s)},{n(36 * s)} "
         f"{n(-14 * s)},{n(36 * s)} {n(-18 * s)},{n(26 * s)} C {n(-22 * s)},{n(14 * s)} {n(-12 * s)},-8 0,-8 Z")
    return path(d, base, None) + path(d, "none", INK, 6) + ellipse(-6 * s, 8 * s, 5 * s, 8 * s, light, None, rotate=15)


def mouth(kind="grin", tusks=2, y=52):
    out = ""
    if kind == "grin":
        d = f"M -36,{y} Q 0,{y + 34} 36,{y} Q 0,{y + 12} -36,{y} Z"
        out += path(d, "#4a1626", INK, 6)
        out += poly([(-20, y + 6), (-12, y + 8), (-16, y + 18)], "#fff6dc", None)
        out += poly([(8, y + 8), (16, y + 6), (12, y + 18)], "#fff6dc", None)
    elif kind == "frown":
        out += path(f"M -30,{y + 14} Q 0,{y - 8} 30,{y + 14}", "none", INK, 8)
    elif kind == "open":
        out += ellipse(0, y + 12, 30, 20, "#4a1626", INK, 6) + ellipse(6, y + 22, 16, 8, "#e0506a", None)
    elif kind == "smirk":
        out += path(f"M -30,{y + 6} Q 4,{y + 18} 32,{y - 6}", "none", INK, 8)
    if tusks >= 2:
        for side in (-1, 1):
            x = side * 26
            out += poly([(x - 7, y + 8), (x + side * 2, y - 16), (x + 7, y + 8)], "#fff6dc", INK, 5)
    if tusks == 3:
        out += poly([(-6, y + 12), (0, y - 10), (6, y + 12)], "#fff6dc", INK, 5)
    if tusks == 1:
        out += poly([(10, y + 10), (16, y - 12), (22, y + 10)], "#fff6dc", INK, 5)
    return out


def goggles(y=-52, lens="#ffe27a", strap="#5b3a22"):
    return (path(f"M -60,{y + 6} Q 0,{y - 10} 60,{y + 6}", "none", strap, 12)
            + circle(-22, y, 17, lens, strap, 7) + circle(22, y, 17, lens, strap, 7)
            + circle(-27, y - 5, 5, "#ffffff", None) + circle(17, y - 5, 5, "#ffffff", None))


def face(number, comment, sky, skin, parts):
    body = backdrop(sky) + "".join(parts)
    return f"BossFace{number}", svg(240, 240, f"{comment} Shown on the boss bubble's BossFace.", body)


def brazut():
    # The first bomber pilot: a bully in a leather flying cap with ear flaps and amber goggles up.
    skin = GREEN
    cap = "M -60,-10 C -64,-60 -30,-84 0,-84 C 30,-84 64,-60 60,-10 L 44,-24 C 36,-50 -36,-50 -44,-24 Z"
    flap = [(-60, -14), (-44, -24), (-40, 24), (-58, 30)]
    return face(1, "Brazut, the first bomber's pilot: leather flying cap with ear flaps, amber goggles pushed up, "
                   "a bully's grin and two tusks.", SKY, skin, [
        ears(skin), head(skin, 1.1), eyes("angry"), snout(skin), mouth("grin", 2, 50),
        path(cap, "#8a5636"), poly(flap, "#7a4a2c"), poly(mirror(flap), "#7a4a2c"),
        path("M -40,-66 C -20,-76 20,-76 40,-66", "none", "#a86c44", 6), goggles(-50),
    ])


def zerunx():
    # A ship's captain who is not quite a pirate: a tricorn, an eye patch and a gold ring in the ear.
    skin = OLIVE
    hat = "M -92,-40 C -60,-70 -40,-96 0,-96 C 40,-96 60,-70 92,-40 C 50,-54 -50,-54 -92,-40 Z"
    return face(2, "Zerunx, the first battleship's captain: black tricorn with a skull, an eye patch, a gold ear "
                   "ring and a gap-toothed grin.", SEA, skin, [
        ears(skin, 0.2, ring=True), head(skin), eyes("angry", left=False),
        path("M -58,-26 L 58,-40", "none", INK, 6), ellipse(-24, -12, 17, 14, INK, INK, 4),
        snout(skin), mouth("grin", 1, 52),
        path(hat, "#3a2f3e"), path("M -80,-44 C -40,-56 40,-56 80,-44", "none", "#ffcf4d", 6),
        circle(0, -72, 11, "#fff6dc", INK, 4), path("M -5,-72 H -4 M 4,-72 H 5", "none", INK, 4),
    ])


def gezbek():
    # A tank driver proud of his polish: padded crew helmet, welding goggles, oil on the cheek.
    skin = GREEN
    helmet = "M -62,-6 C -66,-64 -30,-86 0,-86 C 30,-86 66,-64 62,-6 C 40,-30 -40,-30 -62,-6 Z"
    return face(3, "Gezbek, the first siege tank's driver: padded olive crew helmet with rivets, dark welding "
                   "goggles, an oil smear and one proud tooth.", DUST, skin, [
        ears(skin, 0.1), head(skin, 1.05), eyes("raised", "#fff0a0", INK), snout(skin), mouth("smirk", 1, 50),
        ellipse(40, 26, 16, 8, "#3a3634", None, rotate=-20),
        path(helmet, "#6e7a3a"), path("M -20,-84 V -30 M 20,-84 V -30", "none", "#55602a", 8),
        circle(-44, -34, 5, "#c8c27a", INK, 3), circle(44, -34, 5, "#c8c27a", INK, 3),
        circle(0, -76, 5, "#c8c27a", INK, 3), goggles(-50, "#3a4652", "#3a3634"),
    ])


def spitspaz():
    # The self-declared "bit of an idiot": a beanie with a toy propeller, crossed eyes, a spit drop.
    skin = LIME
    return face(4, "Spitspaz, the second bomber's pilot: red beanie with a toy propeller, crossed eyes, tongue out "
                   "and a drop of spit.", SKY, skin, [
        ears(skin, 0.35), head(skin, 0.95), eyes("cross", "#ffffff", INK), snout(skin, 1.1), mouth("open", 2, 46),
        path("M -56,-30 C -60,-76 -30,-88 0,-88 C 30,-88 60,-76 56,-30 C 30,-44 -30,-44 -56,-30 Z", "#e8453c"),
        path("M -52,-36 C -30,-48 30,-48 52,-36", "none", "#ff8a7a", 6),
        path("M 0,-88 V -104", "none", INK, 6), ellipse(-18, -106, 18, 6, "#ffcf4d", INK, 4),
        ellipse(18, -106, 18, 6, "#4d8df5", INK, 4), circle(0, -106, 5, INK, None),
        path("M 26,84 C 22,94 30,102 34,96 C 38,90 30,86 26,84 Z", "#aeeaff", INK, 4),
    ])


def nazgel():
    # An admiral whose tea went cold: a bicorne with gold braid, a monocle, a grey moustache.
    skin = OLIVE
    hat = "M -100,-36 C -70,-50 -40,-92 0,-92 C 40,-92 70,-50 100,-36 C 60,-48 -60,-48 -100,-36 Z"
    return face(5, "Nazgel, the second battleship's admiral: navy bicorne with gold braid, a monocle, bushy brows "
                   "and a grumpy moustache.", SEA, skin, [
        ears(skin, 0.45), head(skin, 1.1), eyes("angry", "#ffe27a", INK),
        circle(24, -12, 19, "none", "#ffcf4d", 5), path("M 40,0 Q 50,30 44,60", "none", "#ffcf4d", 3),
        snout(skin), mouth("frown", 2, 56),
        path("M -4,30 C -20,26 -44,34 -50,56 C -36,44 -20,42 -4,40 Z", "#d8d4cc", INK, 5),
        path("M 4,30 C 20,26 44,34 50,56 C 36,44 20,42 4,40 Z", "#d8d4cc", INK, 5),
        path(hat, "#24346a"), path("M -90,-40 C -50,-52 50,-52 90,-40", "none", "#ffcf4d", 7),
        circle(0, -70, 10, "#ffcf4d", INK, 4),
    ])


def mornuk():
    # The big chief's favourite: a horned iron helmet, a scar over one eye and a heavy jaw.
    skin = DARK
    helmet = "M -64,-14 C -68,-70 -32,-90 0,-90 C 32,-90 68,-70 64,-14 C 40,-34 -40,-34 -64,-14 Z"
    horn = [(-54, -58), (-104, -104), (-90, -70), (-62, -40)]
    return face(6, "Mornuk, the second siege tank's commander: horned iron helmet, a scar across the eye, a heavy "
                   "jaw and big tusks.", DUST, skin, [
        ears(skin, 0.1, notch=True), head(skin, 1.25), eyes("angry", "#ffcf4d"), snout(skin, 1.15),
        path("M 10,-40 L 40,12", "none", "#c0463a", 6), mouth("frown", 2, 56),
        poly(horn, "#f4e6c2"), poly(mirror(horn), "#f4e6c2"),
        path(helmet, "#6a6e70"), path("M -56,-28 C -30,-40 30,-40 56,-28", "none", "#8c9294", 8),
        path("M 0,-90 V -36", "none", "#4e4a48", 10),
        circle(-40, -40, 5, "#8c9294", INK, 3), circle(40, -40, 5, "#8c9294", INK, 3),
    ])


def trugon():
    # The bomber's builder: a dotted bandana, goggles, soot, a bolt through the ear and his hammer.
    skin = GREEN
    return face(7, "Trugon, the third bomber's builder: spotted red bandana, goggles, soot on the cheeks, a bolt "
                   "through the ear and his hammer over the shoulder.", SKY, skin, [
        poly([(56, 40), (88, -62), (100, -58), (70, 48)], "#8a5636"),
        path(rrect(66, -104, 112, -64, 8), "#8c9294"),
        ears(skin, 0.2), path("M -98,-28 H -78", "none", "#8c9294", 8),
        head(skin, 1.0), eyes("angry"), snout(skin), mouth("grin", 2, 50),
        ellipse(-36, 24, 12, 7, "#3a3634", None, rotate=10), ellipse(34, 30, 10, 6, "#3a3634", None),
        path("M -58,-30 C -62,-72 -30,-86 0,-86 C 30,-86 62,-72 58,-30 C 30,-42 -30,-42 -58,-30 Z", "#c0302c"),
        circle(-30, -60, 6, "#fff6dc", None), circle(8, -72, 6, "#fff6dc", None), circle(36, -54, 6, "#fff6dc", None),
        poly([(56, -40), (86, -56), (80, -30)], "#c0302c"), goggles(-38, "#aeeaff", "#3a3634"),
    ])


def kerugm():
    # The swamp's captain: a frog-eyed goblin under a reed hat, a fish bone in the teeth.
    skin = SWAMP
    return face(8, "Kerugm, the third battleship's captain from the swamp: bulging frog eyes, a frayed reed hat with "
                   "a weed, and a fish bone in the teeth.", ("#6fae9a", "#3f7a6a"), skin, [
        ears(skin, 0.6), head(skin, 1.15), eyes("bulge", "#fff0a0", INK), snout(skin, 0.9),
        mouth("grin", 0, 54),
        path("M 20,64 H 80 M 36,56 L 40,72 M 52,56 L 56,72 M 68,56 L 72,72", "none", "#f4e6c2", 5),
        path("M -96,-44 C -60,-56 60,-56 96,-44 L 84,-34 C 40,-44 -40,-44 -84,-34 Z", "#c8a24a"),
        path("M -48,-48 C -46,-84 -20,-92 0,-92 C 20,-92 46,-84 48,-48 Z", "#d8b85a"),
        path("M -90,-38 L -96,-26 M -60,-42 L -62,-30 M 60,-42 L 62,-30 M 90,-38 L 96,-26", "none", "#8a6a2a", 5),
        path("M 30,-80 C 44,-106 60,-100 52,-120", "none", "#4f8a2a", 6),
    ])


def gixemuek():
    # The last and worst: a spiked iron crown, red glowing eyes, war paint and three tusks.
    skin = DARK
    crown = [(-56, -44), (-60, -96), (-34, -64), (-16, -108), (0, -68), (16, -108), (34, -64), (60, -96), (56, -44)]
    return face(9, "Gixemuek, the last siege tank's warlord: a spiked iron crown, glowing red eyes, red war paint "
                   "and three tusks.", EMBER, skin, [
        ears(skin, 0.0), head(skin, 1.2),
        path("M -50,-2 L -12,4 M -48,12 L -14,14 M 50,-2 L 12,4 M 48,12 L 14,14", "none", "#c0302c", 6),
        eyes("angry", "#ff5a4a", "#fff1a6"), snout(skin, 1.1), mouth("grin", 3, 52),
        poly(crown, "#4e4a48"), path("M -54,-50 H 54", "none", "#8c9294", 7),
        circle(0, -56, 7, "#e8453c", INK, 4),
    ])


BOSSES = (brazut, zerunx, gezbek, spitspaz, nazgel, mornuk, trugon, kerugm, gixemuek)


# --- the hero ------------------------------------------------------------------------------------

def hero():
    # Tolvek as he sits in the plane's cockpit: round yellow face, round ears, brown flying cap,
    # pale blue goggles up, teal scarf; a grin that does not take the goblins seriously.
    yellow, shade, light = "#ffcf4d", "#e39b2f", "#fff1a6"
    body = path(rrect(-116, -116, 116, 116, 26), "#aeeaff", None)
    body += path("M -116,46 C -60,24 60,64 116,34 V 90 A 26,26 0 0 1 90,116 H -90 A 26,26 0 0 1 -116,90 Z",
                 "#8fd0f4", None)
    body += path("M -70,120 C -70,80 -40,66 0,66 C 40,66 70,80 70,120 Z", "#3cc6c0")
    body += path("M 20,74 C 50,84 40,110 62,120", "none", "#9af0e6", 6)
    for side in (-1, 1):
        body += circle(side * 62, -34, 26, yellow) + circle(side * 62, -34, 13, "#ff9fb0", None)
    body += circle(0, 4, 64, shade, None) + circle(-6, -2, 58, yellow, None)
    body += ellipse(-32, -20, 10, 16, light, None, rotate=20) + circle(0, 4, 64, "none")
    body += path("M -62,-22 C -66,-70 -30,-86 0,-86 C 30,-86 66,-70 62,-22 C 40,-40 -40,-40 -62,-22 Z", "#8a5636")
    body += path("M -44,-60 C -20,-72 20,-72 44,-60", "none", "#a86c44", 6)
    body += path("M -64,-34 Q 0,-58 64,-34", "none", "#6b3f22", 9)
    body += circle(-24, -44, 17, "#aeeaff", "#6b3f22", 6) + circle(24, -44, 17, "#aeeaff", "#6b3f22", 6)
    body += circle(-29, -49, 5, "#ffffff", None) + circle(19, -49, 5, "#ffffff", None)
    for side in (-1, 1):
        body += ellipse(side * 22, 2, 8, 11, INK, None) + circle(side * 22 - 3, -2, 3, "#ffffff", None)
        body += circle(side * 40, 24, 8, "#ff9fb0", None)
    body += path("M -24,32 Q 0,56 24,32 Q 0,42 -24,32 Z", "#4a1626", INK, 5)
    body += ellipse(0, 20, 7, 5, "#6b3f22", None)
    return svg(240, 240, "Tolvek, the Mokiri hero, as he sits in the plane: round yellow face and ears, brown flying "
                         "cap, pale blue goggles up, teal scarf. Shown on the hero bubble.", body)


# --- bubbles, frames, ribbon ---------------------------------------------------------------------

def boss_bubble():
    # A riveted dark iron plate with a goblin-green rim; its tail points up, where the boss comes from.
    defs = bands("plate", "#54445c", "#2b1e2f", "#1d1420", (0.12, 0.86))
    outline = ("M -470,-150 H 130 L 262,-198 L 236,-150 H 470 A 26,26 0 0 1 496,-124 V 164 A 26,26 0 0 1 470,190 "
               "H -470 A 26,26 0 0 1 -496,164 V -124 A 26,26 0 0 1 -470,-150 Z")
    body = path(outline, "url(#plate)", None)
    body += path(rrect(-478, -132, 478, 172, 16), "none", "#6fbf3a", 6)
    body += path("M -440,-120 H 120 M 250,-120 H 440", "none", "#6d5c76", 6)
    for x, y in ((-470, -124), (470, -124), (-470, 164), (470, 164)):
        body += circle(x * 0.955, y * 0.9 + 4, 9, "#8c9294", INK, 4)
    for x in (-380, -180, 20, 380):
        body += poly([(x - 18, -150), (x, -176), (x + 18, -150)], "#6a6e70", INK, 6)
    body += path(outline, "none", INK, 10)
    return svg(1000, 400, "The boss's speech bubble: riveted dark iron with a goblin-green rim and spikes, the tail up "
                          "at x 262 (canvas units from the middle); the plate runs from y -150 to 190 (down).",
               body, defs)


def hero_bubble():
    # A round cream card with a teal rim; its tail points down to the plane.
    defs = bands("card", "#ffffff", "#fff6dc", "#f0dfb4", (0.12, 0.86))
    outline = ("M -440,-180 H 440 A 56,56 0 0 1 496,-124 V 104 A 56,56 0 0 1 440,160 H -150 L -240,206 "
               "L -220,160 H -440 A 56,56 0 0 1 -496,104 V -124 A 56,56 0 0 1 -440,-180 Z")
    body = path(outline, "url(#card)", None)
    body += path(rrect(-476, -160, 476, 140, 40), "none", "#3cc6c0", 7)
    body += path("M -420,-146 H 420", "none", "#ffffff", 7)
    body += path(outline, "none", INK, 10)
    return svg(1000, 400, "The hero's speech bubble: a cream card with a teal rim, the tail down at x -240 (canvas "
                          "units from the middle); the card runs from y -180 to 160 (down).", body, defs)


def frame(name, rim, shade, comment, bolts):
    defs = bands("rim", rim[0], rim[1], rim[2], (0.2, 0.8))
    body = path(rrect(-136, -136, 136, 136, 34), "url(#rim)", INK, 8)
    body += path(rrect(-120, -120, 120, 120, 26), shade, INK, 6)
    for x, y in bolts:
        body += circle(x, y, 7, rim[0], INK, 3)
    return name, svg(280, 280, comment, body, defs)


def name_ribbon():
    defs = bands("band", "#ff8a7a", "#e8453c", "#b0302c", (0.26, 0.74))
    tails = "M -170,-16 H -130 V 34 H -170 L -150,9 Z M 170,-16 H 130 V 34 H 170 L 150,9 Z"
    strip = "M -140,-34 H 140 V 26 H -140 Z"
    body = path(tails, "#8a2226", INK, 8) + path(strip, "url(#band)", None)
    body += path("M -120,-20 H 120", "none", "#ffb3a6", 6) + path(strip, "none", INK, 8)
    return svg(360, 80, "The boss's name ribbon under its portrait.", body, defs)


# --- the boss bar -------------------------------------------------------------------------------

def boss_bar_frame():
    defs = (bands("frame", "#54445c", "#2b1e2f", "#170f1a")
            + bands("well", "#0c070e", "#1a1120", "#241a2a", (0.4, 0.9)))
    body = path(rrect(-380, -30, 440, 30, 30), "url(#frame)", "#120b14", 4)
    body += circle(-400, 0, 44, "url(#frame)", "#120b14", 4) + circle(-400, 0, 35, "#3b2e42", None)
    for x in (-330, 100, 420):
        body += poly([(x - 14, -28), (x, -44), (x + 14, -28)], "#54445c", "#120b14", 4)
    body += path(rrect(-346, -18, 426, 18, 18), "url(#well)", None)
    body += path("M -330,-24 H 410", "none", "#6d5c76", 4, extra=' stroke-opacity="0.8"')
    return svg(900, 100, "The boss bar's frame: skull socket at x -400 (radius 35), fill well 772 x 36 from x -346 "
                         "(canvas units from the middle), iron spikes on top.", body, defs)


def boss_bar_fill():
    defs = bands("fill", "#f0a0ff", "#c04be0", "#7e2aa0", (0.3, 0.7))
    body = path(rrect(-386, -18, 386, 18, 18), "url(#fill)", None)
    body += path("M -370,-9 H 370", "none", "#ffffff", 4, extra=' stroke-opacity="0.5"')
    return svg(772, 36, "The boss's health, cropped from the right as its parts fall.", body, defs)


def boss_skull():
    skull = "M 0,-34 C 24,-34 34,-18 34,0 C 34,14 26,20 22,24 V 34 H -22 V 24 C -26,20 -34,14 -34,0 C -34,-18 -24,-34 0,-34 Z"
    body = poly([(-30, -14), (-46, -36), (-22, -28)], "#f4e6c2", INK, 4) + poly([(30, -14), (46, -36), (22, -28)],
                                                                                "#f4e6c2", INK, 4)
    body += path(skull, "#f4e6c2", INK, 5)
    body += ellipse(-13, -2, 9, 8, "#c0302c", INK, 3) + ellipse(13, -2, 9, 8, "#c0302c", INK, 3)
    body += path("M -4,14 L 0,6 L 4,14 Z", INK, None) + path("M -12,24 V 34 M 0,24 V 34 M 12,24 V 34", "none", INK, 3)
    return svg(100, 80, "A horned goblin skull: the boss bar's socket icon.", body)


def outputs():
    files = dict(f() for f in BOSSES)
    files["MokiriFace"] = hero()
    files["BossBubble"] = boss_bubble()
    files["MokiriBubble"] = hero_bubble()
    for name, text in (
        frame("BossPortraitFrame", ("#8c9294", "#6a6e70", "#4e4a48"), "#1a1120",
              "Iron frame of the boss's portrait, bolted at the corners.",
              [(-120, -120), (120, -120), (-120, 120), (120, 120)]),
        frame("MokiriPortraitFrame", ("#fff1a6", "#ffcf4d", "#e39b2f"), "#2b1e2f",
              "Gold frame of the hero's portrait.", []),
    ):
        files[name] = text
    files["BossNameRibbon"] = name_ribbon()
    out = {DIALOG / f"{k}.svg": v for k, v in files.items()}
    out[HUD / "BossBarFrame.svg"] = boss_bar_frame()
    out[HUD / "BossBarFill.svg"] = boss_bar_fill()
    out[HUD / "BossSkullIcon.svg"] = boss_skull()
    return out


def main():
    return sync(outputs(), root=ROOT, label="dialogue art", rerun="tools/art/make_dialog.py",
                check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
