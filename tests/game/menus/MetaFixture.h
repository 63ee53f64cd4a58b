#pragma once
// A menu scene built in code: a named scene, a sound manager with the few sources the menus
// play (short clips, so tests load fast), a fake device that counts quit requests, and helpers
// that add plain objects. Clips and controllers come from the repository's content.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/ProgramRun.h"
#include "game/services/SoundManager.h"
#include "tests/support/FakePlatform.h"

namespace metatest {

inline std::filesystem::path ContentRoot() {
    const char* root = std::getenv("MOKIRI_CONTENT");
    return root ? root : MOKIRI_SOURCE_DIR "/content";
}

struct MetaFixture {
    explicit MetaFixture(const std::string& sceneName) {
        engine::ProgramRun::Reset();
        engine::Logger::Get().Clear();
        engine::Prefs::SetCurrent(prefs.get());
        engine.SetContent(&content);
        engine.NewEmptyScene(sceneName);
        AddSoundManager();
    }
    ~MetaFixture() { engine::Prefs::SetCurrent(nullptr); }

    engine::GameObject* Add(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    engine::AudioSource& Of(mokiri::Source s) { return *sounds->SourceOf(s); }
    /// How often a cue got past its gate since the fixture began.
    int Cues(std::string_view cue) const {
        int n = 0;
        for (const auto& played : mokiri::SoundManager::Record()) n += played.cue == cue;
        return n;
    }
    static bool Logged(std::string_view line) { return engine::Logger::Get().Contains(line); }

    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    testing_support::FakePlatform device;
    engine::ContentLibrary content{ContentRoot()};
    engine::Engine engine;
    engine::AudioSystem audio{engine, ContentRoot()};
    engine::AnimationSystem animation{engine, ContentRoot()};
    mokiri::SoundManager* sounds = nullptr;

private:
    void AddSoundManager() {
        using mokiri::Source;
        engine::GameObject* holder = Add("SoundManager");
        sounds = holder->AddComponent<mokiri::SoundManager>();
        const struct {
            Source source;
            const char* clip;
            bool loop;
        } kSources[] = {{Source::buttonClick, "ButtonClick", false},
                        {Source::doorClosing, "EnemyHit", false},
                        {Source::menuMusic, "ButtonClick", true},
                        {Source::gameplayMusic, "FireBullet", true},
                        {Source::bossMusic, "EnemyHit", true}};
        for (const auto& s : kSources) {
            engine::GameObject* child = Add(std::string(mokiri::kSourceNames[static_cast<int>(s.source)]), holder);
            auto* source = child->AddComponent<engine::AudioSource>();
            source->SetClip(s.clip);
            source->SetLoop(s.loop);
            sounds->sources[static_cast<int>(s.source)].Reset(source);
        }
    }
};

}  // namespace metatest
