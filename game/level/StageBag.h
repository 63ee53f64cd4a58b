#pragma once
// A bag of stage-scene positions drawn without repetition: the stage sequence of a flight and
// the starts from the main scene each keep one, and draw from it the same way.
#include <vector>

#include "engine/core/Random.h"

namespace mokiri {

struct StageBag {
    std::vector<int>& levels;  // the positions still to draw in this cycle
    bool& levelsMade;          // false until the program run's first draw: absent, not empty
    int& minimalLevel;         // the lowest position put into the bag when it was last filled

    static constexpr int kLastStagePosition = 7;

    /// The first draw of a run comes from positions 2 to 7; an empty bag is refilled with 1 to 7
    /// less `currentPosition`, the scene loaded now. The drawn position leaves the bag.
    int Draw(int currentPosition) {
        if (!levelsMade) {
            levelsMade = true;
            minimalLevel = 2;
            levels.clear();
            for (int p = minimalLevel; p <= kLastStagePosition; ++p) levels.push_back(p);
        } else if (levels.empty()) {
            minimalLevel = 1;
            for (int p = minimalLevel; p <= kLastStagePosition; ++p)
                if (p != currentPosition) levels.push_back(p);
        }
        const int i = engine::Random::Game().Range(0, static_cast<int>(levels.size()));
        const int position = levels[static_cast<std::size_t>(i)];
        levels.erase(levels.begin() + i);
        return position;
    }
};

}  // namespace mokiri
