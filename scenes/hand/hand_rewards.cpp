// The hand surgery's timer popup, success bursts, celebration, and the three
// step endings the touch code hands over: the second old part binned, the
// cotton settled and the fifth ice cube in the bag.
#include "scenes/hand/hand_surgery.h"

#include "engine/action.h"
#include "scenes/common/praise.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

namespace {

const surgery::Burst kSuccessBurst{"cleanParticles.plist", {384, 512}, 1, "ParticleSound.mp3"};
const surgery::Burst kCelebration{"success.plist", {384, 512}, 1, "cheer.mp3"};

}  // namespace

void handSurgery::clockMove(float) {
    clock_.open();
    schedule([this] { clockTime(0); }, 0.1f, "clockTime");
}

void handSurgery::clockTime(float) {
    if (!clock_.tick()) unschedule("clockTime");
}

void handSurgery::toolComplete(float) { surgery::successBurstWithPraise(this, kSuccessBurst); }

void handSurgery::viewComplete(float) { surgery::celebrate(this, kCelebration); }

void handSurgery::GadgetMove() {
    s_.partsBinned = 3;
    later(&handSurgery::dustBinOut, 1, "dustBinOut");
    later(&handSurgery::toolComplete, 1, "toolComplete");
    onHost(2, [this] { unlock(); });
    HandIndication(hand::kTapPeel1);
    s_.stage = hand::kPeelTap1;
}

void handSurgery::cottonMove() {
    s_.stageAndCounter(hand::kBandageWait, 0);
    later(&handSurgery::toolCome, 0.5f, "toolCome");
    hintAfter(1.5f, hand::kDragOntoCut);
}

void handSurgery::icePlateMove() {
    s_.icePlateMode = hand::kPlateEmpty;
    s_.stageAndCounter(hand::kTopBackWait, 0);
    node(Pic::IcePlate)->runAction(eng::sequence(
        eng::delay(1),
        eng::spawn(eng::moveTo(1, hand::kIcePlateWaiting.laidOut()), eng::callFunc([this] {
                       playEffect("tool_back.mp3");
                       unlock();
                   })),
        eng::hide()));
    hintAfter(1.5f, hand::kDragBagTopBack);
}
