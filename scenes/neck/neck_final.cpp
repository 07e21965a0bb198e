// The scanner laser over five red marks, one scan at a time (kScanLaserOffer),
// and the final tool on the blisters, the celebration and the next button
// (kFinalOffer).
#include "app/layout.h"
#include "engine/action.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

namespace {

constexpr int kMarks = 5;
// Where the laser is held during a scan, in the order of the Red1 run, so scanMark can use one
// index for both.
const Vec2 kMarkAt[kMarks] = {{482, 875}, {251, 675}, {279, 341}, {501, 427}, {373, 204}};

}  // namespace

// A mark is scanned if the laser touches it, it is still kFresh and no scan is running. scanMark
// sets the lock at once, so a laser lying over two marks scans only the first in this move.
void Neck_Surgery::scanLaserMoved() {
    for (int i = 0; i < kMarks; ++i) {
        const Pic mark = nth(Pic::Red1, i);
        if (meets(Pic::ScanLaser, mark) && pic(mark)->getOpacity() == kFresh && s_.scanLock == 0) scanMark(i);
    }
    if (s_.markCount != kMarks) return;
    using namespace eng;
    // The laser is home and hidden at 2.5 s, its thumbnail shows at 2.6 s, and the plate leaves at
    // 2.9 s with the thumbnail on it.
    pic(Pic::ScanLaser)->runAction(sequence(delay(2), moveTo(0.5f, s_.returnPosition), hide()));
    pic(Pic::ScanLaserThumb)->runAction(sequence(delay(2.6f), show()));
    burst(Fx::StepEnd, layout::point(384, 512), 4, 1);
    slidePlateOut(Pic::ScanLaserThumb, 2.9f);
    s_.of(Tool::ScanLaser) = kDone;
    s_.stage = kScanLaserDone;
    toolOutAfter(6);
}

void Neck_Surgery::scanMark(int i) {
    using namespace eng;
    Node* mark = pic(nth(Pic::Red1, i));
    s_.scanLock = 1;
    ++s_.markCount;
    stopHide(pic(Pic::NeckPointer));
    stopHide(pic(nth(Pic::FirstRing1, i)));
    // Set for each scan, not only the last. While it holds, laterToolsMoved and laterToolsEnded
    // skip the laser, so neither the finger nor a release disturbs the scan; the callback below
    // sets kReady again.
    s_.of(Tool::ScanLaser) = kDone;
    Node* laser = pic(Pic::ScanLaser);
    laser->runAction(animate(Animation{{"Neck_scaner_laser_use_1.png", "Neck_scaner_laser_use_2.png",
                                        "Neck_scaner_laser_use_1.png"}, 0.6f, 1}));
    play("x_ray_scan.mp3");
    laser->setPosition(layout::point(kMarkAt[i]));
    fx(Fx::Flower)->setScale(layout::scale(0.7f));
    burst(Fx::Flower, mark->getPosition(), 2.4f, 0.5f);
    // After the fifth mark no flight is started here, because scanLaserMoved sends the laser home
    // itself.
    if (s_.markCount == kMarks) {
        mark->runAction(sequence(delay(0.5f), scaleTo(2, 0)));
    } else {
        flyBackToPlate(Pic::ScanLaser, Pic::ScanLaserThumb, 2, 2.6f, [this] {
            if (s_.markCount >= kMarks) return;
            s_.scanLock = 0;
            s_.of(Tool::ScanLaser) = kReady;
        });
        mark->runAction(sequence(delay(1.8f), hide()));
    }
    mark->setOpacity(kUsed);
}

void Neck_Surgery::finalMoved() {
    eng::Node* tool = pic(Pic::FinalTool);
    // The opacity is the one-time switch: it becomes kUsed on the first contact, so the ending
    // can't start twice.
    if (!meets(Pic::FinalTool, Pic::FinalTarget) || tool->getOpacity() != kFresh) return;
    using namespace eng;
    tool->setOpacity(kUsed);
    stopHideMove(pic(Pic::FinalHint), 3000, 512);
    carrierUp(Pic::Carrier2);  // the second send of this offer: it leaves further up
    tool->setPosition(pic(Pic::FinalTarget)->getPosition());
    s_.of(Tool::Final) = kDone;
    Node* plate = pic(Pic::Plate);
    plate->runAction(sequence(delay(2), moveTo(1, plate->getPosition() - Vec2(1000, 0))));
    burst(Fx::Apply, layout::point(411, 275), 2, 1);
    ParticleSystem* party = fx(Fx::Celebration);
    party->setPosition(layout::point(384, 512));
    // The celebration runs from 3.1 s to 4.1 s, then the clapping starts, and the next button
    // appears at 4.2 s. No new stage is set and no ToolOut is asked for, so the step cycle ends
    // here.
    party->runAction(sequence(delay(3.1f), show(), playAction("ParticleSound1 (1).mp3"), delay(1), hide(),
                              playAction("Claping.mp3")));
    // To its design place, whatever the layout factors.
    pic(Pic::NextButton)->runAction(sequence(delay(4.2f), show(), moveTo(1, layout::point(694, 948))));
}
