#pragma once
// Places the active children with a rectangle in a grid of equal cells, row by row from the
// upper left: cell size, spacing, a fixed column count (0: as many as fit the width) and
// padding at the left and top.
#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;
    float paddingLeft = 0;
    float paddingTop = 0;

    /// Columns used for a parent this wide.
    int ColumnsFor(float width) const;
    /// Sets the children's anchors, size and position inside `rect` (own space).
    void Arrange(const Rect& rect);
};

}  // namespace engine
