/*
 * Works out which buttons a key or pad press can reach and keeps the focus on one of them.
 * Targets() lays out the outermost active canvases afresh and filters their nodes, Pick() scores
 * the result for a direction, and Move() stores the winner. Between calls only the object
 * reference is kept, so Current() looks the button up in a new list each time and gets its present
 * place.
 */
#include "app/frontend/ButtonFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {
bool Nested(const engine::Canvas& canvas) {
    for (engine::GameObject* p = canvas.gameObject().Parent(); p; p = p->Parent())
        if (p->GetComponent<engine::Canvas>()) return true;
    return false;
}

// A rotated or mirrored node can have any corner outermost, so all four are mapped before the
// minimum and maximum are taken.
engine::Rect Bounds(const engine::UiNode& n) {
    const engine::Vec2 corners[] = {n.toScreen.Apply({n.rect.x, n.rect.y}), n.toScreen.Apply({n.rect.XMax(), n.rect.y}),
                                    n.toScreen.Apply({n.rect.x, n.rect.YMax()}),
                                    n.toScreen.Apply({n.rect.XMax(), n.rect.YMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const engine::Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// What a press at `screen` lands on in this canvas, as the interface routes it: the topmost
// widget that catches the pointer.
const engine::UiNode* Hit(const engine::CanvasLayout& layout, engine::Vec2 screen) {
    // Drawn last means on top, hence the walk from the back. The result points into `layout` and
    // lives no longer than it.
    for (auto it = layout.nodes.rbegin(); it != layout.nodes.rend(); ++it) {
        const engine::UiNode& n = *it;
        if (!n.blocks || !n.graphic || !n.graphic->raycastTarget) continue;
        if (n.clip >= 0 && !layout.clips[static_cast<std::size_t>(n.clip)].Contains(screen)) continue;
        // The point is taken back into the node's own space, so a rotated widget is tested by its
        // true shape and not by its bounds.
        if (n.rect.Contains(n.toScreen.Inverse().Apply(screen))) return &n;
    }
    return nullptr;
}
}  // namespace

std::vector<FocusTarget> ButtonFocus::Targets() {
    std::vector<FocusTarget> out;
    engine::UiSystem* ui = engine::UiSystem::Current();
    if (!ui) return out;
    for (engine::Canvas* canvas : engine::Canvas::All()) {
        if (!canvas->IsActiveAndEnabled() || Nested(*canvas)) continue;
        const engine::CanvasLayout layout = ui->Layout(*canvas);
        for (const engine::UiNode& n : layout.nodes) {
            const engine::Button* button = n.object->GetComponent<engine::Button>();
            if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable() || !n.interactable) continue;
            if (n.alpha < 0.05f) continue;
            const engine::Rect r = Bounds(n);
            if (r.w < 1 || r.h < 1) continue;
            const engine::UiNode* hit = Hit(layout, r.Center());
            // A button's label or icon may catch the press in its place; a child of the button
            // counts as the button.
            if (!hit || !(hit->object == n.object || hit->object->IsChildOf(*n.object))) continue;
            out.push_back({n.object, r});
        }
    }
    return out;
}

int ButtonFocus::Pick(const std::vector<FocusTarget>& targets, std::optional<engine::Vec2> from, engine::Vec2 dir,
                      engine::Vec2 fallback) {
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const engine::Vec2 c = targets[i].screen.Center();
        float score = 0;
        if (from) {
            const float dx = c.x - from->x, dy = c.y - from->y;
            const float ahead = dx * dir.x + dy * dir.y, aside = std::abs(dx * dir.y - dy * dir.x);
            // Also leaves out the focused button itself, whose distance ahead is 0.
            if (ahead <= 1) continue;
            // Straight on first: a button a little aside is nearer than one far aside.
            score = ahead + 2 * aside;
        } else {
            score = std::hypot(c.x - fallback.x, c.y - fallback.y);
        }
        // Going up from (100, 100), a button at (100, 300) scores 200 and one at (180, 200) scores
        // 100 + 2 * 80 = 260, so the farther but straighter one wins. On a tie the earlier drawn
        // stays.
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ButtonFocus::Move(engine::Vec2 dir, engine::Vec2 finger) {
    const std::vector<FocusTarget> targets = Targets();
    std::optional<engine::Vec2> from;
    if (auto current = Current()) from = current->screen.Center();
    const int i = Pick(targets, from, dir, finger);
    // With nothing that way the present focus stays; it is cleared only when there was none to
    // start from.
    if (i >= 0)
        focused_ = targets[static_cast<std::size_t>(i)].object;
    else if (!from)
        focused_ = nullptr;
}

std::optional<FocusTarget> ButtonFocus::Current() {
    engine::GameObject* object = focused_.Get();
    if (!object) return std::nullopt;
    for (const FocusTarget& t : Targets())
        if (t.object == object) return t;
    focused_ = nullptr;
    return std::nullopt;
}

}  // namespace app
