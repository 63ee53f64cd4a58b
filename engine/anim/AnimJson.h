#pragma once
// Private to the animation module: reading clip and controller files without exceptions, with
// messages in the shape every content error has: "FILE: POINTER: REASON".
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::anim {

using Json = nlohmann::json;

/// RFC 6901: `pointer` + "/" + key with '~' and '/' escaped.
std::string PointerChild(std::string_view pointer, std::string_view key);
std::string PointerChild(std::string_view pointer, std::size_t index);

/// Null when `path` is a plain relative resource path ("Popups/ExplanationPopUpArrival") that
/// cannot leave the content root, else the reason it is not.
std::optional<std::string> CheckResourcePath(std::string_view path);
/// Why an object path of a curve is not usable, or nothing: like a resource path, except that it
/// may begin with ".." segments, which climb from the animated object to its parents (a death
/// clip on a plane's part hides the rest of the plane).
std::optional<std::string> CheckObjectPath(std::string_view path);

/// The last segment of a resource path.
std::string_view LastSegment(std::string_view path);

/// Collects the first error of one document and offers the checks the parsers share.
class JsonReader {
public:
    explicit JsonReader(std::string displayName) : file_(std::move(displayName)) {}

    const std::string& File() const { return file_; }
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    /// Records the error (only the first one is kept) and returns false.
    bool Fail(std::string_view pointer, std::string_view reason);

    /// `j` is an object whose keys are all in `allowed` ("comment", a string, is always allowed).
    bool Object(const Json& j, std::string_view pointer, std::initializer_list<std::string_view> allowed);
    bool Array(const Json& j, std::string_view pointer);
    /// Optional members: left unchanged when absent.
    bool Number(const Json& obj, std::string_view pointer, const char* key, float& out);
    bool Bool(const Json& obj, std::string_view pointer, const char* key, bool& out);
    bool String(const Json& obj, std::string_view pointer, const char* key, std::string& out);
    /// A required non-empty string member.
    bool RequiredString(const Json& obj, std::string_view pointer, const char* key, std::string& out);

private:
    std::string file_;
    std::string error_;
};

/// "an object", "a string", ... for "expected X, found Y" messages.
const char* KindName(const Json& value);

/// Reads and parses a JSON file; on failure returns the message naming `displayName` (and the
/// line and column of a syntax error).
std::optional<std::string> ReadJsonFile(const std::filesystem::path& path, std::string_view displayName, Json& out);

}  // namespace engine::anim
