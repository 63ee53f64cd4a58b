#pragma once
// The boss's speech bubble before the fight: it picks the stage's boss name, face and line as the
// scene is created, and types the line when the bubble's clip asks for it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"
#include "game/bosses/DialogTyping.h"

namespace engine {
class Text;
}

namespace mokiri {

class DialogBoss final : public DialogBubble {
public:
    /// The line variant (0 to 2) drawn for this scene; the hero's answer reads it.
    static inline int versionDialog = 0;
    /// The boss drawn (1 to 9) for stages 10 and above.
    static inline int randomNumber = 1;

    float letterPause = 0.05f;
    engine::Ref<engine::Text> BossMessageText;
    std::string message;

    /// Types `message` one character at a time, then sends the bubble away.
    engine::Routine TypeTextBoss();

    /// The line, name index and face index for a stage, given the two draws.
    struct Choice {
        std::string message;
        int bossIndex;
    };
    static Choice ChooseFor(int stage, int version, int drawnBoss);

protected:
    void Awake() override;
};

}  // namespace mokiri
