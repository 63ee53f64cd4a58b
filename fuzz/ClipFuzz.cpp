// Clips and animator controllers: any file read as a clip and as a controller loads or is
// refused with one message, never a crash or a throw; what loads plays on a small rig of objects
// (curves bound, poses written, events fired, transitions taken) without harm.
#include <cstdint>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Names both files the target writes, clips/Fuzz/Input.json and animators/Fuzz/Input.json, so it
// must change together with those paths.
constexpr const char* kPath = "Fuzz/Input";

// A root with a child and a grandchild, each with a sprite, as most clips of the game expect.
engine::GameObject* Rig(engine::Engine& engine) {
    auto root = engine::GameObject::CreateDetached("Rig");
    root->AddComponent<engine::SpriteRenderer>();
    auto* child = root->AddChild(engine::GameObject::CreateDetached("Child"));
    child->AddComponent<engine::SpriteRenderer>();
    child->AddChild(engine::GameObject::CreateDetached("Grandchild"))->AddComponent<engine::SpriteRenderer>();
    // The tree is built detached and handed over whole; callers get a plain pointer and own
    // nothing.
    return engine.ActiveScene()->AddRoot(std::move(root));
}

void Frames(engine::Engine& engine, int n, double seconds) {
    for (int i = 0; i < n; ++i) engine.Step(seconds);
}

void PlayClip(engine::Engine& engine, const engine::Clip& clip) {
    engine::GameObject* rig = Rig(engine);
    auto* animation = rig->AddComponent<engine::Animation>();
    // Off, so that the Play call below is what starts the clip.
    animation->playAutomatically = false;
    animation->AddClip(kPath);
    if (!animation->Play(clip.name)) return;
    Frames(engine, 3, 1.0 / 60.0);
    if (engine::AnimationState* state = animation->State(clip.name)) {
        // Samples the start, middle and end: 0, 1 and 2 for a clip of length 2. The cast keeps the
        // braced list all double, as its elements must share one type.
        for (double t : {0.0, 0.5 * clip.length, static_cast<double>(clip.length)}) {
            state->SetTime(t);
            animation->Sample();
        }
        // The last SetTime put the clip at its end, so the three frames of 0.25 s below ask for
        // 1.5 s of backward play.
        state->SetSpeed(-2);
    }
    Frames(engine, 3, 0.25);
}

void RunController(engine::Engine& engine, const engine::AnimatorController& controller) {
    engine::GameObject* rig = Rig(engine);
    auto* animator = rig->AddComponent<engine::Animator>();
    animator->controller = kPath;
    // Two frames run before any parameter is touched; then each is set through the call for its
    // own type.
    Frames(engine, 2, 1.0 / 60.0);
    for (const auto& p : controller.parameters) {
        switch (p.type) {
            case engine::ParameterType::Bool: animator->SetBool(p.name, true); break;
            case engine::ParameterType::Trigger: animator->SetTrigger(p.name); break;
            case engine::ParameterType::Int: animator->SetInteger(p.name, 1); break;
            case engine::ParameterType::Float: animator->SetFloat(p.name, 1.5f); break;
        }
    }
    Frames(engine, 4, 0.25);
    // back() on an empty list is undefined, so a controller without states skips the jump.
    if (!controller.states.empty()) animator->Play(controller.states.back().name, 0, 0.5f);
    Frames(engine, 2, 1.0 / 60.0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::OverlayContent({"clips", "animators"});
    std::filesystem::create_directories(root / "clips" / "Fuzz");
    std::filesystem::create_directories(root / "animators" / "Fuzz");
    // The same bytes go to both files, so each input tries both loaders. Both folders are named
    // writable above; through a linked folder these writes would land in the real content.
    fuzz::WriteFile(root / "clips" / "Fuzz" / "Input.json", fuzz::Text(data, size));
    fuzz::WriteFile(root / "animators" / "Fuzz" / "Input.json", fuzz::Text(data, size));

    engine::Engine engine;
    engine.NewEmptyScene("Fuzz");
    engine::AnimationSystem anims(engine, root);
    // Two strings, so a message from one loader cannot hide the other's silence.
    std::string clipError, controllerError;
    const engine::Clip* clip = anims.Library().LoadClip(kPath, clipError);
    const engine::AnimatorController* controller = anims.Library().LoadController(kPath, controllerError);
    if (!clip && clipError.empty()) fuzz::Broken("a refused clip without a reason");
    if (!controller && controllerError.empty()) fuzz::Broken("a refused controller without a reason");
    if (clip) PlayClip(engine, *clip);
    // PlayClip does not take its rig out of the scene, so when both files load these frames step
    // that rig too.
    if (controller) RunController(engine, *controller);
    return 0;
}
