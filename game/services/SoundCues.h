/*
 * Declares the game's sounds and their cues as compile-time tables. A request becomes a Cue, the
 * Cue's number picks a row of kCues, and the row says which Source to act on, which player switch
 * gates it and what to do with the source. The enums and tables are tied together by position, so
 * an entry added to one belongs at the same place in its partner. Static assertions hold kCues to
 * the order of Cue while compiling.
 */
#pragma once
// The sound sources of the game and the cues that play and stop them: one table, in the order
// the sources are declared. A cue is called by name from content ("Play_EnemyHit" in an
// animation event) or by id from code (SoundManager::Run(Cue::Play_EnemyHit)).
#include <array>
#include <cstdint>
#include <string_view>

namespace mokiri {

// clang-format off
enum class Source : uint8_t {
    // A source's number is its index in both kSourceNames and SoundManager::sources. fireBullet is
    // 5, so its configured audio source arrives under kSourceNames[5]; a source inserted here
    // needs its name inserted at the same place.
    buttonClick, upgradePlane, doorClosing, doorOpening, cloudsPassing, fireBullet, launchBlades,
    launchBomb, collectStar, collectPowerUp, noMoreWeapons, bossPlaneArrival, dialogPopupArrival,
    dialogTextTyping, shipExplode, tankExplode, dialogTextTypingBoss, bossPlaneMovement,
    enemyPlaneExplode, turretExplode, launchLaser, launchTesla, notEnoughStars, bossUniqueAttack,
    logoGlow, playerHit, enemyHit, bossTankMovement, meteorMovement, bossShipMovement, enemyFire,
    bossMainGunFire, missileLaunch, menuMusic, gameplayMusic, bossMusic, stageClear, gameOver,
    activateWeapon, bossTime, enemyLaser, planeResurrect, bossTurretHit, bossTurretExplosion,
    mokiriPlaneExplode, bossExplosion, goblinLaugh, bombCountdown, bombLaunchMissiles, bombBroken,
    // BossUniqueBlades is number 54, which makes kSourceCount 55; that count sizes the name table
    // and the manager's array. Its capital B is part of the name it is registered under.
    goblinTesla, goblinMaceSwinging, goblinMaceHit, helicopterMoving, BossUniqueBlades,
};
// clang-format on
inline constexpr std::size_t kSourceCount = 55;

/// Content names of the sources (the manager's configured fields), in declaration order.
// clang-format off
inline constexpr std::array<std::string_view, kSourceCount> kSourceNames = {
    "buttonClick", "upgradePlane", "doorClosing", "doorOpening", "cloudsPassing", "fireBullet", "launchBlades",
    "launchBomb", "collectStar", "collectPowerUp", "noMoreWeapons", "bossPlaneArrival", "dialogPopupArrival",
    "dialogTextTyping", "shipExplode", "tankExplode", "dialogTextTypingBoss", "bossPlaneMovement",
    "enemyPlaneExplode", "turretExplode", "launchLaser", "launchTesla", "notEnoughStars", "bossUniqueAttack",
    "logoGlow", "playerHit", "enemyHit", "bossTankMovement", "meteorMovement", "bossShipMovement", "enemyFire",
    "bossMainGunFire", "missileLaunch", "menuMusic", "gameplayMusic", "bossMusic", "stageClear", "gameOver",
    "activateWeapon", "bossTime", "enemyLaser", "planeResurrect", "bossTurretHit", "bossTurretExplosion",
    "mokiriPlaneExplode", "bossExplosion", "goblinLaugh", "bombCountdown", "bombLaunchMissiles", "bombBroken",
    "goblinTesla", "goblinMaceSwinging", "goblinMaceHit", "helicopterMoving", "BossUniqueBlades",
};
// clang-format on

enum class Gate : uint8_t { Effects, Music };

enum class Behaviour : uint8_t {
    Play,               // start from the beginning
    PlayUnlessPlaying,  // a long or looping sound is not restarted
    // Run restores one volume for gameplayMusic and the boss explosion's volume for any other
    // source, so a third source using this needs a remembered volume of its own there.
    RestoreAndPlay,     // back to the remembered volume (undoing a fade-out), then play
    Stop,
    // The fade runs over many frames as a routine that RestoreAndPlay cancels by name. The two
    // cues must share the text after their prefix, as Play_BossExplosion and Stop_BossExplosion
    // do.
    FadeOutAndStop,
};

// clang-format off
enum class Cue : uint8_t {
    // A cue's number is its row in kCues: Stop_CloudsPassing is 5, so it must be the sixth row.
    // Play_ and Stop_ are both five characters long, and SoundManager cuts exactly that many to
    // name a fade.
    Play_ButtonClick, Play_UpgradePlane, Play_DoorClosing, Play_DoorOpening, Play_CloudsPassing,
    Stop_CloudsPassing, Play_FireBullet, Play_LaunchBlades, Play_LaunchBomb, Play_CollectStar,
    Play_CollectPowerUp, Play_NoMoreWeapons, Play_BossPlaneArrival, Play_DialogPopupArrival,
    Play_DialogTextTyping, Play_ShipExplode, Play_TankExplode, Play_DialogTextTypingBoss,
    Play_BossPlaneMovement, Stop_BossPlaneMovement, Play_EnemyPlaneExplode, Play_TurretExplode,
    Play_LaunchLaser, Play_LaunchTesla, Play_NotEnoughStars, Play_BossUniqueAttack, Play_LogoGlow,
    Play_PlayerHit, Play_EnemyHit, Play_BossTankMovement, Stop_BossTankMovement, Play_MeteorMovement,
    Play_BossShipMovement, Stop_BossShipMovement, Play_EnemyFire, Play_BossMainGunFire,
    Play_MissileLaunch, Play_MenuMusic, Stop_MenuMusic, Play_GameplayMusic, Stop_GameplayMusic,
    Play_BossMusic, Stop_BossMusic, Play_StageClear, Play_GameOver, Play_ActivateWeapon, Play_BossTime,
    Play_EnemyLaser, Play_PlaneResurrect, Play_BossTurretHit, Play_BossTurretExplosion,
    Play_MokiriPlaneExplode, Play_BossExplosion, Stop_BossExplosion, Play_GoblinLaugh,
    Play_BombCountdown, Play_BombLaunchMissiles, Play_BombBroken, Stop_BombBroken, Play_GoblinTesla,
    Stop_GoblinTesla, Play_GoblinMaceSwinging, Stop_GoblinMaceSwinging, Play_GoblinMaceHit,
    Play_HelicopterMoving, Stop_HelicopterMoving, Play_BossUniqueBlades,
};
// clang-format on

struct CueInfo {
    Cue cue;
    // Views a string literal, which lives as long as the program, so the manager's play record can
    // keep the view without copying the text.
    std::string_view name;
    Source source;
    // Picks musicOn or soundOn. Stop cues are gated like play cues, so they do nothing while their
    // switch is off.
    Gate gate;
    Behaviour behaviour;
};

// Fade-out steps per frame (not per second): 200 frames for the music from full volume.
inline constexpr float kGameplayMusicFadeStep = 0.005f;
// From full volume 285 steps leave 0.0025 and the 286th reaches zero. A quieter start shortens the
// fade in proportion: 0.7 takes 200 frames.
inline constexpr float kBossExplosionFadeStep = 0.0035f;

// Uses the cue both as enumerator and, through #c, as text, so id and name cannot drift apart.
// Stop_MenuMusic, for example, gives Cue::Stop_MenuMusic and "Stop_MenuMusic", followed by
// Source::menuMusic, Gate::Music and Behaviour::Stop.
#define MOKIRI_CUE(c, s, g, b) \
    CueInfo { Cue::c, #c, Source::s, Gate::g, Behaviour::b }
// The size is deduced from the rows, 67 here, so the size assertion can notice a missing row.
// Stage clear and game over follow the effects switch, not the music one.
inline constexpr std::array kCues = {
    MOKIRI_CUE(Play_ButtonClick, buttonClick, Effects, Play),
    MOKIRI_CUE(Play_UpgradePlane, upgradePlane, Effects, Play),
    MOKIRI_CUE(Play_DoorClosing, doorClosing, Effects, Play),
    MOKIRI_CUE(Play_DoorOpening, doorOpening, Effects, Play),
    MOKIRI_CUE(Play_CloudsPassing, cloudsPassing, Effects, Play),
    MOKIRI_CUE(Stop_CloudsPassing, cloudsPassing, Effects, Stop),
    MOKIRI_CUE(Play_FireBullet, fireBullet, Effects, Play),
    MOKIRI_CUE(Play_LaunchBlades, launchBlades, Effects, Play),
    MOKIRI_CUE(Play_LaunchBomb, launchBomb, Effects, Play),
    MOKIRI_CUE(Play_CollectStar, collectStar, Effects, Play),
    MOKIRI_CUE(Play_CollectPowerUp, collectPowerUp, Effects, Play),
    MOKIRI_CUE(Play_NoMoreWeapons, noMoreWeapons, Effects, Play),
    MOKIRI_CUE(Play_BossPlaneArrival, bossPlaneArrival, Effects, Play),
    MOKIRI_CUE(Play_DialogPopupArrival, dialogPopupArrival, Effects, Play),
    MOKIRI_CUE(Play_DialogTextTyping, dialogTextTyping, Effects, Play),
    MOKIRI_CUE(Play_ShipExplode, shipExplode, Effects, Play),
    MOKIRI_CUE(Play_TankExplode, tankExplode, Effects, Play),
    MOKIRI_CUE(Play_DialogTextTypingBoss, dialogTextTypingBoss, Effects, Play),
    MOKIRI_CUE(Play_BossPlaneMovement, bossPlaneMovement, Effects, Play),
    MOKIRI_CUE(Stop_BossPlaneMovement, bossPlaneMovement, Effects, Stop),
    MOKIRI_CUE(Play_EnemyPlaneExplode, enemyPlaneExplode, Effects, Play),
    MOKIRI_CUE(Play_TurretExplode, turretExplode, Effects, Play),
    MOKIRI_CUE(Play_LaunchLaser, launchLaser, Effects, Play),
    MOKIRI_CUE(Play_LaunchTesla, launchTesla, Effects, Play),
    MOKIRI_CUE(Play_NotEnoughStars, notEnoughStars, Effects, Play),
    MOKIRI_CUE(Play_BossUniqueAttack, bossUniqueAttack, Effects, Play),
    MOKIRI_CUE(Play_LogoGlow, logoGlow, Effects, Play),
    MOKIRI_CUE(Play_PlayerHit, playerHit, Effects, Play),
    MOKIRI_CUE(Play_EnemyHit, enemyHit, Effects, Play),
    MOKIRI_CUE(Play_BossTankMovement, bossTankMovement, Effects, Play),
    MOKIRI_CUE(Stop_BossTankMovement, bossTankMovement, Effects, Stop),
    MOKIRI_CUE(Play_MeteorMovement, meteorMovement, Effects, Play),
    MOKIRI_CUE(Play_BossShipMovement, bossShipMovement, Effects, Play),
    MOKIRI_CUE(Stop_BossShipMovement, bossShipMovement, Effects, Stop),
    MOKIRI_CUE(Play_EnemyFire, enemyFire, Effects, Play),
    MOKIRI_CUE(Play_BossMainGunFire, bossMainGunFire, Effects, Play),
    MOKIRI_CUE(Play_MissileLaunch, missileLaunch, Effects, Play),
    MOKIRI_CUE(Play_MenuMusic, menuMusic, Music, Play),
    MOKIRI_CUE(Stop_MenuMusic, menuMusic, Music, Stop),
    MOKIRI_CUE(Play_GameplayMusic, gameplayMusic, Music, RestoreAndPlay),
    MOKIRI_CUE(Stop_GameplayMusic, gameplayMusic, Music, FadeOutAndStop),
    MOKIRI_CUE(Play_BossMusic, bossMusic, Music, Play),
    MOKIRI_CUE(Stop_BossMusic, bossMusic, Music, Stop),
    MOKIRI_CUE(Play_StageClear, stageClear, Effects, Play),
    MOKIRI_CUE(Play_GameOver, gameOver, Effects, Play),
    MOKIRI_CUE(Play_ActivateWeapon, activateWeapon, Effects, Play),
    MOKIRI_CUE(Play_BossTime, bossTime, Effects, Play),
    MOKIRI_CUE(Play_EnemyLaser, enemyLaser, Effects, Play),
    MOKIRI_CUE(Play_PlaneResurrect, planeResurrect, Effects, Play),
    MOKIRI_CUE(Play_BossTurretHit, bossTurretHit, Effects, Play),
    MOKIRI_CUE(Play_BossTurretExplosion, bossTurretExplosion, Effects, Play),
    MOKIRI_CUE(Play_MokiriPlaneExplode, mokiriPlaneExplode, Effects, Play),
    MOKIRI_CUE(Play_BossExplosion, bossExplosion, Effects, RestoreAndPlay),
    MOKIRI_CUE(Stop_BossExplosion, bossExplosion, Effects, FadeOutAndStop),
    MOKIRI_CUE(Play_GoblinLaugh, goblinLaugh, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Play_BombCountdown, bombCountdown, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Play_BombLaunchMissiles, bombLaunchMissiles, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Play_BombBroken, bombBroken, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Stop_BombBroken, bombBroken, Effects, Stop),
    MOKIRI_CUE(Play_GoblinTesla, goblinTesla, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Stop_GoblinTesla, goblinTesla, Effects, Stop),
    MOKIRI_CUE(Play_GoblinMaceSwinging, goblinMaceSwinging, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Stop_GoblinMaceSwinging, goblinMaceSwinging, Effects, Stop),
    MOKIRI_CUE(Play_GoblinMaceHit, goblinMaceHit, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Play_HelicopterMoving, helicopterMoving, Effects, PlayUnlessPlaying),
    MOKIRI_CUE(Stop_HelicopterMoving, helicopterMoving, Effects, Stop),
    MOKIRI_CUE(Play_BossUniqueBlades, BossUniqueBlades, Effects, PlayUnlessPlaying),
};
#undef MOKIRI_CUE

// The table is indexed by Cue: every row must sit at its own cue's position.
constexpr bool CuesInOrder() {
    // Gives up at the first mismatch: if the rows of cues 4 and 5 were swapped, row 4 would hold
    // cue 5 and the result would be false.
    for (std::size_t i = 0; i < kCues.size(); ++i)
        if (static_cast<std::size_t>(kCues[i].cue) != i) return false;
    return true;
}
// Run indexes kCues without comparing, so a misplaced row would silently act on another cue's
// sound. A row missing from the middle is caught too, as the next row then sits one place early.
static_assert(CuesInOrder(), "kCues rows must follow the order of enum Cue");
// Rows missing from the end would still pass the order check, so the size is compared with the
// last cue's number plus one: 66 + 1 = 67. A cue appended to the enum has to replace the one named
// here.
static_assert(kCues.size() == static_cast<std::size_t>(Cue::Play_BossUniqueBlades) + 1);

}  // namespace mokiri
