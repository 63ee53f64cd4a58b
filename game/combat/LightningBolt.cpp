/*
 * Draws one random seed as the bolt starts and writes it to the material; an object without a
 * renderer is left alone.
 */
#include "game/combat/LightningBolt.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"

namespace mokiri {
namespace {
constexpr std::string_view kStartSeed = "_StartSeed";
const engine::Register<LightningBolt> kRegister = engine::Register<LightningBolt>("LightningBolt");
}  // namespace

void LightningBolt::Start() {
    // The draw is scaled by the seed range, so 0.25 becomes 250.
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>())
        renderer->GetMaterial().SetFloat(kStartSeed, engine::Random::Visual().Value01() * kSeedRange);
}

}  // namespace mokiri
