/*
 * Looks up the renderer beside the component once, at Awake, and asks it for its material on each
 * request; without a renderer the answer is null.
 */
#include "game/level/TextureEffect.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace mokiri {

void TextureEffect::Awake() {
    renderer_.Reset(gameObject().GetComponent<engine::Renderer>());
    if (!renderer_) engine::Log(TypeName(), ": no renderer on ", gameObject().Path());
}

engine::Material* TextureEffect::OwnMaterial() const {
    engine::Renderer* renderer = renderer_.Get();
    return renderer ? &renderer->GetMaterial() : nullptr;
}

}  // namespace mokiri
