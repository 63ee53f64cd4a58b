#pragma once
// Cuts a simple polygon into triangles (ear clipping), for shapes Box2D cannot hold whole.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Twice the signed area: positive when the outline runs counter-clockwise.
float SignedArea2(const std::vector<Vec2>& outline);
/// True for a convex outline (collinear corners allowed).
bool IsConvex(const std::vector<Vec2>& outline);
/// Appends triangles (three points each) covering a counter-clockwise outline. Returns false when
/// the outline crosses itself; the triangles found up to then are kept.
bool Triangulate(const std::vector<Vec2>& outline, std::vector<Vec2>& triangles);

}  // namespace engine
