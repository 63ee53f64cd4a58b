#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenLocator.h"
#include "engine/ui/Text.h"

namespace app::autopilot {

namespace {

using Kind = engine::ScriptEvent::Kind;

// The plane chases a point this far above the finger (world units), so the finger never hides it.
constexpr float kFingerLift = 4.75f;
// Frames: before the start circle is touched (the scene's arrival plays first); the continue
// offer's arrival and its star counter's count-up; between two slow-time visits.
constexpr int64_t kCircleWait = 30;
constexpr int64_t kOfferWait = 90;
constexpr int64_t kErrandPause = 20 * 60;
constexpr int64_t kScreenArrival = 12;
constexpr int64_t kArrivalShown = 60;
// Danger of the best spot above which a special weapon is worth a slow-time visit.
constexpr float kDangerForWeapon = 0.8f;
// Stars never spent on weapons: a continue costs more with every stage.
constexpr long kStarsKept = 1000;
// The slow-time weapons, bomb first: it clears the shots around the plane.
constexpr std::array<const char*, 4> kWeapons = {"Bomb", "Laser", "Tesla", "Blades"};

engine::GameObject* Shown(const std::string& name, engine::Vec2* pixel = nullptr) {
    engine::GameObject* o = engine::FindObject(name);
    if (!o) return nullptr;
    const std::optional<engine::Vec2> at = engine::LocateOnScreen(*o);
    if (!at) return nullptr;
    if (pixel) *pixel = *at;
    return o;
}

// The whole number a label shows ("1 200" and "1,200" read as 1200); none without digits.
std::optional<long> ShownNumber(const std::string& name) {
    engine::GameObject* o = Shown(name);
    const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    long n = 0;
    bool any = false;
    for (char c : text->GetText())
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            any = true;
        }
    return any ? std::optional<long>(n) : std::nullopt;
}

// A button of a weapon holder of the slow-time screen, when it is shown.
std::optional<engine::Vec2> HolderButton(const std::string& weapon, const char* button) {
    engine::GameObject* holder = Shown("PowerUp" + weapon + "Holder");
    engine::GameObject* o = holder ? holder->FindDeep(button) : nullptr;
    return o ? engine::LocateOnScreen(*o) : std::nullopt;
}

}  // namespace

void Autopilot::Pointer(Kind kind, engine::Vec2 pixel, int64_t frame, std::vector<engine::ScriptEvent>& out) {
    // Thousandths of the screen: finer than a pixel of any window, and short lines to record.
    auto fraction = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 1000.0f) / 1000.0f; };
    engine::ScriptEvent e;
    e.frame = frame;
    e.kind = kind;
    e.point = {fraction(pixel.x / screen_.x), fraction(1.0f - pixel.y / screen_.y)};
    out.push_back(e);
}

void Autopilot::Tap(const std::string& name, int64_t frame, std::vector<engine::ScriptEvent>& out) {
    engine::ScriptEvent e;
    e.frame = frame;
    e.kind = Kind::Tap;
    e.text = name;
    out.push_back(e);
    busyUntil_ = frame + 2;
}

void Autopilot::Click(engine::Vec2 pixel, int64_t frame, std::vector<engine::ScriptEvent>& out) {
    Pointer(Kind::Down, pixel, frame, out);
    std::vector<engine::ScriptEvent> release;
    Pointer(Kind::Up, pixel, frame + 1, release);
    later_.push_back(release.front());
    busyUntil_ = frame + 2;
}

void Autopilot::Lift(int64_t frame, std::vector<engine::ScriptEvent>& out) {
    if (!fingerDown_) return;
    Pointer(Kind::Up, finger_, frame, out);
    fingerDown_ = false;
    busyUntil_ = frame + 2;
}

void Autopilot::Poll(int64_t frame, engine::Vec2 screen, std::vector<engine::ScriptEvent>& out) {
    screen_ = screen;
    while (!later_.empty() && later_.front().frame <= frame) {
        engine::ScriptEvent e = later_.front();
        later_.pop_front();
        e.frame = frame;
        out.push_back(e);
    }
    const engine::Scene* scene = engine::Engine::Current().ActiveScene();
    if (scene != scene_) {
        scene_ = scene;
        ++scenesSeen_;
        sceneStart_ = frame;
        circleTapped_ = false;
        errand_ = Errand::None;
        offerSeen_ = 0;
    }
    const bool arrived = until_ && scene && (*until_ == "next" ? scenesSeen_ > 1 : scene->Name() == *until_);
    if (arrived && frame - sceneStart_ == kArrivalShown) {
        engine::ScriptEvent quit;
        quit.frame = frame;
        quit.kind = Kind::Quit;
        out.push_back(quit);
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Looked at every frame, busy or not, so the motion of what is seen stays current.
    const SightFrame sight = sight_.Look(*camera);
    if (frame < busyUntil_ || !later_.empty()) return;

    if (AnswerContinueOffer(frame, out)) return;
    if (!circleTapped_ && Shown("StartCircleHolder")) {
        if (frame - sceneStart_ < kCircleWait) return;
        if (fingerDown_) return Lift(frame, out);
        circleTapped_ = true;
        return Tap("StartCircleHolder", frame, out);
    }
    if (errand_ != Errand::None) return RunErrand(frame, out);
    Fly(frame, *camera, sight, out);
}

void Autopilot::Fly(int64_t frame, const engine::Camera& camera, const SightFrame& sight,
                    std::vector<engine::ScriptEvent>& out) {
    if (!sight.plane) return;  // destroyed, or blinking on its way back in
    const Plan plan = planner_.Choose(sight, kFingerLift);
    const engine::Vec2 aim{plan.target.x, plan.target.y - kFingerLift + sight.bottom};
    const engine::Vec3 at = camera.WorldToScreenPoint({aim.x, aim.y, 0});
    const engine::Vec2 finger{at.x, std::max(0.0f, at.y)};
    if (!fingerDown_) {
        // Also how slow time is left, when it was entered on the way (a shown slow-time
        // screen with nothing to buy).
        Pointer(Kind::Down, finger, frame, out);
        fingerDown_ = true;
        finger_ = finger;
        return;
    }
    if ((finger - finger_).Length() >= 0.5f) {
        Pointer(Kind::Move, finger, frame, out);
        finger_ = finger;
    }
    if (plan.danger >= kDangerForWeapon && frame >= nextErrand_ && frame - sceneStart_ > 5 * 60) {
        nextErrand_ = frame + kErrandPause;
        errand_ = Errand::OpenSlowTime;
        errandStart_ = frame;
        Lift(frame, out);
    }
}

bool Autopilot::AnswerContinueOffer(int64_t frame, std::vector<engine::ScriptEvent>& out) {
    if (!Shown("ContinueButton")) {
        offerSeen_ = 0;
        return false;
    }
    errand_ = Errand::None;
    if (fingerDown_) {
        Lift(frame, out);
        return true;
    }
    if (!offerSeen_) offerSeen_ = frame;
    if (frame - offerSeen_ < kOfferWait) return true;
    const std::optional<long> price = ShownNumber("StarsNumberTextKeepPlaying");
    const std::optional<long> stars = ShownNumber("CurrentStarsTextKeep");
    // Without the stars to pay, the flight ends as a player would end it.
    Tap(price && stars && *stars >= *price ? "ContinueButton" : "NoThanksButton", frame, out);
    busyUntil_ = frame + kOfferWait;
    offerSeen_ = 0;
    return true;
}

void Autopilot::RunErrand(int64_t frame, std::vector<engine::ScriptEvent>& out) {
    auto back = [&] { errand_ = Errand::None; };
    if (frame - errandStart_ > 90 || !Shown("SlowTimeScreen")) {
        // The screen never came (the lift fell in a moment that keeps time running) or it
        // closed: fly on.
        if (frame - errandStart_ > 6 || errand_ != Errand::OpenSlowTime) back();
        return;
    }
    const std::optional<long> stars = ShownNumber("StarsNumberTextInSlowScreen");
    switch (errand_) {
        case Errand::OpenSlowTime:
            if (frame - errandStart_ < kScreenArrival) return;  // its buttons still slide in
            for (const char* w : kWeapons) {
                const std::string weapon = w;
                const std::optional<long> count = ShownNumber(weapon + "NumberText");
                const std::optional<long> price = ShownNumber(weapon + "WeaponPriceText");
                if (!HolderButton(weapon, "PowerUpIcon") || !count) continue;
                if (*count > 0 || (price && stars && *stars >= *price + kStarsKept)) {
                    weapon_ = weapon;
                    errand_ = *count > 0 ? Errand::Use : Errand::Buy;
                    return;
                }
            }
            return back();  // nothing to fire: the next press leaves slow time
        case Errand::Buy:
            if (std::optional<engine::Vec2> buy = HolderButton(weapon_, "ButtonBuy")) Click(*buy, frame, out);
            errand_ = Errand::Use;
            return;
        case Errand::Use:
            if (std::optional<engine::Vec2> use = HolderButton(weapon_, "PowerUpIcon")) Click(*use, frame, out);
            return back();
        case Errand::None: return;
    }
}

}  // namespace app::autopilot
