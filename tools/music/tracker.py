# Helpers for writing tracker songs: melodies as "NOTE:steps" tokens, parts generated from
# chord lists, and a JSON writer that keeps one instrument / one track per line.
import json, re

NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']
OFFS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def midi(name):
    m = re.fullmatch(r'([A-G])([#b]?)(-?\d)', name)
    if not m:
        raise ValueError(name)
    n = OFFS[m.group(1)] + {'#': 1, 'b': -1, '': 0}[m.group(2)]
    return (int(m.group(3)) + 1) * 12 + n


def name(m):
    return NAMES[m % 12] + str(m // 12 - 1)


def seq(text, bar):
    """'E5:4 r:2 C5:2 | ...' -> list of step strings; checks that every bar is full."""
    steps, bars = [], [b for b in text.split('|')]
    for i, b in enumerate(bars):
        count = 0
        for tok in b.split():
            n, _, ln = tok.partition(':')
            ln = int(ln or 1)
            if n == 'r':
                steps += ['.'] * ln
            else:
                midi(n)
                steps += [n] + ['-'] * (ln - 1)
            count += ln
        if count != bar:
            raise ValueError(f'bar {i + 1} has {count} steps, not {bar}: {b}')
    return steps


def fmt(steps, bar):
    out = []
    for i in range(0, len(steps), bar):
        out.append(' '.join(steps[i:i + bar]))
    return ' | '.join(out)


QUALITY = {'': [0, 4, 7], 'm': [0, 3, 7], '7': [0, 4, 7, 10], 'm7': [0, 3, 7, 10],
           'maj7': [0, 4, 7, 11], 'sus4': [0, 5, 7], 'dim': [0, 3, 6], 'add9': [0, 4, 7, 14],
           '5': [0, 7, 12]}


def chord(sym):
    m = re.fullmatch(r'([A-G][#b]?)(.*)', sym)
    root = (OFFS[m.group(1)[0]] + {'#': 1, 'b': -1}.get(m.group(1)[1:], 0)) % 12
    return root, QUALITY[m.group(2)]


def tone(sym, degree, low):
    """The chord's degree-th tone (0 = root, wrapping into higher octaves) at or above `low`."""
    root, ints = chord(sym)
    base = low + ((root - low) % 12)
    octave, idx = divmod(degree, len(ints))
    return base + ints[idx] + 12 * octave


def part(chords, bar, fn):
    """Builds a track bar by bar: fn(chord symbol, bar index) -> list of `bar` steps.
    A chord entry 'A/D' splits the bar in two halves."""
    steps = []
    for i, c in enumerate(chords):
        if '/' in c:
            a, b = c.split('/')
            first = fn(a, i)[:bar // 2]
            second = fn(b, i)[bar // 2:]
            steps += first + second
        else:
            steps += fn(c, i)
        assert len(steps) == (i + 1) * bar, (c, len(steps))
    return steps


def grid(pattern, note):
    """'x...x.x.' -> steps, x = note, o = note (same), '-' = hold, '.' = rest."""
    out = []
    for ch in pattern.replace(' ', '').replace('|', ''):
        out.append(note if ch in 'xo' else ('-' if ch == '-' else '.'))
    return out


def dumps_inline(v):
    return json.dumps(v, separators=(', ', ': '))


def write(path, song, bar):
    lines = ['{']
    lines.append(f'  "comment": {json.dumps(song["comment"])},')
    for key in ('tempo', 'stepsPerBeat', 'volume', 'loop'):
        if key in song:
            lines.append(f'  "{key}": {json.dumps(song[key])},')
    lines.append('  "instruments": {')
    inst = list(song['instruments'].items())
    for i, (k, v) in enumerate(inst):
        body = dict(v)
        voice = body.pop('voice')
        rest = ''.join(f', "{a}": {json.dumps(b)}' for a, b in body.items())
        vparts = [f'"{a}": {dumps_inline(b)}' for a, b in voice.items()]
        head = f'    "{k}": {{ "voice": {{ '
        pad = ' ' * len(head)
        rows, cur = [], ''
        for p in vparts:
            if cur and len(head) + len(cur) + len(p) > 98:
                rows.append(cur + ',')
                cur = p
            else:
                cur = cur + ', ' + p if cur else p
        rows.append(cur + ' }')
        text = head + ('\n' + pad).join(rows)
        tail = ', '.join(f'"{a}": {json.dumps(b)}' for a, b in body.items())
        ipad = ' ' * (len(f'    "{k}": {{ '))
        text += (',\n' + ipad + tail + ' }') if tail else ' }'
        lines.append(text + (',' if i < len(inst) - 1 else ''))
    lines.append('  },')
    lines.append('  "patterns": {')
    pats = list(song['patterns'].items())
    for i, (pname, tracks) in enumerate(pats):
        lines.append(f'    "{pname}": {{')
        tr = list(tracks.items())
        n = None
        for j, (t, steps) in enumerate(tr):
            if n is None:
                n = len(steps)
            assert len(steps) == n, (pname, t, len(steps), n)
            lines.append(f'      "{t}": "{fmt(steps, bar)}"' + (',' if j < len(tr) - 1 else ''))
        lines.append('    }' + (',' if i < len(pats) - 1 else ''))
    lines.append('  },')
    lines.append(f'  "order": {json.dumps(song["order"])}')
    lines.append('}')
    open(path, 'w').write('\n'.join(lines) + '\n')
