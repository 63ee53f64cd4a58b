/*
 * Gathers the problems found in the content into one report. ValidateAll loads the files and hands
 * each root it builds to the ContentCheck, then the later passes and the expected names add to a
 * second list, and the two lists are merged without repeats.
 */
#include "engine/validate/Validate.h"

#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPaths.h"
#include "engine/validate/ContentCheck.h"

namespace engine {

ValidationReport ValidateContent(const std::filesystem::path& contentRoot, std::span<const Expectation> expected) {
    ValidationReport report;
    ContentLibrary content(contentRoot);
    std::vector<std::string> problems;
    validate::ContentCheck check(content, problems);
    std::vector<std::string> loaded = content.ValidateAll(
        [&](const std::string& file, GameObject& root) { check.Objects(file, root); });
    std::error_code ec;
    // Without a content folder only the loading problems are reported; the later passes are
    // skipped and the counts stay zero.
    if (!std::filesystem::is_directory(contentRoot, ec)) {
        report.problems = std::move(loaded);
        return report;
    }
    check.Clips();
    check.Controllers();
    check.Sounds();
    validate::CheckExpected(expected, content, check, problems, report.waiting);

    report.scenes = ListFiles(contentRoot / "scenes", ".json", false).size();
    report.templates = ListFiles(contentRoot / "resources", ".json", false).size();
    report.clips = check.clipFiles;
    report.controllers = check.controllerFiles;
    report.sounds = check.soundFiles;
    report.names = expected.size();
    // A template used by many objects, or a clip played by many, reports the same problem from each.
    std::set<std::string> seen;
    // Loading problems come first, and the first of several equal lines keeps its place.
    for (auto* list : {&loaded, &problems})
        for (auto& p : *list)
            if (seen.insert(p).second) report.problems.push_back(std::move(p));
    return report;
}

}  // namespace engine
