#pragma once
// Private to the content module: reading an XML file with pugixml, without exceptions.
#include <filesystem>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine::content {

/// Loads `path` into `out`. False with `error` naming `displayName`, the byte offset, its line
/// and column, and the parser's reason.
bool LoadXmlFile(const std::filesystem::path& path, std::string_view displayName, pugi::xml_document& out,
                 std::string& error);

}  // namespace engine::content
