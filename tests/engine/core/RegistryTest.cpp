// The registry: fields for content and the dump, operations by name, program-start values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Recorder.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/reflect/TypeInfo.h"

using namespace testing_core;
using engine::GameObject;

namespace {
class Gun : public engine::Component {
public:
    // The static members belong to the whole process and outlive a test, so a test that changes
    // them must put them back with ProgramRun::Reset.
    static inline int fireLevel = 3;
    static inline std::string owner = "Mokiri";
    float interval = 0.2f;
    engine::Vec3 muzzle{0, 1, 0};
    std::vector<int> pattern;
    // Not registered as a field; the tests read it directly to see how often Fire ran.
    int shots = 0;
    void Fire() { ++shots; }
};
class TutorialGun : public Gun {
public:
    void Reload() {}
};

// The order of the Static calls matters to the tests below: it makes fireLevel the entry
// statics[0] and gives the order of names in the "it has: fireLevel, owner" message.
const engine::Register<Gun> kGun = engine::Register<Gun>("Gun")
                                       .Static("fireLevel", &Gun::fireLevel)
                                       .Static("owner", &Gun::owner)
                                       .Field("interval", &Gun::interval)
                                       .Field("muzzle", &Gun::muzzle)
                                       .Field("pattern", &Gun::pattern)
                                       .Op("Fire", &Gun::Fire);
// Extends makes Gun's fields and operations reachable through this type, but not its class-wide
// fields, which are set under the name Gun only.
const engine::Register<TutorialGun> kTutorialGun =
    engine::Register<TutorialGun>("TutorialGun").Extends<Gun>().Op("Reload", &TutorialGun::Reload);

// Stands in for the content loader when a field is loaded by hand. It collects the reasons for
// refused values and drops requests to resolve objects later, so it can't be used to test
// reference fields.
struct NullReader : engine::FieldReader {
    std::vector<std::string> errors;
    void ResolveLater(const std::string&, std::function<void(GameObject*)>) override {}
    void Error(const std::string& reason) override { errors.push_back(reason); }
};
}  // namespace

TEST(Registry, FieldsLoadAndSaveThroughJson) {
    EngineFixture f;
    auto* gun = GameObject::Create("g")->AddComponent<Gun>();
    const engine::TypeInfo& type = *engine::TypeOf<Gun>::info;
    NullReader reader;
    EXPECT_TRUE(type.FindField("interval")->load(*gun, 0.5, reader));
    // Two numbers are enough for a Vec3 and leave z at 0; four are refused further down.
    EXPECT_TRUE(type.FindField("muzzle")->load(*gun, nlohmann::json::array({1, 2}), reader));
    EXPECT_TRUE(type.FindField("pattern")->load(*gun, nlohmann::json::array({1, 0, 1}), reader));
    EXPECT_FLOAT_EQ(gun->interval, 0.5f);
    EXPECT_EQ(gun->muzzle, (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(type.FindField("pattern")->save(*gun), nlohmann::json::array({1, 0, 1}));
    EXPECT_FALSE(type.FindField("interval")->load(*gun, "fast", reader));
    EXPECT_FALSE(type.FindField("muzzle")->load(*gun, nlohmann::json::array({1, 2, 3, 4}), reader));
    // Each of the two refused loads reports once, and the three good ones report nothing.
    EXPECT_EQ(reader.errors.size(), 2u);
}

TEST(Registry, SubtypeInheritsFieldsAndOperations) {
    EngineFixture f;
    auto* gun = GameObject::Create("t")->AddComponent<TutorialGun>();
    EXPECT_EQ(gun->gameObject().SendMessage("Fire"), 1);
    EXPECT_EQ(gun->shots, 1);
    const engine::TypeInfo& type = *engine::TypeOf<TutorialGun>::info;
    EXPECT_NE(type.FindField("interval"), nullptr);
    EXPECT_TRUE(type.IsA(*engine::TypeOf<Gun>::info));
    EXPECT_EQ(gun->gameObject().GetComponent("Gun"), gun);  // found by its base's name
    // A component straight from create() does not know its type yet. One made through
    // AddComponent("Gun") does, as the last test of this file checks.
    EXPECT_EQ(engine::Registry::Get().Find("TutorialGun")->create()->TypeName(), "(unregistered)");
}

TEST(Registry, ProgramRunRestoresClassWideFields) {
    Gun::fireLevel = 9;
    Gun::owner = "Goblin";
    // Puts back the values the statics had when they were registered, 3 and "Mokiri", whatever has
    // been written to them since.
    engine::ProgramRun::Reset();
    EXPECT_EQ(Gun::fireLevel, 3);
    EXPECT_EQ(Gun::owner, "Mokiri");
    const engine::TypeInfo& type = *engine::TypeOf<Gun>::info;
    EXPECT_EQ(type.statics[0].save(), 3);
}

TEST(Registry, ClassWideFieldsAreSetByNameWithTheirOwnTypes) {
    // Starts from the registered values, whatever an earlier test left behind.
    engine::ProgramRun::Reset();
    std::string error;
    EXPECT_TRUE(engine::SetStaticField("Gun", "fireLevel", 7, error)) << error;
    EXPECT_TRUE(engine::SetStaticField("Gun", "owner", "Tutor", error)) << error;
    EXPECT_EQ(Gun::fireLevel, 7);
    EXPECT_EQ(Gun::owner, "Tutor");

    struct Case {
        const char* type;
        const char* field;
        nlohmann::json value;
        std::string error;
    };
    // Each error is only the beginning of the expected message. The first one stops at "(there
    // are: " because the names that follow depend on which other classes are registered in the
    // program.
    const Case cases[] = {
        {"Gunn", "fireLevel", 1, "no class 'Gunn' with class-wide fields (there are: "},
        {"TutorialGun", "fireLevel", 1, "no class 'TutorialGun' with class-wide fields"},  // not inherited
        {"Gun", "interval", 1, "Gun has no class-wide field 'interval' (it has: fireLevel, owner)"},
        {"Gun", "fireLevel", "high", "Gun.fireLevel is int: expected an integer"},
        {"Gun", "fireLevel", 1.5, "Gun.fireLevel is int: expected an integer"},
        {"Gun", "fireLevel", 4294967296LL, "Gun.fireLevel is int: expected an integer from -2147483648 to 2147483647"},
        {"Gun", "owner", 3, "Gun.owner is string: expected a string"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(engine::SetStaticField(c.type, c.field, c.value, error)) << c.error;
        // rfind with position 0 can match only at the very start, so this is a "starts with" check
        // that does not search the rest of the text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error << "\n  expected to start with\n" << c.error;
    }
    EXPECT_EQ(Gun::fireLevel, 7);  // refused values change nothing
    EXPECT_EQ(Gun::owner, "Tutor");
    // Keeps 7 and "Tutor" from leaking into tests that run later in the same process.
    engine::ProgramRun::Reset();
}

TEST(Registry, ComponentByContentNameAndWrongArgument) {
    EngineFixture f;
    GameObject* o = GameObject::Create("o");
    // The lookup by name returns the component base type. The cast fits because the name "Gun" is
    // registered for exactly this class; an unknown name gives null, as shown below.
    auto* gun = static_cast<Gun*>(o->AddComponent("Gun"));
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->Type(), engine::TypeOf<Gun>::info);
    EXPECT_EQ(o->AddComponent("NoSuchType"), nullptr);
    engine::Logger::Get().Clear();
    o->SendMessage("Fire", "a string");  // Fire takes nothing: the argument is dropped
    // The surplus argument does not stop the call: Fire ran once.
    EXPECT_EQ(gun->shots, 1);
}
