/*
 * Registers the component and its class-wide count under string names, through a constant whose
 * initialiser does the work, so nothing here has to call it.
 */
#include "game/meta/ShopNotificationClass.h"

#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<ShopNotificationClass> kRegister = engine::Register<ShopNotificationClass>(
                                                              "ShopNotificationClass")
                                                              .Static("numberNotification",
                                                                      &ShopNotificationClass::numberNotification);
}  // namespace

}  // namespace mokiri
