/*
 * Checks the conversions between note names, note numbers and frequencies, anchored at note 69
 * (A4) = 440 Hz.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth/NoteName.h"

namespace engine::synth {
namespace {

TEST(NoteName, ParsesScientificPitch) {
    struct Case {
        const char* name;
        int note;
    };
    // The octave belongs to the letter, before the accidental shifts it: B#3 is 59 + 1 = 60, the
    // same note as C4.
    for (const Case& c :
         {Case{"C4", 60}, Case{"A4", 69}, Case{"F#3", 54}, Case{"Bb2", 46}, Case{"E#4", 65}, Case{"Cb4", 59},
          Case{"B#3", 60}, Case{"C-1", 0}, Case{"C#-1", 1}, Case{"G9", 127}, Case{"A0", 21}, Case{"B7", 107}}) {
        EXPECT_EQ(ParseNoteName(c.name), c.note) << c.name;
    }
}

TEST(NoteName, RejectsWhatIsNotANote) {
    // The whole string must match, so stray spaces and lower case fail. Cb-1 would be -1 and G#9
    // 128, just outside 0 to 127.
    for (const char* bad : {"", "H4", "c4", "C", "C#", "C10", "C04", "C##4", "C4 ", " C4", "4C", "C-2", "Cb-1", "G#9",
                            "Db", "C4.5", "-", "."}) {
        EXPECT_EQ(ParseNoteName(bad), std::nullopt) << "'" << bad << "'";
    }
}

TEST(NoteName, FrequenciesAreEqualTemperedAroundA440) {
    EXPECT_DOUBLE_EQ(NoteFrequency(69), 440.0);
    EXPECT_DOUBLE_EQ(NoteFrequency(81), 880.0);
    EXPECT_DOUBLE_EQ(NoteFrequency(57), 220.0);
    EXPECT_NEAR(NoteFrequency(60), 261.6256, 1e-4);
}

TEST(NoteName, EveryNoteNameParsesBackToItsNote) {
    for (int note = kLowestNote; note <= kHighestNote; ++note) {
        EXPECT_EQ(ParseNoteName(NoteName(note)), note) << NoteName(note);
    }
    // The round trip alone would not pin the sharp spelling.
    EXPECT_EQ(NoteName(61), "C#4");
}

}  // namespace
}  // namespace engine::synth
