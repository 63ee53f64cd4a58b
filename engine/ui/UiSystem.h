#pragma once
// The interface in the frame: lays out every canvas, routes the pointer to widgets and draws
// the canvases (overlay ones after every camera, the others in their camera's pass).
//
/// Pointer routing: a press goes to the topmost widget under it that catches the pointer (an
/// image, or a text that asks to); the nearest button, scroll view or scrollbar above that
/// widget handles the gesture. A press no widget takes is the game's. The game asks
/// PointerConsumed() (true for every frame of a gesture a widget took) before it steers or
/// picks. Clicks and drags are applied in the animation phase, after the frame's updates.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Scrollbar;

/// One laid-out object of a canvas, in drawing order.
struct UiNode {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Affine2 toScreen;  // own space to screen pixels
    Rect rect;         // own space
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    int clip = -1;  // index into CanvasLayout::clips
    Color tint = Color::White();
    std::size_t end = 0;  // one past its last descendant in the node list
};

struct CanvasLayout {
    Canvas* canvas = nullptr;
    std::vector<UiNode> nodes;
    std::vector<Rect> clips;  // screen pixels
};

class UiSystem final : public EngineSystem, public DrawContributor {
public:
    /// Draws through `render` when given (else nothing is drawn, the pointer still works).
    explicit UiSystem(Engine& engine, RenderSystem* render = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    /// The pointer is over a widget that catches it (false without an interface).
    static bool PointerOverWidget();
    /// This frame's press, hold or release belongs to a gesture a widget took.
    static bool PointerConsumed();

    /// The centre of an interface object on screen (pixels, origin bottom left), if it is on
    /// an active canvas.
    std::optional<Vec2> ScreenCenter(const GameObject& object);
    /// Lays out one canvas now.
    CanvasLayout Layout(Canvas& canvas);
    /// The same into `layout`, whose memory is reused.
    void LayOut(Canvas& canvas, CanvasLayout& layout);
    /// How many times the pointer and the drawing had a canvas laid out again (each frame's
    /// layouts are reused until something they read has changed).
    uint64_t LayoutsMade() const { return layoutsMade_; }

    void Animate(float dt) override;
    void CollectDrawItems(const Camera* camera, std::vector<DrawItem>& out) override;
    void DrawCanvas(Canvas& canvas, FrameBuilder& out);

    static constexpr float kDragThresholdPixels = 12;

private:
    void Walk(CanvasLayout& layout, GameObject& object, const Rect& parentRect, const Affine2& parentToScreen,
              float alpha, bool interactable, bool blocks, int clip, bool isRoot);
    /// What a layout read of one laid-out object: if none of it changed, laying the canvas out
    /// again would give the same nodes and move nothing.
    struct Observed {
        bool active = false;  // active and not being destroyed
        Vec3 position, euler, scale;
        uint64_t children = 0;    // which children, in which order, which of them active
        uint64_t components = 0;  // which components, which of them on
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        float alpha = 0;
        bool interactable = false, blocks = false;
        Color tint;
        const Graphic* target = nullptr;
        bool operator==(const Observed&) const = default;
    };
    struct Watched {
        Ref<GameObject> object;
        // Its components as of the layout; read only while `seen.components` still matches.
        RectTransform* rect = nullptr;
        CanvasGroup* group = nullptr;
        Button* button = nullptr;
        Observed seen;
    };
    struct CachedLayout {
        Ref<Canvas> canvas;
        CanvasLayout layout;
        std::vector<Watched> watched;  // one for each node
        Rect pixels;
        float scale = 0;
        // A grid, a scroll view or a scrollbar arranges things as it is laid out, from state
        // of its own: a canvas holding one is laid out every time.
        bool always = false;
        bool valid = false;
    };
    static void Observe(const GameObject& object, const Watched& watched, Observed& out, bool capturing);
    static bool Fresh(const CachedLayout& cached);
    void Capture(CachedLayout& cached);
    /// The canvas's layout: the last one while it holds, else a new one.
    const CanvasLayout& CurrentLayout(Canvas& canvas);

    /// Canvases from the topmost down (a list kept by the system).
    const std::vector<Canvas*>& CanvasesTopFirst();
    /// Works out this frame's gesture once (layout and hit test); safe to call often.
    void Track();
    GameObject* HitTest(Vec2 screen, const UiNode** node = nullptr);
    bool Over(const GameObject& object, Vec2 screen);

    Engine& engine_;
    RenderSystem* render_;
    UiSystem* previous_ = nullptr;

    std::vector<std::unique_ptr<CachedLayout>> cached_;  // an entry whose canvas is gone is reused
    std::vector<const CanvasLayout*> tracked_;           // of the last Track, topmost first
    uint64_t layoutsMade_ = 0;
    // Memory kept from frame to frame, so laying out allocates nothing once warm.
    std::vector<Canvas*> topFirst_;
    std::vector<std::pair<Graphic*, Color>> tints_;
    int64_t trackedFrame_ = -1;
    bool consumed_ = false;
    bool over_ = false;
    struct Gesture {
        bool active = false;
        Ref<Button> button;
        Ref<ScrollRect> scroll;
        Ref<Scrollbar> bar;
        Affine2 scrollToScreen;
        Affine2 barToScreen;
        Rect barRect;
        Vec2 start, last;
        bool dragging = false;
    } gesture_;
    Ref<Button> clickDue_;
    Vec2 dragDue_;
    std::optional<Vec2> barDragDue_;
};

}  // namespace engine
