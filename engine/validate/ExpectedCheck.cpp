// The names the code declared (engine/reflect/Expected.h), checked against what the content holds.
#include "engine/validate/ContentCheck.h"

namespace engine::validate {

namespace {

// Looks up each name the code declared and sorts the outcome into problems or waiting.
// CheckExpected chooses the lookup by kind: the sets gathered by ContentCheck, the component
// registry through MissingOperation, or the content library. Each lookup returns a reason, or
// nothing when the name is found. The sets must be filled beforehand, or every name sought in them
// would read as missing.
std::optional<std::string> MissingOperation(const Expectation& e) {
    const TypeInfo* owner = e.Owner();
    if (e.owner && !owner) return "its component type is not registered";
    // A null owner at this point means none was named, so the registered types are searched in
    // turn and the first with such an operation settles the answer.
    const std::vector<const TypeInfo*> types = owner ? std::vector<const TypeInfo*>{owner} : Registry::Get().Types();
    for (const TypeInfo* type : types) {
        const OperationInfo* op = type->FindOperation(e.name);
        if (!op) continue;
        if (e.routine && !op->routine) return type->name + "." + e.name + " is an operation, not a routine";
        return std::nullopt;
    }
    return owner ? owner->name + " has no operation '" + e.name + "'" : "no component type has it";
}

std::optional<std::string> Missing(const std::set<std::string, std::less<>>& offered, const Expectation& e,
                                   const char* offeredBy) {
    if (offered.count(e.name)) return std::nullopt;
    return std::string("no ") + offeredBy + " has it";
}

}  // namespace

void CheckExpected(std::span<const Expectation> expected, const ContentLibrary& content, const ContentCheck& found,
                   std::vector<std::string>& problems, std::vector<std::string>& waiting) {
    for (const Expectation& e : expected) {
        std::optional<std::string> why;
        switch (e.kind) {
            case NameKind::None: break;
            case NameKind::ClipName: why = Missing(found.clipNames, e, "Animation of the content"); break;
            case NameKind::State: why = Missing(found.states, e, "animator controller"); break;
            case NameKind::Parameter: why = Missing(found.parameters, e, "animator controller"); break;
            case NameKind::Operation: why = MissingOperation(e); break;
            default: why = content.CheckName(e.kind, e.name); break;
        }
        const std::string asks = e.where + ": the code asks for " + NameKindLabel(e.kind) + " '" + e.name + "'";
        // The mark turns the test round: a missing name is expected and only waits, while a found
        // one is a problem, so that marks do not outlive their purpose.
        if (e.notYet) {
            if (why)
                waiting.push_back(asks);
            else
                problems.push_back(asks + ", marked kNotYet, and the content has it now: take the mark off");
        } else if (why) {
            problems.push_back(asks + ": " + *why);
        }
    }
}

}  // namespace engine::validate
