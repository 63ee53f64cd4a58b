#pragma once
// Receiver of the animation event that brings in the hero's speech bubble.
#include "engine/core/Component.h"

namespace mokiri {

class StartMokiriDialogAnimEvent : public engine::Component {
public:
    /// The hero bubble comes in, unless the tutorial keeps the hero quiet.
    void StartMokiriAnswer();
};

}  // namespace mokiri
