#pragma once
// Receiver of the animation event that brings in the boss's speech bubble.
#include "engine/core/Component.h"

namespace mokiri {

class StartBossDialogAnimEvent : public engine::Component {
public:
    /// The boss bubble comes in.
    void StartConversationBetweenBossAndMokiri();
};

}  // namespace mokiri
