import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tracker import *
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

BAR = 16
REST = lambda n: ['.'] * (BAR * n)

INTRO_CH = ['Em', 'Em', 'C', 'B']
A_CH = ['Em', 'Em', 'C', 'D', 'Em', 'Em', 'C', 'B']
B_CH = ['Am', 'Em', 'B', 'Em', 'C', 'D', 'B', 'B']
C_CH = ['Em', 'C', 'Am', 'B', 'Em', 'C', 'Am', 'B']
END_CH = ['Em', 'Em', 'C', 'B']

A_HEAD = ('E5:4 G5:4 F#5:2 E5:2 D#5:2 E5:2 | B5:8 A5:2 G5:2 F#5:2 G5:2 | '
          'E5:4 G5:4 C6:4 B5:2 A5:2')
A_MEL = (A_HEAD + ' | F#5:8 D5:4 A5:4 | E5:4 G5:4 F#5:2 E5:2 D#5:2 E5:2 | '
         'B5:6 C6:2 B5:2 A5:2 G5:2 A5:2 | G5:4 E5:4 C6:4 E6:4 | D#6:8 B5:4 F#5:4')
B_MEL = ('A5:2 C6:2 E6:4 D6:2 C6:2 B5:4 | G5:2 B5:2 E6:4 D6:2 B5:2 G5:4 | '
         'F#5:2 A5:2 D#6:4 C6:2 B5:2 A5:4 | G5:8 E5:8 | E5:2 G5:2 C6:4 B5:2 C6:2 E6:4 | '
         'F#6:4 E6:2 D6:2 A5:4 F#5:4 | D#6:4 E6:2 F#6:2 B5:8 | A5:4 C6:4 D#6:4 F#6:4')
C_MEL = ('r:16 | r:16 | r:16 | r:16 | E5:16 | E5:8 G5:8 | A5:8 C6:8 | B5:16')
END_MEL = A_HEAD + ' | D#5:8 F#5:4 B5:4'


def bass(c, i):
    # A galloping ostinato: root sixteenths with an octave kick and a chromatic pull.
    r = tone(c, 0, 28)
    pat = [r, r, r + 12, r, r, r + 12, r, r + 1, r, r, r + 12, r, r + 7, r + 12, r + 7, r + 1]
    if c == 'B':
        pat[7] = pat[15] = r - 1  # lean on the leading tone's neighbour instead
    return [name(n) for n in pat]


def pulse(deg):
    # Staccato string eighths, the heartbeat of the fight.
    def f(c, i):
        s = ['.'] * BAR
        for st in range(0, BAR, 2):
            s[st] = name(tone(c, deg, 52))
        return s
    return f


def brass(c, i):
    s = ['.'] * BAR
    n = name(tone(c, 0, 52))
    s[0], s[1], s[2] = n, '-', '-'
    s[6], s[7] = n, '-'
    s[10], s[11], s[12], s[13] = n, '-', '-', '-'
    return s


def timp(c, i):
    s = ['.'] * BAR
    s[0] = name(tone(c, 0, 36))
    s[8] = name(tone(c, 2, 36) - 12 if tone(c, 2, 36) > 47 else tone(c, 2, 36))
    return s


def drums(kick, snare, hat, n, fill=True):
    k = grid(kick * n, 'C2')
    sn = grid(snare * n, 'D4')
    h = grid(hat * n, 'C8')
    tom = ['.'] * (BAR * n)
    if fill:
        sn[-8:] = ['.'] * 8
        for j, note in enumerate(['C4', 'A3', 'A3', 'F3', 'F3', 'D3', 'A2', 'A2']):
            tom[BAR * n - 8 + j] = note
    return {'kick': k, 'snare': sn, 'hat': h, 'tom': tom}


def crash(n):
    s = ['.'] * (BAR * n)
    s[0] = 'C6'
    return s


DRIVE_K, DRIVE_S, DRIVE_H = 'x.x...x.x.x...x.', '....x.......x...', 'xxx.xxx.xxx.xxx.'
HALF_K, HALF_S, HALF_H = 'x.......x.......', '........x.......', 'x.x.x.x.x.x.x.x.'


def section(chords, mel, kind):
    n = len(chords)
    t = {'lead': seq(mel, BAR), 'bass': part(chords, BAR, bass),
         'pulseA': part(chords, BAR, pulse(1)), 'pulseB': part(chords, BAR, pulse(2)),
         'brass': REST(n), 'timp': part(chords, BAR, timp), 'crash': crash(n)}
    if kind == 'intro':
        t['pulseA'], t['pulseB'], t['crash'] = REST(n), REST(n), REST(n)
        t.update(drums('x.......x.......', '................', HALF_H, n))
    elif kind == 'half':
        t['brass'] = part(chords, BAR, brass)
        t.update(drums(HALF_K, HALF_S, HALF_H, n))
    else:
        if kind == 'full':
            t['brass'] = part(chords, BAR, brass)
        t.update(drums(DRIVE_K, DRIVE_S, DRIVE_H, n))
    return t


def split(t, parts):
    n = len(t['lead']) // parts
    return [{k: v[i * n:(i + 1) * n] for k, v in t.items()} for i in range(parts)]


intro = section(INTRO_CH, 'r:16 | r:16 | r:16 | r:16', 'intro')
a1, a2 = split(section(A_CH, A_MEL, 'plain'), 2)
b1, b2 = split(section(B_CH, B_MEL, 'full'), 2)
c1, c2 = split(section(C_CH, C_MEL, 'half'), 2)
end = section(END_CH, END_MEL, 'full')

song = {
    'comment': 'Boss fight: tense and fast, E minor at 168 bpm over a galloping bass ostinato. '
               'Timpani intro, the threat theme, a climbing answer with brass over Am-Em-B, '
               'a half-time stretch where the strings pulse, and the theme to close the loop '
               'on B, which falls back into the intro. 32 bars, about 46 s round.',
    'tempo': 168, 'stepsPerBeat': 4, 'volume': 0.2,
    'instruments': {
        'lead': {'voice': {'wave': 'square', 'volume': 0.18,
                           'envelope': {'attack': 0.008, 'decay': 0.08},
                           'duty': {'start': 0.3}, 'vibrato': {'depth': 0.18, 'speed': 6},
                           'lowPass': {'cutoff': 3000, 'resonance': 0.15}}, 'pan': 0.15},
        'brass': {'voice': {'wave': 'sawtooth', 'volume': 0.13,
                            'envelope': {'attack': 0.02, 'decay': 0.12},
                            'lowPass': {'cutoff': 1600, 'resonance': 0.3}}, 'pan': -0.2},
        'pulseA': {'voice': {'wave': 'sawtooth', 'volume': 0.08,
                             'envelope': {'sustain': 0.03, 'decay': 0.08},
                             'lowPass': {'cutoff': 1800}}, 'hold': False, 'pan': -0.45},
        'pulseB': {'voice': {'wave': 'sawtooth', 'volume': 0.08,
                             'envelope': {'sustain': 0.03, 'decay': 0.08},
                             'lowPass': {'cutoff': 1800}}, 'hold': False, 'pan': 0.45},
        'bass': {'voice': {'wave': 'sawtooth', 'volume': 0.3,
                           'envelope': {'attack': 0.003, 'sustain': 0.03, 'decay': 0.05},
                           'lowPass': {'cutoff': 700, 'resonance': 0.45}}, 'hold': False},
        'timp': {'voice': {'wave': 'sine', 'volume': 0.45,
                           'envelope': {'sustain': 0.02, 'punch': 0.6, 'decay': 0.5},
                           'frequency': {'slide': -0.3}}, 'hold': False},
        'kick': {'voice': {'wave': 'sine', 'volume': 0.55,
                           'envelope': {'sustain': 0.02, 'punch': 0.6, 'decay': 0.13},
                           'frequency': {'slide': -5}}, 'hold': False},
        'snare': {'voice': {'wave': 'noise', 'seed': 3, 'volume': 0.3,
                            'envelope': {'sustain': 0.01, 'punch': 0.6, 'decay': 0.12},
                            'highPass': {'cutoff': 800}, 'lowPass': {'cutoff': 8000}},
                  'hold': False, 'pan': 0.1},
        'hat': {'voice': {'wave': 'noise', 'seed': 5, 'volume': 0.09,
                          'envelope': {'sustain': 0.003, 'decay': 0.03},
                          'highPass': {'cutoff': 7500}}, 'hold': False, 'pan': -0.25},
        'tom': {'voice': {'wave': 'sine', 'volume': 0.4,
                          'envelope': {'sustain': 0.01, 'punch': 0.5, 'decay': 0.16},
                          'frequency': {'slide': -1.5}}, 'hold': False, 'pan': 0.2},
        'crash': {'voice': {'wave': 'noise', 'seed': 9, 'volume': 0.1,
                            'envelope': {'sustain': 0.01, 'punch': 0.6, 'decay': 1.2},
                            'highPass': {'cutoff': 4000}, 'lowPass': {'cutoff': 11000, 'sweep': -0.5}},
                  'hold': False, 'pan': 0.3},
    },
    'patterns': {'intro': intro, 'threat1': a1, 'threat2': a2, 'climb1': b1, 'climb2': b2,
                 'stretch1': c1, 'stretch2': c2, 'close': end},
    'order': ['intro', 'threat1', 'threat2', 'climb1', 'climb2', 'stretch1', 'stretch2', 'close'],
}
write(os.path.join(REPO, 'content/sounds/music/BossMusic.json'), song, BAR)
