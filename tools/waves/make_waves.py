#!/usr/bin/env python3
"""Writes the air waves (content/resources/EnemyWaves/) and their flight paths
(content/clips/EnemyWaves/Paths/) from the two tables below.

A wave is a root with `EnemySpawn` and one slot per member, launched in child order; a slot sits
where its member's path starts and holds one use of the member's kind template, whose animation
gets the path clip first (and as its default) followed by the kind's own clips, read from the
kind's template file. Paths are in screen terms: the wave root rides just above the top edge of
the view, so y 0 is the top of the screen and y -40 its bottom. Run it after changing a table or a
kind's clip list, and commit its output:

    tools/waves/make_waves.py            # writes the files
    tools/waves/make_waves.py --check    # exits 1 when a committed file differs
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from generated import sync  # noqa: E402
CONTENT = ROOT / "content"
PATH_FOLDER = "EnemyWaves/Paths"

# ---------------------------------------------------------------------------------------------
# The kinds, in the order of their enumerations.

AIR_BASIC = [
    "AirBasic1StraighForward", "AirBasic2UpperLeftLowerRight", "AirBasic3UpperRightLowerLeft",
    "AirBasic4Upper180RightToLeft", "AirBasic5LeftMiddleRightMiddlePlusOffset",
    "AirBasic6RightMiddleLeftMiddlePlusOffset", "AirBasic7MiddleLeftToRightWithJump",
    "AirBasic8LeftToRightMiddleDown", "AirBasic9TwoEnemiesMiddleThenLeftRight",
    "AirBasic10FromRightAndLeftToMiddle", "AirBasic11UpperLeftMiddleRightTwoWaves",
    "AirBasic12MiddleToRightTurnAndBackStraightLine", "AirBasic13CikCak",
    "AirBasic14TwoWavesStraightForwardAndLeftToRight", "AirBasic15TwoWavesStraightForwardLeftAndRight",
    "AirBasic16Loop", "AirBasic17Fireballs", "AirBasic18AirMines", "AirBasic19Rockets", "AirBasic20JetPackOne",
    "AirBasic21JetPackTwo", "AirBasic22Tesla", "AirBasic23JetPackRockets",
]
AIR_INTERMEDIATE = [
    "AirIntermediate1Fireballs", "AirIntermediate2AirMines", "AirIntermediate3AirLavirint",
    "AirIntermediate4GroundThunder", "AirIntermediate5DumbSentinels", "AirIntermediate6OneAndFire",
    "AirIntermediate7TwoAndFire", "AirIntermediate8BottomLeftThenBottomRight",
    "AirIntermediate9AirplaneBombKamikaza", "AirIntermediate10CikCakWithPauseAndFire", "AirIntermediate11Rockets",
    "AirIntermediate12UpperRightToMiddleWithFire", "AirIntermediate13Helicopter",
    "AirIntermediate14RightUpToCenterPauseFireToLeftDown", "AirIntermediate15JetPackOne",
    "AirIntermediate16JetPackTwo", "AirIntermediate17Kamikaza", "AirIntermediate18CountdownMine",
    "AirIntermediate19Tesla", "AirIntermediate20MaceGoblin", "AirIntermediate21JetPackRockets",
]
AIR_ADVANCED = [
    "AirAdvanced1Tesla", "AirAdvanced2OneToMany", "AirAdvanced3WithDestructableObjectShield",
    "AirAdvanced4WithBlades", "AirAdvanced5FireWithRotation", "AirAdvanced6FireForwardAllDirections",
    "AirAdvanced7AirplaneWithLaser", "AirAdvanced8MaceGoblin", "AirAdvanced9AirMines", "AirAdvanced10Kamikaza",
    "AirAdvanced11CountdownMine",
]


def B(n):
    return AIR_BASIC[n - 1]


def I(n):
    return AIR_INTERMEDIATE[n - 1]


def A(n):
    return AIR_ADVANCED[n - 1]


# ---------------------------------------------------------------------------------------------
# Screen terms. The root is spawned 22 to 23.5 above the view's centre (where a marker meets the
# view's spawn trigger), so the view spans at most y -43.5 .. -2 below it and x -15 .. 15 beside it
# (11.25 either side of the camera, which pans 3.75 either way). A member is out of sight when its
# centre is this far outside (half the largest unit).
VIEW_LEFT, VIEW_RIGHT, VIEW_BOTTOM, VIEW_TOP = -15.0, 15.0, -43.5, -2.0
OUT_MARGIN = 2.0
SIDE = 18.0  # where side entries wait
DROP = 52.0  # how far a path down the screen falls: from a slot a little above the top, out below
FLIGHT_SECONDS = (4.0, 9.0)  # a path crosses the screen in this long


def out_of_sight(x, y):
    return (x < VIEW_LEFT - OUT_MARGIN or x > VIEW_RIGHT + OUT_MARGIN or y < VIEW_BOTTOM - OUT_MARGIN
            or y > VIEW_TOP + OUT_MARGIN)


# ---------------------------------------------------------------------------------------------
# Paths. A path is a chain of segments from (0, 0), each a function of its own progress u (0..1)
# over its duration; the chain is sampled finely, the heading is taken from the motion (art points
# down, so heading 0 is flying down the screen) and every key a straight line between its
# neighbours would give is dropped.

SAMPLE_DT = 1 / 30
TURN_RATE = 360.0  # degrees per second at most: corners are flown round, not snapped
POSITION_TOLERANCE, ANGLE_TOLERANCE = 0.03, 1.0


def ease(kind, u):
    if kind == "in":  # from rest
        return 1 - math.cos(u * math.pi / 2)
    if kind == "out":  # to rest
        return math.sin(u * math.pi / 2)
    if kind == "inout":
        return u * u * (3 - 2 * u)
    return u


class Path:
    """A flight path in the coordinates of its slot; `m` (+1 or -1) mirrors it left to right."""

    def __init__(self, m=1, bank=True):
        self.m = m
        self.bank = bank
        self.segments = []  # (duration, position(u) -> (x, y), extra turn(u) -> degrees)
        self.end = (0.0, 0.0)

    def _add(self, duration, position, turn=None):
        self.segments.append((duration, position, turn))
        self.end = position(1.0)
        return self

    def line(self, x, y, duration, ease_kind=None):
        """Straight to (x, y); x is mirrored."""
        (x0, y0), x1 = self.end, self.m * x
        return self._add(duration, lambda u: (x0 + (x1 - x0) * ease(ease_kind, u), y0 + (y - y0) * ease(ease_kind, u)))

    def by(self, dx, dy, duration, ease_kind=None):
        x0, y0 = self.end
        return self.line(self.m * x0 + dx, y0 + dy, duration, ease_kind)

    def bezier(self, c1, c2, p, duration, ease_kind=None):
        """Cubic curve to p through the control points c1 and c2 (all mirrored)."""
        p0 = self.end
        pts = [p0] + [(self.m * q[0], q[1]) for q in (c1, c2, p)]

        def at(u):
            s = ease(ease_kind, u)
            w = ((1 - s) ** 3, 3 * (1 - s) ** 2 * s, 3 * (1 - s) * s * s, s ** 3)
            return (sum(wi * q[0] for wi, q in zip(w, pts)), sum(wi * q[1] for wi, q in zip(w, pts)))

        return self._add(duration, at)

    def arc(self, centre_dx, centre_dy, degrees, duration):
        """Round a circle whose centre lies (centre_dx, centre_dy) from the current point (mirrored),
        turning `degrees` counter-clockwise (mirrored: clockwise)."""
        x0, y0 = self.end
        cx, cy = x0 + self.m * centre_dx, y0 + centre_dy
        r = math.hypot(centre_dx, centre_dy)
        a0 = math.atan2(y0 - cy, x0 - cx)
        sweep = math.radians(degrees) * self.m
        return self._add(duration, lambda u: (cx + r * math.cos(a0 + sweep * u), cy + r * math.sin(a0 + sweep * u)))

    def hold(self, duration, sway=0.0, turn=0.0):
        """Stays (rocking `sway` units sideways, or turning `turn` degrees on the spot)."""
        x0, y0 = self.end
        self._add(duration, lambda u: (x0 + self.m * sway * math.sin(2 * math.pi * u), y0),
                  (lambda u: self.m * turn * ease("inout", u)) if turn else None)
        self.end = (x0, y0)
        return self

    def curve(self, fn, duration):
        """Along fn(u) -> (dx, dy) from the current point (dx mirrored)."""
        x0, y0 = self.end
        return self._add(duration, lambda u: (x0 + self.m * fn(u)[0], y0 + fn(u)[1]))

    def length(self):
        return sum(d for d, _, _ in self.segments)

    def samples(self):
        """(t, x, y, rotation) along the path."""
        out, t0, extra = [], 0.0, 0.0
        for duration, position, turn in self.segments:
            steps = max(1, math.ceil(duration / SAMPLE_DT - 1e-9))
            for k in range(0 if not out else 1, steps + 1):
                u = k / steps
                x, y = position(u)
                out.append([t0 + duration * u, x, y, extra + (turn(u) if turn else 0.0)])
            if turn:
                extra += turn(1.0)
            t0 += duration
        if self.bank:
            add_heading(out)
        return out


def add_heading(samples):
    """Adds to each sample's turn the heading of the motion there: 0 flying down, 90 flying right.
    Standing still, the member turns back to face down the screen (at the plane)."""
    heading = None
    for i, s in enumerate(samples):
        a, b = samples[max(0, i - 1)], samples[min(len(samples) - 1, i + 1)]
        dt = b[0] - a[0]
        vx, vy = (b[1] - a[1]) / dt, (b[2] - a[2]) / dt
        target = math.degrees(math.atan2(vx, -vy)) if math.hypot(vx, vy) > 0.5 else 0.0
        if heading is None:
            heading = target
        else:
            target += 360 * round((heading - target) / 360)  # the nearest way round
            step = TURN_RATE * (s[0] - samples[i - 1][0])
            heading += max(-step, min(step, target - heading))
        s[3] += heading


def thin(keys, tolerance):
    """Drops every key that the straight line between the keys kept round it gives anyway."""
    kept, anchor = [keys[0]], 0
    for j in range(2, len(keys)):
        (t0, v0), (t1, v1) = keys[anchor], keys[j]
        if any(abs(v0 + (v1 - v0) * (keys[k][0] - t0) / (t1 - t0) - keys[k][1]) > tolerance
               for k in range(anchor + 1, j)):
            anchor = j - 1
            kept.append(keys[anchor])
    kept.append(keys[-1])
    return kept


def clip(path, comment):
    samples = path.samples()
    curves = []
    channels = [("position.x", 1, POSITION_TOLERANCE), ("position.y", 2, POSITION_TOLERANCE)]
    if path.bank or any(s[3] for s in samples):
        channels.append(("rotation.z", 3, ANGLE_TOLERANCE))
    for prop, i, tol in channels:
        keys = thin([(s[0], s[i]) for s in samples], tol)
        curves.append({"property": prop, "keys": [{"t": r(t), "v": r(v)} for t, v in keys]})
    return {"comment": comment, "length": r(path.length()), "wrap": "once", "curves": curves}


def r(v):
    v = round(v, 3)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


# The library. Each entry: a function of the mirror m giving the path, and what it is. Mirrored
# entries are written twice, named for where they head ("...Left" is the right one mirrored).

def straight(duration, dx=0.0):
    return lambda m: Path(m).line(dx, -DROP, duration)


def s_curve(duration, amplitude, waves=1.0):
    return lambda m: Path(m).curve(lambda u: (amplitude * math.sin(2 * math.pi * waves * u), -DROP * u), duration)


def zigzag(duration, amplitude, legs):
    # A sine pressed flat at its peaks: straight legs with short round corners.
    def fn(u):
        return (amplitude * max(-1.0, min(1.0, 1.6 * math.sin(math.pi * legs * u))), -DROP * u)
    return lambda m: Path(m).curve(fn, duration)


def loop(radius, depth, down, loop_time, out):
    # Down, round a full circle beside the line, and on down.
    return lambda m: Path(m).line(0, depth, down).arc(radius, 0, 360, loop_time).line(0, -DROP, out)


def u_turn(depth, radius, down, turn, up):
    # Down, half a circle to the side, back up and out over the top.
    return lambda m: Path(m).line(0, depth, down).arc(radius, 0, 180, turn).line(2 * radius, 3, up)


def across(duration, dy, hop=0.0):
    # From a side to the other, falling dy, with an optional hop halfway.
    def fn(u):
        return (2 * SIDE * u, dy * u + hop * math.exp(-((u - 0.5) / 0.11) ** 2))
    return lambda m: Path(m).curve(fn, duration)


def side_then_down(inward, radius, duration):
    # In from a side, a quarter turn, then straight down the screen.
    def make(m):
        p = Path(m).line(inward - radius, 0, duration * 0.3).arc(0, -radius, -90, duration * 0.15)
        return p.line(inward, -40, duration * 0.55)
    return make


def split(depth, duration):
    # Down the middle, then peel off to a side.
    return lambda m: Path(m).line(0, depth, duration * 0.35).bezier((0, depth - 8), (6, depth - 14), (SIDE + 4, depth - 16),
                                                                   duration * 0.65)


def converge(duration):
    # From an upper corner in to the middle line, then down it.
    return lambda m: Path(m).bezier((10, -2), (16, -8), (16, -20), duration * 0.45).line(16, -DROP, duration * 0.55)


def cross_to_side(duration):
    return lambda m: Path(m).line(32, -22, duration)


def swoop(duration):
    # Dives from an upper corner, bottoms out low in the middle and climbs out of the far corner.
    return lambda m: Path(m).bezier((2, -46), (26, -46), (28, 3), duration)


def pause(depth, enter, wait, leave, exit_to=(0, -DROP), sway=0.0):
    # In to a stop, a wait (firing), then away to exit_to.
    def make(m):
        p = Path(m).line(0, depth, enter, "out").hold(wait, sway)
        if exit_to[0] == 0:
            return p.line(0, exit_to[1], leave, "in")
        return p.bezier((0, depth - 6), (exit_to[0] * 0.5, exit_to[1] + 4), exit_to, leave, "in")
    return make


def drift(duration, sway=0.0, sways=1.5, drop=DROP):
    return lambda m: Path(m, bank=False).curve(lambda u: (sway * math.sin(2 * math.pi * sways * u), -drop * u), duration)


def hover(depth, enter, wait, leave, sway=1.0):
    return lambda m: Path(m, bank=False).line(0, depth, enter, "out").hold(wait, sway).line(0, -DROP, leave, "in")


def dive(depth, enter, wait, fall):
    # A short way in, a look at the plane, then down like a stone.
    return lambda m: Path(m, bank=False).line(0, depth, enter, "out").hold(wait).line(0, -DROP - 4, fall, "in")


def spin(depth, enter, turns, wait, leave):
    return lambda m: Path(m, bank=False).line(0, depth, enter, "out").hold(wait, turn=360 * turns).line(0, -DROP, leave, "in")


def corner_then_side(duration):
    # Down to the lower left, across the bottom to the lower right, out at the right side.
    def make(m):
        p = Path(m).bezier((0, -14), (-9, -16), (-9, -27), duration * 0.4)
        p.bezier((-9, -33), (9, -33), (9, -27), duration * 0.35)
        return p.bezier((9, -22), (14, -18), (SIDE + 4, -18), duration * 0.25)
    return make


def corner_to_middle(duration, wait):
    # From an upper corner to the middle, a stop to fire, then down.
    def make(m):
        p = Path(m).bezier((0, -8), (8, -14), (14, -14), duration * 0.35, "out").hold(wait)
        return p.line(14, -DROP, duration * 0.65 - wait, "in")
    return make


def side_up_centre_down(duration, wait):
    # In low from a side, up to the centre, a stop to fire, then away down the far side.
    def make(m):
        p = Path(m).bezier((6, 2), (12, 8), (SIDE, 8), duration * 0.3, "out").hold(wait)
        return p.bezier((SIDE + 6, 6), (SIDE + 14, -8), (2 * SIDE + 2, -24), duration * 0.7 - wait, "in")
    return make


def zigzag_pauses(width, drop, leg, wait):
    # Corner to corner down the screen, stopping at each corner to fire.
    def make(m):
        p = Path(m)
        x, y = 0, 0
        for k in range(3):
            x, y = (width if k % 2 == 0 else -width), y - drop
            p.line(x, y, leg, "inout").hold(wait)
        return p.line(0, -DROP, leg, "in")
    return make


PATHS = {}


def path(name, make, comment, mirrored=False):
    """A library entry; a mirrored one is two paths, of which the waves may fly either or both."""
    if mirrored:
        PATHS[name + "Right"] = (lambda: make(1), comment + " Heads right.", name)
        PATHS[name + "Left"] = (lambda: make(-1), comment + " Heads left.", name)
    else:
        PATHS[name] = (lambda: make(1), comment, name)


path("StraightDown", straight(7.0), "Straight down the screen.")
path("StraightDownFast", straight(5.0), "Straight down the screen, fast.")
path("Diagonal", straight(7.0, 24), "From an upper corner down to the opposite lower one.", True)
path("DiagonalFast", straight(5.0, 24), "From an upper corner down to the opposite lower one, fast.", True)
path("SCurve", s_curve(7.5, 7), "Down the screen in one slow S.", True)
path("SCurveFast", s_curve(5.5, 8, 1.5), "Down the screen weaving, fast.", True)
path("ZigZag", zigzag(8.0, 6, 4), "Zig-zag down the screen, four legs.", True)
path("ZigZagFast", zigzag(5.5, 8, 5), "Zig-zag down the screen, five wide legs, fast.", True)
path("Loop", loop(4.5, -14, 1.8, 2.8, 2.4), "Down, a tight loop, and on down.", True)
path("Circle", loop(8, -10, 1.2, 3.6, 2.2), "Down, a wide circle round the screen, and on down.", True)
path("UTurnWide", u_turn(-14, 7, 1.6, 2.8, 2.6), "Down, a wide half circle, back up and out.", True)
path("UTurn", u_turn(-26, 4, 2.8, 1.7, 2.7), "Deep down, a tight turn, back up and out.", True)
path("Across", across(6.0, -6), "In at a side, across the screen sinking a little, out at the other.", True)
path("AcrossHop", across(6.0, -4, 5), "In at a side, across the screen with a hop in the middle.", True)
path("SideThenDown", side_then_down(SIDE, 4, 6.5), "In at a side to the middle, a turn, then down.", True)
path("Split", split(-14, 6.0), "Down the middle, then off to a side.", True)
path("Converge", converge(7.0), "From an upper corner in to the middle line, then down it.", True)
path("CrossToSide", cross_to_side(6.0), "From an upper corner down across, out at the far side.", True)
path("Swoop", swoop(5.5), "Dives from an upper corner, low over the middle, climbs out of the far corner.", True)
path("PauseFire", pause(-12, 2.0, 2.6, 2.4), "In to a stop high up, a wait to fire, then down and out.")
path("PauseFireLow", pause(-20, 2.4, 2.4, 2.2), "In to a stop mid-screen, a wait to fire, then down and out.")
path("PauseFireOut", pause(-11, 2.0, 2.4, 2.6, (SIDE + 8, -24)), "In to a stop, a wait to fire, then away out at a side.",
     True)
path("Drift", drift(9.0), "Drifts down the screen.")
# The mine maze reaches 13 above its middle, so it falls that much further before it is out of sight.
path("DriftFar", drift(9.0, drop=DROP + 14), "Drifts down the screen and on until a tall hazard above it is gone too.")
path("DriftSway", drift(9.0, 2.5), "Drifts down the screen, swaying.")
path("Hover", hover(-10, 1.6, 5.0, 2.4), "In to a stop high up, a long hover, then down and out.")
path("Dive", dive(-6, 1.1, 1.0, 1.9), "A short way in, a look at the plane, then down like a stone.")
path("Spin", spin(-13, 1.6, 2, 3.2, 2.2), "In to a stop, two turns on the spot firing all round, then down.")
path("CornerThenSide", corner_then_side(7.0), "Down to the lower left, across to the lower right, out at the side.",
     True)
path("CornerToMiddle", corner_to_middle(7.0, 2.0), "From an upper corner to the middle, a stop to fire, then down.",
     True)
path("SideUpCentreDown", side_up_centre_down(7.0, 2.0),
     "In low from a side, up to the centre, a stop to fire, away down the far side.", True)
path("ZigZagPauses", zigzag_pauses(7, 10, 1.2, 0.7), "Corner to corner down the screen, stopping at each to fire.",
     True)


# ---------------------------------------------------------------------------------------------
# Waves. G: one group of members (kind, path, where the first waits, how many, the step between
# them); W: the seconds between launches and the groups, launched in order, or taking turns.
# The first member's path must last at least as long as any other's: the wave is removed that
# long (plus half a second) after its last launch.

def G(kind, path_name, start, count=1, step=(0, 0)):
    return {"kind": kind, "path": path_name, "start": start, "count": count, "step": step}


def W(time_between, *groups, turns=False):
    return {"timeBetweenSpawn": time_between, "groups": list(groups), "turns": turns}


TOP = 1  # where members wait above the view
HIGH = 5  # where a goblin waits whose mace swings round it

BASIC = [
    W(0.6, G(B(1), "StraightDown", (0, TOP), 5)),
    W(0.55, G(B(2), "DiagonalRight", (-12, TOP), 5)),
    W(0.55, G(B(3), "DiagonalLeft", (12, TOP), 5)),
    W(0.6, G(B(4), "UTurnWideLeft", (7, TOP), 5)),
    W(0.6, G(B(5), "AcrossRight", (-SIDE, -8), 5, (0, -1.2))),
    W(0.6, G(B(6), "AcrossLeft", (SIDE, -8), 5, (0, -1.2))),
    W(0.55, G(B(7), "AcrossHopRight", (-SIDE, -14), 5)),
    W(0.55, G(B(8), "SideThenDownRight", (-SIDE, -6), 5)),
    W(0.5, G(B(9), "SplitLeft", (-1.5, TOP), 3), G(B(9), "SplitRight", (1.5, TOP), 3), turns=True),
    W(0.5, G(B(10), "ConvergeRight", (-16, TOP), 3), G(B(10), "ConvergeLeft", (16, TOP), 3), turns=True),
    W(0.5, G(B(11), "CrossToSideRight", (-12, TOP), 4), G(B(11), "AcrossRight", (-SIDE, -4), 3)),
    W(0.5, G(B(12), "UTurnRight", (-4, TOP), 6)),
    W(0.5, G(B(13), "ZigZagRight", (-6, TOP), 6)),
    W(0.5, G(B(14), "StraightDown", (-5, TOP), 4, (3, 0)), G(B(14), "AcrossRight", (-SIDE, -10), 4)),
    W(0.45, G(B(15), "StraightDown", (-7, TOP), 4), G(B(15), "StraightDown", (7, TOP), 4), turns=True),
    W(0.5, G(B(16), "LoopRight", (-5, TOP), 6)),
    W(0.9, G(B(17), "StraightDownFast", (0, TOP), 4), G(B(2), "DiagonalFastRight", (-12, TOP), 3)),
    W(0.4, G(B(18), "Drift", (-9, TOP), 4, (6, 0)), G(B(5), "AcrossRight", (-SIDE, -6), 4, (0, -1.2))),
    W(0.5, G(B(19), "Drift", (-8, TOP), 5, (4, 0)), G(B(13), "ZigZagLeft", (6, TOP), 4)),
    W(0.5, G(B(20), "PauseFire", (0, TOP)), G(B(2), "DiagonalRight", (-12, TOP), 3),
      G(B(3), "DiagonalLeft", (12, TOP), 3)),
    W(0.6, G(B(21), "PauseFireOutLeft", (-6, TOP)), G(B(21), "PauseFireOutRight", (6, TOP)),
      G(B(15), "StraightDown", (-10, TOP), 3, (10, 0))),
    W(1.5, G(B(22), "Drift", (-3, TOP)), G(B(22), "Drift", (3, TOP)), G(B(16), "LoopLeft", (6, TOP), 3)),
    W(0.55, G(B(23), "PauseFireLow", (-6, TOP)), G(B(23), "PauseFireLow", (6, TOP)),
      G(B(9), "SplitLeft", (0, TOP), 2), G(B(9), "SplitRight", (0, TOP), 2)),
    W(0.4, G(B(13), "ZigZagRight", (-7, TOP), 2), G(B(13), "ZigZagLeft", (7, TOP), 2),
      G(B(16), "LoopLeft", (5, TOP), 3), G(B(16), "LoopRight", (-5, TOP), 3), turns=True),
]

INTERMEDIATE = [
    W(0.8, G(I(1), "StraightDownFast", (0, TOP), 3), G(B(2), "DiagonalFastRight", (-12, TOP), 3)),
    W(0.45, G(I(2), "Drift", (-10, TOP), 6, (4, 0)), G(B(5), "AcrossRight", (-SIDE, -8), 3, (0, -1.2))),
    W(0.6, G(I(3), "DriftFar", (0, TOP)), G(B(13), "ZigZagRight", (-6, TOP), 4)),
    W(0.6, G(I(4), "Hover", (-6, TOP)), G(I(4), "Hover", (6, TOP)), G(B(15), "StraightDown", (-9, TOP), 4, (6, 0))),
    W(0.45, G(I(5), "DriftSway", (-9, TOP), 6, (3.6, 0)), G(B(1), "StraightDown", (0, TOP), 3)),
    W(0.5, G(I(6), "PauseFire", (0, TOP)), G(B(2), "DiagonalRight", (-12, TOP), 3), G(B(3), "DiagonalLeft", (12, TOP), 3)),
    W(0.6, G(I(7), "PauseFireOutLeft", (-5, TOP)), G(I(7), "PauseFireOutRight", (5, TOP)),
      G(B(16), "CircleRight", (-8, TOP), 3)),
    W(0.5, G(I(8), "CornerThenSideRight", (0, TOP), 5), G(B(14), "StraightDown", (-8, TOP), 2, (16, 0))),
    W(0.5, G(B(7), "AcrossHopLeft", (SIDE, -12), 3), G(I(9), "Dive", (-8, TOP), 5, (4, 0))),
    W(0.6, G(I(10), "ZigZagPausesRight", (-3, TOP), 4), G(B(13), "ZigZagFastLeft", (6, TOP), 3)),
    W(0.5, G(I(11), "Drift", (-9, TOP), 5, (4.5, 0)), G(I(6), "PauseFire", (0, TOP)), G(B(13), "ZigZagRight", (-6, TOP), 3)),
    W(0.5, G(I(12), "CornerToMiddleLeft", (11, TOP), 4, (2.5, 0)), G(B(10), "ConvergeRight", (-16, TOP), 3)),
    W(0.7, G(I(13), "Hover", (-6, TOP)), G(I(13), "Hover", (6, TOP)), G(B(16), "LoopRight", (-4, TOP), 4)),
    W(0.5, G(I(14), "SideUpCentreDownLeft", (SIDE, -16), 3, (0, -2)), G(B(6), "AcrossLeft", (SIDE, -6), 4)),
    W(0.5, G(I(15), "PauseFire", (0, TOP)), G(I(10), "ZigZagPausesLeft", (4, TOP), 2),
      G(B(2), "DiagonalFastRight", (-12, TOP), 3)),
    W(0.6, G(I(16), "PauseFireOutLeft", (-6, TOP)), G(I(16), "PauseFireOutRight", (6, TOP)),
      G(I(12), "CornerToMiddleRight", (-12, TOP), 3, (-2.5, 0))),
    W(0.4, G(B(13), "ZigZagFastRight", (-6, TOP), 3), G(I(17), "Dive", (-10, TOP), 6, (4, 0))),
    W(0.6, G(I(18), "Drift", (-7, TOP), 3, (7, 0)), G(I(8), "CornerThenSideLeft", (0, TOP), 4)),
    W(0.7, G(I(19), "Hover", (0, TOP)), G(I(6), "PauseFireLow", (-8, TOP)), G(I(6), "PauseFireLow", (8, TOP)),
      G(B(16), "LoopLeft", (5, TOP), 3)),
    W(0.5, G(I(20), "SCurveRight", (-6, HIGH), 3), G(I(20), "SCurveLeft", (6, HIGH), 2),
      G(B(14), "AcrossRight", (-SIDE, -8), 4), turns=False),
    W(0.5, G(I(21), "PauseFireLow", (-7, TOP)), G(I(21), "PauseFireLow", (7, TOP)),
      G(I(12), "CornerToMiddleLeft", (12, TOP), 3, (2.5, 0)), G(I(17), "Dive", (-6, TOP), 3, (6, 0))),
    W(0.4, G(I(13), "Hover", (0, TOP)), G(I(10), "ZigZagPausesRight", (-4, TOP), 3),
      G(I(17), "Dive", (-9, TOP), 4, (6, 0)), G(I(14), "SideUpCentreDownLeft", (SIDE, -16), 2, (0, -2))),
]

ADVANCED = [
    W(0.6, G(A(1), "Hover", (0, TOP)), G(I(19), "Drift", (-6, TOP)), G(I(6), "PauseFireLow", (8, TOP)),
      G(B(13), "ZigZagFastRight", (-6, TOP), 4)),
    W(0.4, G(A(2), "PauseFire", (0, TOP)), G(I(10), "ZigZagPausesRight", (-3, TOP), 2),
      G(B(16), "LoopLeft", (5, TOP), 3), G(B(16), "LoopRight", (-5, TOP), 3), turns=False),
    W(0.5, G(A(3), "PauseFire", (-7, TOP), 3, (7, 0)), G(I(17), "Dive", (-9, TOP), 4, (6, 0)),
      G(B(2), "SwoopRight", (-14, TOP), 3)),
    W(0.45, G(A(4), "SCurveFastRight", (-6, TOP), 3), G(A(4), "SCurveFastLeft", (6, TOP), 2),
      G(I(9), "Dive", (-8, TOP), 4, (5.3, 0)), G(B(2), "DiagonalFastRight", (-12, TOP), 3)),
    W(0.5, G(A(5), "Spin", (-6, TOP)), G(A(5), "Spin", (6, TOP)), G(I(12), "CornerToMiddleRight", (-12, TOP), 3, (-2.5, 0)),
      G(B(16), "LoopLeft", (5, TOP), 3)),
    W(0.45, G(A(6), "PauseFireLow", (-5, TOP)), G(A(6), "PauseFireLow", (5, TOP)),
      G(I(17), "Dive", (-10, TOP), 5, (5, 0)), G(B(13), "ZigZagFastRight", (-6, TOP), 3)),
    W(0.5, G(A(7), "PauseFire", (-6, TOP)), G(A(7), "PauseFire", (6, TOP)), G(B(13), "ZigZagFastRight", (-6, TOP), 3),
      G(B(9), "SplitLeft", (0, TOP), 3), G(B(9), "SplitRight", (0, TOP), 3)),
    W(0.5, G(A(9), "Drift", (-10, TOP), 3, (10, 0)), G(A(8), "PauseFireOutLeft", (-5, HIGH)),
      G(A(8), "PauseFireOutRight", (5, HIGH)), G(I(10), "ZigZagPausesLeft", (4, TOP), 2)),
    W(0.35, G(A(9), "Drift", (-10, TOP), 6, (4, 0)), G(A(11), "Drift", (-5, TOP), 2, (10, 0)),
      G(I(17), "Dive", (-8, TOP), 4, (5.3, 0)), G(A(3), "PauseFireLow", (0, TOP))),
    W(0.35, G(A(11), "Drift", (0, TOP)), G(A(10), "Dive", (-10, TOP), 6, (4, 0)),
      G(A(4), "SCurveFastRight", (-6, TOP), 2), G(A(3), "PauseFireLow", (6, TOP)), G(B(13), "ZigZagFastLeft", (6, TOP), 3)),
]

TIERS = [("Basic", BASIC, 24), ("Intermediate", INTERMEDIATE, 22), ("Advanced", ADVANCED, 10)]
# The waves whose members the marker recolours by the loadout: their kinds must carry the body's
# sprite on the template's first child and the hit picture on that child's second child.
TINTED = {"Basic": set(range(1, 17)) | {24}, "Intermediate": {6, 7, 8, 10}, "Advanced": {2}}


# ---------------------------------------------------------------------------------------------
# The kinds' own clips, read from their template files (following "template" bases).

def template_file(resource):
    return CONTENT / "resources" / f"{resource}.json"


def animation_fields(resource, chain=()):
    """The fields of the root's Animation as the template (and its bases) write them."""
    if resource in chain:
        raise SystemExit("template cycle: " + " -> ".join(chain + (resource,)))
    doc = json.loads(template_file(resource).read_text())
    fields = animation_fields(doc["template"], chain + (resource,)) if "template" in doc else None

    def apply(entry):
        nonlocal fields
        fields = {**(fields or {}), **{k: v for k, v in entry.items() if k not in ("type", "index", "comment")}}

    for c in doc.get("components", []):
        if c.get("type") == "Animation" and c.get("index", 0) == 0:
            apply(c)
    for key, value in doc.get("with", {}).items():
        target, _, kind = key.partition(":")
        if target in ("", ".") and kind == "Animation" and value.get("index", 0) == 0:
            apply(value)
        elif target in ("", ".") and not kind:
            for c in value.get("components", []):
                if c.get("type") == "Animation" and c.get("index", 0) == 0:
                    apply(c)
    return fields


def kind_clips(kind):
    resource = f"Enemies/Air/{kind}"
    fields = animation_fields(resource)
    if fields is None:
        raise SystemExit(f"{template_file(resource).relative_to(ROOT)}: its root has no Animation for the path")
    return list(fields.get("clips", []))


# ---------------------------------------------------------------------------------------------

def slots(wave):
    """The members in launch order: (kind, path, position)."""
    runs = [[(g["kind"], g["path"], (g["start"][0] + k * g["step"][0], g["start"][1] + k * g["step"][1]))
             for k in range(g["count"])] for g in wave["groups"]]
    if not wave["turns"]:
        return [s for run in runs for s in run]
    out = []
    for k in range(max(len(run) for run in runs)):
        out += [run[k] for run in runs if k < len(run)]
    return out


def check_wave(name, wave, paths, problems):
    members = slots(wave)
    first = paths[members[0][1]].length()
    for kind, path_name, (x, y) in members:
        p = paths[path_name]
        if p.length() > first + 1e-9:
            problems.append(f"{name}: {path_name} ({p.length():g} s) outlasts the first member's path "
                             f"({first:g} s): the wave would be removed while it still flies")
        if not out_of_sight(x, y):
            problems.append(f"{name}: a {kind} waits in sight at ({x:g}, {y:g})")
        ex, ey = p.end
        if not out_of_sight(x + ex, y + ey):
            problems.append(f"{name}: {path_name} from ({x:g}, {y:g}) ends in sight at ({x + ex:g}, {y + ey:g})")


def wave_resource(name, wave):
    children = []
    members = slots(wave)
    i = 0
    while i < len(members):
        # Consecutive members of one kind on one path are one entry with an item per slot.
        kind, path_name, _ = members[i]
        j = i
        while j < len(members) and members[j][:2] == (kind, path_name):
            j += 1
        use = {
            "template": f"Enemies/Air/{kind}",
            "with": {":Animation": {"clips": [f"{PATH_FOLDER}/{path_name}"] + kind_clips(kind), "defaultClip": path_name}},
        }
        items = [{"name": f"Slot{k + 1}", "position": [r(members[k][2][0]), r(members[k][2][1])]} for k in range(i, j)]
        if len(items) == 1:
            children.append({**items[0], "children": [use]})
        else:
            children.append({"children": [use], "each": items})
        i = j
    return {"name": name, "components": [{"type": "EnemySpawn", "timeBetweenSpawn": wave["timeBetweenSpawn"]}],
            "children": children}


def used_paths():
    return {g["path"] for _, waves, _ in TIERS for w in waves for g in w["groups"]}


def check_catalogue(paths):
    used_kinds = {g["kind"] for _, waves, _ in TIERS for w in waves for g in w["groups"]}
    missing = [k for k in AIR_BASIC + AIR_INTERMEDIATE + AIR_ADVANCED if k not in used_kinds]
    if missing:
        raise SystemExit("kinds in no wave: " + ", ".join(missing))
    unknown = used_paths() - paths.keys()
    if unknown:
        raise SystemExit("no such path: " + ", ".join(sorted(unknown)))
    unused = {base for _, _, base in PATHS.values()} - {PATHS[n][2] for n in used_paths()}
    if unused:
        raise SystemExit("paths no wave flies: " + ", ".join(sorted(unused)))
    for tier, waves, count in TIERS:
        if len(waves) != count:
            raise SystemExit(f"{tier}: {len(waves)} waves, the catalogue has {count}")
    for name, p in paths.items():
        if not FLIGHT_SECONDS[0] <= p.length() <= FLIGHT_SECONDS[1]:
            raise SystemExit(f"{name}: {p.length():g} s, not {FLIGHT_SECONDS[0]:g}-{FLIGHT_SECONDS[1]:g} s")


def dump(value, indent=0):
    """JSON with every small object or list on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {dump(v, indent + 2)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    return "[\n" + ",\n".join(pad + dump(v, indent + 2) for v in value) + "\n" + " " * indent + "]"


def outputs():
    """The files to write, and the waves left out because a kind they use has no template yet."""
    paths = {name: make() for name, (make, _, _) in PATHS.items()}
    check_catalogue(paths)
    files, waiting, problems = {}, [], []
    for name in sorted(used_paths()):
        files[CONTENT / "clips" / PATH_FOLDER / f"{name}.json"] = dump(clip(paths[name], PATHS[name][1])) + "\n"
    for tier, waves, _ in TIERS:
        for n, wave in enumerate(waves, 1):
            name = f"EnemyWave{tier}{n}"
            check_wave(name, wave, paths, problems)
            absent = sorted({g["kind"] for g in wave["groups"] if not template_file(f"Enemies/Air/{g['kind']}").exists()})
            if absent:
                waiting.append(f"{name} (waits for {', '.join(absent)})")
                continue
            files[CONTENT / "resources" / "EnemyWaves" / tier / f"{name}.json"] = dump(wave_resource(name, wave)) + "\n"
    if problems:
        raise SystemExit("\n".join(problems))
    return files, waiting


def main():
    files, waiting = outputs()
    if waiting:
        print("not written yet:", *waiting, sep="\n  ")
    return sync(files, root=ROOT, label="waves", rerun="tools/waves/make_waves.py", check="--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
