// Where the game's screen lies in a window of any size: scaled uniformly to
// fit, centred, with bars beside or above it (never stretched), and how a
// mouse position maps back to the game's screen pixels. Pure geometry, so it
// is testable without a display.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace sdlfront {

// The screen's rectangle in output pixels (origin top left, y down).
struct FitRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// SCREEN (the game's pixels) fitted into OUTPUT (the window's drawable pixels).
FitRect fitScreen(eng::Size output, eng::Size screen);

// A mouse position in window units (which differ from output pixels on HiDPI
// displays) as a point of the game's screen (pixels, y down); nothing on a bar.
std::optional<eng::Vec2> windowToScreen(eng::Vec2 mouse, eng::Size window, eng::Size output, eng::Size screen);

// The same, held to the screen's edge (a drag that leaves the picture).
eng::Vec2 windowToScreenClamped(eng::Vec2 mouse, eng::Size window, eng::Size output, eng::Size screen);

// The window size in window units that shows SCREEN at SCALE (0: the largest
// that fits the usable display area, at most 1:1).
eng::Size windowSizeFor(eng::Size screen, float scale, eng::Size usableDisplay);

}  // namespace sdlfront
