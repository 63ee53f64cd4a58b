#include <ostream>
#include <system_error>

#include "app/AppPaths.h"
#include "app/AppRun.h"
#include "engine/content/ContentLibrary.h"

namespace app {

namespace {
namespace fs = std::filesystem;

// JSON files under `dir` (and its sub-folders when `recursive`): what the library validates.
int CountJson(const fs::path& dir, bool recursive) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return 0;
    int n = 0;
    auto count = [&](const fs::directory_entry& e) {
        if (e.is_regular_file(ec) && e.path().extension() == ".json") ++n;
    };
    if (recursive)
        for (const auto& e : fs::recursive_directory_iterator(dir, ec)) count(e);
    else
        for (const auto& e : fs::directory_iterator(dir, ec)) count(e);
    return n;
}
}  // namespace

int ValidateContent(const AppOptions& options, std::ostream& out, std::ostream& err) {
    const fs::path root = FindContentRoot(options.content);
    engine::ContentLibrary content(root);
    const std::vector<std::string> problems = content.ValidateAll();
    if (!problems.empty()) {
        for (const auto& p : problems) err << p << '\n';
        err << "content has " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " ("
            << root.string() << ")\n";
        return kExitContentProblems;
    }
    out << "content OK: " << CountJson(root / "scenes", false) << " scenes, " << CountJson(root / "resources", true)
        << " templates\n";
    return kExitOk;
}

}  // namespace app
