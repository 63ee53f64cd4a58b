"""The hangar's art (content/sprites/shop/): the hangar hall behind the shop, the showroom's
turntable, the upgrade rows (plate, tintable name plate and buy button, level pips), the gun
pictures of the showroom, the gun icons of the rows, the shop button of the main menu with its
count badge, the scroll arrows and the header plate. Flat tones, one dark outline, as docs/ART.md
asks; a tinted sprite (name plate, buy button, plus) is drawn in light greys so that the shop's
colours show true on it."""
OUTLINE = "#2b1e2f"


def n(v):
    s = f"{v:.1f}"
    s = s[:-2] if s.endswith(".0") else s
    return "0" if s == "-0" else s


def rrect(x0, y0, x1, y1, r):
    return (f"M {n(x0 + r)},{n(y0)} H {n(x1 - r)} A {n(r)},{n(r)} 0 0 1 {n(x1)},{n(y0 + r)} V {n(y1 - r)} "
            f"A {n(r)},{n(r)} 0 0 1 {n(x1 - r)},{n(y1)} H {n(x0 + r)} A {n(r)},{n(r)} 0 0 1 {n(x0)},{n(y1 - r)} "
            f"V {n(y0 + r)} A {n(r)},{n(r)} 0 0 1 {n(x0 + r)},{n(y0)} Z")


def bands(gid, top, base, shade, split=(0.15, 0.8)):
    a, b = split
    return (f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="{a}" stop-color="{top}"/>'
            f'<stop offset="{a}" stop-color="{base}"/><stop offset="{b}" stop-color="{base}"/>'
            f'<stop offset="{b}" stop-color="{shade}"/><stop offset="1" stop-color="{shade}"/></linearGradient>\n')


CANVAS = 48  # canvas units per world unit
SCALE = 100 / CANVAS  # the sprites' convention: 100 viewBox units and 64 pixels per world unit


def svg(w, h, comment, defs, body):
    """A sprite drawn in canvas units (w x h, centred), scaled to the sprites' viewBox convention."""
    vw, vh = w * SCALE, h * SCALE
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * 64 / CANVAS)}" '
            f'height="{round(h * 64 / CANVAS)}" viewBox="{n(-vw / 2)} {n(-vh / 2)} {n(vw)} {n(vh)}">\n')
    return (head + f"  <!-- {comment} Shown at {n(w)} x {n(h)} canvas units. -->\n  <defs>\n{defs}  </defs>\n"
            f'  <g transform="scale({SCALE:.6f})">\n{body}  </g>\n</svg>\n')


def rivets(points, r=7):
    return "".join(f'  <circle cx="{n(x)}" cy="{n(y)}" r="{r}" fill="#c9d3e6" stroke="{OUTLINE}" stroke-width="3"/>\n'
                   for x, y in points)


def hangar():
    w, h = 1080, 1920
    defs = (bands("wall", "#5d7396", "#475b7d", "#3a4a68", (0.12, 0.9))
            + '    <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#8fd0ff"/>'
              '<stop offset="1" stop-color="#d9f1ff"/></linearGradient>\n'
            + '    <linearGradient id="floor" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#59606e"/>'
              '<stop offset="1" stop-color="#3c414c"/></linearGradient>\n'
            + '    <radialGradient id="spot" cx="50%" cy="0%" r="100%"><stop offset="0" stop-color="#fff6c8" stop-opacity="0.55"/>'
              '<stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>\n')
    body = f'  <rect x="-540" y="-960" width="1080" height="1920" fill="url(#wall)"/>\n'
    # The open hangar door: sky and a cloud behind the showroom.
    body += f'  <path d="M -400,-830 H 400 V -300 H -400 Z" fill="url(#sky)" stroke="{OUTLINE}" stroke-width="10"/>\n'
    body += ('  <path d="M -300,-520 a 60,45 0 0 1 90,-40 a 70,55 0 0 1 120,10 a 50,40 0 0 1 40,60 H -300 Z" '
             'fill="#ffffff" fill-opacity="0.9"/>\n')
    body += ('  <path d="M 120,-700 a 40,30 0 0 1 60,-25 a 50,38 0 0 1 85,8 a 35,28 0 0 1 25,42 H 120 Z" '
             'fill="#ffffff" fill-opacity="0.8"/>\n')
    # Door leaves slid to the sides, with their ribs.
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 400, sx * 520))
        body += f'  <path d="M {x0},-860 H {x1} V -280 H {x0} Z" fill="#6f86ab" stroke="{OUTLINE}" stroke-width="8"/>\n'
        for y in range(-820, -300, 70):
            body += f'  <path d="M {x0 + 12},{y} H {x1 - 12}" stroke="#3a4a68" stroke-width="8"/>\n'
    # Roof truss over everything.
    body += f'  <path d="M -540,-900 H 540 V -860 H -540 Z" fill="#2f3b55"/>\n'
    for i in range(-5, 6):
        x = i * 100
        body += f'  <path d="M {x},-900 L {x + 50},-860 L {x + 100},-900" fill="none" stroke="#2f3b55" stroke-width="10"/>\n'
    # Wall panels below the door, riveted.
    for row in range(4):
        y = -280 + row * 300
        body += f'  <path d="M -540,{y} H 540" stroke="#34435f" stroke-width="6"/>\n'
        for col in range(-2, 3):
            body += f'  <path d="M {col * 216 + 108},{y} V {y + 300}" stroke="#34435f" stroke-width="4"/>\n'
    body += rivets([(x, y) for x in range(-500, 540, 108) for y in (-268, 32, 332, 632)], 5)
    # A spotlight cone on the showroom.
    body += '  <path d="M -120,-860 L 120,-860 L 420,-120 L -420,-120 Z" fill="url(#spot)"/>\n'
    # Floor of the showroom with warning stripes at its edge.
    body += f'  <path d="M -540,-190 H 540 V -90 H -540 Z" fill="url(#floor)"/>\n'
    for i in range(-12, 13):
        x = i * 50
        body += f'  <path d="M {x},-110 L {x + 25},-110 L {x + 5},-90 L {x - 20},-90 Z" fill="#ffcf4d"/>\n'
    body += f'  <path d="M -540,-110 H 540" stroke="{OUTLINE}" stroke-width="5"/>\n'
    body += f'  <path d="M -540,-90 H 540" stroke="{OUTLINE}" stroke-width="6"/>\n'
    return svg(w, h, "The hangar hall behind the whole shop panel: the open door over the showroom, riveted walls behind the list.", defs, body)


def turntable():
    w, h = 620, 170
    defs = bands("pad", "#b7c4dd", "#8292b3", "#5c6b8c", (0.3, 0.6))
    body = f'  <ellipse cx="0" cy="18" rx="296" ry="64" fill="#232a3a" fill-opacity="0.45"/>\n'
    body += f'  <ellipse cx="0" cy="0" rx="290" ry="62" fill="url(#pad)" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += f'  <ellipse cx="0" cy="-8" rx="230" ry="40" fill="none" stroke="#e7eefb" stroke-width="5" stroke-opacity="0.7"/>\n'
    for i in range(12):
        import math
        a = math.radians(i * 30)
        x, y = 260 * math.cos(a), 52 * math.sin(a)
        if y > -10:
            body += f'  <circle cx="{n(x)}" cy="{n(y)}" r="8" fill="#ffe27a" stroke="{OUTLINE}" stroke-width="3"/>\n'
    return svg(w, h, "The showroom's turntable under the plane, its lamps lit.", defs, body)


def row_plate():
    w, h = 1000, 164
    defs = bands("plate", "#6c84ad", "#4d6591", "#3a4d73", (0.12, 0.86))
    d = rrect(-494, -76, 494, 76, 40)
    body = f'  <path d="{d}" fill="url(#plate)"/>\n'
    body += f'  <path d="{rrect(-300, -56, 300, 56, 26)}" fill="#2f3f61" fill-opacity="0.55"/>\n'
    body += f'  <path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += rivets([(-470, -52), (-470, 52), (470, -52), (470, 52)])
    return svg(w, h, "One upgrade row's steel plate; the middle well holds the name, price and pips.", defs, body)


def name_plate():
    w, h = 150, 150
    defs = bands("np", "#ffffff", "#e8e8e8", "#c8c8c8", (0.15, 0.82))
    d = rrect(-68, -68, 68, 68, 30)
    body = f'  <path d="{d}" fill="url(#np)" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += f'  <path d="{rrect(-52, -52, 52, 52, 20)}" fill="#ffffff" fill-opacity="0.35"/>\n'
    return svg(w, h, "The name plate behind an upgrade's icon, light grey: the shop tints it blue when that upgrade is affordable.", defs, body)


def buy_button():
    w, h = 150, 150
    defs = bands("bb", "#ffffff", "#e6e6e6", "#bdbdbd", (0.2, 0.78))
    body = f'  <circle cx="0" cy="6" r="66" fill="{OUTLINE}" fill-opacity="0.5"/>\n'
    body += f'  <circle cx="0" cy="0" r="66" fill="url(#bb)" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += f'  <circle cx="0" cy="2" r="46" fill="#8a8a8a"/>\n'
    body += '  <path d="M -44,-30 A 52,52 0 0 1 10,-54" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>\n'
    return svg(w, h, "The round buy button of a row, light grey with a darker well: the shop tints it green or grey.", defs, body)


def buy_plus():
    w, h = 90, 90
    d = "M -12,-36 H 12 V -12 H 36 V 12 H 12 V 36 H -12 V 12 H -36 V -12 H -12 Z"
    body = f'  <path d="{d}" fill="#ffffff" stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round"/>\n'
    return svg(w, h, "The plus sign on a buy button, white so that the shop's tint shows.", "", body)


def pip(lit):
    w, h = 44, 44
    if lit:
        defs = bands("pip", "#fff5b0", "#ffcf4d", "#e39a1e", (0.25, 0.7))
        body = f'  <path d="{rrect(-17, -17, 17, 17, 7)}" fill="url(#pip)" stroke="{OUTLINE}" stroke-width="5"/>\n'
        body += '  <path d="M -9,-9 H 2" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n'
        return svg(w, h, "A lit level pip.", defs, body)
    body = f'  <path d="{rrect(-17, -17, 17, 17, 7)}" fill="#26324a" stroke="{OUTLINE}" stroke-width="5"/>\n'
    return svg(w, h, "An empty level socket, under the lit pip.", "", body)


def gun(level, own=False):
    """A gun of the showroom from above, nose up: more barrels and a bigger breech per level."""
    w, h = 120, 200
    metal = bands("metal", "#dfe6f2", "#9aa8bf", "#66748c", (0.2, 0.75))
    gold = bands("gold", "#fff2a6", "#ffc53d", "#d88a1a", (0.2, 0.75))
    defs = metal + gold
    barrels = {0: [0], 1: [0], 2: [-14, 14], 3: [-22, 0, 22]}[level]
    length = {0: 70, 1: 86, 2: 92, 3: 100}[level]
    body = ""
    for x in barrels:
        body += f'  <path d="{rrect(x - 8, -length, x + 8, 0, 6)}" fill="url(#metal)" stroke="{OUTLINE}" stroke-width="5"/>\n'
        body += f'  <path d="{rrect(x - 10, -length - 6, x + 10, -length + 10, 4)}" fill="#3b4560" stroke="{OUTLINE}" stroke-width="4"/>\n'
    bw = {0: 26, 1: 30, 2: 38, 3: 46}[level]
    fill = "url(#gold)" if level == 3 else "url(#metal)"
    body += f'  <path d="{rrect(-bw, -10, bw, 74, 16)}" fill="{fill}" stroke="{OUTLINE}" stroke-width="6"/>\n'
    body += f'  <path d="M {-bw + 10},8 H {bw - 10}" stroke="#ffffff" stroke-width="5" stroke-opacity="0.6" stroke-linecap="round"/>\n'
    if level >= 2:
        body += f'  <circle cx="0" cy="40" r="12" fill="#e8453c" stroke="{OUTLINE}" stroke-width="4"/>\n'
    comment = "The showroom's own main gun before its first upgrade." if own else f"Gun picture of look {level}, copied into the showroom's gun pictures."
    return svg(w, h, comment, defs, body)


def gun_icon(kind):
    """Row icons of the three guns: a single nose gun, a pair, and guns angled to the sides."""
    w, h = 120, 120
    defs = bands("metal", "#dfe6f2", "#9aa8bf", "#66748c", (0.2, 0.75))
    def barrel(x, y, angle, length=56):
        return (f'  <g transform="translate({n(x)},{n(y)}) rotate({angle})">'
                f'<path d="{rrect(-8, -length, 8, 0, 5)}" fill="url(#metal)" stroke="{OUTLINE}" stroke-width="5"/>'
                f'<path d="{rrect(-10, -length - 4, 10, -length + 9, 4)}" fill="#3b4560" stroke="{OUTLINE}" stroke-width="4"/></g>\n')
    body = f'  <circle cx="0" cy="0" r="50" fill="#ffcf4d" fill-opacity="0.25"/>\n'
    if kind == "MainGun":
        body += barrel(0, 26, 0, 62)
        body += f'  <path d="{rrect(-24, 14, 24, 44, 12)}" fill="url(#metal)" stroke="{OUTLINE}" stroke-width="5"/>\n'
    elif kind == "WingGun":
        for x in (-24, 24):
            body += barrel(x, 30, 0)
        body += f'  <path d="{rrect(-44, 22, 44, 44, 10)}" fill="url(#metal)" stroke="{OUTLINE}" stroke-width="5"/>\n'
    else:
        for x, a in ((-14, -40), (14, 40)):
            body += barrel(x, 24, a)
        body += f'  <path d="{rrect(-30, 16, 30, 44, 12)}" fill="url(#metal)" stroke="{OUTLINE}" stroke-width="5"/>\n'
    return svg(w, h, f"Row icon of the {kind}.", defs, body)


def shop_button():
    w, h = 230, 230
    defs = (bands("sb", "#ffd58a", "#ff9f2e", "#d66a12", (0.22, 0.78))
            + bands("metal", "#dfe6f2", "#9aa8bf", "#66748c", (0.2, 0.75)))
    body = f'  <circle cx="0" cy="8" r="100" fill="{OUTLINE}" fill-opacity="0.5"/>\n'
    body += f'  <circle cx="0" cy="0" r="100" fill="url(#sb)" stroke="{OUTLINE}" stroke-width="10"/>\n'
    # A hangar roof with a wrench across it.
    body += f'  <path d="M -62,30 V -6 Q 0,-64 62,-6 V 30 Z" fill="#4d6591" stroke="{OUTLINE}" stroke-width="7"/>\n'
    body += f'  <path d="M -34,30 V 2 H 34 V 30" fill="#2f3f61" stroke="{OUTLINE}" stroke-width="5"/>\n'
    body += (f'  <g transform="rotate(-40)"><path d="M -8,-56 H 8 V 40 H -8 Z" fill="url(#metal)" stroke="{OUTLINE}" stroke-width="6"/>'
             f'<path d="M -22,-74 A 22,22 0 1 0 22,-74 L 10,-74 L 10,-58 L -10,-58 L -10,-74 Z" fill="url(#metal)" '
             f'stroke="{OUTLINE}" stroke-width="6"/></g>\n')
    body += '  <path d="M -70,-46 A 84,84 0 0 1 -20,-84" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    return svg(w, h, "The main menu's round hangar button: a hangar with a wrench.", defs, body)


def badge():
    w, h = 96, 96
    defs = bands("bd", "#ff8a7a", "#e8453c", "#b0302c", (0.25, 0.75))
    body = f'  <circle cx="0" cy="0" r="40" fill="url(#bd)" stroke="{OUTLINE}" stroke-width="7"/>\n'
    body += '  <path d="M -24,-18 A 30,30 0 0 1 0,-32" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    return svg(w, h, "The red count badge of the hangar button (the count is a text over it).", defs, body)


def new_badge():
    import math
    w, h = 110, 70
    defs = bands("nb", "#fff5b0", "#ffcf4d", "#e39a1e", (0.25, 0.75))
    body = f'  <path d="{rrect(-50, -27, 50, 27, 22)}" fill="url(#nb)" stroke="{OUTLINE}" stroke-width="6"/>\n'
    return svg(w, h, "The ribbon of an upgrade not yet explained (its word is a text over it).", defs, body)


def arrow(up):
    w, h = 120, 120
    defs = bands("ar", "#9bb8e8", "#4f74b8", "#33508a", (0.22, 0.78))
    tip = -30 if up else 30
    base = 22 if up else -22
    body = f'  <circle cx="0" cy="0" r="52" fill="url(#ar)" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += (f'  <path d="M -28,{base} L 0,{tip} L 28,{base} Z" fill="#ffffff" stroke="{OUTLINE}" stroke-width="6" '
             f'stroke-linejoin="round"/>\n')
    return svg(w, h, f"Scroll button of the upgrade list, pointing {'up' if up else 'down'}.", defs, body)


def header_plate():
    w, h = 1080, 190
    defs = bands("hp", "#4f74b8", "#33508a", "#26406e", (0.12, 0.85))
    body = f'  <path d="M -540,-95 H 540 V 60 Q 0,100 -540,60 Z" fill="url(#hp)" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += f'  <path d="M -540,40 Q 0,80 540,40" fill="none" stroke="#ffcf4d" stroke-width="8"/>\n'
    return svg(w, h, "The header band over the top of a menu panel (title and star count go on it).", defs, body)


def scroll_track():
    w, h = 34, 1000
    body = f'  <path d="{rrect(-12, -496, 12, 496, 12)}" fill="#26324a" fill-opacity="0.8" stroke="{OUTLINE}" stroke-width="5"/>\n'
    return svg(w, h, "The track of the upgrade list's scroll bar.", "", body)


def scroll_handle():
    w, h = 34, 200
    defs = bands("sh", "#fff5b0", "#ffcf4d", "#e39a1e", (0.2, 0.8))
    body = f'  <path d="{rrect(-12, -96, 12, 96, 12)}" fill="url(#sh)" stroke="{OUTLINE}" stroke-width="5"/>\n'
    return svg(w, h, "The handle of the upgrade list's scroll bar.", defs, body)


def explanation_frame():
    w, h = 300, 300
    defs = ('    <radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff6c8"/>'
            '<stop offset="1" stop-color="#ffcf4d"/></radialGradient>\n')
    body = f'  <circle cx="0" cy="0" r="138" fill="url(#glow)" stroke="{OUTLINE}" stroke-width="9"/>\n'
    body += f'  <circle cx="0" cy="0" r="112" fill="none" stroke="#ffffff" stroke-width="6" stroke-opacity="0.7"/>\n'
    return svg(w, h, "The round light behind the explanation popup's picture.", defs, body)


def exit_icon():
    w, h = 150, 150
    defs = bands("ex", "#ff8a7a", "#e8453c", "#b0302c", (0.22, 0.78))
    body = f'  <circle cx="0" cy="0" r="66" fill="url(#ex)" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += (f'  <path d="M -14,-34 V -12 M 14,-34 V -12" stroke="#ffffff" stroke-width="0"/>\n'
             f'  <path d="M -24,-20 A 34,34 0 1 0 24,-20" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>\n'
             f'  <path d="M 0,-44 V 2" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>\n')
    return svg(w, h, "The main menu's exit button: a power mark.", defs, body)


def free_stars_button():
    w, h = 230, 230
    defs = (bands("fs", "#b8f080", "#5cc83a", "#2f8a22", (0.22, 0.78))
            + bands("gold", "#fff2a6", "#ffc53d", "#d88a1a", (0.2, 0.75)))
    import math
    pts = []
    for i in range(10):
        r = 62 if i % 2 == 0 else 27
        a = math.radians(-90 + i * 36)
        pts.append(f"{n(r * math.cos(a))},{n(r * math.sin(a) + 6)}")
    body = f'  <circle cx="0" cy="8" r="100" fill="{OUTLINE}" fill-opacity="0.5"/>\n'
    body += f'  <circle cx="0" cy="0" r="100" fill="url(#fs)" stroke="{OUTLINE}" stroke-width="10"/>\n'
    body += f'  <path d="M {" L ".join(pts)} Z" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round"/>\n'
    body += '  <path d="M -70,-46 A 84,84 0 0 1 -20,-84" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    return svg(w, h, "The main menu's free-stars button: a gold star on green.", defs, body)


def offer_card():
    w, h = 900, 300
    defs = ('    <radialGradient id="face" cx="45%" cy="35%" r="75%"><stop offset="0" stop-color="#fffdf6"/>'
            '<stop offset="0.7" stop-color="#fbf1da"/><stop offset="1" stop-color="#f0e0bc"/></radialGradient>\n'
            + bands("frame", "#9bb8e8", "#4f74b8", "#33508a"))
    d = rrect(-440, -140, 440, 140, 60)
    body = f'  <path d="{d}" fill="url(#frame)"/>\n'
    body += f'  <path d="{rrect(-410, -112, 410, 112, 40)}" fill="url(#face)" stroke="#33508a" stroke-width="6"/>\n'
    body += f'  <path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="9"/>\n'
    return svg(w, h, "A card of the free-stars panel: one way to earn stars.", defs, body)


def pip_track():
    w, h = 560, 50
    body = "".join(f'  <path d="{rrect(-260 + 54 * i - 17, -17, -260 + 54 * i + 17, 17, 7)}" fill="#26324a" '
                   f'stroke="{OUTLINE}" stroke-width="5"/>\n' for i in range(10))
    return svg(w, h, "The ten empty level sockets of a row; the lit pips sit over them, 54 apart from -243.", "", body)


def gun_bay():
    w, h = 230, 230
    defs = bands("bay", "#56698f", "#3f5178", "#2f3f61", (0.12, 0.85))
    d = rrect(-110, -110, 110, 110, 30)
    body = f'  <path d="{d}" fill="url(#bay)" stroke="{OUTLINE}" stroke-width="8"/>\n'
    body += f'  <path d="{rrect(-88, -88, 88, 58, 20)}" fill="#1f2a40" fill-opacity="0.6"/>\n'
    body += f'  <path d="M -70,96 H 70" stroke="#ffcf4d" stroke-width="6" stroke-linecap="round"/>\n'
    return svg(w, h, "A gun bay of the showroom: the gun picture over the dark well, its name under it.", defs, body)


def outputs():
    files = {
        "Hangar": hangar(), "Turntable": turntable(), "RowPlate": row_plate(), "NamePlate": name_plate(),
        "BuyButton": buy_button(), "BuyPlus": buy_plus(), "Pip": pip(True), "PipSocket": pip(False),
        "GunOwn": gun(0, True), "ShopButton": shop_button(), "Badge": badge(), "NewBadge": new_badge(),
        "ArrowUp": arrow(True), "ArrowDown": arrow(False), "HeaderPlate": header_plate(),
        "ScrollTrack": scroll_track(), "ScrollHandle": scroll_handle(), "ExplanationLight": explanation_frame(),
        "PipTrack": pip_track(), "GunBay": gun_bay(), "ExitButton": exit_icon(), "FreeStarsButton": free_stars_button(), "OfferCard": offer_card(),
    }
    for level in (1, 2, 3):
        files[f"GunLvl{level}"] = gun(level)
    for kind in ("MainGun", "WingGun", "SideGun"):
        files[f"Icon{kind}"] = gun_icon(kind)
    return files
