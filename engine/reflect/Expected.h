#pragma once
// The names the code will ask for, declared once next to the code that asks, so that content and
// code cannot drift apart unnoticed. A declaration is the value the code then uses, and it also
// records the name in one registry that `mokiri --validate` checks against the content:
//
//   namespace {
//   const engine::Expected kLaserLaunch{engine::NameKind::ClipName, "LaserLaunch"};
//   const engine::ExpectedSeries kBulletPools{engine::NameKind::Template, "Bullets/BulletPool", 1, 10};
//   const engine::ExpectedRoutine<PlaneManager> kNormalTime{"NormalTime"};
//   }
//   animation->Play(kLaserLaunch);
//   engine::Spawn(kBulletPools(MokiriPlane::mainGunLvl));
//   StartRoutine(kNormalTime, 0.01f);
//
/// Contract:
/// - Declare at namespace scope (or as a static member): each construction adds one entry to the
///   registry, which lives for the program. Declarations made during static initialisation may
///   name component types whose registration has not run yet; types are looked up only when the
///   registry is checked.
/// - The registry is only read: nothing at run time depends on it, and a name missing from the
///   content behaves as it would without the declaration (a failed spawn, a logged clip name).
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/NameKind.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

struct Expectation {
    NameKind kind = NameKind::None;
    std::string name;
    /// Where the code declared it: "game/flight/PlaneWeapons.cpp:21".
    std::string where;
    /// Operations only: the type that must have it (null: any registered type will do), and
    /// whether it must be a routine (started by name).
    const TypeInfo* const* owner = nullptr;
    bool routine = false;
    /// Declared with kNotYet: the content that provides it is still to be made.
    bool notYet = false;

    const TypeInfo* Owner() const { return owner ? *owner : nullptr; }
};

class Expectations {
public:
    /// Every name declared so far, in the order of declaration.
    static const std::vector<Expectation>& All() { return List(); }
    static void Add(Expectation e) { List().push_back(std::move(e)); }
    /// "game/flight/PlaneWeapons.cpp:21", relative to the source tree when it lies inside it.
    /// (The declarations take the place they are written at as defaulted `file` and `line`.)
    static std::string Where(std::string_view file, int line);

private:
    static std::vector<Expectation>& List();
};

/// Marks a name whose content is still to be made (the enemies a later stage brings, say).
/// `--validate` lists such names instead of failing on them, and fails once the content has
/// one, so that the mark is taken off as soon as it can be checked.
struct NotYet {};
inline constexpr NotYet kNotYet;

/// One name the code asks for.
class Expected {
public:
    Expected(NameKind kind, std::string_view name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : Expected(Expectation{kind, std::string(name), Expectations::Where(file, line)}) {}
    Expected(NameKind kind, std::string_view name, NotYet, const char* file = __builtin_FILE(),
             int line = __builtin_LINE())
        : Expected(Expectation{kind, std::string(name), Expectations::Where(file, line), nullptr, false, true}) {}

    const std::string& Str() const { return name_; }
    operator std::string_view() const { return name_; }
    friend bool operator==(const Expected& a, std::string_view b) { return a.name_ == b; }

protected:
    explicit Expected(Expectation e) : name_(e.name) { Expectations::Add(std::move(e)); }

private:
    std::string name_;
};

/// An operation of component type T called by name (Invoke, Call, SendMessage to such an object).
template <typename T>
class ExpectedOperation : public Expected {
public:
    explicit ExpectedOperation(std::string_view name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : Expected(
              Expectation{NameKind::Operation, std::string(name), Expectations::Where(file, line), &TypeOf<T>::info}) {}
};

/// A routine operation of component type T, started or stopped by name (StartRoutine, StopRoutine).
template <typename T>
class ExpectedRoutine : public Expected {
public:
    explicit ExpectedRoutine(std::string_view name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : Expected(Expectation{NameKind::Operation, std::string(name), Expectations::Where(file, line),
                               &TypeOf<T>::info, true}) {}
};

/// For names the code keeps in a table of its own (one row each, walked at namespace scope):
/// declares `name` as an Expected would, without making an object.
inline void Expect(NameKind kind, std::string_view name, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE()) {
    Expectations::Add(Expectation{kind, std::string(name), Expectations::Where(file, line)});
}
template <typename T>
void ExpectOperationOf(std::string_view name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    Expectations::Add(
        Expectation{NameKind::Operation, std::string(name), Expectations::Where(file, line), &TypeOf<T>::info});
}

/// Numbered names that code builds: prefix + n + suffix for every n from first to last
/// ("Bullets/BulletPool1" .. "Bullets/BulletPool10"), each one declared.
class ExpectedSeries {
public:
    ExpectedSeries(NameKind kind, std::string_view prefix, int first, int last, std::string_view suffix = {},
                   const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : ExpectedSeries(kind, prefix, first, last, suffix, false, file, line) {}
    /// A series whose content is still to be made (see kNotYet).
    ExpectedSeries(NameKind kind, std::string_view prefix, int first, int last, NotYet,
                   const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : ExpectedSeries(kind, prefix, first, last, {}, true, file, line) {}

    /// The name for `n`. Outside first..last it is still made (what the code asked for, so the
    /// lookup fails as it would have), with a log line saying it was never declared.
    const std::string& operator()(int n) const;
    int First() const { return first_; }
    int Last() const { return last_; }

private:
    ExpectedSeries(NameKind kind, std::string_view prefix, int first, int last, std::string_view suffix, bool notYet,
                   const char* file, int line);

    std::string prefix_, suffix_;
    int first_, last_;
    std::vector<std::string> names_;
    mutable std::string outside_;
};

}  // namespace engine
