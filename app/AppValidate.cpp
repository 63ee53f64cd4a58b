#include <ostream>

#include "app/AppPaths.h"
#include "app/AppRun.h"
#include "engine/reflect/Expected.h"
#include "engine/validate/Validate.h"

namespace app {

int ValidateContent(const AppOptions& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path root = FindContentRoot(options.content);
    const engine::ValidationReport report = engine::ValidateContent(root, engine::Expectations::All());
    if (!report.Ok()) {
        for (const auto& p : report.problems) err << p << '\n';
        err << "content has " << report.problems.size() << (report.problems.size() == 1 ? " problem" : " problems")
            << " (" << root.string() << ")\n";
        return kExitContentProblems;
    }
    out << "content OK: " << report.scenes << " scenes, " << report.templates << " templates, " << report.clips
        << " clips, " << report.controllers << " controllers, " << report.sounds << " sounds; " << report.names
        << " names the code asks for\n";
    return kExitOk;
}

}  // namespace app
