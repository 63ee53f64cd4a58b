#pragma once
// A pair of side-gun shots, kept in a pool. The left and right holders fan out from the side fire
// point as mirror images, `angle` degrees above the horizontal, each turning its visible bead to
// its own diagonal. The pair goes back to its pool only once both halves are out sideways: a pair
// that leaves through the top flies on until it does.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class SideBulletOf : public engine::Component {
public:
    using SideShot = typename F::SideShot;
    static engine::Register<SideShot> Registration(std::string_view name);

    static inline int speed = 35;  // units per second of scaled time, along each diagonal

    static constexpr float kDegreesToRadians = 0.017453292f;
    static constexpr float kHolderOffset = 0.5f;  // each holder's x either side of the pair's centre

    bool available = true;        // resting in the pool
    bool initialized = false;     // a launch was asked for; taken on the next frame
    float angle = 60;             // configured: degrees above the horizontal
    engine::Vec3 direction;       // the right half's flight direction
    engine::Vec3 minusDirection;  // the left half's: the mirror image

    engine::Ref<engine::GameObject> leftBulletHolder, rightBulletHolder;  // first and second child
    engine::Ref<engine::GameObject> leftBullet, rightBullet;              // "Bullet_L", "Bullet_R"

protected:
    void Start() override;
    void Update() override;

private:
    void Recycle(engine::GameObject& left, engine::GameObject& right);
    void Fly(engine::GameObject& left, engine::GameObject& right);
};

class SideBullet final : public SideBulletOf<MainFlight> {};

}  // namespace mokiri
