#!/usr/bin/env python3
"""Writes the in-flight popups' art (content/sprites/ui/): the riveted cards of the pause, quit,
continue, no-video and game-over popups, the round buttons of the pause card with their icons,
the switch-off slash, the new-best stamp, the stage ribbon of the slow-time screen, the score well
and the video icon.

Every card is one function of its frame size, so the popups share the look of the first popup
panel (ui/PopupPanel.svg): navy frame with rivets, cream face, red title band over the top edge.
A card's sprite is as wide and tall as its viewBox at 64 pixels a world unit (48 canvas units);
the canvas rectangle that shows it must keep that aspect, and the comment in each file gives it.

    tools/art/make_popups.py            # writes the files
    tools/art/make_popups.py --check    # exits 1 when a committed file differs
"""
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from generated import sync  # noqa: E402

UI = ROOT / "content" / "sprites" / "ui"
OUTLINE = "#2b1e2f"
PIXELS = 64  # per world unit; 100 viewBox units are one world unit
CANVAS = 48  # canvas units per world unit


def n(v):
    s = f"{v:.1f}"
    s = s[:-2] if s.endswith(".0") else s
    return "0" if s == "-0" else s


def rrect(x0, y0, x1, y1, r):
    return (f"M {n(x0 + r)},{n(y0)} H {n(x1 - r)} A {n(r)},{n(r)} 0 0 1 {n(x1)},{n(y0 + r)} V {n(y1 - r)} "
            f"A {n(r)},{n(r)} 0 0 1 {n(x1 - r)},{n(y1)} H {n(x0 + r)} A {n(r)},{n(r)} 0 0 1 {n(x0)},{n(y1 - r)} "
            f"V {n(y0 + r)} A {n(r)},{n(r)} 0 0 1 {n(x0 + r)},{n(y0)} Z")


def bands(gid, top, base, shade, split=(0.1, 0.92)):
    """A vertical gradient in three flat tones: highlight, base, shade."""
    a, b = split
    return (f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="{a}" stop-color="{top}"/>'
            f'<stop offset="{a}" stop-color="{base}"/><stop offset="{b}" stop-color="{base}"/>'
            f'<stop offset="{b}" stop-color="{shade}"/><stop offset="1" stop-color="{shade}"/></linearGradient>\n')


def svg(half_w, half_h, comment, defs, body):
    w, h = 2 * half_w, 2 * half_h
    px_w, px_h = round(w * PIXELS / 100), round(h * PIXELS / 100)
    canvas = f"{n(w * CANVAS / 100)} x {n(h * CANVAS / 100)} canvas units"
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{px_w}" height="{px_h}" '
            f'viewBox="{n(-half_w)} {n(-half_h)} {n(w)} {n(h)}">\n')
    return head + f"  <!-- {comment} Shown at {canvas}. -->\n  <defs>\n{defs}  </defs>\n{body}</svg>\n"


def rivets(points):
    dots = "".join(f'  <circle cx="{n(x)}" cy="{n(y)}" r="10" fill="#ffcf4d" stroke="{OUTLINE}" stroke-width="5"/>\n'
                   for x, y in points)
    glints = "".join(f'  <circle cx="{n(x - 3)}" cy="{n(y - 3)}" r="3.8" fill="#fff1a6"/>\n' for x, y in points)
    return dots + glints


def card(frame_w, frame_h, comment, band=True):
    """A popup card: its frame centred on the origin, the title band over its top edge."""
    x1, y0, y1 = frame_w / 2, -frame_h / 2, frame_h / 2
    defs = (bands("frame", "#9bb8e8", "#4f74b8", "#33508a")
            + '    <radialGradient id="face" cx="45%" cy="35%" r="75%"><stop offset="0" stop-color="#fffdf6"/>'
              '<stop offset="0.7" stop-color="#fbf1da"/><stop offset="1" stop-color="#f0e0bc"/></radialGradient>\n'
            + bands("band", "#ff8a7a", "#e8453c", "#b0302c", (0.3, 0.72)))
    frame = rrect(-x1, y0, x1, y1, 110)
    face_top = y0 + (74 if band else 56)
    body = (f'  <path d="{frame}" fill="url(#frame)"/>\n'
            f'  <path d="{rrect(-x1 + 56, face_top, x1 - 56, y1 - 54, 66)}" fill="url(#face)" stroke="#33508a" '
            f'stroke-width="8"/>\n'
            f'  <path d="M {n(-x1 + 120)},{n(y1 - 90)} H {n(x1 - 120)}" stroke="#e2cfa4" stroke-width="10" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="{frame}" fill="none" stroke="{OUTLINE}" stroke-width="14"/>\n'
            f'  <path d="M {n(-x1 + 20)},{n(y0 + 180)} V {n(y0 + 100)} A 90,90 0 0 1 {n(-x1 + 110)},{n(y0 + 10)} '
            f'H {n(-x1 + 180)}" fill="none" stroke="#d8e6ff" stroke-width="10" stroke-linecap="round"/>\n')
    points = [(-x1 + 120, y0 + 37), (x1 - 120, y0 + 37)]
    count = max(2, int((frame_w - 280) // 170) + 1)
    step = (frame_w - 280) / (count - 1)
    points += [(-x1 + 140 + i * step, y1 - 27) for i in range(count)]
    side = max(2, int((frame_h - 400) // 140) + 1)
    sstep = (frame_h - 400) / (side - 1)
    for sx in (-x1 + 28, x1 - 28):
        points += [(sx, y0 + 200 + i * sstep) for i in range(side)]
    body += rivets(points)
    if band:
        bw = min(590, x1 - 200)
        by0, by1 = y0 - 80, y0 + 90
        tails = (f"M {n(-bw + 30)},{n(by0 + 40)} L {n(-bw - 90)},{n(by0 + 40)} L {n(-bw - 50)},{n(by0 + 95)} "
                 f"L {n(-bw - 90)},{n(by0 + 150)} L {n(-bw + 30)},{n(by0 + 150)} Z "
                 f"M {n(bw - 30)},{n(by0 + 40)} L {n(bw + 90)},{n(by0 + 40)} L {n(bw + 50)},{n(by0 + 95)} "
                 f"L {n(bw + 90)},{n(by0 + 150)} L {n(bw - 30)},{n(by0 + 150)} Z")
        strip = rrect(-bw, by0, bw, by1, 40)
        body += (f'  <path d="{tails}" fill="#8a2226" stroke="{OUTLINE}" stroke-width="12" stroke-linejoin="round"/>\n'
                 f'  <path d="{strip}" fill="url(#band)"/>\n'
                 f'  <path d="M {n(-bw + 20)},{n(by0)} h 30 V {n(by1)} h -30 Z M {n(bw - 50)},{n(by0)} h 30 V {n(by1)} '
                 f'h -30 Z" fill="#f4e6c2"/>\n'
                 f'  <path d="M {n(-bw + 100)},{n(by0 + 28)} H {n(bw - 100)}" stroke="#ffb3a6" stroke-width="10" '
                 f'stroke-linecap="round"/>\n'
                 f'  <path d="{strip}" fill="none" stroke="{OUTLINE}" stroke-width="13"/>\n')
    # Room above for the band, the same below so that the sprite's centre is the frame's.
    return svg(x1 + 30, -y0 + 140, comment, defs, body)


# ---------------------------------------------------------------- round buttons

BUTTON_TONES = {
    "green": ("#b8f080", "#5cc83a", "#2f8a22"),
    "blue": ("#b8d8ff", "#4d8df5", "#2b58c0"),
    "orange": ("#ffd39a", "#f59a2e", "#c4621a"),
}


def white(d, width=9):
    """An icon part: white, with the house outline."""
    return f'  <path d="{d}" fill="#ffffff" stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round"/>\n'


def stroke_icon(d, width):
    """A line icon part: a dark line under a white one, so it reads as outlined."""
    return (f'  <path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{width + 18}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def arc_point(r, degrees):
    a = math.radians(degrees)
    return r * math.cos(a), r * math.sin(a)


ICONS = {
    "Resume": white("M -38,-62 Q -44,-66 -44,-58 V 58 Q -44,66 -38,62 L 62,6 Q 70,0 62,-6 Z"),
    "Home": white("M 0,-70 L 74,-6 Q 80,2 70,2 H 54 V 62 Q 54,68 48,68 H 18 V 24 H -18 V 68 H -48 Q -54,68 -54,62 "
                  "V 2 H -70 Q -80,2 -74,-6 Z"),
    "Sound": white("M -70,-26 H -38 L 2,-62 Q 10,-68 10,-58 V 58 Q 10,68 2,62 L -38,26 H -70 Q -76,26 -76,20 V -20 "
                   "Q -76,-26 -70,-26 Z")
    + stroke_icon("M 34,-30 Q 52,0 34,30", 14) + stroke_icon("M 56,-54 Q 90,0 56,54", 14),
    "Music": None,
}


def restart_icon():
    """A turning arrow: an arc most of the way round, its head pointing on along the turn."""
    r, a0, a1 = 50, -30, 250
    start, end = arc_point(r, a0), arc_point(r, a1)
    d = f"M {n(start[0])},{n(start[1])} A {r},{r} 0 1 1 {n(end[0])},{n(end[1])}"
    t = math.radians(a1)
    along, across = (-math.sin(t), math.cos(t)), (math.cos(t), math.sin(t))
    tip = (end[0] + along[0] * 34, end[1] + along[1] * 34)
    c1 = (end[0] + across[0] * 30 - along[0] * 8, end[1] + across[1] * 30 - along[1] * 8)
    c2 = (end[0] - across[0] * 30 - along[0] * 8, end[1] - across[1] * 30 - along[1] * 8)
    head = f"M {n(tip[0])},{n(tip[1])} L {n(c1[0])},{n(c1[1])} L {n(c2[0])},{n(c2[1])} Z"
    return stroke_icon(d, 22) + white(head, 9)


def layered(parts):
    """Parts outlined together: every outline first, then every fill, so they read as one shape."""
    under = "".join(f'  <path d="{d}" fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="18" stroke-linejoin="round"/>\n'
                    for d in parts)
    return under + "".join(f'  <path d="{d}" fill="#ffffff"/>\n' for d in parts)


def note_head(cx, cy):
    return (f"M {n(cx - 26)},{n(cy)} A 26,19 -20 1 0 {n(cx + 26)},{n(cy)} A 26,19 -20 1 0 {n(cx - 26)},{n(cy)} Z")


ICONS["Restart"] = restart_icon()
# Two beamed eighth notes.
ICONS["Music"] = layered([
    "M -34,-44 L 58,-68 V -40 L -34,-16 Z",
    "M -34,-40 H -20 V 46 H -34 Z",
    "M 44,-62 H 58 V 24 H 44 Z",
    note_head(-50, 46),
    note_head(28, 24),
])


def round_button(icon, tone, comment):
    top, base, shade = BUTTON_TONES[tone]
    defs = bands("btn", top, base, shade, (0.3, 0.76))
    body = (f'  <circle cx="0" cy="0" r="138" fill="url(#btn)"/>\n'
            f'  <circle cx="0" cy="-8" r="112" fill="#ffffff" fill-opacity="0.12"/>\n'
            f'  <path d="M -112,-44 A 120,120 0 0 1 -44,-112" fill="none" stroke="#ffffff" stroke-width="14" '
            f'stroke-linecap="round" stroke-opacity="0.85"/>\n'
            f'  <circle cx="0" cy="0" r="138" fill="none" stroke="{OUTLINE}" stroke-width="12"/>\n'
            + ICONS[icon])
    return svg(150, 150, comment, defs, body)


def switch_off():
    d = "M -92,-70 L -70,-92 L 92,70 L 70,92 Z"
    body = f'  <path d="{d}" fill="#e8453c" stroke="{OUTLINE}" stroke-width="12" stroke-linejoin="round"/>\n'
    body += '  <path d="M -78,-74 L -74,-78 L 40,36" stroke="#ff8a7a" stroke-width="8" stroke-linecap="round"/>\n'
    return svg(150, 150, "Switch off: a red slash laid over a round sound or music button while that sound is off.",
               "", body)


def stamp():
    """The new-best stamp: a gold rosette with two ribbon tails; its label is a text over it."""
    spikes = 16
    pts = []
    for i in range(spikes * 2):
        r = 150 if i % 2 == 0 else 128
        pts.append(arc_point(r, i * 180 / spikes - 90))
    burst = "M " + " L ".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"
    defs = ('    <radialGradient id="gold" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#fff4a8"/>'
            '<stop offset="0.55" stop-color="#ffc928"/><stop offset="1" stop-color="#e08a12"/></radialGradient>\n')
    tails = ("M -70,90 L -120,190 L -84,178 L -64,212 L -20,110 Z M 70,90 L 120,190 L 84,178 L 64,212 L 20,110 Z")
    body = (f'  <path d="{tails}" fill="#e8453c" stroke="{OUTLINE}" stroke-width="10" stroke-linejoin="round"/>\n'
            f'  <path d="{burst}" fill="url(#gold)" stroke="{OUTLINE}" stroke-width="12" stroke-linejoin="round"/>\n'
            f'  <circle cx="0" cy="0" r="104" fill="#e8453c" stroke="{OUTLINE}" stroke-width="9"/>\n'
            f'  <circle cx="0" cy="0" r="88" fill="none" stroke="#ffd39a" stroke-width="6" stroke-dasharray="14 10"/>\n'
            f'  <path d="M -80,-34 A 90,90 0 0 1 -30,-84" fill="none" stroke="#ffb3a6" stroke-width="10" '
            f'stroke-linecap="round"/>\n')
    return svg(200, 220, "New-best stamp: gold rosette with a red seal and ribbon tails; the label goes on the seal.",
               defs, body)


def ribbon():
    """The stage label's ribbon on the slow-time screen."""
    strip = rrect(-300, -50, 300, 50, 26)
    tails = ("M -280,-20 L -400,-20 L -360,25 L -400,70 L -280,70 Z M 280,-20 L 400,-20 L 360,25 L 400,70 L 280,70 Z")
    defs = bands("band", "#ff8a7a", "#e8453c", "#b0302c", (0.28, 0.74))
    body = (f'  <path d="{tails}" fill="#8a2226" stroke="{OUTLINE}" stroke-width="12" stroke-linejoin="round"/>\n'
            f'  <path d="{strip}" fill="url(#band)"/>\n'
            f'  <path d="M -240,-30 H 240" stroke="#ffb3a6" stroke-width="9" stroke-linecap="round"/>\n'
            f'  <path d="{strip}" fill="none" stroke="{OUTLINE}" stroke-width="12"/>\n')
    return svg(410, 80, "Stage ribbon: the red band the slow-time screen writes the stage on.", defs, body)


def score_well():
    defs = bands("well", "#54445c", "#2b1e2f", "#170f1a", (0.2, 0.75))
    shape = rrect(-280, -70, 280, 70, 52)
    body = (f'  <path d="{shape}" fill="url(#well)"/>\n'
            f'  <path d="M -230,-44 H 230" stroke="#6d5c76" stroke-width="7" stroke-linecap="round" '
            f'stroke-opacity="0.8"/>\n'
            f'  <path d="{shape}" fill="none" stroke="#f4e6c2" stroke-width="8"/>\n'
            f'  <path d="{rrect(-290, -80, 290, 80, 60)}" fill="none" stroke="{OUTLINE}" stroke-width="10"/>\n')
    return svg(300, 90, "Score well: a dark plate with a cream rim for the big numbers of game over.", defs, body)


def video_icon():
    body = (f'  <path d="{rrect(-90, -60, 60, 60, 18)}" fill="#ffffff" stroke="{OUTLINE}" stroke-width="10"/>\n'
            f'  <path d="M 60,-16 L 100,-44 V 44 L 60,16 Z" fill="#ffffff" stroke="{OUTLINE}" stroke-width="10" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M -40,-30 V 30 L 16,0 Z" fill="#4d8df5" stroke="{OUTLINE}" stroke-width="7" '
            f'stroke-linejoin="round"/>\n')
    return svg(110, 75, "Video icon: a camera with a play mark, on the watch-video button.", "", body)


def outputs():
    files = {
        "PausePanel": card(1640, 1700, "Pause card: frame 16.4 x 17 centred, cream face inside, title band over the "
                                       "top edge (centre 8.45 above the middle)."),
        "PopupCardTall": card(1640, 1800, "Tall popup card (continue offer, game over): frame 16.4 x 18 centred, title "
                                          "band over the top edge (centre 8.6 above the middle)."),
        "PopupCardSmall": card(1400, 800, "Small popup card (quit confirmation, no video): frame 14 x 8 centred, title "
                                          "band over the top edge (centre 3.6 above the middle)."),
        "ButtonResume": round_button("Resume", "green", "Round button: resume (play mark), green."),
        "ButtonRestart": round_button("Restart", "blue", "Round button: restart (turning arrow), blue."),
        "ButtonHome": round_button("Home", "orange", "Round button: home (house), orange: it leaves the flight."),
        "ButtonSound": round_button("Sound", "blue", "Round button: sound effects (speaker), blue."),
        "ButtonMusic": round_button("Music", "blue", "Round button: music (notes), blue."),
        "SwitchOff": switch_off(),
        "HighScoreStamp": stamp(),
        "StageRibbon": ribbon(),
        "ScoreWell": score_well(),
        "IconVideo": video_icon(),
    }
    return {UI / f"{name}.svg": text for name, text in files.items()}


def main():
    return sync(outputs(), root=ROOT, label="popup art", rerun="tools/art/make_popups.py",
                check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
