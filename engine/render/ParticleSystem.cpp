/*
 * Births, moves and draws particles for emitter components. Enabled emitters stand in one shared
 * list, which the render system copies each frame to call Simulate on its entries. Simulate ages
 * and moves the live particles, drops the dead ones and, while playing, turns elapsed time into
 * births through Emit. Bounds and Draw then read the same particle vector, going through ToWorld
 * because positions may be local to the object. Play and Stop only switch the timed emission, so
 * Emit also works on a stopped emitter.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
// It holds plain pointers and owns no emitter.
std::vector<ParticleSystem*>& Listed() {
    static std::vector<ParticleSystem*> emitters;
    return emitters;
}

const Register<ParticleSystem> kRegister = Register<ParticleSystem>("ParticleSystem")
                                               .Extends<Renderer>()
                                               .Field("playOnAwake", &ParticleSystem::playOnAwake)
                                               .Field("looping", &ParticleSystem::looping)
                                               .Field("duration", &ParticleSystem::duration)
                                               .Field("emissionRate", &ParticleSystem::emissionRate)
                                               .Field("startLifetime", &ParticleSystem::startLifetime)
                                               .Field("startSpeed", &ParticleSystem::startSpeed)
                                               .Field("startSize", &ParticleSystem::startSize)
                                               .Field("startColor", &ParticleSystem::startColor)
                                               .Field("colorOverLifeStart", &ParticleSystem::colorOverLifeStart)
                                               .Field("colorOverLifeEnd", &ParticleSystem::colorOverLifeEnd)
                                               .Field("endSizeScale", &ParticleSystem::endSizeScale)
                                               .Field("shape", &ParticleSystem::shape)
                                               .Field("shapeAngle", &ParticleSystem::shapeAngle)
                                               .Field("shapeRadius", &ParticleSystem::shapeRadius)
                                               .Field("gravity", &ParticleSystem::gravity)
                                               .Field("maxParticles", &ParticleSystem::maxParticles)
                                               .Field("worldSpace", &ParticleSystem::worldSpace)
                                               .Field("sprite", &ParticleSystem::sprite, NameKind::Sprite)
                                               .Field("additive", &ParticleSystem::additive)
                                               .Op("Play", &ParticleSystem::Play)
                                               .Op("Stop", &ParticleSystem::Stop)
                                               .Op("Clear", &ParticleSystem::Clear)
                                               .Op("Emit", &ParticleSystem::Emit);
}  // namespace

// A listed emitter must leave the list before its memory goes, or the next Animate would call a
// dead object. After OnDisable this does nothing more.
ParticleSystem::~ParticleSystem() { Unlist(); }

const std::vector<ParticleSystem*>& ParticleSystem::AllEmitters() { return Listed(); }

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The flag keeps an emitter from being listed twice, which would simulate it twice a frame.
    if (!listed_) Listed().push_back(this), listed_ = true;
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Unlist();
}

void ParticleSystem::Unlist() {
    if (listed_) std::erase(Listed(), this);
    listed_ = false;
}

void ParticleSystem::Play() {
    // Calling Play while already playing does not restart the duration; after a Stop or a finished
    // run it counts from zero again.
    if (!playing_) elapsed_ = 0;
    playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

// The limit is tested before each birth and the surplus is dropped, not postponed: with 995 live
// particles and maxParticles 1000, Emit(10) adds 5. A count of zero or less adds none.
void ParticleSystem::Emit(int count) {
    Random& rng = Random::Visual();
    // The floor of a millisecond keeps startLifetime above zero, since Draw divides by it.
    const float lifetime = std::max(startLifetime, 1e-3f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 origin, dir{0, 1, 0};
        if (shape == ParticleShape::Cone) {
            // The angle is measured from up (+y), and positive values lean towards -x: 90 degrees
            // gives (-1, 0).
            const float a = rng.Range(-shapeAngle, shapeAngle) * kDeg2Rad;
            dir = {-std::sin(a), std::cos(a), 0};
            // Births spread along the local x axis to both sides, so the mouth spans twice
            // shapeRadius.
            origin = {rng.Range(-shapeRadius, shapeRadius), 0, 0};
        } else {
            const float a = rng.Range(0.0f, 2 * kPi);
            // The square root spreads births evenly over the disc's area: a draw of 0.25 gives
            // half the radius, and that inner disc holds a quarter of the area.
            const float r = shapeRadius * std::sqrt(rng.Value01());
            dir = {std::cos(a), std::sin(a), 0};
            // Particles fly straight out from the centre. With radius 0 they all start there but
            // still leave in different directions.
            origin = dir * r;
        }
        Particle p;
        if (worldSpace) {
            p.position = gameObject().TransformPoint(origin);
            // Normalising makes the speed exactly startSpeed, whatever length the transformed
            // direction has.
            p.velocity = gameObject().TransformDirection(dir).Normalized() * startSpeed;
        } else {
            p.position = origin;
            p.velocity = dir * startSpeed;
        }
        p.remainingLifetime = p.startLifetime = lifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so this step's gravity already counts: from rest with
        // gravity 10 and dt 0.1, velocity becomes -1 and the particle moves -0.1. The pull is
        // along y of the particle's own space, so it turns with the object unless worldSpace is
        // set.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles; particles born
    // below are first aged in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (!playing_) return;
    elapsed_ += dt;
    // Fractions of a particle carry over between steps: at 10 per second and dt 0.016 each step
    // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += emissionRate * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    // Tested after emitting, so the step that crosses the duration still emits its full share.
    if (!looping && elapsed_ >= duration) playing_ = false;
}

Vec3 ParticleSystem::ToWorld(Vec3 p) const { return worldSpace ? p : gameObject().TransformPoint(p); }

bool ParticleSystem::Bounds(Rect& out) const {
    if (particles_.empty()) return false;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Particle& p : particles_) {
        const Vec3 w = ToWorld(p.position);
        // Uses the larger of the birth and death sizes, so the box covers the whole life: size 0.5
        // with endSizeScale 3 gives a half extent of 0.75.
        const float h = p.size * std::max(1.0f, endSizeScale) * 0.5f;
        minX = std::min(minX, w.x - h);
        maxX = std::max(maxX, w.x + h);
        minY = std::min(minY, w.y - h);
        maxY = std::max(maxY, w.y + h);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void ParticleSystem::Draw(FrameBuilder& out, const Camera& camera) {
    if (particles_.empty()) return;
    const float ppu = camera.PixelsPerUnit();
    // One texture serves all the particles, its resolution chosen from startSize, so their quads
    // can share a single draw command.
    const TextureId tex = sprite.empty() ? out.Sprite(std::string(), startSize * ppu, startSize * ppu)
                                         : out.Sprite(sprite, startSize * ppu, startSize * ppu);
    const BlendMode blend = additive ? BlendMode::Additive : GetMaterial().blend;
    // Matches the corner order from lower left; v is 1 at the bottom because texture rows run
    // downwards.
    static const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : particles_) {
        // Runs from 0 at birth to 1 at death. The test matters because other components may
        // rewrite startLifetime to zero.
        const float life = p.startLifetime > 0 ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
        const Color c = Multiply(p.color, Lerp(colorOverLifeStart, colorOverLifeEnd, life));
        // Half the side in pixels: size 0.5, endSizeScale 3, life 0.5 and 100 pixels per unit give
        // 0.5 * 2 * 100 * 0.5 = 50.
        const float half = p.size * LerpUnclamped(1.0f, endSizeScale, life) * ppu * 0.5f;
        // A negative endSizeScale brings the size to zero before death; from then on the particle
        // is not drawn.
        if (half <= 0) continue;
        const Vec3 s = camera.WorldToScreenPoint(ToWorld(p.position));
        const Vec2 corners[4] = {
            {s.x - half, s.y - half}, {s.x + half, s.y - half}, {s.x + half, s.y + half}, {s.x - half, s.y + half}};
        out.Quad(tex, blend, corners, uvs, ToRgba8(c));
    }
}

}  // namespace engine
