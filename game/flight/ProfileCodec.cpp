/*
 * Turns rows of integers into '#'-joined decimal text and back, and checks a stage number against
 * two offset copies of itself. ReadString takes the stored text through StoredText and Decode, and
 * hands damaged text to KeepDamaged before it returns whatever fields did read. KeepDamaged saves
 * the store itself, while WriteBestStage only sets values.
 */
#include "game/flight/ProfileCodec.h"

#include <charconv>
#include <variant>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/PrefKeys.h"

namespace mokiri::profile {

// The addends decide how many fields are written: a missing value counts as 0 and surplus values
// are dropped. With addends {417, 1293}, the values {5} give "422#1293".
std::string Encode(std::span<const int> values, std::span<const int> addends) {
    std::string out;
    for (std::size_t i = 0; i < addends.size(); ++i) {
        if (i) out.push_back('#');
        // The addend is widened first, so the sum is made in 64 bits and a value near INT32_MAX
        // cannot overflow.
        const long long v = (i < values.size() ? values[i] : 0) + static_cast<long long>(addends[i]);
        out += std::to_string(v);
    }
    return out;
}

// Undoes Encode: "422#1300" with addends {417, 1293} gives 5 and 7. A bad field stays 0 and the
// fields after it are still read; `problem` keeps only the first fault found.
Decoded Decode(std::string_view text, std::span<const int> addends) {
    Decoded d;
    d.values.assign(addends.size(), 0);
    std::size_t field = 0;
    std::size_t start = 0;
    // Runs once more than there are '#' signs, so empty text is one empty field and is reported as
    // "field 1 is not a number".
    for (;;) {
        const std::size_t hash = text.find('#', start);
        const std::string_view part = text.substr(
            start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
        if (field < addends.size()) {
            long long v = 0;
            auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
            // from_chars stops quietly at the first character it cannot use, so the end pointer is
            // checked too; otherwise "12x" would pass as 12.
            if (ec != std::errc() || ptr != part.data() + part.size() || part.empty()) {
                if (d.complete) d.problem = "field " + std::to_string(field + 1) + " is not a number";
                d.complete = false;
            } else {
                // Bounds on the stored number itself: subtracting from one near the 64-bit
                // limits would overflow.
                const long long addend = addends[field];
                // With the addend 417, the largest stored number accepted is 2147484064, which
                // decodes to INT32_MAX.
                if (v < INT32_MIN + addend || v > INT32_MAX + addend) {
                    if (d.complete) d.problem = "field " + std::to_string(field + 1) + " is out of range";
                    d.complete = false;
                } else {
                    d.values[field] = static_cast<int>(v - addend);
                }
            }
        }
        // Fields beyond the addends are counted but not parsed, so the check after the loop can
        // notice surplus ones.
        ++field;
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    if (field != addends.size()) {
        if (d.complete)
            d.problem = "has " + std::to_string(field) + " fields instead of " + std::to_string(addends.size());
        d.complete = false;
    }
    return d;
}

namespace {
/// The stored value under `key` as text, whatever its type.
std::string StoredText(const engine::Prefs& prefs, std::string_view key) {
    // Goes through the entries because each holds its value in the type it was stored with; a
    // number found where text belongs can then still be backed up.
    for (const engine::Prefs::Entry& e : prefs.All()) {
        if (e.key != key) continue;
        return std::visit(
            [](const auto& v) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return v;
                else
                    return std::to_string(v);
            },
            e.value);
    }
    return {};
}

/// Keeps a damaged profile string under the first free backup key, unless an identical copy is kept.
void KeepDamaged(engine::Prefs& prefs, std::string_view key, const std::string& text) {
    const std::string base = std::string(key) + ".unreadable";
    constexpr int kMaxBackups = 100;  // an edited store cannot make this loop forever
    for (int n = 1; n <= kMaxBackups; ++n) {
        const std::string backup = n == 1 ? base : base + "." + std::to_string(n);
        if (!prefs.HasKey(backup)) {
            engine::Log("MokiriPlane: the damaged ", key, " is kept as ", backup);
            prefs.SetString(backup, text);
            prefs.Save();
            return;
        }
        // Without this comparison, each load of the same damaged string would use up another
        // backup key.
        if (prefs.GetString(backup) == text) return;  // this damage is kept already
    }
    engine::Log("MokiriPlane: ", kMaxBackups, " damaged copies of ", key, " are kept already; this one is not");
}
}  // namespace

std::vector<int> ReadString(engine::Prefs& prefs, std::string_view key, std::span<const int> addends) {
    // A missing key is not damage: it gives zeros and leaves no backup.
    if (!prefs.HasKey(key)) {
        engine::Log("MokiriPlane: ", key, " is missing; its values start at 0");
        return std::vector<int>(addends.size(), 0);
    }
    const std::string text = StoredText(prefs, key);
    Decoded d = Decode(text, addends);
    if (!d.complete) {
        engine::Log("MokiriPlane: the saved ", key, " cannot be read whole (", d.problem, ")");
        KeepDamaged(prefs, key, text);
    }
    return d.values;
}

int ReadBestStage(const engine::Prefs& prefs) {
    if (!prefs.HasKey(keys::kMaxStage)) return 1;
    const int stage = prefs.GetInt(keys::kMaxStage);
    // Compared in 64 bits so that an edited huge value cannot overflow into a match.
    const long long g1 = static_cast<long long>(prefs.GetInt(keys::kMaxStageGuard1)) - kMaxStageGuardOffset1;
    const long long g2 = static_cast<long long>(prefs.GetInt(keys::kMaxStageGuard2)) - kMaxStageGuardOffset2;
    // A missing guard counts as a mismatch, whatever GetInt returns for it. Stage 7 needs the
    // guards 4824 and 12960.
    if (prefs.HasKey(keys::kMaxStageGuard1) && prefs.HasKey(keys::kMaxStageGuard2) && g1 == stage && g2 == stage)
        return stage;
    engine::Log("MokiriPlane: the saved best stage ", stage, " does not match its guards; it reads as 1");
    return 1;
}

void WriteBestStage(engine::Prefs& prefs, int stage) {
    prefs.SetInt(keys::kMaxStage, stage);
    prefs.SetInt(keys::kMaxStageGuard1, static_cast<int>(static_cast<long long>(stage) + kMaxStageGuardOffset1));
    prefs.SetInt(keys::kMaxStageGuard2, static_cast<int>(static_cast<long long>(stage) + kMaxStageGuardOffset2));
}

}  // namespace mokiri::profile
