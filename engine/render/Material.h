#pragma once
// A renderer's own material: changing it never affects another renderer, even one that shows
// the same sprite. Offsets are in texture units (1 = one whole width or height of the sprite).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Material {
public:
    Vec2 mainTextureOffset;
    BlendMode blend = BlendMode::Alpha;

    void SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
    /// 0 when the value was never set.
    float GetFloat(std::string_view name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
