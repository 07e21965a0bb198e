// Bar-type progress meter over a picture. The percentage is a float clamped to
// 0..100 on every set; the midpoint is clamped into 0..1 per axis; the visible
// fraction per axis is (1 - rate) + rate * percent / 100, growing away from the
// midpoint. At 0 % a meter whose rate is 1 on an axis draws nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"

namespace eng {

class ProgressBar : public Node {
public:
    ProgressBar();
    // Content size and anchor (0.5, 0.5) from the picture.
    static std::shared_ptr<ProgressBar> create(const std::string& file);
    std::string typeName() const override { return "ProgressBar"; }
    const std::string& pictureFile() const override { return sprite_ ? sprite_->pictureFile() : noPicture(); }
    const std::string& madeFrom() const override { return sprite_ ? sprite_->madeFrom() : noPicture(); }

    void setPercentage(float p);
    float getPercentage() const { return percent_; }
    void setMidpoint(Vec2 m);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 getBarChangeRate() const { return rate_; }
    // Visible part in content coordinates (empty when nothing is drawn).
    Rect visibleRect() const;
    Sprite* sprite() const { return sprite_.get(); }

private:
    std::shared_ptr<Sprite> sprite_;  // not a child: drawn by the meter
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace eng
