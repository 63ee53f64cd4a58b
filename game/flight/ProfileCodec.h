#pragma once
// The two scrambled profile strings and the guarded best-stage record.
//
// Each field is stored as its value plus a fixed addend, in decimal, joined by '#'. The addend
// tables and the guard offsets below are a file format: every saved profile depends on them, so
// they never change.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}

namespace mokiri::profile {

inline constexpr std::size_t kLevelFields = 12;  // health, armor, main, wing, side, magnet, shield,
                                                 // double stars, laser, tesla, blades, bomb
inline constexpr std::size_t kStarsFields = 6;   // stars, best score, laser, tesla, blades, bomb units

// FILE FORMAT: do not edit these values.
inline constexpr std::array<int, kLevelFields> kLevelAddends = {417,  1293, 86,   2741, 358,  905,
                                                                1562, 73,   3319, 640,  1187, 2054};
inline constexpr std::array<int, kStarsFields> kStarsAddends = {7351, 2468, 913, 5127, 384, 6690};
inline constexpr int kMaxStageGuardOffset1 = 4817;
inline constexpr int kMaxStageGuardOffset2 = 12953;

/// "v0+a0#v1+a1#...".
std::string Encode(std::span<const int> values, std::span<const int> addends);

struct Decoded {
    std::vector<int> values;  // one per addend; a field that could not be read is 0
    bool complete = true;     // every field was present and a decimal integer
    std::string problem;      // why not, for the log
};
/// Reads as many fields as it can; never throws.
Decoded Decode(std::string_view text, std::span<const int> addends);

/// Reads the profile string under `key` (one value per addend; missing fields read as 0). A
/// string that does not read whole - also a value of another type, kept as its text - is saved,
/// untouched, under "KEY.unreadable" before anything can overwrite it; a later, different damage
/// goes to "KEY.unreadable.2", ".3" and so on, so that no damaged copy is ever lost. Logs each case.
std::vector<int> ReadString(engine::Prefs& prefs, std::string_view key, std::span<const int> addends);

/// The valid best stage: the stored "MaxStage" when both guards agree with it, else 1.
int ReadBestStage(const engine::Prefs& prefs);
/// Writes "MaxStage" and both guards (not saved: the caller saves with its other writes).
void WriteBestStage(engine::Prefs& prefs, int stage);

}  // namespace mokiri::profile
