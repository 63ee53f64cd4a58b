// The settings buttons: the steering scheme and the sound and music switches, in the main
// scene and in a flight.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/flight/PlaneManager.h"
#include "game/flight/PrefKeys.h"
#include "game/meta/PlaneControlSettings.h"
#include "tests/game/menus/MetaFixture.h"

using mokiri::PlaneControlSettings;
using mokiri::PlaneManager;
using mokiri::SoundManager;
using mokiri::Source;

namespace {

// Presses the settings component's buttons and checks that the static game state, the stored
// preferences and the button images agree afterwards. A test makes the fixture, puts its starting
// values into the preferences or the static switches, and only then calls Build, whose single
// frame brings the component up on those values. The scene name given to the fixture selects
// between the main menu and a flight. Music checks go through the fixture's sound manager, which
// has to be playing something before a switch can silence it.
constexpr engine::Color kFull{1, 1, 1, 1};
constexpr engine::Color kHalf{1, 1, 1, 0.5f};

// The settings panel: both scheme buttons and both switches, each with its hidden off-image.
struct SettingsFixture : metatest::MetaFixture {
    // Only the scene and the sound manager exist after this, so a test can still set starting
    // values before Build.
    explicit SettingsFixture(const std::string& scene = "MainScene") : MetaFixture(scene) {}

    // The settings component is handed no pointers, so the object names and the parent of each
    // "Off" are what tell these images apart.
    void Build() {
        finger = Add("ButtonFingerControl")->AddComponent<engine::Image>();
        parallel = Add("ButtonParallelControl")->AddComponent<engine::Image>();
        soundOff = Add("Off", Add("SoundOnOff"));
        musicOff = Add("Off", Add("MusicOnOff"));
        // Both start hidden, so an active one after the frame was switched on by the component.
        soundOff->SetActive(false);
        musicOff->SetActive(false);
        settings = Add("Settings")->AddComponent<PlaneControlSettings>();
        Frames(1);
    }
    // The fallback -1 keeps a missing key apart from a stored 0, which means off.
    int Stored(std::string_view key) const { return prefs->GetInt(key, -1); }

    engine::Image* finger = nullptr;
    engine::Image* parallel = nullptr;
    engine::GameObject* soundOff = nullptr;
    engine::GameObject* musicOff = nullptr;
    PlaneControlSettings* settings = nullptr;
};

}  // namespace

TEST(PlaneControlSettings, TheStoredSchemeIsShownAndAChoiceIsStored) {
    struct Case {
        bool stored;
        int value;
        int controlType;
        bool fingerChosen;
    };
    // With nothing stored the scheme is 1, finger control. An unknown 7 stays 7 in controlType and
    // is shown like 2, with the parallel button at full alpha.
    const Case cases[] = {{false, 0, 1, true}, {true, 1, 1, true}, {true, 2, 2, false}, {true, 7, 7, false}};
    for (const Case& c : cases) {
        SettingsFixture f;
        if (c.stored) f.prefs->SetInt(mokiri::keys::kControlType, c.value);
        f.Build();
        EXPECT_EQ(PlaneManager::controlType, c.controlType) << c.value;
        EXPECT_EQ(f.finger->color, c.fingerChosen ? kFull : kHalf) << c.value;
        EXPECT_EQ(f.parallel->color, c.fingerChosen ? kHalf : kFull) << c.value;
    }

    SettingsFixture f;
    f.Build();
    f.settings->ActivateParallelControl();
    EXPECT_EQ(PlaneManager::controlType, PlaneManager::kParallelControl);
    EXPECT_EQ(f.Stored(mokiri::keys::kControlType), 2);
    EXPECT_EQ(f.parallel->color, kFull);
    f.settings->ActivateFingerControl();
    EXPECT_EQ(f.Stored(mokiri::keys::kControlType), 1);
    EXPECT_EQ(f.finger->color, kFull);
    EXPECT_EQ(f.parallel->color, kHalf);
}

TEST(PlaneControlSettings, TheMainSceneShowsTheOffImagesOfSwitchedOffSounds) {
    SettingsFixture f;
    // Set after the constructor, which resets the program's run state, and before the frame in
    // Build that reads it.
    SoundManager::soundOn = 0;
    f.Build();
    EXPECT_TRUE(f.soundOff->ActiveSelf());
    EXPECT_FALSE(f.musicOff->ActiveSelf());

    SettingsFixture flight("Woods");
    SoundManager::soundOn = 0;
    flight.Build();
    EXPECT_FALSE(flight.soundOff->ActiveSelf());  // a flight's pause popup shows its own
}

TEST(PlaneControlSettings, TheSoundSwitchClicksOnlyWhenTurnedOnAndStoresBothKeys) {
    SettingsFixture f;
    f.Build();
    f.settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(f.soundOff->ActiveSelf());
    EXPECT_EQ(f.Cues("Play_ButtonClick"), 0);
    EXPECT_EQ(f.Stored(mokiri::keys::kSoundOn), 0);
    // The sound switch writes the music key too; had it not, this would read -1.
    EXPECT_EQ(f.Stored(mokiri::keys::kMusicOn), 1);

    f.settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_FALSE(f.soundOff->ActiveSelf());
    // Cues counts from the start of the fixture, so 1 means that only the second press clicked.
    EXPECT_EQ(f.Cues("Play_ButtonClick"), 1);
    EXPECT_EQ(f.Stored(mokiri::keys::kSoundOn), 1);
}

TEST(PlaneControlSettings, TheMusicSwitchStopsTheMenuMusicBeforeItFallsAndStartsItAfter) {
    SettingsFixture f;
    f.Build();
    // Without music running first, the check for silence below would hold even if the switch did
    // nothing.
    f.sounds->Run(mokiri::Cue::Play_MenuMusic);
    f.settings->MusicOnOff();
    // No frame has passed since the press, so the menu music stops at once and not by a fade.
    EXPECT_FALSE(f.Of(Source::menuMusic).IsPlaying());
    EXPECT_EQ(SoundManager::musicOn, 0);
    EXPECT_TRUE(f.musicOff->ActiveSelf());
    EXPECT_EQ(f.Stored(mokiri::keys::kMusicOn), 0);
    EXPECT_EQ(f.Stored(mokiri::keys::kSoundOn), 1);

    f.settings->MusicOnOff();
    EXPECT_TRUE(f.Of(Source::menuMusic).IsPlaying());
    EXPECT_FALSE(f.musicOff->ActiveSelf());
    EXPECT_EQ(f.Stored(mokiri::keys::kMusicOn), 1);
}

// In a flight the switch silences the flight's own music and brings that back, never the menu's.
TEST(PlaneControlSettings, InAFlightTheMusicSwitchSilencesAndRestoresTheMusicPlayingThere) {
    const struct {
        mokiri::Cue play;
        Source source;
    } cases[] = {{mokiri::Cue::Play_GameplayMusic, Source::gameplayMusic},
                 {mokiri::Cue::Play_BossMusic, Source::bossMusic}};
    for (const auto& c : cases) {
        SettingsFixture f("Woods");
        f.Build();
        f.sounds->Run(c.play);
        f.settings->MusicOnOff();
        f.Frames(220);  // the gameplay music fades out over 200 frames
        EXPECT_FALSE(f.Of(c.source).IsPlaying()) << mokiri::kSourceNames[static_cast<int>(c.source)];

        f.settings->MusicOnOff();
        EXPECT_TRUE(f.Of(c.source).IsPlaying()) << mokiri::kSourceNames[static_cast<int>(c.source)];
        // The menu source was not started here, so it would play only if the switch had brought
        // back the wrong music.
        EXPECT_FALSE(f.Of(Source::menuMusic).IsPlaying());
    }
}
