/*
 * Lays out child rectangles in equal cells and registers the content fields of both the grid and
 * CanvasGroup. Arrange takes the column count from ColumnsFor, then gives each eligible child the
 * next cell by writing its anchors, size and position. Nothing is remembered between calls, so a
 * change to the children or settings shows only after the next Arrange.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const Register<GridLayoutGroup> kRegister = Register<GridLayoutGroup>("GridLayoutGroup")
                                                .Field("cellSize", &GridLayoutGroup::cellSize)
                                                .Field("spacing", &GridLayoutGroup::spacing)
                                                .Field("columns", &GridLayoutGroup::columns)
                                                .Field("paddingLeft", &GridLayoutGroup::paddingLeft)
                                                .Field("paddingTop", &GridLayoutGroup::paddingTop);

const Register<CanvasGroup> kCanvasGroup = Register<CanvasGroup>("CanvasGroup")
                                               .Field("alpha", &CanvasGroup::alpha)
                                               .Field("interactable", &CanvasGroup::interactable)
                                               .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}  // namespace

int GridLayoutGroup::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    const float step = cellSize.x + spacing.x;
    // Cells with no positive step cannot be counted by division, so they fall back to one column.
    if (step <= 0) return 1;
    // n cells have n - 1 gaps, hence the extra spacing. Width 350, left padding 10, cells of 100
    // and spacing 10 give 350 / 110, so 3 columns. The minimum of 1 also keeps Arrange from
    // dividing by zero when the parent is too narrow.
    return std::max(1, static_cast<int>(std::floor((width - paddingLeft + spacing.x) / step)));
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    const int cols = ColumnsFor(rect.w);
    int index = 0;
    GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        GameObject* child = o.Child(i);
        // Skipped children do not advance the index, so they leave no empty cell.
        if (!child->ActiveSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        const int row = index / cols, col = index % cols;
        ++index;
        // Anchored at the parent's upper-left corner; the child's own pivot is kept.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = cellSize;
        // y grows upward from the top edge, so rows go negative. With 3 columns, cells of 100,
        // spacing 10, no padding and a centred pivot, index 4 is row 1, column 1 and lands at
        // (160, -160).
        rt->anchoredPosition = {paddingLeft + col * (cellSize.x + spacing.x) + rt->pivot.x * cellSize.x,
                                -(paddingTop + row * (cellSize.y + spacing.y) + (1 - rt->pivot.y) * cellSize.y)};
        // The grid owns the position: what the object's local position said is dropped.
        rt->DiscardMoves();
    }
}

}  // namespace engine
