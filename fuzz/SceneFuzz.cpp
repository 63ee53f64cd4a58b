// The scene and template loader: any file read as a scene and as a template beside the real
// content builds its objects or gives one message naming the file, never a crash or a throw.
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

// The real build list with "Fuzz" added, so the fuzzed scene loads like any listed scene.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path overlay = fuzz::OverlayContent({"scenes", "resources"});
        nlohmann::json build = nlohmann::json::parse(fuzz::ReadFile(fuzz::RealContent() / "build.json"));
        build["scenes"].push_back("Fuzz");
        fs::remove(overlay / "build.json");
        fuzz::WriteFile(overlay / "build.json", build.dump());
        return overlay;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& root = Root();
    fuzz::WriteFile(root / "scenes" / "Fuzz.json", fuzz::Text(data, size));
    fuzz::WriteFile(root / "resources" / "Fuzz.json", fuzz::Text(data, size));

    engine::ContentLibrary library(root);
    if (!library.BuildListError().empty()) fuzz::Broken("the build list broke: " + library.BuildListError());
    engine::PreparedScene scene;
    std::string error;
    if (!library.PrepareScene("Fuzz", scene, error) && error.find("Fuzz") == std::string::npos)
        fuzz::Broken("a refused scene whose message does not name it: " + error);
    error.clear();
    if (!library.Instantiate("Fuzz", error) && error.empty()) fuzz::Broken("a refused template without a reason");
    return 0;
}
