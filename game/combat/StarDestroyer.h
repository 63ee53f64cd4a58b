#pragma once
// A dropped star. So far: the flag of its pull towards the plane's magnet.
#include "engine/core/Component.h"

namespace mokiri {

class StarDestroyer : public engine::Component {
public:
    bool dragging = false;
};

}  // namespace mokiri
