// Window pixels versus design points, and the measuring widget.
#include "engine/view.h"

#include <cmath>
#include <limits>

namespace eng {

void View::setDesignResolution(Size design, ResolutionPolicy /*policy*/) {
    design_ = design;
    hasDesign_ = true;
}

namespace {

// Exact fit stretches each axis on its own; a degenerate design size maps 1:1.
float axisScale(bool hasDesign, float frame, float design) {
    if (!hasDesign || !(design > 0) || !(frame > 0)) return 1;
    return frame / design;
}

// Truncates toward zero like a plain cast, without the undefined behaviour of
// casting NaN or values beyond the int range.
int truncateToInt(float v) {
    if (std::isnan(v)) return 0;
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max());
    constexpr float kMin = static_cast<float>(std::numeric_limits<int>::min());
    if (v >= kMax) return std::numeric_limits<int>::max();
    if (v <= kMin) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

float View::scaleX() const { return axisScale(hasDesign_, frame_.width, design_.width); }

float View::scaleY() const { return axisScale(hasDesign_, frame_.height, design_.height); }

Vec2 View::viewToDesign(Vec2 pixels) const {
    return {pixels.x / scaleX(), (frame_.height - pixels.y) / scaleY()};
}

Vec2 View::designToView(Vec2 design) const {
    return {design.x * scaleX(), frame_.height - design.y * scaleY()};
}

PixelRect measureRectOnScreen(const View& view, const Rect& designRect) {
    const float sx = view.scaleX(), sy = view.scaleY();
    const float frameHeight = view.getFrameSize().height;
    PixelRect out;
    out.x = truncateToInt(designRect.origin.x * sx);
    out.y = truncateToInt(frameHeight - (designRect.origin.y + designRect.size.height) * sy);
    out.width = truncateToInt(designRect.size.width * sx);
    out.height = truncateToInt(designRect.size.height * sy);
    return out;
}

}  // namespace eng
