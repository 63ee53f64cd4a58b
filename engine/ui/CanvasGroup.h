#pragma once
// Fades and locks a whole branch of an interface: its alpha multiplies every graphic below
// it, and with interactable or blocksRaycasts off the branch takes no presses.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
