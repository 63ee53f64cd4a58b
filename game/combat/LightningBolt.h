#pragma once
// A lightning bolt's picture: each bolt gives its renderer's material its own start seed, so no
// two bolts flicker alike. The seed only changes the picture, so it comes from the visual source.
#include "engine/core/Component.h"

namespace mokiri {

class LightningBolt : public engine::Component {
public:
    static constexpr float kSeedRange = 1000;

protected:
    void Start() override;
};

}  // namespace mokiri
