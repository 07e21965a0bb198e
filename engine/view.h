// The view: the window's size in pixels and the design resolution. Before a
// design resolution is set the director reports the frame size; after the
// 768 x 1024 exact-fit resolution is set it reports the design size and
// touches arrive converted into design space (y up from the bottom).
#pragma once

#include <string>

#include "engine/geometry.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

class View {
public:
    explicit View(const std::string& title = "clinic", Size frame = Size(768, 1024))
        : title_(title), frame_(frame) {}
    const std::string& title() const { return title_; }
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size s) { frame_ = s; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    bool hasDesignResolution() const { return hasDesign_; }
    Size getDesignResolution() const { return design_; }
    // Pixels per design point on each axis (1 before a design resolution).
    float scaleX() const;
    float scaleY() const;
    // Window pixels (y down) <-> design space (y up).
    Vec2 viewToDesign(Vec2 pixels) const;
    Vec2 designToView(Vec2 design) const;

private:
    std::string title_;
    Size frame_;
    Size design_;
    bool hasDesign_ = false;
};

// The measuring widget: converts a rectangle in design space (origin lower
// left, y up) to screen pixels with the top edge measured from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelRect measureRectOnScreen(const View& view, const Rect& designRect);

}  // namespace eng
