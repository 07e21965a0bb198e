// Success bursts, the timer popup's count and the falling items of the catch
// game. Bursts stay in the scene; falling items are made one a second and are
// released once they have fallen out of sight.
#include <algorithm>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

namespace {

constexpr int kBurstZ = 8;
constexpr int kFallerZ = 11;
constexpr int kLastTick = 59;
constexpr float kFallTime = 3;

std::shared_ptr<ParticleSystem> makeBurst() {
    auto burst = ParticleSystem::create("okicon.plist");
    burst->setScale(layout::scale());
    burst->setDuration(0.5f);
    return burst;
}

struct FallerKind {
    const char* file;
    bool gear;
};

// Drop kinds 1..8: three in eight are gears.
const FallerKind kFallerKinds[8] = {
    {"bolt_tirsa.png", false},    {"gear_tirsa.png", true},     {"fruit_1_tirsa.png", false},
    {"fruit_2_tirsa.png", false}, {"fruit_3_tirsa.png", false}, {"fruit_4_tirsa.png", false},
    {"gear_tirsa.png", true},     {"gear_tirsa.png", true},
};

}  // namespace

void StomachSurgery::particleTouch() {
    auto burst = makeBurst();
    addChild(burst, kBurstZ);
    burst_ = burst.get();
    playSound("ParticleSound1.mp3");
}

void StomachSurgery::particleTouch1() {
    auto burst = makeBurst();
    addChild(burst, kBurstZ);
    secondBurst_ = burst.get();
}

void StomachSurgery::countNumber(float /*dt*/) {
    Label* count = popupLabels_[0];
    count->setScale(layout::scale());
    ++timerCount_;
    count->setString(std::to_string(timerCount_));
    if (timerCount_ <= kLastTick) return;
    unschedule("countNumber");
    popupLabels_[1]->setString("0");
    count->setString("00");
    stopAllSounds();
    timerPopup_->runAction(sequence(delay(0.5f), scaleTo(0.5f, 0)));
}

void StomachSurgery::StarGenrate(float /*dt*/) {
    dropX_ = uniformInt(50, 700);
    dropKind_ = uniformInt(1, 8);
    const FallerKind& kind = kFallerKinds[dropKind_ - 1];
    auto item = Sprite::create(kind.file);
    item->setTag(kind.gear ? ++gearTagCounter_ : ++itemTagCounter_);
    const Vec2 top = P(static_cast<float>(dropX_), 1200);
    item->setPosition(top);
    item->setScale(layout::scale());
    addChild(item, kFallerZ);
    // Below y = -50 the item is out of sight: release it there.
    item->runAction(sequence(moveTo(kFallTime, Vec2(top.x, P(0, -50).y)), removeSelf()));

    fallers_.erase(std::remove_if(fallers_.begin(), fallers_.end(),
                                  [](const Faller& f) { return f.node.expired(); }),
                   fallers_.end());
    fallers_.push_back({item, kind.gear});
    latestDropX_ = top.x;
}
