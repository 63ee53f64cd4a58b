#pragma once
// A star dropped in the tutorial. Its slower magnet drag arrives with the drops.
#include "game/combat/StarDestroyer.h"

namespace mokiri {

class Tut_StarDestroyer final : public StarDestroyerOf<TutorialFlight> {};

}  // namespace mokiri
