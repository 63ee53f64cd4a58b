/*
 * Watches two heads and plays one death clip on the pair's own object when either goes inactive.
 * Start finds the heads by path, and Update does nothing until both are found. Once a loss is
 * seen, animPlayed ends the watch for good.
 */
#include "game/combat/TeslaEnemy.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Expected kTeslaDeathLeft{engine::NameKind::ClipName, "TeslaDeathLeft"};
const engine::Expected kTeslaDeathRight{engine::NameKind::ClipName, "TeslaDeathRight"};
constexpr std::string_view kLeftHead = "EnemyTeslaHeadLeft/AnimationHolder/RocketKamikazeHolder";
constexpr std::string_view kRightHead = "EnemyTeslaHeadRight/AnimationHolder/RocketKamikazeHolder";

const engine::Register<TeslaEnemy> kRegister = engine::Register<TeslaEnemy>("TeslaEnemy")
                                                   .Field("LeftPlane", &TeslaEnemy::LeftPlane)
                                                   .Field("RightPlane", &TeslaEnemy::RightPlane)
                                                   .Field("animPlayed", &TeslaEnemy::animPlayed);
}  // namespace

void TeslaEnemy::Start() {
    LeftPlane.Reset(gameObject().Find(kLeftHead));
    RightPlane.Reset(gameObject().Find(kRightHead));
}

void TeslaEnemy::Update() {
    if (animPlayed) return;
    const engine::GameObject* left = LeftPlane.Get();
    const engine::GameObject* right = RightPlane.Get();
    if (!left || !right) return;  // content without both heads has no side to lose
    // A head also counts as lost when a parent above it is switched off.
    const bool leftUp = left->ActiveInHierarchy();
    const bool rightUp = right->ActiveInHierarchy();
    if (leftUp && rightUp) return;
    // Only leftUp picks the clip: left up and right down plays TeslaDeathRight.
    if (auto* animation = gameObject().GetComponent<engine::Animation>())
        animation->Play(leftUp ? kTeslaDeathRight : kTeslaDeathLeft);
    // Set even if there is no Animation, so the lookup is not repeated every frame.
    animPlayed = true;
}

}  // namespace mokiri
