/*
 * Reads JSON strictly: each reader returns nothing on success, or a LoadError holding the file,
 * the JSON pointer and the reason. Text from ReadTextFile goes through ParseDocument, and the
 * resulting values through CheckObject and the typed readers. A Where travels alongside and is
 * extended with Child at each level, so Fail can name the exact spot. Outputs are assigned only on
 * success.
 */
#include "engine/audio/synth/JsonFields.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::synth::detail {

namespace {

// JSON pointer escaping: '~' and '/' inside a key would otherwise change the path.
std::string EscapeKey(std::string_view key) {
    // The key "a/b~c" becomes "a~1b~0c", which still counts as one step of the path.
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JoinKeys(std::span<const std::string_view> keys) {
    std::string out;
    for (std::string_view key : keys) {
        if (!out.empty()) out += ", ";
        out += key;
    }
    return out;
}

const char* TypeName(const Json& value) {
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "null";
}

}  // namespace

Where Where::Child(std::string_view key) const { return Where{file, pointer + "/" + EscapeKey(key)}; }

Where Where::Child(std::size_t index) const { return Where{file, pointer + "/" + std::to_string(index)}; }

// The file name is copied here, so the error may outlive the text that the view refers to.
LoadError Where::Fail(std::string reason) const { return LoadError{std::string(file), pointer, std::move(reason)}; }

std::optional<LoadError> ParseDocument(std::string_view text, std::string_view file, Json& out) {
    try {
        out = Json::parse(text.begin(), text.end());
        return std::nullopt;
    } catch (const Json::parse_error& e) {
        // what() starts with the library's own "[json.exception.parse_error.101] " tag.
        std::string detail = e.what();
        if (const auto tagEnd = detail.find("] "); tagEnd != std::string::npos) {
            detail.erase(0, tagEnd + 2);
        }
        return LoadError{std::string(file), "", "not valid JSON: " + detail};
    } catch (const std::exception& e) {
        // A number too large for a double, such as 1e999, ends up here because the library throws
        // out_of_range for it, not parse_error.
        return LoadError{std::string(file), "", std::string("cannot be read: ") + e.what()};
    }
}

std::optional<LoadError> ReadTextFile(const std::filesystem::path& file, std::string& out) {
    std::error_code ec;
    // Some systems let a directory be opened like a file, so it is ruled out first. With ec a
    // missing path does not throw; it falls through to the open check below.
    if (std::filesystem::is_directory(file, ec)) {
        return LoadError{file.string(), "", "is a directory, not a definition file"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return LoadError{file.string(), "", "cannot be opened"};
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state on text, not on in, so it passes as an empty string and is
    // left for ParseDocument to reject.
    if (in.bad()) return LoadError{file.string(), "", "cannot be read"};
    out = std::move(text).str();
    return std::nullopt;
}

std::optional<LoadError> CheckObject(const Json& value, const Where& where, std::span<const std::string_view> allowed) {
    if (!value.is_object()) {
        return where.Fail(std::string("must be an object, not ") + TypeName(value));
    }
    for (const auto& item : value.items()) {
        bool known = false;
        for (std::string_view key : allowed) known = known || key == item.key();
        if (!known) {
            // The pointer names the offending key itself: "gian" inside /voices/0 is reported at
            // /voices/0/gian.
            return where.Child(item.key()).Fail("unknown key (expected one of: " + JoinKeys(allowed) + ")");
        }
    }
    return std::nullopt;
}

std::optional<LoadError> ReadFloat(const Json& value, const Where& where, float min, float max, float& out) {
    if (!value.is_number()) {
        return where.Fail(std::string("must be a number, not ") + TypeName(value));
    }
    const double number = value.get<double>();
    // The range is inclusive and is tested before narrowing: with a max of 1, 1.00000001 is
    // refused, though as a float it would round to 1. NaN passes both comparisons, hence the
    // separate finite test.
    if (!std::isfinite(number) || number < min || number > max) {
        return where.Fail("must be between " + FormatNumber(min) + " and " + FormatNumber(max) + " (got " +
                          FormatNumber(number) + ")");
    }
    out = static_cast<float>(number);
    return std::nullopt;
}

std::optional<LoadError> ReadInt(const Json& value, const Where& where, std::int64_t min, std::int64_t max,
                                 std::int64_t& out) {
    if (!value.is_number()) {
        return where.Fail(std::string("must be a whole number, not ") + TypeName(value));
    }
    // The parser stores 3.0 and 1e3 as floating point, so both are refused even though their
    // values are whole.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        return where.Fail("must be a whole number (got " + FormatNumber(number) + ")");
    }
    // Compared as unsigned first, because 18446744073709551615 would turn into -1 as a signed
    // value and could slip into a range that includes -1.
    const bool tooBig = value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    const std::int64_t number = tooBig ? max : value.get<std::int64_t>();
    if (tooBig || number < min || number > max) {
        // Dumping the JSON value shows the number as parsed, not the max that stands in when it is
        // too big.
        return where.Fail("must be between " + std::to_string(min) + " and " + std::to_string(max) + " (got " +
                          value.dump() + ")");
    }
    out = number;
    return std::nullopt;
}

std::optional<LoadError> ReadBool(const Json& value, const Where& where, bool& out) {
    if (!value.is_boolean()) {
        return where.Fail(std::string("must be true or false, not ") + TypeName(value));
    }
    out = value.get<bool>();
    return std::nullopt;
}

std::string FormatNumber(double value) {
    std::ostringstream text;
    // Six significant digits hide float noise: 0.1f widened to double prints as 0.1, while 1234567
    // prints as 1.23457e+06.
    text.precision(6);
    text << value;
    return std::move(text).str();
}

}  // namespace engine::synth::detail
