#pragma once
// What both speech bubbles share: finding the scene's widgets by name as they set up, typing a line
// one character per pause (0.01 s while the finger is held, which is read again before every
// character, and silent), the typing sound started whenever it has gone quiet, then a last wait and
// the bubble's departing clip.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/time/Routine.h"

namespace engine {
class Text;
}

namespace mokiri {

inline constexpr float kFastLetterPause = 0.01f;

/// The animation on "HOLDER/AnimationHolder" plays `clip` (a log line when the bubble or its clip is missing).
void PlayBubbleClip(std::string_view holder, std::string_view clip);

/// The scene's object `name` that is active or about to be: the bubbles set up as the scene is
/// created, while the objects woken after them are not marked active yet, so they are judged by
/// their own and their parents' flags.
engine::GameObject* FindDialogObject(std::string_view name);

/// The component T of that object; a log line when the scene lacks either.
template <class T>
T* DialogWidget(std::string_view name) {
    engine::GameObject* o = FindDialogObject(name);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) engine::Log("Dialog: no ", name, " in the scene");
    return c;
}

class DialogBubble : public engine::Component {
protected:
    /// The bubble's message text, emptied so that typing starts from nothing.
    static engine::Text* EmptiedMessageText(std::string_view name);

    // A member: clang 14 fails to emit a free coroutine of this shape.
    engine::Routine TypeDialogLine(engine::Ref<engine::Text> text, std::string message, float letterPause,
                                   float departWait, std::string_view holder, std::string_view departClip);
};

}  // namespace mokiri
