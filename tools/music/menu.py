import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tracker import *
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

BAR = 16

A_CH = ['G', 'Em', 'C', 'D', 'G', 'Em', 'Am/D', 'G']
B_CH = ['C', 'D', 'Bm', 'Em', 'C', 'D', 'Am', 'D7']

A_MEL = ('B4:2 D5:2 G5:4 F#5:2 E5:2 D5:4 | E5:2 G5:2 B5:4 A5:2 G5:2 E5:4 | '
         'C5:2 E5:2 G5:4 E5:2 C5:2 E5:2 G5:2 | F#5:4 E5:2 F#5:2 A5:8 | '
         'B4:2 D5:2 G5:4 F#5:2 E5:2 D5:4 | E5:2 G5:2 B5:4 C6:2 B5:2 G5:4 | '
         'A5:4 C6:4 F#5:4 A5:4 | G5:8 r:4 D5:2 r:2')
B_MEL = ('E5:6 D5:2 C5:4 E5:4 | F#5:6 E5:2 D5:4 A5:4 | B5:4 A5:2 F#5:2 D5:4 F#5:4 | '
         'G5:8 E5:4 B4:4 | C6:4 B5:2 A5:2 G5:4 E5:4 | D5:4 F#5:4 A5:4 D6:4 | '
         'C6:4 A5:4 E5:4 C6:4 | B5:4 A5:4 F#5:4 D5:4')
# Second time round the theme ends a step higher before the loop lands back on it.
A2_MEL = A_MEL.replace('A5:4 C6:4 F#5:4 A5:4 | G5:8 r:4 D5:2 r:2',
                       'A5:4 C6:4 D6:2 C6:2 B5:2 A5:2 | G5:6 r:2 r:4 D5:2 r:2')


def bass(c, i):
    r = tone(c, 0, 43)
    f = tone(c, 2, 43)
    s = ['.'] * BAR
    for step, note, ln in ((0, r, 2), (4, f, 2), (8, r, 2), (10, r + 12, 1), (12, f, 2)):
        s[step] = name(note)
        for k in range(1, ln):
            s[step + k] = '-'
    return s


def arp(c, i):
    s = ['.'] * BAR
    for k, d in enumerate([0, 2, 1, 2, 3, 2, 1, 2]):
        s[2 * k] = name(tone(c, d, 60))
    return s


def pad(deg):
    def f(c, i):
        return [name(tone(c, deg, 59))] + ['-'] * (BAR - 1)
    return f


def bells(c, i):
    s = ['.'] * BAR
    s[6] = name(tone(c, 2, 79))
    s[14] = name(tone(c, 1, 79))
    return s


KICK = 'x.......x.x.....'
SNARE = '....x.......x...'
HAT = 'x.x.x.x.x.x.x.xx'
KICK_B = 'x.......x.......'
HAT_B = '..x...x...x...x.'


def drums(n, kick, snare, hat):
    return {'kick': grid(kick * n, 'C2'), 'snare': grid(snare * n, 'D4'), 'hat': grid(hat * n, 'C8')}


def section(chords, mel, withBells, kick=KICK, hat=HAT):
    lead = seq(mel, BAR)
    d = drums(len(chords), kick, SNARE, hat)
    t = {'lead': lead, 'arp': part(chords, BAR, arp), 'padA': part(chords, BAR, pad(1)),
         'padB': part(chords, BAR, pad(2)), 'bass': part(chords, BAR, bass)}
    t['bells'] = part(chords, BAR, bells) if withBells else ['.'] * len(lead)
    t.update(d)
    return t


def halves(t):
    n = len(t['lead']) // 2
    return {k: v[:n] for k, v in t.items()}, {k: v[n:] for k, v in t.items()}


a1, a2 = halves(section(A_CH, A_MEL, False))
b1, b2 = halves(section(B_CH, B_MEL, True, KICK_B, HAT_B))
c1, c2 = halves(section(A_CH, A2_MEL, True))

song = {
    'comment': 'Main menu: a cheerful, inviting tune in G major at an easy walking pace. A theme, '
               'a warmer answer over C-D-Bm-Em, and the theme again with bells; 24 bars (about '
               '50 s) so the loop does not wear thin while the player shops.',
    'tempo': 116, 'stepsPerBeat': 4, 'volume': 0.26,
    'instruments': {
        'lead': {'voice': {'wave': 'square', 'volume': 0.2,
                           'envelope': {'attack': 0.012, 'decay': 0.12},
                           'duty': {'start': 0.25}, 'vibrato': {'depth': 0.12, 'speed': 5},
                           'lowPass': {'cutoff': 3000}}, 'pan': 0.1},
        'bells': {'voice': {'wave': 'sine', 'volume': 0.16,
                            'envelope': {'sustain': 0.01, 'punch': 0.3, 'decay': 0.5}},
                  'hold': False, 'pan': 0.35},
        'arp': {'voice': {'wave': 'triangle', 'volume': 0.17,
                          'envelope': {'sustain': 0.01, 'punch': 0.3, 'decay': 0.16}},
                'hold': False, 'pan': -0.3},
        'padA': {'voice': {'wave': 'sawtooth', 'volume': 0.07,
                           'envelope': {'attack': 0.2, 'decay': 0.4},
                           'flanger': {'offset': 3, 'sweep': 1}, 'lowPass': {'cutoff': 1100}},
                 'pan': -0.4},
        'padB': {'voice': {'wave': 'sawtooth', 'volume': 0.07,
                           'envelope': {'attack': 0.2, 'decay': 0.4},
                           'flanger': {'offset': 4, 'sweep': -1}, 'lowPass': {'cutoff': 1100}},
                 'pan': 0.4},
        'bass': {'voice': {'wave': 'triangle', 'volume': 0.45,
                           'envelope': {'attack': 0.004, 'decay': 0.07}}},
        'kick': {'voice': {'wave': 'sine', 'volume': 0.42,
                           'envelope': {'sustain': 0.015, 'punch': 0.5, 'decay': 0.14},
                           'frequency': {'slide': -5}}, 'hold': False},
        'snare': {'voice': {'wave': 'noise', 'seed': 3, 'volume': 0.18,
                            'envelope': {'sustain': 0.008, 'punch': 0.5, 'decay': 0.1},
                            'highPass': {'cutoff': 1200}, 'lowPass': {'cutoff': 7000}},
                  'hold': False, 'pan': 0.1},
        'hat': {'voice': {'wave': 'noise', 'seed': 5, 'volume': 0.08,
                          'envelope': {'sustain': 0.004, 'decay': 0.03},
                          'highPass': {'cutoff': 7000}}, 'hold': False, 'pan': -0.2},
    },
    'patterns': {'theme1': a1, 'theme2': a2, 'answer1': b1, 'answer2': b2,
                 'bells1': c1, 'bells2': c2},
    'order': ['theme1', 'theme2', 'answer1', 'answer2', 'bells1', 'bells2'],
}
write(os.path.join(REPO, 'content/sounds/music/MenuMusic.json'), song, BAR)
