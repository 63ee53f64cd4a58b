#include "app/autopilot/Planner.h"

#include <algorithm>
#include <cmath>

namespace app::autopilot {

namespace {

// The plane closes 8/s of its distance to the finger's point: after t frames it has gone
// 1 − e^(−8t/60) of the way.
constexpr float kFollowPerFrame = 8.0f / 60.0f;
// Moments looked ahead, in frames: close together early on, where the plane moves fastest, so
// that no path slips through a row of shots between two of them.
constexpr int kSteps[] = {0, 2, 4, 6, 8, 11, 14, 18, 24, 32};
// Fractions of the view's height.
constexpr float kMargin = 0.018f;     // kept clear around the plane's own outline
constexpr float kFalloff = 0.035f;    // how fast danger fades with distance
constexpr float kRestHeight = 0.24f;  // where the plane likes to fly
constexpr float kReach = 0.55f;       // things farther than this from the plane are ignored

float BoxGap(engine::Vec2 p, engine::Vec2 center, engine::Vec2 half) {
    const float dx = std::max(0.0f, std::fabs(p.x - center.x) - half.x);
    const float dy = std::max(0.0f, std::fabs(p.y - center.y) - half.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

float Planner::Danger(const SightFrame& sight, engine::Vec2 from, engine::Vec2 to) const {
    const float h = sight.view.h;
    const float margin = kMargin * h, falloff = kFalloff * h, reach = kReach * h;
    float danger = 0;
    for (const Seen& s : sight.things) {
        if (s.kind != SeenKind::Shot && s.kind != SeenKind::Enemy) continue;
        if (BoxGap(from, s.center, s.half) > reach && BoxGap(to, s.center, s.half) > reach) continue;
        // A drawing that covers much of the view is a boss's body or a beam: its motion
        // seen from frame to frame is the camera's and its own animation, not a flight path.
        const bool huge = s.half.x * s.half.y > 0.02f * h * h;
        const engine::Vec2 v = huge ? engine::Vec2{} : s.velocity;
        const engine::Vec2 half = s.half + sight.planeHalf * 0.7f;
        for (int t : kSteps) {
            const float eased = 1 - std::exp(-kFollowPerFrame * static_cast<float>(t));
            const engine::Vec2 plane = from + (to - from) * eased;
            const float gap = BoxGap(plane, s.center + v * static_cast<float>(t), half) - margin;
            const float weight = 1.0f / (1.0f + static_cast<float>(t) / 12.0f);
            danger += weight * (gap <= 0 ? 1.0f + (-gap / falloff) : std::exp(-gap / falloff) * 0.5f);
        }
    }
    return danger;
}

float Planner::Cost(const SightFrame& sight, engine::Vec2 spot, float& danger) const {
    const engine::Rect& view = sight.view;
    const engine::Vec2 from = sight.plane.value_or(spot);
    danger = Danger(sight, from, spot);
    float cost = 40.0f * danger;
    const float rest = ((spot.y - view.y) / view.h - kRestHeight);
    cost += 6.0f * rest * rest;
    const float side = (spot.x - view.x) / view.w - 0.5f;
    cost += 0.5f * side * side;
    cost += 1.5f * (spot - from).Length() / view.h;
    if (last_) cost += 0.8f * (spot - *last_).Length() / view.h;
    for (const Seen& s : sight.things) {
        const engine::Vec2 d = s.center - spot;
        if (s.kind == SeenKind::Pickup) {
            cost -= 0.6f * std::exp(-d.Length() / (0.08f * view.h));
        } else if ((s.kind == SeenKind::Enemy || s.kind == SeenKind::Ground) && d.y > 0) {
            const float aside = std::max(0.0f, std::fabs(d.x) - s.half.x);
            cost -= 0.8f * std::exp(-aside / (0.04f * view.w)) * (s.kind == SeenKind::Enemy ? 1.0f : 0.5f);
        }
    }
    return cost;
}

Plan Planner::Choose(const SightFrame& sight, float lowest) {
    const engine::Rect& view = sight.view;
    const float left = view.x + 0.07f * view.w, right = view.x + 0.93f * view.w;
    const float bottom = std::max(lowest, view.y + 0.06f * view.h), top = view.y + 0.62f * view.h;
    std::vector<engine::Vec2> spots;
    constexpr int kColumns = 11, kRows = 7;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            spots.push_back({left + (right - left) * static_cast<float>(c) / (kColumns - 1),
                             bottom + (top - bottom) * static_cast<float>(r) / (kRows - 1)});
    if (sight.plane) {
        const engine::Vec2 p = *sight.plane;
        spots.push_back(p);
        for (float reach : {0.05f, 0.11f})
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * 0.7853982f;
                spots.push_back({std::clamp(p.x + std::cos(a) * reach * view.h, left, right),
                                 std::clamp(p.y + std::sin(a) * reach * view.h, bottom, top)});
            }
    }
    if (last_) spots.push_back(*last_);
    Plan best{spots.front(), 0};
    float bestCost = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        float danger = 0;
        const float cost = Cost(sight, spots[i], danger);
        if (i == 0 || cost < bestCost) {
            bestCost = cost;
            best = {spots[i], danger};
        }
    }
    last_ = best.target;
    return best;
}

}  // namespace app::autopilot
