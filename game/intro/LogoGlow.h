#pragma once
// The general receiver of clip events: the logo's sounds, and what the clips of enemies ask for
// when they explode, fall apart, release their rockets and shots, or make their own noises.
// Every handler takes no argument; sounds play only while the player's sound switch is on and
// the source has a clip.
#include "engine/core/Component.h"

namespace mokiri {

class LogoGlow : public engine::Component {
public:
    // The logo and the opening flight.
    void Glow();
    void OpenDoor();
    void Clouds();
    void Meteor();
    void MissileLaunch();

    // Enemies coming apart.
    void DestroyEnemy();
    void DestroyEnemyKamikaze();
    void DeactivateKamikaza();
    void MineExplode();
    void JetPackDeath();

    // Shots and rockets that leave their carrier to fly on their own.
    void HommingParent();
    void HommingParentHelicopter();
    void LongBulletParent();

    // Enemy sounds.
    void GoblinLaugh();
    void BombCountdown();
    void BombLaunchMissiles();
    void BombMissileLaunch();
    void BombBroken();
    void StopBombBroken();
    void GoblinTesla();
    void GoblinJetpackTesla();
    void StopGoblinTesla();
    void StopGoblinTesla_LeftScene();
    void GoblinMaceSwinging();
    void StopGoblinMaceSwinging();
    void StopGoblinMaceSwinging_LeftScene();
    void GoblinMaceHit();
    void EnemyExplode();
};

}  // namespace mokiri
