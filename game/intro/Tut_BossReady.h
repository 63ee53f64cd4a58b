#pragma once
// The tutorial boss's animation events: those of the main bosses, sent to the tutorial's boss.
#include "game/bosses/BossReady.h"

namespace mokiri {

class Tut_BossReady final : public BossReadyOf<TutorialFlight> {};

}  // namespace mokiri
