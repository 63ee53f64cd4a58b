import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tracker import *
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

BAR = 16
REST = lambda n: ['.'] * (BAR * n)

INTRO_CH = ['D', 'C', 'G', 'D']
A_CH = ['D', 'C', 'G', 'D', 'Bm', 'G', 'A', 'A']
A2_CH = ['D', 'C', 'G', 'D', 'Bm', 'G', 'A', 'D']
B_CH = ['Bm', 'G', 'D', 'A', 'Bm', 'G', 'Em', 'A']
C_CH = ['G', 'A', 'F#m', 'Bm', 'Em', 'A', 'D', 'A']
OUT_CH = ['D', 'C', 'G', 'A']

A_HEAD = ('A4:2 D5:2 F#5:2 A5:6 F#5:2 A5:2 | G5:4 E5:2 C5:2 E5:2 G5:2 C6:4 | '
          'B5:6 A5:2 G5:2 F#5:2 G5:2 B5:2')
A_MEL = (A_HEAD + ' | A5:12 r:2 A4:2 | B4:2 D5:2 F#5:2 B5:6 A5:2 F#5:2 | '
         'G5:4 B5:2 D6:2 B5:4 G5:4 | A5:2 G5:2 F#5:2 E5:2 C#5:2 E5:2 A5:4 | E5:12 r:2 A4:2')
A2_MEL = (A_HEAD + ' | A5:12 r:2 A4:2 | B4:2 D5:2 F#5:2 B5:6 A5:2 F#5:2 | '
          'G5:4 B5:2 D6:2 B5:4 G5:4 | A5:2 B5:2 C#6:2 D6:2 E6:4 C#6:4 | D6:12 r:4')
B_MEL = ('F#5:6 E5:2 D5:4 B4:4 | D5:6 E5:2 D5:2 B4:2 G4:4 | A4:4 D5:4 F#5:4 A5:4 | '
         'G5:6 F#5:2 E5:8 | F#5:6 E5:2 D5:4 F#5:4 | G5:6 A5:2 B5:4 D6:4 | '
         'B5:4 A5:2 G5:2 E5:4 G5:4 | A5:8 C#6:4 E6:4')
C_MEL = ('D6:8 B5:4 G5:4 | C#6:8 A5:4 E5:4 | A5:8 F#5:4 C#5:4 | D5:8 F#5:4 B5:4 | '
         'G5:8 B5:4 E6:4 | C#6:4 B5:4 A5:4 G5:4 | F#5:8 A5:4 D6:4 | E6:4 C#6:4 A5:2 B5:2 C#6:2 E6:2')
OUT_MEL = A_HEAD + ' | A5:8 E5:4 C#5:4'


def bass(c, i):
    # Driving eighths that bounce between the root and its octave, with a fifth to push the bar.
    r = tone(c, 0, 38)
    notes = [r, r + 12, r, r + 12, r, r + 12, tone(c, 2, 38), r + 12]
    s = []
    for n in notes:
        s += [name(n), '.']
    return s


def bass_half(c, i):
    r = tone(c, 0, 38)
    return [name(r)] + ['-'] * 5 + ['.', '.', name(r + 12), '-', '-', '.', name(tone(c, 2, 38)), '-', '-', '.']


def arp(c, i):
    degs = [0, 1, 2, 3, 2, 1] * 3
    return [name(tone(c, d, 62)) for d in degs[:BAR]]


def pad(deg):
    return lambda c, i: [name(tone(c, deg, 57))] + ['-'] * (BAR - 1)


def stabs(c, i):
    s = ['.'] * BAR
    for st in (2, 6, 10, 14):
        s[st] = name(tone(c, 1, 64))
    return s


def drums(kick, snare, hat, n, fill=True):
    k = grid(kick * n, 'C2')
    sn = grid(snare * n, 'D4')
    h = grid(hat * n, 'C8')
    tom = ['.'] * (BAR * n)
    if fill:
        # A tom run down the last beat leads into the next section.
        sn[-4:] = ['.'] * 4
        for j, note in enumerate(['A3', 'F3', 'D3', 'A2']):
            tom[BAR * n - 4 + j] = note
    return {'kick': k, 'snare': sn, 'hat': h, 'tom': tom}


def crash(n):
    s = ['.'] * (BAR * n)
    s[0] = 'C6'
    return s


DRIVE_K, DRIVE_S, DRIVE_H = 'x.....x.x.....x.', '....x.......x..x', 'x.x.x.x.x.x.x.x.'
HALF_K, HALF_S, HALF_H = 'x.........x.....', '........x.......', 'x...x...x...x...'


def section(chords, mel, kind):
    n = len(chords)
    t = {'lead': seq(mel, BAR) if mel else REST(n), 'bass': part(chords, BAR, bass),
         'arp': part(chords, BAR, arp), 'padA': part(chords, BAR, pad(1)),
         'padB': part(chords, BAR, pad(2)), 'stab': REST(n), 'crash': crash(n)}
    if kind == 'intro':
        t['padA'], t['padB'], t['crash'] = REST(n), REST(n), REST(n)
        t.update(drums(DRIVE_K, DRIVE_S, DRIVE_H, n))
    elif kind == 'half':
        t['bass'] = part(chords, BAR, bass_half)
        t['arp'] = REST(n)
        t.update(drums(HALF_K, HALF_S, HALF_H, n))
    else:
        if kind == 'full':
            t['stab'] = part(chords, BAR, stabs)
        t.update(drums(DRIVE_K, DRIVE_S, DRIVE_H, n))
    return t


def split(t, parts):
    n = len(t['lead']) // parts
    return [{k: v[i * n:(i + 1) * n] for k, v in t.items()} for i in range(parts)]


intro = section(INTRO_CH, None, 'intro')
a1, a2 = split(section(A_CH, A_MEL, 'plain'), 2)
b1, b2 = split(section(A2_CH, A2_MEL, 'full'), 2)
c1, c2 = split(section(B_CH, B_MEL, 'plain'), 2)
d1, d2 = split(section(C_CH, C_MEL, 'half'), 2)
out = section(OUT_CH, OUT_MEL, 'full')

song = {
    'comment': 'In flight: a driving, adventurous tune in D major at 144 bpm. Drum-and-bass '
               'intro, the theme, the theme again with brass stabs, a minor-key stretch over '
               'Bm-G-D-A, a half-time lift with the lead up high, and a short reprise that turns '
               'back into the intro. 40 bars, about 67 s round.',
    'tempo': 144, 'stepsPerBeat': 4, 'volume': 0.25,
    'instruments': {
        'lead': {'voice': {'wave': 'square', 'volume': 0.2,
                           'envelope': {'attack': 0.01, 'decay': 0.1},
                           'duty': {'start': 0.25}, 'vibrato': {'depth': 0.15, 'speed': 5.5},
                           'lowPass': {'cutoff': 3500}}, 'pan': 0.15},
        'stab': {'voice': {'wave': 'sawtooth', 'volume': 0.14,
                           'envelope': {'attack': 0.005, 'sustain': 0.04, 'decay': 0.12},
                           'lowPass': {'cutoff': 2200, 'sweep': -4, 'resonance': 0.3}},
                 'hold': False, 'pan': -0.25},
        'arp': {'voice': {'wave': 'triangle', 'volume': 0.13,
                          'envelope': {'sustain': 0.01, 'decay': 0.08}},
                'hold': False, 'pan': -0.35},
        'padA': {'voice': {'wave': 'sawtooth', 'volume': 0.06,
                           'envelope': {'attack': 0.15, 'decay': 0.3},
                           'flanger': {'offset': 3, 'sweep': 1}, 'lowPass': {'cutoff': 1200}},
                 'pan': -0.45},
        'padB': {'voice': {'wave': 'sawtooth', 'volume': 0.06,
                           'envelope': {'attack': 0.15, 'decay': 0.3},
                           'flanger': {'offset': 4, 'sweep': -1}, 'lowPass': {'cutoff': 1200}},
                 'pan': 0.45},
        'bass': {'voice': {'wave': 'sawtooth', 'volume': 0.32,
                           'envelope': {'attack': 0.004, 'decay': 0.05},
                           'lowPass': {'cutoff': 850, 'sweep': -1, 'resonance': 0.4}}},
        'kick': {'voice': {'wave': 'sine', 'volume': 0.55,
                           'envelope': {'sustain': 0.02, 'punch': 0.6, 'decay': 0.15},
                           'frequency': {'slide': -5}}, 'hold': False},
        'snare': {'voice': {'wave': 'noise', 'seed': 3, 'volume': 0.3,
                            'envelope': {'sustain': 0.01, 'punch': 0.5, 'decay': 0.13},
                            'highPass': {'cutoff': 900}, 'lowPass': {'cutoff': 8000}},
                  'hold': False, 'pan': 0.1},
        'hat': {'voice': {'wave': 'noise', 'seed': 5, 'volume': 0.12,
                          'envelope': {'sustain': 0.004, 'decay': 0.035},
                          'highPass': {'cutoff': 7000}}, 'hold': False, 'pan': -0.25},
        'tom': {'voice': {'wave': 'sine', 'volume': 0.4,
                          'envelope': {'sustain': 0.01, 'punch': 0.5, 'decay': 0.18},
                          'frequency': {'slide': -1.5}}, 'hold': False, 'pan': 0.2},
        'crash': {'voice': {'wave': 'noise', 'seed': 9, 'volume': 0.1,
                            'envelope': {'sustain': 0.01, 'punch': 0.6, 'decay': 1.2},
                            'highPass': {'cutoff': 4000}, 'lowPass': {'cutoff': 11000, 'sweep': -0.5}},
                  'hold': False, 'pan': 0.3},
    },
    'patterns': {'intro': intro, 'theme1': a1, 'theme2': a2, 'brass1': b1, 'brass2': b2,
                 'minor1': c1, 'minor2': c2, 'lift1': d1, 'lift2': d2, 'reprise': out},
    'order': ['intro', 'theme1', 'theme2', 'brass1', 'brass2', 'minor1', 'minor2', 'lift1',
              'lift2', 'reprise'],
}
write(os.path.join(REPO, 'content/sounds/music/GameplayMusic.json'), song, BAR)
