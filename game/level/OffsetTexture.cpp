#include "game/level/OffsetTexture.h"

#include "engine/reflect/Register.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace mokiri {

namespace {
const engine::Register<OffsetTexture> kRegister = engine::Register<OffsetTexture>("OffsetTexture")
                                                      .Field("offsetSpeedX", &OffsetTexture::offsetSpeedX)
                                                      .Field("offsetSpeedY", &OffsetTexture::offsetSpeedY);
}

void OffsetTexture::Update() {
    engine::Material* material = OwnMaterial();
    if (!material) return;
    engine::Vec2& offset = material->mainTextureOffset;
    // Either coordinate reaching a whole texture sends both back: a slide running the other way
    // (a negative speed) never reaches 1 and so never starts over.
    if (offset.y >= 1) offset = {0, 0};
    if (offset.x >= 1) offset = {0, 0};
    const float dt = engine::Time::DeltaTime();
    if (offsetSpeedX != 0) offset.x += dt / offsetSpeedX;
    if (offsetSpeedY != 0) offset.y += dt / offsetSpeedY;
}

}  // namespace mokiri
