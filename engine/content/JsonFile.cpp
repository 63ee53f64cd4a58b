/*
 * Reads JSON and turns a failure into a one-line message instead of an exception. ReadJsonFile
 * loads the bytes and hands them to ParseJson, which uses PositionOf to turn the parser's byte
 * count into a line and column. Code that walks the parsed value builds JSON pointers with
 * PointerChild and passes them to FormatError.
 */
#include "engine/content/JsonFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::content {

std::string FormatError(std::string_view file, std::string_view pointer, std::string_view reason) {
    std::string out(file);
    if (!pointer.empty()) {
        out += ": ";
        out += pointer;
    }
    out += ": ";
    out += reason;
    return out;
}

// Escaping goes character by character, so the '~' of a fresh escape is not escaped again: key
// "a/b~c" appends "/a~1b~0c".
std::string PointerChild(std::string_view pointer, std::string_view key) {
    std::string out(pointer);
    out += '/';
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string PointerChild(std::string_view pointer, std::size_t index) {
    return std::string(pointer) + "/" + std::to_string(index);
}

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    TextPosition pos;
    if (offset > text.size()) offset = text.size();
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else {
            ++pos.column;
        }
    }
    return pos;
}

std::optional<std::string> ParseJson(std::string_view text, std::string_view displayName, nlohmann::json& out) {
    try {
        // If parse throws, the assignment does not happen and `out` keeps its old value.
        out = nlohmann::json::parse(text.begin(), text.end());
        return std::nullopt;
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts the byte it stopped after; point at that byte itself.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        const TextPosition pos = PositionOf(text, at);
        // Keep only the parser's reason: its prefix repeats the position in its own terms.
        std::string reason = e.what();
        if (auto p = reason.find("parse error"); p != std::string::npos)
            if (auto colon = reason.find(": ", p); colon != std::string::npos) reason = reason.substr(colon + 2);
        if (reason.rfind("syntax error", 0) != 0) reason = "syntax error: " + reason;
        return std::string(displayName) + ":" + std::to_string(pos.line) + ":" + std::to_string(pos.column) + ": " +
               reason;
    } catch (const std::exception& e) {
        return FormatError(displayName, "", std::string("cannot be read as JSON: ") + e.what());
    }
}

std::optional<std::string> ReadJsonFile(const std::filesystem::path& path, std::string_view displayName,
                                        nlohmann::json& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return FormatError(displayName, "", "the file does not exist");
    // Binary mode keeps the line endings as stored, so the parser's byte offsets match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) return FormatError(displayName, "", "the file cannot be opened");
    std::ostringstream text;
    // An empty file is not an error at this point; it reaches ParseJson, which reports it as a
    // syntax error.
    text << in.rdbuf();
    if (in.bad()) return FormatError(displayName, "", "the file cannot be read");
    return ParseJson(text.str(), displayName, out);
}

const char* JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "a value";
    }
}

}  // namespace engine::content
