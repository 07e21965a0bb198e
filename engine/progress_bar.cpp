// Bar meters: which part of the picture a percentage shows.
#include "engine/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float clampOr(float v, float lo, float hi, float fallback) {
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}

}  // namespace

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<ProgressBar> ProgressBar::create(const std::string& file) {
    auto bar = std::make_shared<ProgressBar>();
    bar->sprite_ = Sprite::create(file);
    bar->setContentSize(bar->sprite_->getContentSize());
    return bar;
}

void ProgressBar::setPercentage(float p) { percent_ = clampOr(p, 0, 100, 0); }

void ProgressBar::setMidpoint(Vec2 m) { midpoint_ = {clampOr(m.x, 0, 1, 0), clampOr(m.y, 0, 1, 0)}; }

Rect ProgressBar::visibleRect() const {
    const Size size = getContentSize();
    // A rate outside 0..1 must not show more than the picture or less than nothing.
    const float fx = clampOr((1 - rate_.x) + rate_.x * percent_ / 100, 0, 1, 1);
    const float fy = clampOr((1 - rate_.y) + rate_.y * percent_ / 100, 0, 1, 1);
    const float w = size.width * fx, h = size.height * fy;
    // The visible part keeps the midpoint and grows away from it.
    return Rect(midpoint_.x * (size.width - w), midpoint_.y * (size.height - h), w, h);
}

}  // namespace eng
