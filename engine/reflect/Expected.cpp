/*
 * Holds the registry that name declarations append to, and the numbered series built on it. A
 * series makes all its names in the constructor, registers each one, and later hands them out by
 * number.
 */
#include "engine/reflect/Expected.h"

#include "engine/log/Log.h"

namespace engine {

const char* NameKindLabel(NameKind kind) {
    switch (kind) {
        case NameKind::None: return "value";
        case NameKind::Template: return "template";
        case NameKind::Scene: return "scene";
        case NameKind::Sprite: return "sprite";
        case NameKind::Sound: return "sound";
        case NameKind::Clip: return "clip";
        case NameKind::Controller: return "animator controller";
        case NameKind::ClipName: return "clip name";
        case NameKind::State: return "animator state";
        case NameKind::Parameter: return "animator parameter";
        case NameKind::SortingLayer: return "sorting layer";
        case NameKind::Layer: return "layer";
        case NameKind::Tag: return "tag";
        case NameKind::Operation: return "operation";
    }
    // Reached only by a value outside the enumerators.
    return "name";
}

std::vector<Expectation>& Expectations::List() {
    // Built on first use, so declarations in other source files can add to it during static
    // initialisation, whatever order those files run in.
    static std::vector<Expectation> list;
    return list;
}

std::string Expectations::Where(std::string_view file, int line) {
    // The trailing slash keeps a sibling directory whose name merely starts like the root from
    // matching; paths outside the root stay whole.
    constexpr std::string_view kRoot = MOKIRI_SOURCE_DIR "/";
    if (file.substr(0, kRoot.size()) == kRoot) file.remove_prefix(kRoot.size());
    return std::string(file) + ":" + std::to_string(line);
}

ExpectedSeries::ExpectedSeries(NameKind kind, std::string_view prefix, int first, int last, std::string_view suffix,
                               bool notYet, const char* file, int line)
    : prefix_(prefix), suffix_(suffix), first_(first), last_(last) {
    const std::string where = Expectations::Where(file, line);
    // When first is greater than last, nothing is declared and every lookup counts as outside.
    for (int n = first; n <= last; ++n) {
        names_.push_back(prefix_ + std::to_string(n) + suffix_);
        Expectations::Add(Expectation{kind, names_.back(), where, nullptr, false, notYet});
    }
}

const std::string& ExpectedSeries::operator()(int n) const {
    // For a series 1..10, n = 3 gives names_[2].
    if (n >= first_ && n <= last_) return names_[static_cast<std::size_t>(n - first_)];
    // The returned reference points at this one buffer, so the next outside lookup on the same
    // series overwrites it.
    outside_ = prefix_ + std::to_string(n) + suffix_;
    Log("Names: '", outside_, "' is outside the declared ", first_, "..", last_, " of '", prefix_, "'");
    return outside_;
}

}  // namespace engine
