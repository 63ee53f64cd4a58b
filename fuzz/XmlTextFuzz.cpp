// The XML text loader: any file in texts/ loads or is refused with the file, the place and the
// parser's reason, never a crash or a throw.
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::OverlayContent({"texts"});
    fuzz::WriteFile(root / "texts" / "Fuzz.xml", fuzz::Text(data, size));
    engine::ContentLibrary library(root);
    pugi::xml_document doc;
    std::string error;
    if (!library.LoadText("Fuzz", doc, error) && error.find("Fuzz.xml") == std::string::npos)
        fuzz::Broken("a refused text whose message does not name the file: " + error);
    return 0;
}
