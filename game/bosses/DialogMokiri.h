#pragma once
// The hero's speech bubble: the answer to the boss's line of the same variant, typed when the
// bubble's clip asks for it. Its class-wide flags steer the exchange: the held finger speeds the
// typing up, and the tutorial silences the hero or keeps the boss away.
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"
#include "game/bosses/DialogTyping.h"

namespace engine {
class Text;
}

namespace mokiri {

class DialogMokiri final : public DialogBubble {
public:
    /// The player holds a finger on the screen during the boss part: typing runs fast.
    static inline bool dialogPressed = false;
    /// The hero's bubble may come in.
    static inline bool mokiriCanSpeak = true;
    /// The boss is summoned at the end of the exchange.
    static inline bool noTutorial = true;

    float letterPause = 0.05f;
    engine::Ref<engine::Text> MokiriMessageText;
    std::string message;

    engine::Routine TypeTextMokiri();

    /// The hero's answer for a stage and the boss's variant.
    static std::string ChooseFor(int stage, int version);

protected:
    void Start() override;
};

}  // namespace mokiri
