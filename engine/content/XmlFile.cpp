/*
 * Reads a whole XML file into memory and has pugixml parse it into the caller's document, turning
 * each failure into a message and a false result.
 */
#include "engine/content/XmlFile.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "engine/content/JsonFile.h"

namespace engine::content {

bool LoadXmlFile(const std::filesystem::path& path, std::string_view displayName, pugi::xml_document& out,
                 std::string& error) {
    std::error_code ec;
    // The error_code overload reports through `ec` instead of throwing; a directory fails here
    // too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = FormatError(displayName, "", "the file does not exist");
        return false;
    }
    // Binary mode keeps the bytes unchanged, so parser offsets match the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit on `buffer`, not on `in`, so it goes on to the parser.
    if (!in || in.bad()) {
        error = FormatError(displayName, "", "the file cannot be read");
        return false;
    }
    const std::string text = buffer.str();
    // A text that is only spaces (a separator between words) is kept, not dropped as layout.
    const pugi::xml_parse_result result = out.load_buffer(text.data(), text.size(),
                                                          pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (result) return true;
    const auto offset = static_cast<std::size_t>(result.offset);
    const TextPosition pos = PositionOf(text, offset);
    error = std::string(displayName) + ": offset " + std::to_string(offset) + " (line " + std::to_string(pos.line) +
            ", column " + std::to_string(pos.column) + "): " + result.description();
    return false;
}

}  // namespace engine::content
