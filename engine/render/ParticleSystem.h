#pragma once
// A particle emitter: particles are born at a steady rate from a cone (a spread about the
// object's up axis) or a circle, fly straight with their velocity, and fade through the colour
// over life. Components may read and rewrite the live particles (steering them) every frame.
//
/// The simulation advances in the animation phase of the frame by scaled time, headless too.
/// Random spread draws from Random::Visual(): particles never shift the game's sequence.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
    Vec3 position;  // world units; in the emitter's own space unless worldSpace
    Vec3 velocity;  // units per second, same space
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 0;
    Color color = Color::White();
};

enum class ParticleShape { Cone, Circle };
template <>
struct EnumNames<ParticleShape> {
    static constexpr std::array<const char*, 2> kNames{"cone", "circle"};
};
template <>
struct FieldCodec<ParticleShape> : NamedEnumCodec<ParticleShape> {};

class ParticleSystem : public Renderer {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;       // seconds of emission when not looping
    float emissionRate = 10;  // particles per second
    float startLifetime = 1;
    float startSpeed = 5;
    float startSize = 0.5f;
    Color startColor = Color::White();
    Color colorOverLifeStart = Color::White();  // multiplies the particle's colour at birth ...
    Color colorOverLifeEnd = Color::White();    // ... and at death, blended in between
    float endSizeScale = 1;                     // size at death relative to birth
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;  // cone: degrees either side of up
    float shapeRadius = 0;  // cone: width of the mouth; circle: radius
    float gravity = 0;      // units per second squared, downwards
    int maxParticles = 1000;
    bool worldSpace = false;  // particles stay where born when the emitter moves
    std::string sprite;       // empty: a soft round dot
    bool additive = false;

    ~ParticleSystem() override;

    /// The live particles; changes to them are kept.
    std::vector<Particle>& Particles() { return particles_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    void Play();
    /// Stops emitting; live particles run out their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    /// Emits `count` particles now (up to maxParticles).
    void Emit(int count);

    /// Ages, moves and emits by `dt` seconds.
    void Simulate(float dt);
    /// Emitters of active objects, to simulate.
    static const std::vector<ParticleSystem*>& AllEmitters();

    bool Bounds(Rect& out) const override;
    void Draw(FrameBuilder& out, const Camera& camera) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 ToWorld(Vec3 p) const;
    void Unlist();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
    bool listed_ = false;
};

}  // namespace engine
