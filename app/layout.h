// The layout scale: design points and picture scales for the running window.
// With the 768 x 1024 exact-fit design resolution both factors are 1.
#pragma once

#include "engine/geometry.h"

namespace layout {

// Horizontal and vertical factors for the window the director reports now.
float factorX();
float factorY();
// (X * W / (W < H ? 768 : 1024), Y * H / (W > H ? 768 : 1024)).
eng::Vec2 point(float x, float y);
inline eng::Vec2 point(eng::Vec2 p) { return point(p.x, p.y); }
// k times the mean of the two factors.
float scale(float k = 1);

}  // namespace layout
