import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tracker import *
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

BAR = 12  # 3/4, four steps a beat
REST = lambda n: ['.'] * (BAR * n)

A_CH = ['F', 'Am', 'Bb', 'F', 'Dm', 'Bb', 'G', 'C']
B_CH = ['Bb', 'C', 'Am', 'Dm', 'Gm', 'C', 'F', 'F']
A2_CH = ['F', 'Am', 'Bb', 'F', 'Dm', 'Bb', 'C7', 'C']

A_MEL = ('C5:8 F5:4 | E5:8 C5:4 | D5:4 F5:4 Bb5:4 | A5:12 | A5:8 F5:4 | G5:4 F5:4 D5:4 | '
         'B4:8 D5:4 | E5:4 D5:4 C5:4')
B_MEL = ('F5:6 G5:2 F5:4 | E5:6 F5:2 G5:4 | A5:6 G5:2 E5:4 | D5:8 r:4 | Bb5:6 A5:2 G5:4 | '
         'G5:6 F5:2 E5:4 | F5:8 A5:4 | C6:12')
A2_MEL = ('C5:8 F5:4 | E5:8 C5:4 | D5:4 F5:4 Bb5:4 | A5:12 | A5:8 F5:4 | G5:4 F5:4 D5:4 | '
          'G5:4 A5:4 Bb5:4 | G5:8 E5:4')
# A gentle flute answers the music box in the middle section, a sixth below.
B_FLUTE = ('D5:12 | C5:12 | C5:12 | A4:12 | D5:12 | C5:8 Bb4:4 | A4:12 | A4:8 r:4')


def bass(c, i):
    s = ['.'] * BAR
    s[0] = name(tone(c, 0, 41))
    return s


def harp(deg):
    def f(c, i):
        s = ['.'] * BAR
        s[4] = name(tone(c, deg, 60))
        s[8] = name(tone(c, deg, 60))
        return s
    return f


def ripple(c, i):
    # A small harp run up the chord in the last beat of every other bar.
    s = ['.'] * BAR
    if i % 2 == 1:
        for j, d in enumerate([0, 1, 2, 3]):
            s[8 + j] = name(tone(c, d, 67))
    return s


def pad(deg):
    return lambda c, i: [name(tone(c, deg, 53))] + ['-'] * (BAR - 1)


def section(chords, mel, flute):
    n = len(chords)
    return {'box': seq(mel, BAR), 'flute': seq(flute, BAR) if flute else REST(n),
            'bass': part(chords, BAR, bass), 'harpA': part(chords, BAR, harp(1)),
            'harpB': part(chords, BAR, harp(2)), 'ripple': part(chords, BAR, ripple),
            'padA': part(chords, BAR, pad(1)), 'padB': part(chords, BAR, pad(2))}


def split(t, parts):
    n = len(t['box']) // parts
    return [{k: v[i * n:(i + 1) * n] for k, v in t.items()} for i in range(parts)]


a1, a2 = split(section(A_CH, A_MEL, None), 2)
b1, b2 = split(section(B_CH, B_MEL, B_FLUTE), 2)
c1, c2 = split(section(A2_CH, A2_MEL, None), 2)

song = {
    'comment': 'The intro comic: a warm storybook waltz in F major. A music box sings the tune '
               'over harp and soft strings, a flute joins for the middle, and the last bars rest '
               'on C so the loop turns softly back to the start. 24 bars, 45 s round.',
    'tempo': 96, 'stepsPerBeat': 4, 'volume': 0.4,
    'instruments': {
        'box': {'voice': {'wave': 'sine', 'volume': 0.3,
                          'envelope': {'sustain': 0.01, 'punch': 0.5, 'decay': 0.9},
                          'vibrato': {'depth': 0.06, 'speed': 5}}, 'hold': False, 'pan': 0.1},
        'flute': {'voice': {'wave': 'triangle', 'volume': 0.2,
                            'envelope': {'attack': 0.08, 'decay': 0.3},
                            'vibrato': {'depth': 0.15, 'speed': 5}}, 'pan': -0.25},
        'harpA': {'voice': {'wave': 'triangle', 'volume': 0.13,
                            'envelope': {'sustain': 0.005, 'punch': 0.4, 'decay': 0.45}},
                  'hold': False, 'pan': -0.35},
        'harpB': {'voice': {'wave': 'triangle', 'volume': 0.13,
                            'envelope': {'sustain': 0.005, 'punch': 0.4, 'decay': 0.45}},
                  'hold': False, 'pan': 0.35},
        'ripple': {'voice': {'wave': 'triangle', 'volume': 0.09,
                             'envelope': {'sustain': 0.005, 'decay': 0.4}},
                   'hold': False, 'pan': 0.45},
        'padA': {'voice': {'wave': 'sawtooth', 'volume': 0.05,
                           'envelope': {'attack': 0.5, 'decay': 0.6},
                           'flanger': {'offset': 3, 'sweep': 1}, 'lowPass': {'cutoff': 800}},
                 'pan': -0.4},
        'padB': {'voice': {'wave': 'sawtooth', 'volume': 0.05,
                           'envelope': {'attack': 0.5, 'decay': 0.6},
                           'flanger': {'offset': 4, 'sweep': -1}, 'lowPass': {'cutoff': 800}},
                 'pan': 0.4},
        'bass': {'voice': {'wave': 'triangle', 'volume': 0.4,
                           'envelope': {'sustain': 0.02, 'punch': 0.3, 'decay': 0.5}},
                 'hold': False},
    },
    'patterns': {'tale1': a1, 'tale2': a2, 'flute1': b1, 'flute2': b2, 'home1': c1, 'home2': c2},
    'order': ['tale1', 'tale2', 'flute1', 'flute2', 'home1', 'home2'],
}
write(os.path.join(REPO, 'content/sounds/music/ComicMusic.json'), song, BAR)
