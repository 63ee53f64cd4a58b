/*
 * Reads and writes the settings as one JSON object. LoadSettings starts from the defaults and
 * overwrites them field by field, gathering the names of bad fields into one message; a file that
 * is unreadable as a whole is renamed instead and the defaults are returned. SaveSettings builds
 * the object from the given settings alone, so a caller that wants to change one value must load
 * the others first.
 */
#include "app/settings/DesktopSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr std::uintmax_t kMaxBytes = 64 * 1024;  // far beyond any settings; refuse a wrong file

// One field: read when it has the right type, else named in `bad` and left alone.
template <class T>
void Read(const json& j, const char* key, T& into, std::string& bad) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) return void(into = it->get<bool>());
    } else {
        // A number with a fraction part, even 80.0, is not an integer to the JSON library and
        // counts as a bad value.
        if (it->is_number_integer()) return void(into = it->get<T>());
    }
    bad += bad.empty() ? key : std::string(", ") + key;
}

void Volume(const json& j, const char* key, int& into, std::string& bad) {
    Read(j, key, into, bad);
    // A value of the wrong type leaves the default, which is in range, so the key is not named
    // twice. 150 is named and becomes 100; -5 becomes 0.
    if (into < 0 || into > 100) {
        bad += bad.empty() ? key : std::string(", ") + key;
        into = std::clamp(into, 0, 100);
    }
}

std::optional<std::string> ReadFile(const fs::path& file, std::string& why) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        why = "larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        why = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}
}  // namespace

DesktopSettings LoadSettings(const fs::path& file, std::string& problem) {
    DesktopSettings s;
    problem.clear();
    std::error_code ec;
    // A missing file is the normal first start and reports no problem.
    if (!fs::exists(file, ec)) return s;
    std::string why;
    std::optional<json> j;
    if (std::optional<std::string> text = ReadFile(file, why)) {
        // With exceptions off, a syntax error gives a discarded value, tested next. An empty file
        // ends up there too.
        j = json::parse(*text, nullptr, false);
        if (j->is_discarded() || !j->is_object()) {
            why = "not a JSON object";
            j.reset();
        }
    }
    // Reached both when the file could not be read and when its text was no JSON object; `why`
    // tells which.
    if (!j) {
        fs::path aside = file;
        aside += ".bad";
        // `ec` decides below whether the message says that the file was kept aside.
        fs::rename(file, aside, ec);
        problem = "settings file '" + file.string() + "' " + why + "; using the defaults" +
                  (ec ? " (it could not be kept aside: " + ec.message() + ")"
                      : ", the file kept as '" + aside.string() + "'");
        return s;
    }
    std::string bad;
    if (auto w = j->find("window"); w != j->end()) {
        if (w->is_object()) {
            WindowPlacement p;
            Read(*w, "x", p.x, bad);
            Read(*w, "y", p.y, bad);
            Read(*w, "width", p.width, bad);
            Read(*w, "height", p.height, bad);
            Read(*w, "fullscreen", p.fullscreen, bad);
            // The placement is taken or dropped as a whole: a width of 50 also discards the
            // position and the full-screen flag. A width of the wrong type keeps its default of
            // 540 and passes.
            if (p.width >= 90 && p.height >= 90 && p.width <= 8192 && p.height <= 8192)
                s.window = p;
            else
                bad += bad.empty() ? "window size" : ", window size";
        } else {
            bad += bad.empty() ? "window" : ", window";
        }
    }
    Read(*j, "integerScale", s.integerScale, bad);
    Volume(*j, "musicVolume", s.musicVolume, bad);
    Volume(*j, "effectsVolume", s.effectsVolume, bad);
    Read(*j, "comfort", s.comfort, bad);
    if (!bad.empty()) problem = "settings file '" + file.string() + "': ignored bad values of " + bad;
    return s;
}

bool SaveSettings(const fs::path& file, const DesktopSettings& s, std::string& error) {
    json j = {{"integerScale", s.integerScale},
              {"musicVolume", s.musicVolume},
              {"effectsVolume", s.effectsVolume},
              {"comfort", s.comfort}};
    // Without a placement the key is left out, so loading gives no window again.
    if (s.window)
        j["window"] = {{"x", s.window->x},
                       {"y", s.window->y},
                       {"width", s.window->width},
                       {"height", s.window->height},
                       {"fullscreen", s.window->fullscreen}};
    // The temporary file sits beside the real one, so the rename stays within one file system and
    // replaces the old file in a single step.
    fs::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream, and so writes out its buffer, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(2) << '\n';
        if (!out) {
            error = "cannot write settings file '" + temp.string() + "'";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        // The message is built first because the remove below overwrites `ec`.
        error = "cannot write settings file '" + file.string() + "': " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace app
