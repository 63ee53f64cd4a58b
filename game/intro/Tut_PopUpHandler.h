#pragma once
// The tutorial popups, with a popup state of their own. What the tutorial leaves out (adverts,
// the quit confirmation, the pause on suspension) arrives with the popups.
#include "game/meta/PopUpHandler.h"

namespace mokiri {

class Tut_PopUpHandler final : public PopUpHandlerOf<TutorialFlight> {};

}  // namespace mokiri
