#pragma once
// The last stage of the synthesiser's voice: envelope, volume, declick and the fade after a
// fall below frequency.min, a block of a note at a time. Internal to the synth (Voice.cpp).
#include <algorithm>
#include <limits>

namespace engine::synth::detail {

// What differs between notes played side by side: the pitch and the length.
struct NoteShape {
    double start = 0.0;  // Hz
    long attack = 0, sustain = 0, decay = 0, total = 0;
    double perAttack = 0.0, perSustain = 0.0, perDecay = 0.0;
    long declick = 1;
    double minOctaves = -std::numeric_limits<double>::infinity();
    long end = 0;         // total, or where the fade after a fall below frequency.min ends
    long stopStart = -1;  // where that fade began

    double Envelope(long n, double punch) const {
        if (n < attack) return static_cast<double>(n) * perAttack;
        n -= attack;
        if (n < sustain) return 1.0 + punch * (1.0 - static_cast<double>(n) * perSustain);
        n -= sustain;
        return 1.0 - static_cast<double>(n) * perDecay;
    }
};

// Envelope, volume, the declick at both ends and the fade after a fall below frequency.min,
// for samples [from, to) of a note into out[0, to - from).
// The envelope's three segments are straight lines, done in loops the compiler vectorises (the
// sample index runs as an int, which SSE2 can convert); the few samples near the ends that
// also carry a declick or the stop fade are then worked out again one by one.
inline void ShapeNote(const NoteShape& note, double volume, double punch, long stopFade, long from, long to,
                      const double* samples, float* out) {
    if (from >= to) return;
    const auto segment = [&](long begin, long end, auto&& gainAt) {
        begin = std::max(begin, from);
        end = std::min(end, to);
        for (long n = begin; n < end; ++n) {
            out[n - from] = static_cast<float>(samples[n - from] * (gainAt(static_cast<int>(n)) * volume));
        }
    };
    const int attack = static_cast<int>(note.attack);
    const int held = static_cast<int>(note.attack + note.sustain);
    segment(0, note.attack, [&](int n) { return static_cast<double>(n) * note.perAttack; });
    segment(note.attack, held,
            [&](int n) { return 1.0 + punch * (1.0 - static_cast<double>(n - attack) * note.perSustain); });
    segment(held, note.total, [&](int n) { return 1.0 - static_cast<double>(n - held) * note.perDecay; });

    const auto exact = [&](long n) {
        double gain = note.Envelope(n, punch) * volume;
        if (n < note.declick) gain *= static_cast<double>(n + 1) / note.declick;
        if (note.total - n < note.declick) {
            gain *= static_cast<double>(note.total - n) / note.declick;
        }
        if (note.stopStart >= 0 && n >= note.stopStart) {
            gain *= static_cast<double>(stopFade - (n - note.stopStart)) / stopFade;
        }
        out[n - from] = static_cast<float>(samples[n - from] * gain);
    };
    for (long n = from; n < std::min(to, note.declick); ++n) exact(n);
    for (long n = std::max(from, note.total - note.declick + 1); n < to; ++n) exact(n);
    if (note.stopStart >= 0) {
        for (long n = std::max(from, note.stopStart); n < to; ++n) exact(n);
    }
}

}  // namespace engine::synth::detail
