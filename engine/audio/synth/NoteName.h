#pragma once
// Note names as musicians write them, for music patterns: scientific pitch, so "C4" is middle C
// (MIDI note 60) and "A4" is 440 Hz.
#include <optional>
#include <string>
#include <string_view>

namespace engine::synth {

inline constexpr int kLowestNote = 0;     // C-1
inline constexpr int kHighestNote = 127;  // G9

/// "C4" → 60, "F#3" → 54, "Bb2" → 46, "E#4" → 65, "Cb4" → 59, "C-1" → 0.
/// A letter A–G (upper case), at most one '#' or 'b', then an octave from -1 to 9. Anything
/// else, or a note outside MIDI 0..127, gives nullopt.
std::optional<int> ParseNoteName(std::string_view name);

/// Equal temperament around A4 = 440 Hz.
double NoteFrequency(int midiNote);

/// The sharp spelling of a note: 61 → "C#4".
std::string NoteName(int midiNote);

}  // namespace engine::synth
