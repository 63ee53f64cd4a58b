/*
 * Gives the animation tests a running engine and turns what clip events do into text that can be
 * compared. The registration exposes Receiver's fields to curves and its operations to events, and
 * two of those operations append to one journal shared by the whole process. Building an
 * AnimFixture empties that journal and the log and opens an empty scene, so a test builds it
 * before it plays or counts anything.
 */
#include "AnimTestSupport.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace testing_anim {

namespace {
// The fixture clips address fields and operations by these strings, so renaming one here means
// changing the clips too.
const engine::Register<Receiver> kReceiver = engine::Register<Receiver>("Receiver")
                                                 .Field("glow", &Receiver::glow)
                                                 .Field("tint", &Receiver::tint)
                                                 .Field("shade", &Receiver::shade)
                                                 .Field("lit", &Receiver::lit)
                                                 .Field("frame", &Receiver::frame)
                                                 .Field("sprite", &Receiver::sprite)
                                                 .Field("offset", &Receiver::offset)
                                                 .Op("Mark", &Receiver::Mark)
                                                 .Op("Count", &Receiver::Count)
                                                 .Op("DestroySelf", &Receiver::DestroySelf)
                                                 .Op("HideSelf", &Receiver::HideSelf);
}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The suffix is the engine's frame count at the call: "mid" fired in frame 30 is kept as "mid@30".
// Count adds no frame.
void Receiver::Mark(std::string what) { Journal().push_back(what + "@" + std::to_string(engine::Time::FrameCount())); }
void Receiver::Count(int n) { Journal().push_back("count" + std::to_string(n)); }
void Receiver::DestroySelf() { engine::Destroy(&gameObject()); }
void Receiver::HideSelf() { gameObject().SetActive(false); }

std::string FixtureRoot() { return MOKIRI_SOURCE_DIR "/tests/engine/anim/fixtures"; }

AnimFixture::AnimFixture() {
    Journal().clear();
    engine::Logger::Get().Clear();
    engine.NewEmptyScene("AnimTest");
}

// The step is fixed at 1/60 s, so 30 frames are half a second; the frame numbers the tests expect
// rest on this.
void AnimFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
}

// The clips and the play flag are set while the object is still detached, so they are in place
// when AddRoot brings it into the scene. The scene owns the object; the returned pointer only
// borrows it.
engine::GameObject* AnimFixture::Animated(const std::string& name, std::vector<std::string> clips) {
    auto detached = engine::GameObject::CreateDetached(name);
    detached->AddComponent<Receiver>();
    auto* anim = detached->AddComponent<engine::Animation>();
    anim->clips = std::move(clips);
    anim->playAutomatically = false;
    return engine.ActiveScene()->AddRoot(std::move(detached));
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int AnimFixture::LogCount(const std::string& fragment) {
    int n = 0;
    for (const auto& line : engine::Logger::Get().Lines())
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_anim
