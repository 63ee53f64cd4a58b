#pragma once
// What both speech bubbles share: typing a line one character per pause (0.01 s while the finger
// is held, which is read again before every character, and silent), the typing sound started
// whenever it has gone quiet, then a last wait and the bubble's departing clip.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Text;
}

namespace mokiri {

inline constexpr float kFastLetterPause = 0.01f;

/// The animation on "HOLDER/AnimationHolder" plays `clip` (a log line when the bubble or its clip is missing).
void PlayBubbleClip(std::string_view holder, std::string_view clip);

class DialogBubble : public engine::Component {
protected:
    // A member: clang 14 fails to emit a free coroutine of this shape.
    engine::Routine TypeDialogLine(engine::Ref<engine::Text> text, std::string message, float letterPause,
                                   float departWait, std::string_view holder, std::string_view departClip);
};

}  // namespace mokiri
