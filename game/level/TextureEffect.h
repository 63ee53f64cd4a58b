#pragma once
// What both texture scrollers share: the material of the renderer on their own object, which is
// that renderer's instance alone (sliding it moves no other sprite of the same picture).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace mokiri {

class TextureEffect : public engine::Component {
protected:
    void Awake() override;
    /// The renderer's material, or null when the object has no renderer (said once, at Awake).
    engine::Material* OwnMaterial() const;

private:
    engine::Ref<engine::Renderer> renderer_;
};

}  // namespace mokiri
