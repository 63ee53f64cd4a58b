#pragma once
// Runs the object's own material along its height with the game clock (a water surface): the
// offset is never wrapped, the tiling repeats the texture.
#include "game/level/TextureEffect.h"

namespace mokiri {

class AnimatedTexture : public TextureEffect {
public:
    float scrollSpeed = 0.5f;  // texture heights per second of game time

protected:
    void Update() override;
};

}  // namespace mokiri
