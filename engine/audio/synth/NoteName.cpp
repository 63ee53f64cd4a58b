/*
 * Converts between written note names, MIDI numbers and frequencies. Both name functions count
 * semitones up from C and shift the octave by one, since MIDI note 0 lies in octave -1; nothing is
 * kept between calls.
 */
#include "engine/audio/synth/NoteName.h"

#include <array>
#include <cmath>

namespace engine::synth {

std::optional<int> ParseNoteName(std::string_view name) {
    // Semitones above C for the letters A..G.
    constexpr std::array<int, 7> kLetterOffsets = {9, 11, 0, 2, 4, 5, 7};
    if (name.empty() || name.front() < 'A' || name.front() > 'G') return std::nullopt;
    int semitone = kLetterOffsets[static_cast<std::size_t>(name.front() - 'A')];
    std::size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    bool negative = false;
    if (i < name.size() && name[i] == '-') {
        negative = true;
        ++i;
    }
    // Exactly one octave digit: "C10" is beyond MIDI and "C04" is a typo.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    const int octave = negative ? -(name[i] - '0') : name[i] - '0';
    if (octave < -1) return std::nullopt;
    const int note = (octave + 1) * 12 + semitone;
    // An accidental can carry a note out of range at either end: Cb-1 comes to -1 and G#9 to 128,
    // and both are refused.
    if (note < kLowestNote || note > kHighestNote) return std::nullopt;
    return note;
}

double NoteFrequency(int midiNote) { return 440.0 * std::exp2((midiNote - 69) / 12.0); }

std::string NoteName(int midiNote) {
    constexpr std::array<const char*, 12> kNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Integer division truncates towards zero, so negative notes are shifted by 11 to round down:
    // -1 gives (-12) / 12 - 1 = -2, hence B-2.
    const int octave = (midiNote >= 0 ? midiNote / 12 : (midiNote - 11) / 12) - 1;
    const int semitone = ((midiNote % 12) + 12) % 12;
    return std::string(kNames[static_cast<std::size_t>(semitone)]) + std::to_string(octave);
}

}  // namespace engine::synth
