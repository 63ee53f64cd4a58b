#pragma once
// What the two pooled shot classes (Bullet, SideBullet) do to their parts. A shot object has two
// parts (the barrels of a straight shot, the holders of a side pair); each part plays its muzzle
// clip on launch and has, as its first child, the object that carries the collider. A target
// that is hit switches that object off, and the shot switches it back on when it is recycled.
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace mokiri::shot {

/// Out of sight, beside the playfield (which runs about ±15 in x), inside its pool.
inline constexpr engine::Vec3 kParkedLocalPosition{-35, 0, 0};

/// Plays the default clip of a part. Broken content (no part, no clip player) is left alone:
/// the layout is content and is checked by the content tests, not on every shot.
inline void PlayLaunch(engine::GameObject* part) {
    if (!part) return;
    if (auto* animation = part->GetComponent<engine::Animation>()) animation->Play();
}

/// Shows the collider object of a part again after a hit took it out.
inline void RestoreHitPart(engine::GameObject* part) {
    if (!part) return;
    if (engine::GameObject* hitPart = part->Child(0)) hitPart->SetActive(true);
}

}  // namespace mokiri::shot
