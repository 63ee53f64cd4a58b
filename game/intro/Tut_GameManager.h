#pragma once
// The tutorial scroll rig: the main one exactly, with its own class-wide `canMove`.
#include "game/flight/GameManager.h"

namespace mokiri {

class Tut_GameManager final : public GameManagerOf<TutorialFlight> {};

}  // namespace mokiri
