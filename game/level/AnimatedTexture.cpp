/*
 * Sets the material's offset from the absolute game time on each update, not by adding steps, so
 * no drift builds up: at speed 0.5, ten seconds give 5.
 */
#include "game/level/AnimatedTexture.h"

#include "engine/reflect/Register.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace mokiri {

namespace {
const engine::Register<AnimatedTexture> kRegister =
    engine::Register<AnimatedTexture>("AnimatedTexture").Field("scrollSpeed", &AnimatedTexture::scrollSpeed);
}

void AnimatedTexture::Update() {
    if (engine::Material* material = OwnMaterial())
        material->mainTextureOffset = {0, static_cast<float>(engine::Time::Now() * scrollSpeed)};
}

}  // namespace mokiri
