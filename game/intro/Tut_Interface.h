#pragma once
// The tutorial HUD. Its own slow-time blend arrives with the tutorial script.
#include "game/flight/Interface.h"

namespace mokiri {

class Tut_Interface final : public InterfaceOf<TutorialFlight> {};

}  // namespace mokiri
