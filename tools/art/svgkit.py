"""Shapes and sprite files in the house style, written for SDL2_image's nanosvg.

A shape is a closed outline of straight and cubic segments. Every shape is kept clockwise on
screen, so the outlines of a sprite can be merged into one path whose subpaths add up under the
nonzero rule: the hit silhouette is one translucent path whose overlaps do not double its alpha.
"""

import math
import os

OUTLINE = "#2b1e2f"
UNITS = 100  # viewBox units per world unit
PIXELS = 64  # nominal pixels per world unit


def num(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


class Shape:
    """A closed path: a start point and segments ('L', p) or ('C', c1, c2, p)."""

    def __init__(self, start, segs):
        self.start = start
        self.segs = segs

    def points(self):
        pts = [self.start]
        for s in self.segs:
            pts.extend(s[1:])
        return pts

    def area(self):
        pts = self.points()
        return 0.5 * sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))

    def map(self, f):
        return Shape(f(self.start), [(s[0],) + tuple(f(p) for p in s[1:]) for s in self.segs])

    def reversed(self):
        anchors = [self.start] + [s[-1] for s in self.segs]
        out = []
        for i in range(len(self.segs) - 1, -1, -1):
            s = self.segs[i]
            a = anchors[i]
            out.append(("L", a) if s[0] == "L" else ("C", s[2], s[1], a))
        return Shape(anchors[-1], out)

    def clockwise(self):
        # y points down, so a positive shoelace area is clockwise on screen.
        return self if self.area() >= 0 else self.reversed()

    def mirrored(self):
        return self.map(lambda p: (-p[0], p[1])).clockwise()

    def moved(self, dx, dy):
        return self.map(lambda p: (p[0] + dx, p[1] + dy))

    def scaled(self, sx, sy=None, cx=0.0, cy=0.0):
        sy = sx if sy is None else sy
        return self.map(lambda p: (cx + (p[0] - cx) * sx, cy + (p[1] - cy) * sy)).clockwise()

    def rotated(self, deg, cx=0.0, cy=0.0):
        c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
        return self.map(lambda p: (cx + (p[0] - cx) * c - (p[1] - cy) * s, cy + (p[0] - cx) * s + (p[1] - cy) * c))

    def subdivided(self, pieces):
        """The same outline with every curve cut into `pieces` curves (de Casteljau)."""
        def lerp(a, b, t):
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

        segs, at = [], self.start
        for s in self.segs:
            if s[0] == "L":
                segs.append(s)
            else:
                p0, p1, p2, p3 = at, s[1], s[2], s[3]
                for k in range(pieces, 1, -1):
                    # Cut off the first 1/k of what is left of the curve.
                    a, b, c = lerp(p0, p1, 1 / k), lerp(p1, p2, 1 / k), lerp(p2, p3, 1 / k)
                    d, e = lerp(a, b, 1 / k), lerp(b, c, 1 / k)
                    f = lerp(d, e, 1 / k)
                    segs.append(("C", a, d, f))
                    p0, p1, p2 = f, e, c
                segs.append(("C", p1, p2, p3))
            at = s[-1]
        return Shape(self.start, segs)

    def grown(self, by):
        """The shape pushed out by `by` along its normals: what its outline of width 2 * by covers.
        Curves are cut finer first, so moving their handles with their ends stays close."""
        return self.subdivided(3).pushed_out(by)

    def pushed_out(self, by):
        """Every anchor moved out along its normals (mitred at corners) and its handles with it."""
        anchors = [self.start] + [s[-1] for s in self.segs]
        n = len(self.segs)

        def unit(v):
            length = math.hypot(v[0], v[1])
            return (v[0] / length, v[1] / length) if length > 1e-9 else None

        def direction(i, into):
            # The tangent at anchor i on the segment arriving (into) or leaving, from its
            # control point when it has one that differs from the anchor.
            if into:
                s = self.segs[(i - 1) % n]
                a, b = anchors[(i - 1) % n], anchors[i if i < n else 0]
                cands = [b, s[2], s[1], a] if s[0] == "C" else [b, a]
                return next((u for u in (unit((cands[0][0] - q[0], cands[0][1] - q[1])) for q in cands[1:]) if u), (1.0, 0.0))
            s = self.segs[i % n]
            a, b = anchors[i % n], anchors[i % n + 1]
            cands = [a, s[1], s[2], b] if s[0] == "C" else [a, b]
            return next((u for u in (unit((q[0] - cands[0][0], q[1] - cands[0][1])) for q in cands[1:]) if u), (1.0, 0.0))

        offsets = []
        for i in range(n):
            ti, to = direction(i, True), direction(i, False)
            ni, no = (ti[1], -ti[0]), (to[1], -to[0])
            m = unit((ni[0] + no[0], ni[1] + no[1])) or ni
            cos = max(0.5, m[0] * ni[0] + m[1] * ni[1])
            offsets.append((m[0] * by / cos, m[1] * by / cos))

        def push(p, i):
            o = offsets[i % n]
            return (p[0] + o[0], p[1] + o[1])

        segs = []
        for i, s in enumerate(self.segs):
            end = (i + 1) % n
            if s[0] == "L":
                segs.append(("L", push(s[1], end)))
            else:
                segs.append(("C", push(s[1], i), push(s[2], end), push(s[3], end)))
        return Shape(push(self.start, 0), segs)

    def d(self):
        out = [f"M {num(self.start[0])},{num(self.start[1])}"]
        for s in self.segs:
            if s[0] == "L":
                out.append(f"L {num(s[1][0])},{num(s[1][1])}")
            else:
                out.append("C " + " ".join(f"{num(p[0])},{num(p[1])}" for p in s[1:]))
        return " ".join(out) + " Z"


def poly(pts, r=0.0):
    """A polygon; r (one radius or one per corner) rounds its corners."""
    n = len(pts)
    radii = r if isinstance(r, (list, tuple)) else [r] * n
    if not any(radii):
        return Shape(pts[0], [("L", p) for p in pts[1:] + pts[:1]]).clockwise()
    corners = []
    for i, p in enumerate(pts):
        a, b = pts[i - 1], pts[(i + 1) % n]
        ra = min(radii[i], 0.5 * math.dist(a, p), 0.5 * math.dist(p, b))
        ua = ((a[0] - p[0]) / math.dist(a, p), (a[1] - p[1]) / math.dist(a, p))
        ub = ((b[0] - p[0]) / math.dist(b, p), (b[1] - p[1]) / math.dist(b, p))
        corners.append(((p[0] + ua[0] * ra, p[1] + ua[1] * ra), p, (p[0] + ub[0] * ra, p[1] + ub[1] * ra)))
    k = 0.55
    segs = []
    for i in range(n):
        into, p, out = corners[i]
        c1 = (into[0] + (p[0] - into[0]) * k, into[1] + (p[1] - into[1]) * k)
        c2 = (out[0] + (p[0] - out[0]) * k, out[1] + (p[1] - out[1]) * k)
        segs.append(("C", c1, c2, out))
        if math.dist(out, corners[(i + 1) % n][0]) > 1e-6:
            segs.append(("L", corners[(i + 1) % n][0]))
    return Shape(corners[0][0], segs).clockwise()


def smooth(pts, tension=1.0, sharp=()):
    """A closed curve through pts (Catmull-Rom); the corners listed in sharp stay pointed."""
    n = len(pts)

    def tangent(i):
        if i % n in sharp:
            return (0.0, 0.0)
        a, b = pts[(i - 1) % n], pts[(i + 1) % n]
        return ((b[0] - a[0]) * tension / 6, (b[1] - a[1]) * tension / 6)

    segs = []
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        tp, tq = tangent(i), tangent(i + 1)
        segs.append(("C", (p[0] + tp[0], p[1] + tp[1]), (q[0] - tq[0], q[1] - tq[1]), q))
    return Shape(pts[0], segs).clockwise()


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    k = 0.5523
    return Shape(
        (cx + rx, cy),
        [
            ("C", (cx + rx, cy + k * ry), (cx + k * rx, cy + ry), (cx, cy + ry)),
            ("C", (cx - k * rx, cy + ry), (cx - rx, cy + k * ry), (cx - rx, cy)),
            ("C", (cx - rx, cy - k * ry), (cx - k * rx, cy - ry), (cx, cy - ry)),
            ("C", (cx + k * rx, cy - ry), (cx + rx, cy - k * ry), (cx + rx, cy)),
        ],
    ).clockwise()


def rect(x, y, w, h, r=0.0):
    return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], r)


def pair(shape):
    """The shape and its mirror image across x = 0."""
    return [shape, shape.mirrored()]


def join(shapes):
    return " ".join(s.d() for s in shapes)


def tone_defs(shade="#2a1630"):
    def grad(gid, x2, y2, lo, hi):
        return (
            f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n'
            f'      <stop offset="0" stop-color="#ffffff" stop-opacity="0.32"/>'
            f'<stop offset="{lo}" stop-color="#ffffff" stop-opacity="0.32"/>\n'
            f'      <stop offset="{lo}" stop-color="#ffffff" stop-opacity="0"/>'
            f'<stop offset="{hi}" stop-color="{shade}" stop-opacity="0"/>\n'
            f'      <stop offset="{hi}" stop-color="{shade}" stop-opacity="0.34"/>'
            f'<stop offset="1" stop-color="{shade}" stop-opacity="0.34"/>\n'
            f"    </linearGradient>\n"
        )

    return grad("tone", "100%", "100%", 0.3, 0.68) + grad("toneX", "100%", "0%", 0.28, 0.7) + grad("toneY", "0%", "100%", 0.3, 0.68)


class Canvas:
    """One sprite: w x h world units centred on the origin, and its hit silhouette."""

    def __init__(self, w, h=None, comment=""):
        self.w, self.h = w, (w if h is None else h)
        self.comment = comment
        self.items = []
        self.defs = []
        self.silhouette = []
        # About 4 % of the sprite, but one width for everything from a small plane up.
        self.outline = round(min(11.0, max(5.0, 0.04 * UNITS * max(self.w, self.h))), 1)
        self.uses_tone = False

    def add(self, element):
        self.items.append("  " + element)

    def define(self, text):
        self.defs.append(text)

    def fill(self, shapes, color, opacity=None):
        shapes = shapes if isinstance(shapes, list) else [shapes]
        op = f' fill-opacity="{opacity}"' if opacity is not None else ""
        self.add(f'<path d="{join(shapes)}" fill="{color}"{op}/>')

    def stroke(self, shapes, color=OUTLINE, width=None, opacity=None):
        shapes = shapes if isinstance(shapes, list) else [shapes]
        op = f' stroke-opacity="{opacity}"' if opacity is not None else ""
        w = self.outline if width is None else width
        self.add(f'<path d="{join(shapes)}" fill="none" stroke="{color}" stroke-width="{num(w)}"'
                 f' stroke-linejoin="round"{op}/>')

    def lines(self, d, color, width, opacity=None, cap="round"):
        op = f' stroke-opacity="{opacity}"' if opacity is not None else ""
        self.add(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{num(width)}"'
                 f' stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')

    def dots(self, pts, r, color):
        self.fill([ellipse(x, y, r) for x, y in pts], color)

    def part(self, shapes, color, tone="tone", details=None, outline=True, hit=True, width=None):
        """A solid surface: its base colour, its details, the three-tone overlay, the outline."""
        shapes = shapes if isinstance(shapes, list) else [shapes]
        self.fill(shapes, color)
        if details:
            details()
        if tone:
            self.uses_tone = True
            # Each subpath gets the overlay on its own box, so paired parts are shaded alike.
            for s in shapes:
                self.add(f'<path d="{s.d()}" fill="url(#{tone})"/>')
        width = self.outline if width is None else width
        if outline:
            self.stroke(shapes, width=width)
        if hit:
            self.silhouette.extend((s, width if outline else 0.0) for s in shapes)

    def header(self):
        w, h = self.w * UNITS, self.h * UNITS
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.w * PIXELS)}" height="{num(self.h * PIXELS)}"'
            f' viewBox="{num(-w / 2)} {num(-h / 2)} {num(w)} {num(h)}">\n'
        )

    def text(self):
        out = [self.header(), f"  <!-- {self.comment} -->\n"]
        defs = ([tone_defs()] if self.uses_tone else []) + self.defs
        if defs:
            out.append("  <defs>\n" + "".join(defs) + "  </defs>\n")
        out.extend(i + "\n" for i in self.items)
        out.append("</svg>\n")
        return "".join(out)

    def hit_text(self, of):
        out = [self.header(), f"  <!-- White hit flash over {of}: its outline, filled. -->\n"]
        # One fill of every part grown by half its outline: no stroke over a fill, so no
        # doubled alpha where parts overlap.
        grown = [shape.grown(width / 2) for shape, width in self.silhouette]
        out.append(f'  <path d="{join(grown)}" fill="#ffffff" fill-opacity="0.85"/>\n')
        out.append("</svg>\n")
        return "".join(out)


def write(folder, name, text):
    path = os.path.join(folder, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def linear(gid, stops, x2="0%", y2="100%", x1="0%", y1="0%"):
    """A gradient in box units; stops are (offset, colour, opacity)."""
    body = "".join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n' for o, c, a in stops)
    return f'    <linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">\n{body}    </linearGradient>\n'


def radial(gid, stops, cx="50%", cy="50%", r="50%"):
    body = "".join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n' for o, c, a in stops)
    return f'    <radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">\n{body}    </radialGradient>\n'
