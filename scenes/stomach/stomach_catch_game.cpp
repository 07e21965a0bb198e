// The scanner robot's second visit opens the red popup with the magnet; the
// catch game then drops an item a second and the magnet, steered sideways,
// catches gears until ten are in. Bolts and fruits only draw a groan.
#include <cstdio>
#include <vector>

#include "engine/action.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

namespace {

constexpr int kEndedScore = 50;
constexpr float kLegendWait = 2;

const Pic kLegend[] = {Pic::LegendBolt1, Pic::LegendBolt2, Pic::LegendGear1,  Pic::LegendGear2,
                       Pic::LegendFruit1, Pic::LegendFruit2, Pic::LegendFruit3, Pic::LegendFruit4};

}  // namespace

// The robot's centre must be over the opened stomach: its whole box met the
// stomach already when it was taken at its upper right corner.
void StomachSurgery::magnetRobotHitTest() {
    if (pic(Pic::OpenedStomach)->getBoundingBox().containsPoint(pic(Pic::Robot)->getPosition()))
        openMagnetPopup();
}

void StomachSurgery::openMagnetPopup() {
    parkHint();
    pic(Pic::Robot)->setPosition(P(457, 1013));
    stage_ = kMagnetWaiting;
    after(1, [this] { toolOUT(kOutRobot); });
    playSound("pop_up_open.mp3");
    pic(Pic::RedBackdrop)->runAction(sequence(delay(1.5f), scaleTo(0.5f, 1), callFunc([this] {
                                                  pic(Pic::MagnetInHand)->setVisible(true);
                                                  pic(Pic::ScoreNumber)->setVisible(true);
                                                  pic(Pic::ScoreBoard)->setVisible(true);
                                                  arrowjump(kJumpMagnet);
                                              })));
    particleTouch1();
    secondBurst_->setPosition(pic(Pic::OpenedStomach)->getPosition());
    // Legend pairs (bolt k, gear k) and the fruits, all shown once the popup is
    // complete. The fruits' call-backs confirm the magnet's stage; they never
    // move it back once the game has started.
    auto showLegend = [this](std::vector<Pic> pictures, bool confirmStage) {
        after(kLegendWait, [this, pictures, confirmStage] {
            for (Pic p : pictures) pic(p)->setVisible(true);
            if (confirmStage && stage_ < kMagnetWaiting) stage_ = kMagnetWaiting;
        });
    };
    showLegend({Pic::LegendBolt1, Pic::LegendGear1}, false);
    showLegend({Pic::LegendBolt2, Pic::LegendGear2}, false);
    for (Pic fruit : {Pic::LegendFruit1, Pic::LegendFruit2, Pic::LegendFruit3, Pic::LegendFruit4})
        showLegend({fruit}, true);
}

void StomachSurgery::steerMagnet() {
    Sprite* magnet = pic(Pic::MagnetInHand);
    Sprite* sensor = pic(Pic::MagnetSensor);
    magnet->setPosition(touchPoint_.x, magnet->getPositionY());
    sensor->setPosition(touchPoint_.x + 20, sensor->getPositionY());
    catchGears();
    if (stage_ == kCatchGame) touchJunk();
}

void StomachSurgery::catchGears() {
    const Rect magnet = pic(Pic::MagnetInHand)->getBoundingBox();
    // Newest first, as the tags count down.
    for (auto it = fallers_.rbegin(); it != fallers_.rend(); ++it) {
        auto node = it->node.lock();
        if (!it->gear || !node || node->getOpacity() != 255) continue;
        if (!node->getBoundingBox().intersectsRect(magnet)) continue;
        catchGear(static_cast<Sprite*>(node.get()));
        if (magnetScore_ == 0) {
            endCatchGame();
            return;  // the tenth gear ends the walk with the game
        }
    }
}

void StomachSurgery::catchGear(Sprite* gear) {
    Sprite* sensor = pic(Pic::MagnetSensor);
    caughtGearTag_ = gear->getTag();
    --magnetScore_;
    if (magnetScore_ >= 1 && magnetScore_ <= 9) {
        char file[32];
        std::snprintf(file, sizeof file, "no_%d_tirsa.png", magnetScore_);
        pic(Pic::ScoreNumber)->setVisible(true);
        pic(Pic::ScoreNumber)->setTexture(file);
    }
    playSound("great.mp3");
    burstAt(sensor->getPosition());
    gear->setOpacity(250);
    gear->stopAllActions();
    gear->setPosition(touchPoint_.x + 20, sensor->getPositionY());
    // Off it flies towards the newest item, and is released out of sight.
    const Vec2 away(latestDropX_, sensor->getPositionY() - 1000);
    gear->runAction(
        sequence(delay(0.1f), jumpTo(0.3f, sensor->getPosition(), 200, 1), moveTo(0.5f, away), removeSelf()));
}

void StomachSurgery::touchJunk() {
    const Rect magnet = pic(Pic::MagnetInHand)->getBoundingBox();
    for (auto it = fallers_.rbegin(); it != fallers_.rend(); ++it) {
        auto node = it->node.lock();
        if (it->gear || !node || node->getOpacity() != 255) continue;
        if (!node->getBoundingBox().intersectsRect(magnet)) continue;
        caughtItemTag_ = node->getTag();
        playSound("Noo.mp3");
        node->setOpacity(250);
    }
}

void StomachSurgery::endCatchGame() {
    pic(Pic::ScoreNumber)->runAction(scaleTo(0.1f, 0));
    unschedule("StarGenrate");
    magnetScore_ = kEndedScore;
    for (const Faller& f : fallers_)
        if (auto node = f.node.lock(); node && f.gear) node->setVisible(false);
    stage_ = kStaplerWaiting;
    pic(Pic::RedBackdrop)
        ->runAction(sequence(delay(2), callFunc([this] {
                                 playSound("pop_up_open.mp3");
                                 // The legend belongs to the popup and goes with it.
                                 for (Pic p : kLegend) pic(p)->setVisible(false);
                             }),
                             scaleTo(0.5f, 0), callFunc([this] {
                                 pic(Pic::MagnetInHand)->setVisible(false);
                                 pic(Pic::ScoreBoard)->runAction(scaleTo(0.3f, 0));
                             }),
                             callFunc([this] {
                                 playSound("awesome.mp3");
                                 toolIN(kOfferStapler);
                                 handoneway(kHintOntoOpening);
                                 stage_ = kStaplerWaiting;
                             })));
}
