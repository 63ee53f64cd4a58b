#pragma once
// Private to the content module: reading a JSON file without exceptions, and the shape of every
// load message ("FILE: POINTER: REASON").
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::content {

/// "FILE: POINTER: REASON", or "FILE: REASON" for the whole document.
std::string FormatError(std::string_view file, std::string_view pointer, std::string_view reason);

/// RFC 6901: `pointer` + "/" + key with '~' and '/' escaped.
std::string PointerChild(std::string_view pointer, std::string_view key);
std::string PointerChild(std::string_view pointer, std::size_t index);

/// 1-based line and column of byte `offset` in `text`.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};
TextPosition PositionOf(std::string_view text, std::size_t offset);

/// Reads and parses `path`; on failure returns the message (naming `displayName`, and for a
/// syntax error its line, column and the parser's reason).
std::optional<std::string> ReadJsonFile(const std::filesystem::path& path, std::string_view displayName,
                                        nlohmann::json& out);
/// The same for text already in memory.
std::optional<std::string> ParseJson(std::string_view text, std::string_view displayName, nlohmann::json& out);

/// "an object", "a string", ... for "expected X, found Y" messages.
const char* JsonKindName(const nlohmann::json& value);

}  // namespace engine::content
