#pragma once
// How many upgrades the player can afford, as the shop last counted: the main menu shows it on
// the shop button, and the main scene's star rewards recount it after paying.
#include "engine/core/Component.h"

namespace mokiri {

class ShopNotificationClass : public engine::Component {
public:
    static inline int numberNotification = 0;
};

}  // namespace mokiri
