/*
 * Finds dialog widgets, types a line into one of them and sends the bubble off. The typing routine
 * rereads the hero bubble's static dialogPressed as it goes, so a finger pressed or lifted midway
 * changes the pace from the next character on. Missing widgets do not stop the sequence; the clip
 * helper logs what it cannot play.
 */
#include "game/bosses/DialogTyping.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogMokiri.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
// Without a sound manager or source this answers false, so the cue is then requested at every slow
// character.
bool TypingSoundPlaying() {
    SoundManager* sound = SoundManager::Instance();
    engine::AudioSource* source = sound ? sound->SourceOf(Source::dialogTextTyping) : nullptr;
    return source && source->IsPlaying();
}
}  // namespace

engine::GameObject* FindDialogObject(std::string_view name) {
    return engine::Engine::Current().FindObjectWhere([name](const engine::GameObject& o) {
        if (o.Name() != name || o.Destroying()) return false;
        // Starts at the object itself and climbs to the root; one inactive ancestor is enough to
        // reject it.
        for (const engine::GameObject* a = &o; a; a = a->Parent())
            if (!a->ActiveSelf()) return false;
        return true;
    });
}

void PlayBubbleClip(std::string_view holder, std::string_view clip) {
    engine::GameObject* bubble = engine::FindObject(holder);
    engine::GameObject* animated = bubble ? bubble->Find("AnimationHolder") : nullptr;
    auto* a = animated ? animated->GetComponent<engine::Animation>() : nullptr;
    if (!a)
        engine::Log("Dialog: no ", holder, "/AnimationHolder with an Animation to play ", clip);
    else if (!a->Play(clip))
        engine::Log("Dialog: ", holder, "/AnimationHolder has no clip ", clip);
}

engine::Text* DialogBubble::EmptiedMessageText(std::string_view name) {
    engine::Text* text = DialogWidget<engine::Text>(name);
    if (text) text->SetText("");
    return text;
}

// Text reference and message are taken by value, so they survive the waits. The two views copy no
// characters: what they point to must outlive the whole routine.
engine::Routine DialogBubble::TypeDialogLine(engine::Ref<engine::Text> text, std::string message, float letterPause,
                                             float departWait, std::string_view holder, std::string_view departClip) {
    for (const char c : message) {
        // Read once per character, so the sound and the pause below agree on the pace. Forty
        // characters take about 2 s at 0.05 s each, or 0.4 s held.
        const bool fast = DialogMokiri::dialogPressed;
        // A silent source only: a long typing sound is not restarted on every character.
        if (!fast && !TypingSoundPlaying()) PlayCue(Cue::Play_DialogTextTyping);
        if (engine::Text* t = text.Get()) t->SetText(t->GetText() + c);
        co_await engine::Wait(fast ? kFastLetterPause : letterPause);
    }
    // An empty message comes straight here, so the bubble still departs.
    co_await engine::Wait(departWait);
    PlayBubbleClip(holder, departClip);
}

}  // namespace mokiri
