#pragma once
// Every key the game keeps in the preference store. The names are part of the saved-data
// format: never rename one.
#include <string_view>

namespace mokiri::keys {

inline constexpr std::string_view kLevels = "Sarma";              // the twelve upgrade levels
inline constexpr std::string_view kStarsAndWeapons = "Uzengije";  // stars, best score, unit counts
inline constexpr std::string_view kMaxStage = "MaxStage";
inline constexpr std::string_view kMaxStageGuard1 = "ghE67+=as23";
inline constexpr std::string_view kMaxStageGuard2 = "Fsdfs+=as23";
inline constexpr std::string_view kControlType = "ControlType";
inline constexpr std::string_view kSoundOn = "SoundOn";
inline constexpr std::string_view kMusicOn = "MusicOn";
inline constexpr std::string_view kTutorialCompleted = "TutorialCompleted";
inline constexpr std::string_view kAppStartedNumber = "appStartedNumber";
inline constexpr std::string_view kAlreadyRated = "alreadyRated";
inline constexpr std::string_view kQuitTime = "VremeQuit";
inline constexpr std::string_view kLevelReward = "LevelReward";
inline constexpr std::string_view kSixDayCount = "SixDayCount";
inline constexpr std::string_view kNumOfPlays = "NumOfPlays";
inline constexpr std::string_view kUpgradesStatesInfo = "UpgradesStatesInfo";
inline constexpr std::string_view kChosenLanguage = "choosenLanguage";
inline constexpr std::string_view kPendingPageReward = "otisaoDaLajkuje";
inline constexpr std::string_view kPageId = "IDstranice";
inline constexpr std::string_view kPageName = "stranica";
/// A profile string that could not be read is kept here, untouched, before anything overwrites
/// the original key, so that no progress is lost without a trace.
inline constexpr std::string_view kUnreadableLevels = "Sarma.unreadable";
inline constexpr std::string_view kUnreadableStarsAndWeapons = "Uzengije.unreadable";

}  // namespace mokiri::keys
