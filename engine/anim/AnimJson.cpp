/*
 * Checks paths and reads JSON for the animation parsers, turning each failure into one line of
 * text that names the file, the place and the reason. ReadJsonFile yields a parsed document or a
 * message. The JsonReader checks then test its values, with the caller passing the JSON pointer of
 * the value at hand and PointerChild extending it for members. A failed check goes through Fail,
 * which returns false, so a parser can return the result straight up its call chain while the
 * reader holds the message.
 */
#include "engine/anim/AnimJson.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::anim {

// Escapes in one pass over the key, so the '~' that an escape brings in is not escaped again: key
// "a/b~c" under "/x" gives "/x/a~1b~0c".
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

std::optional<std::string> CheckResourcePath(std::string_view path) {
    if (path.empty()) return "the path is empty";
    // The colon test catches drive prefixes such as "C:/x"; it refuses any path whose second
    // character is ':'.
    if (path.front() == '/' || (path.size() >= 2 && path[1] == ':')) return "the path is absolute";
    for (char c : path) {
        if (c == '\\') return "the path has a backslash (use '/')";
        // Without the cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is
        // signed and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return "the path has a control character";
    }
    std::size_t start = 0;
    // The "<=" gives a trailing slash one more round: for "a/" start becomes 2, equal to the size,
    // and the empty last segment is refused. For "a" start also becomes 2, past the size of 1, and
    // the loop ends.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        if (part == "..") return "the path leaves the content root ('..')";
        if (part.empty() || part == ".") return "the path has an empty or '.' segment";
        start = slash + 1;
    }
    return std::nullopt;
}

std::optional<std::string> CheckObjectPath(std::string_view path) {
    while (path.substr(0, 3) == "../") path.remove_prefix(3);
    // Reached with ".." for paths made only of climbs, such as "../..", which name a parent
    // itself. "../" instead leaves an empty rest, which is refused below.
    if (path == "..") return std::nullopt;
    if (auto bad = CheckResourcePath(path)) {
        // Recognizes the reason by its text, so the quoted '..' in CheckResourcePath's message
        // must stay, and its other messages must not contain it.
        if (bad->find("'..'") != std::string::npos) return std::string("'..' may only begin the path");
        return bad;
    }
    return std::nullopt;
}

// The result points into the caller's characters and lives no longer than they do. A path without
// a slash comes back whole.
std::string_view LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool JsonReader::Fail(std::string_view pointer, std::string_view reason) {
    // Later failures still return false but leave the message alone, so the root cause is not
    // hidden by what follows from it. With an empty pointer the message is just "FILE: REASON".
    if (error_.empty()) {
        error_ = file_;
        if (!pointer.empty()) error_.append(": ").append(pointer);
        error_.append(": ").append(reason);
    }
    return false;
}

const char* KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "true or false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        // Takes in the library's binary and discarded kinds.
        default: return "a value";
    }
}

bool JsonReader::Object(const Json& j, std::string_view pointer, std::initializer_list<std::string_view> allowed) {
    if (!j.is_object()) return Fail(pointer, std::string("expected an object, found ") + KindName(j));
    for (const auto& [key, value] : j.items()) {
        // Tested before the allowed list, so a format cannot give "comment" a meaning of its own.
        // Missing keys are not noticed here; RequiredString is for those.
        if (key == "comment") {
            if (!value.is_string()) return Fail(PointerChild(pointer, key), "a comment must be a string");
            continue;
        }
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            return Fail(PointerChild(pointer, key), "unknown key '" + key + "'");
    }
    return true;
}

bool JsonReader::Array(const Json& j, std::string_view pointer) {
    if (!j.is_array()) return Fail(pointer, std::string("expected an array, found ") + KindName(j));
    return true;
}

bool JsonReader::Number(const Json& obj, std::string_view pointer, const char* key, float& out) {
    auto it = obj.find(key);
    // True means "no error", not "found": the caller puts its default in out beforehand. Bool and
    // String work the same way.
    if (it == obj.end()) return true;
    // Integers pass too, so 1 and 1.0 are both accepted; an explicit null is an error, not an
    // absent member.
    if (!it->is_number())
        return Fail(PointerChild(pointer, key), std::string("expected a number, found ") + KindName(*it));
    out = it->get<float>();
    return true;
}

bool JsonReader::Bool(const Json& obj, std::string_view pointer, const char* key, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_boolean())
        return Fail(PointerChild(pointer, key), std::string("expected true or false, found ") + KindName(*it));
    out = it->get<bool>();
    return true;
}

bool JsonReader::String(const Json& obj, std::string_view pointer, const char* key, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_string())
        return Fail(PointerChild(pointer, key), std::string("expected a string, found ") + KindName(*it));
    out = it->get<std::string>();
    return true;
}

bool JsonReader::RequiredString(const Json& obj, std::string_view pointer, const char* key, std::string& out) {
    // A missing member has no pointer of its own, so this error points at the parent object; the
    // empty-string error below points at the member.
    if (!obj.contains(key)) return Fail(pointer, std::string("'") + key + "' is required");
    if (!String(obj, pointer, key, out)) return false;
    if (out.empty()) return Fail(PointerChild(pointer, key), "must not be empty");
    return true;
}

std::optional<std::string> ReadJsonFile(const std::filesystem::path& path, std::string_view displayName, Json& out) {
    const std::string file(displayName);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing; directories
    // are refused here as well.
    if (!std::filesystem::is_regular_file(path, ec)) return file + ": the file does not exist";
    std::ifstream in(path, std::ios::binary);
    if (!in) return file + ": the file cannot be opened";
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file gets past this test, since only buffer's state is marked as failed, and then
    // comes out as a syntax error at 1:1.
    if (in.bad()) return file + ": the file cannot be read";
    const std::string text = buffer.str();
    try {
        // A throwing parse never reaches the assignment, so out keeps its former value on failure.
        out = Json::parse(text);
        return std::nullopt;
    } catch (const Json::parse_error& e) {
        // The parser counts the byte it stopped after; point at that byte itself.
        const std::size_t at = e.byte > 0 ? std::min<std::size_t>(e.byte - 1, text.size()) : 0;
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = e.what();
        if (auto colon = reason.rfind(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": syntax error: " + reason;
    } catch (const std::exception& e) {
        return file + ": cannot be read as JSON: " + e.what();
    }
}

}  // namespace engine::anim
