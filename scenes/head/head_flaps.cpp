// The skin taps that open two flaps after the first and the second cut, and
// the flap tweezers that grab the second flap, carry both and drop them into
// the dustbin, which comes in for the grab and leaves after the drop.
#include "engine/action.h"
#include "scenes/head/head_offers.h"
#include "scenes/head/head_steps.h"
#include "scenes/head/head_surgery.h"

using head::P;
using head::Pic;
using namespace eng;

namespace {

// Distance from the finger to the grabbing tip. The return uses it as well, so the sensor ends at
// the same offset from the resting tweezers.
constexpr float kFlapDx = 80, kFlapDy = -65;
// The flaps need 0.3 + 0.5 seconds to drop and 1 more to go back up hidden, 1.8 in all, so the bin
// stays until they are done.
constexpr float kBinLeavesAfter = 2.2f;

void tossFlap(Node* flap) {
    // The drop starts at a fixed point above, wherever the flap was let go. It is hidden before
    // the last move so that the way back up is not seen.
    flap->setPosition(P(head::kTossStart));
    // A plain 0.4: not laid out.
    flap->runAction(sequence(scaleTo(0.3f, 0.4f), moveTo(0.5f, P(head::kTossBottom)), hide(),
                             moveTo(1, P(head::kTossStart))));
}

}  // namespace

void Head_Surgery::skinTap() {
    // The second cut reuses the two flap pictures of the first. They get new textures and have to
    // be shown again, because tossFlap() left them hidden.
    if (s_.skinTapStep == 2) {
        sprite(Pic::BackSkin)->setTexture("open_skin_part_quenor.png");
        pic(Pic::FirstFlap)->setVisible(true);
        pic(Pic::SecondFlap)->setVisible(true);
        sprite(Pic::FirstFlap)->setTexture("back_skin_22_quenor.png");
        sprite(Pic::SecondFlap)->setTexture("back_skin_2_front_quenor.png");
        plateCome(head::kOfferFlaps2);
        return;
    }
    if (s_.skinTapStep == 1) {
        pic(Pic::FirstFlap)->setVisible(true);
        pic(Pic::SecondFlap)->setVisible(true);
        plateCome(head::kOfferFlaps1);
    }
}

void Head_Surgery::dragFlapTweezers(int pass) {
    for (Pic half : {Pic::FlapFront, Pic::FlapBack}) pic(half)->setPosition(touchPoint_);
    placeSensor(kFlapDx, kFlapDy);
    // Only the second flap is tested for the grab; the first one comes along once carryFlaps()
    // places both on the sensor.
    if (!meets(Pic::Sensor, Pic::SecondFlap)) return;
    playSound("pickup.mp3");
    s_.flapHeld = 1;
    pic(Pic::Plate)->setVisible(false);
    pic(Pic::DustbinBack)->runAction(moveTo(1, P(head::kBinInBack)));
    pic(Pic::DustbinFront)->runAction(moveTo(1, P(head::kBinInFront)));
    // pass counts from 1 and the array from 0, so pass 2 is kept in flap[1].
    s_.flap[static_cast<size_t>(pass - 1)] = head::kFlapsCarried;
}

void Head_Surgery::carryFlaps(int pass) {
    for (Pic half : {Pic::FlapFront, Pic::FlapBack}) pic(half)->setPosition(touchPoint_);
    placeSensor(kFlapDx, kFlapDy);
    const Vec2 at = pic(Pic::Sensor)->getPosition();
    pic(Pic::SecondFlap)->setPosition(at);
    pic(Pic::FirstFlap)->setPosition(at);
    // Both flaps sit on the same point, so testing one of them against the bin is enough.
    if (overBin(Pic::SecondFlap)) binFlaps(pass);
}

void Head_Surgery::binFlaps(int pass) {
    // The state leaves kFlapsCarried before the animations start, which marks the flaps as dropped
    // while they are still falling.
    s_.flap[static_cast<size_t>(pass - 1)] = head::kFlapsBinned;
    s_.flapHeld = 0;
    if (pass == 1) s_.offerState = 1;
    playSound("item_dust.mp3");
    tossFlap(pic(Pic::SecondFlap));
    tossFlap(pic(Pic::FirstFlap));
    pic(Pic::DustbinFront)->runAction(sequence(delay(kBinLeavesAfter), moveTo(1, P(head::kBinOutFront))));
    pic(Pic::DustbinBack)->runAction(sequence(delay(kBinLeavesAfter), moveTo(1, P(head::kBinOutBack))));
    // The sound hangs on the front half alone, so it is heard once although two halves leave.
    pic(Pic::FlapFront)->runAction(sequence(delay(kBinLeavesAfter), callFunc([this] { playSound("tool_back.mp3"); }),
                                            moveTo(1, P(head::kToolsOutRight))));
    // The next offer waits for the end of this move, 2.2 + 1 = 3.2 seconds after the drop. Pass 1
    // leads to the second cut and pass 2 to the spray.
    pic(Pic::FlapBack)->runAction(sequence(delay(kBinLeavesAfter), moveTo(1, P(head::kToolsOutRight)),
                                           callFunc([this, pass] {
                                               if (pass == 1) {
                                                   pic(Pic::PenThumb)->setPosition(P(head::kOnPlate.x, 1200));
                                                   plateCome(head::kOfferCut2);
                                               } else {
                                                   pic(Pic::PenThumb)->setPosition(P(head::kOnPlate.x, 2000.112907f));
                                                   plateCome(head::kOfferSpray);
                                               }
                                           })));
    pic(Pic::FlapThumb)->runAction(moveTo(0, pass == 1 ? P(148.599304f, 2000) : P(head::kToolsOutRight)));
    const char* sparkle = pass == 1 ? "Yellow_star_blast.plist" : "Pink_Star_Explosion_Particle.plist";
    // A separate action beside the bin's exit, so the sparkle starts at the same moment as the
    // exit and does not delay it.
    pic(Pic::DustbinFront)->runAction(sequence(delay(kBinLeavesAfter), callFunc([this, sparkle] {
        burst(sparkle, {384, 512});
    })));
    praiseAfter(kBinLeavesAfter);
}

void Head_Surgery::returnFlapTweezers(int pass) {
    s_.flap[static_cast<size_t>(pass - 1)] = head::kReady;
    pic(Pic::Sensor)->runAction(moveTo(0.5f, P(head::kOnPlate) + Vec2(kFlapDx, kFlapDy)));
    for (Pic half : {Pic::FlapFront, Pic::FlapBack}) {
        // Running actions are stopped first, as an older move would pull the halves away from the
        // plate. They hide after 0.5 seconds, just when the thumbnail shows, so the swap looks
        // like one tool.
        pic(half)->stopAllActions();
        pic(half)->runAction(sequence(moveTo(0.5f, P(head::kOnPlate)), hide()));
    }
    pic(Pic::FlapThumb)->stopAllActions();
    pic(Pic::FlapThumb)->runAction(sequence(delay(0.5f), show()));
    handoneway(head::kHintOntoMarking);
}
