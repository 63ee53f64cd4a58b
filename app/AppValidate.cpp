/*
 * Checks the content folder against the names the code expects and turns the report into text and
 * an exit code. Problems go to err and give kExitContentProblems; names still waiting for content
 * are listed on out and do not change the success code.
 */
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
    // Reached only when the report is Ok, so a run with problems does not list the waiting names.
    for (const auto& w : report.waiting) out << w << ": not in the content yet\n";
    out << "content OK: " << report.scenes << " scenes, " << report.templates << " templates, " << report.clips
        << " clips, " << report.controllers << " controllers, " << report.sounds << " sounds; " << report.names
        << " names the code asks for";
    if (!report.waiting.empty()) out << " (" << report.waiting.size() << " not in the content yet)";
    out << '\n';
    return kExitOk;
}

}  // namespace app
