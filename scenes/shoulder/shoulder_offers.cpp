// Tool offers and hints of the shoulder surgery: the carrier and each stage's
// thumbnail, the exits after a finished step, the hint hand's paths and the
// tap pointer's bounce.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "scenes/common/hints.h"
#include "scenes/shoulder/shoulder_offers.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/shoulder_tools.h"

using namespace shoulder;
using namespace eng;

namespace {

constexpr surgery::Place kCarrierDown{202, 218}, kCarrierUp{200, 1500};
constexpr surgery::Place kMeterOut{-80, 503};
constexpr surgery::Place kParkedForGood{1200, 1200};

void play(const char* file) { Director::getInstance()->audio().playEffect(file); }

}  // namespace

// Serves whichever stage s_.stage holds when it fires, so the finished step must have set it by
// then. Clearing traySoundFlag lets the next plateBack sound again.
void Shoulder_Surgery::plateCome(float) {
    if (s_.stage != kSprayStage) node(Pic::Carrier)->runAction(moveTo(1, kCarrierDown.laidOut()));
    play("star_flying.mp3");
    s_.traySoundFlag = 0;
    for (const OfferRow& row : kOffers) {
        if (row.stage != s_.stage) continue;
        Node* comes = node(row.comes);
        // The first rub's exit left this thumbnail at (-197, 80); without the lift it would slide
        // in from the left instead of coming down with the carrier.
        if (row.fromAbove) comes->setPosition(layout::point(200, 1379));
        Action* glide = comes->runAction(moveTo(1, row.to.laidOut()));
        if (row.comes == Pic::SprayRobot) glide->setTag(kRobotGlideTag);
        HandOneWay(row.hint, 1.0f);
    }
    if (s_.stage != kHandParts) return;
    // The wound closes: the zoom view and its stitches give way to the healed shoulder.
    node(Pic::ZoomShoulder)->setVisible(false);
    for (s_.loopIndex = 1; s_.loopIndex <= 4; ++s_.loopIndex)
        node(nth(Pic::Stitch1, s_.loopIndex))->setVisible(false);
    for (s_.loopIndex = 1; s_.loopIndex <= 6; ++s_.loopIndex)
        node(nth(Pic::Staple1, s_.loopIndex))->setVisible(false);
    node(Pic::Injury)->setVisible(false);
    node(Pic::Stitched)->setVisible(true);
    for (s_.loopIndex = 1; s_.loopIndex <= 3; ++s_.loopIndex)
        node(nth(Pic::HandThumb1, s_.loopIndex))->runAction(moveTo(1, layout::point(197, 80)));
    HandOneWay(kHintHandPart1, 1.0f);
}

// May be called more than once within an offer: the flag lets only the first call after plateCome
// make the sound, while the carrier is sent up each time.
void Shoulder_Surgery::plateBack(float) {
    if (s_.traySoundFlag == 0) {
        play("star_flying.mp3");
        s_.traySoundFlag = 1;
    }
    node(Pic::Carrier)->runAction(moveTo(0.5f, kCarrierUp.laidOut()));
}

// The row is found by the stage the step has just set, not the one it finished: the first rub sets
// kSprayStage, and that row sends the scissors away. A stage without a row does nothing here;
// tapClamp sets such a stage and schedules the offer itself.
void Shoulder_Surgery::plateToolBack(float) {
    for (const ExitRow& row : kExits) {
        if (row.stage != s_.stage) continue;
        if (row.extra == ExitExtra::DustbinSound) play("tool_back.mp3");
        // The array has three entries in every row; those past moveCount are only zero-filled and
        // must not be run.
        for (int i = 0; i < row.moveCount; ++i) {
            const ExitMove& move = row.moves[static_cast<size_t>(i)];
            if (row.extra == ExitExtra::ParkScissorsThumb && move.what == Pic::ScissorsThumb)
                node(move.what)->runAction(sequence(moveTo(1, move.to.laidOut()), place(kParkedForGood.laidOut())));
            else
                node(move.what)->runAction(moveTo(1, move.to.laidOut()));
        }
        if (row.meterOut) {
            ProgressBar* bar = meter(Pic::ProgressFront);
            node(Pic::ProgressBack)->runAction(moveTo(1, kMeterOut.laidOut()));
            // Emptied once the glide out has ended. A meter left at 100 would end the second rub
            // on its first move, since rubSecond tests the percentage even without contact.
            bar->runAction(sequence(moveTo(1, kMeterOut.laidOut()), callFunc([bar] { bar->setPercentage(0); })));
        }
        if (row.extra == ExitExtra::HideLine) node(Pic::Line)->setVisible(false);
        if (row.plateOut) node(Pic::ToolPlate)->runAction(moveTo(1, layout::point(kPlateOutX, kPlateY)));
        scheduleOffer(row.nextOffer);
    }
}

// k counts from 1, and a number outside the table is dropped. releaseHandPart relies on the ids
// being consecutive: with one part placed it asks for 7 + 1 = 8.
void Shoulder_Surgery::HandOneWay(int k, float wait) {
    if (k < 1 || k > static_cast<int>(kHintPaths.size())) return;
    const HintPath path = kHintPaths[static_cast<size_t>(k - 1)];
    node(Pic::HintHand)->runAction(sequence(delay(wait), callFunc([this, path] {
                                                HandOneWayRun(path.from.laidOut(), path.to.laidOut());
                                            })));
}

void Shoulder_Surgery::HandOneWayRun(Vec2 from, Vec2 to) { surgery::glideHint(node(Pic::HintHand), from, to); }

// The stapler and the sewing machine are pointed out for their first two taps only. From stepCount
// 2 on no point is chosen, so the old bounce is stopped and no new one starts.
void Shoulder_Surgery::arrowCome(int k) {
    Node* pointer = node(Pic::TapPointer1);
    const surgery::Place* at = nullptr;
    switch (k) {
    case kTapStartMarker: at = &kTapPoint1; break;
    case kTapClamp: pointer->stopAllActions(); at = &kTapPoint2; break;
    case kTapDustbin: at = &kTapPoint3; break;
    case kTapStapler:
        pointer->stopAllActions();
        if (s_.stepCount == 0) at = &kTapPoint4;
        if (s_.stepCount == 1) at = &kTapPoint5;
        break;
    case kTapSew:
        pointer->stopAllActions();
        if (s_.stepCount == 0) at = &kTapPoint6;
        if (s_.stepCount == 1) at = &kTapPoint7;
        break;
    default: break;  // 3 and any other case show nothing
    }
    if (!at) return;
    const Vec2 p = at->laidOut();
    pointer->setPosition(p);
    pointer->runAction(repeatForever(sequence(show(), jumpTo(0.5f, p, 10, 1))));
}

void Shoulder_Surgery::arrowHide(int k) {
    if (k < 1 || k > 10) return;
    surgery::parkHint(node(nth(Pic::TapPointer1, k)));
}
