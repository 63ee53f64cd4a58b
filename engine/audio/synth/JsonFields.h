#pragma once
// Private to the synth module: the strict reading shared by the sound and music parsers. Every
// helper returns the error instead of throwing, with the JSON pointer of the value it looked at.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/synth/LoadResult.h"
#include "engine/audio/synth/SoundDefinition.h"

namespace engine::synth::detail {

using Json = nlohmann::json;

/// Where a value sits, for error messages.
struct Where {
    std::string_view file;
    std::string pointer;

    Where Child(std::string_view key) const;
    Where Child(std::size_t index) const;
    LoadError Fail(std::string reason) const;
};

/// Parses a whole document; syntax errors report the byte offset.
std::optional<LoadError> ParseDocument(std::string_view text, std::string_view file, Json& out);
/// Reads a whole file into `out`.
std::optional<LoadError> ReadTextFile(const std::filesystem::path& file, std::string& out);

/// `value` must be an object whose keys are all in `allowed` (typos are errors, not ignored).
std::optional<LoadError> CheckObject(const Json& value, const Where& where, std::span<const std::string_view> allowed);
inline std::optional<LoadError> CheckObject(const Json& value, const Where& where,
                                            std::initializer_list<std::string_view> allowed) {
    return CheckObject(value, where, std::span<const std::string_view>(allowed.begin(), allowed.size()));
}
std::optional<LoadError> ReadFloat(const Json& value, const Where& where, float min, float max, float& out);
std::optional<LoadError> ReadInt(const Json& value, const Where& where, std::int64_t min, std::int64_t max,
                                 std::int64_t& out);
std::optional<LoadError> ReadBool(const Json& value, const Where& where, bool& out);

/// "12", "0.25", "-3.5": short and exact enough for a message.
std::string FormatNumber(double value);

/// Reads a sound definition object found at `where` (a whole sound file, or a music voice).
LoadResult<SoundDefinition> SoundFromJson(const Json& value, const Where& where);

}  // namespace engine::synth::detail
