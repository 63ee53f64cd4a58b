"""The goblin every air machine carries: a green head with pointed ears, cap and goggles."""

from svgkit import ellipse, pair, poly, smooth

SKIN = "#7cc043"
SKIN_SHADE = "#4f8a2a"
CAP = "#7a4a2c"
GOGGLE_RIM = "#5b3a22"
LENS = "#ffe27a"
MOUTH = "#4a1626"


def head(c, x, y, s, grin="grin", cap=True):
    """A goblin head of radius s at (x, y), facing the viewer (the plane it flies towards)."""
    w = max(1.6, 0.16 * s)
    ear = poly([(-0.7 * s, -0.35 * s), (-2.0 * s, -0.95 * s), (-0.8 * s, 0.3 * s)], [0.05 * s, 0.12 * s, 0.05 * s])
    inner = poly([(-0.95 * s, -0.3 * s), (-1.7 * s, -0.8 * s), (-0.95 * s, 0.05 * s)])
    ears = [e.moved(x, y) for e in pair(ear)]
    c.fill(ears, SKIN)
    c.fill([e.moved(x, y) for e in pair(inner)], SKIN_SHADE)
    c.stroke(ears, width=w)
    face = ellipse(x, y, s, 0.95 * s)
    c.fill(face, SKIN)
    c.fill(ellipse(x + 0.25 * s, y + 0.3 * s, 0.7 * s, 0.55 * s), SKIN_SHADE, opacity=0.5)
    if cap:
        c.fill(smooth([(x - 0.98 * s, y - 0.1 * s), (x - 0.7 * s, y - 0.75 * s), (x, y - 0.97 * s),
                       (x + 0.7 * s, y - 0.75 * s), (x + 0.98 * s, y - 0.1 * s), (x, y - 0.35 * s)], sharp=(0, 4)), CAP)
    c.stroke(face, width=w)
    # Goggles over the eyes: amber lenses with a red glint of a pupil.
    lenses = [ellipse(x - 0.42 * s, y - 0.12 * s, 0.34 * s), ellipse(x + 0.42 * s, y - 0.12 * s, 0.34 * s)]
    c.fill(lenses, LENS)
    c.dots([(x - 0.38 * s, y - 0.06 * s), (x + 0.38 * s, y - 0.06 * s)], 0.13 * s, "#d0202a")
    c.stroke(lenses, color=GOGGLE_RIM, width=w)
    if grin == "grin":
        mouth = smooth([(x - 0.5 * s, y + 0.38 * s), (x + 0.5 * s, y + 0.38 * s), (x, y + 0.72 * s)], sharp=(0, 1))
        c.fill(mouth, MOUTH)
        c.fill([poly([(x - 0.3 * s, y + 0.38 * s), (x - 0.18 * s, y + 0.38 * s), (x - 0.24 * s, y + 0.55 * s)]),
                poly([(x + 0.18 * s, y + 0.38 * s), (x + 0.3 * s, y + 0.38 * s), (x + 0.24 * s, y + 0.55 * s)])], "#fff6dc")
    elif grin == "laugh":
        mouth = ellipse(x, y + 0.52 * s, 0.42 * s, 0.3 * s)
        c.fill(mouth, MOUTH)
        c.fill(ellipse(x, y + 0.66 * s, 0.22 * s, 0.12 * s), "#e0506a")
        c.fill([poly([(x - 0.32 * s, y + 0.3 * s), (x - 0.18 * s, y + 0.3 * s), (x - 0.25 * s, y + 0.46 * s)]),
                poly([(x + 0.18 * s, y + 0.3 * s), (x + 0.32 * s, y + 0.3 * s), (x + 0.25 * s, y + 0.46 * s)])], "#fff6dc")
        c.stroke(mouth, width=0.7 * w)
    c.silhouette.extend((shape, w) for shape in ears + [face])
    return face
