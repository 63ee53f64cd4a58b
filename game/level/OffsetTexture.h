#pragma once
// Slides the object's own material over its surface (clouds over the ground, a warp zone): one
// full texture width or height every offsetSpeed seconds of game time, starting over at 1.
#include "game/level/TextureEffect.h"

namespace mokiri {

class OffsetTexture : public TextureEffect {
public:
    float offsetSpeedX = 0;   // seconds per texture width; 0: no sliding across
    float offsetSpeedY = 25;  // seconds per texture height; 0: no sliding along

protected:
    void Update() override;
};

}  // namespace mokiri
