// Success bursts with praise, the timer popup, the ointment tube's exit and
// the celebration of the palm surgery.
#include "scenes/common/praise.h"
#include "scenes/common/tool_return.h"
#include "scenes/palm/palm_surgery.h"

using palm::Pic;

namespace {

// Hands the bursts to the shared helpers, runs the popup clock until it ends itself, and sends the
// emptied tube away before the next offer.
const surgery::Burst kSuccessBurst{"cleanParticles.plist", {384, 512}, 1, "ParticleSound.mp3"};
const surgery::Burst kCelebration{"success.plist", {384, 512}, 1, "cheer.mp3"};
constexpr float kClockTick = 0.1f;

}  // namespace

void palmSurgery::toolComplete() { surgery::successBurstWithPraise(this, kSuccessBurst); }

void palmSurgery::viewComplete() { surgery::celebrate(this, kCelebration); }

void palmSurgery::clockMove() {
    clock_.open();
    schedule([this] { clockTime(); }, kClockTick, "clockTime");
}

void palmSurgery::clockTime() {
    // The key must equal the one clockMove scheduled under, or the clock would go on ticking after
    // its end.
    if (!clock_.tick()) unschedule("clockTime");
}

void palmSurgery::tubeMove() {
    // Done instead of held makes runReleases skip the tube when the finger lifts.
    s_.tool[palm::Ointment] = palm::kDone;
    setToolStep(9);
    surgery::plateToolExit({node(Pic::OintmentInHand), node(Pic::OintmentThumb), node(Pic::ToolPlate),
                            s_.returnPosition});
    later(&palmSurgery::toolComplete, 0.5f, "toolComplete");
    later(&palmSurgery::toolCome, 2, "toolCome");
}
