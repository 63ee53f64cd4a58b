#pragma once
// Everything `mokiri --validate` checks, as one call: the content loads whole, and every name the
// code or the content will ask for exists.
//
/// Contract:
/// - Loads every scene and template (building their objects, detached: nothing goes live), every
///   text table, clip, animator controller and sound under the content root, and the layer
///   rules; binds every clip an Animation or Animator of the content can play to the object
///   that plays it (child paths, components, event operations); checks every name in
///   `expected` against what was loaded.
/// - Never throws and never crashes on bad content; every problem is one line naming the file
///   (the content file, or the source file that declared a name), the JSON pointer where there
///   is one, the name and the reason. The lines come in a stable order, each once.
/// - Needs no running engine, window or audio device.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Expected.h"

namespace engine {

struct ValidationReport {
    std::vector<std::string> problems;  // empty: the content is sound
    /// Names the code declared kNotYet that the content does not have yet, one line each.
    std::vector<std::string> waiting;
    std::size_t scenes = 0, templates = 0, clips = 0, controllers = 0, sounds = 0, names = 0;
    bool Ok() const { return problems.empty(); }
};

/// `expected` is normally Expectations::All(): the names this program's code declared.
ValidationReport ValidateContent(const std::filesystem::path& contentRoot, std::span<const Expectation> expected);

}  // namespace engine
