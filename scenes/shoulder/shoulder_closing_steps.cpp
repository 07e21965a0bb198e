// The closing steps of the shoulder surgery: the gadget goes into the opened
// wound and a tap closes the clamp, the stapler sets six staples and the
// sewing machine four stitches in tap series, and three hand parts are
// dragged onto their places, after which the celebration brings the next
// button.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/shoulder/shoulder_offers.h"
#include "scenes/shoulder/shoulder_surgery.h"

using namespace shoulder;
using namespace eng;

namespace {

Audio& audio() { return Director::getInstance()->audio(); }

constexpr int kStaples = 6, kStitches = 4;
// Where the sewing machine stands for stitch k (index k - 1).
constexpr surgery::Place kSeam[kStitches] = {{553, 529}, {551, 463}, {527, 387}, {448, 294}};
// Places of the hand parts (index k - 1).
constexpr surgery::Place kPartPlace[3] = {{204, 121}, {206, 204}, {257, 314}};

}  // namespace

// --- gadget and clamp ------------------------------------------------------------------------

void Shoulder_Surgery::holdGadget() {
    if (!hold(toolRow(Tool::Gadget))) return;
    audio().playEffect("finger_place.mp3");
    node(Pic::Gadget)->setPosition(layout::point(318, 565));
    burstAt(318, 565);
    node(Pic::ToolPlate)->runAction(moveTo(1, layout::point(kPlateOutX, kPlateY)));
    s_.gadgetState = kDone;
    // The clamp's tap pointer runs on the pointer itself: a tap before it shows cancels it.
    node(Pic::TapPointer1)->runAction(sequence(delay(0.2f), callFunc([this] { arrowCome(kTapClamp); })));
    schedulePraise(0.5f);
}

void Shoulder_Surgery::tapClamp() {
    arrowHide(kTapPointer);
    audio().playEffect("12_popup_open.mp3");
    node(Pic::ClampTapSensor)->setPosition(layout::point(1200, 1200));
    Sprite* clamp = sprite(Pic::Clamp);
    clamp->setTexture("plix_clamp_close_pardo.png");
    clamp->runAction(sequence(delay(0.5f), moveTo(1, layout::point(246, -1244))));
    node(Pic::ClampTapSensor)->runAction(sequence(delay(0.2f), callFunc([this] { burstAt(338, 609); })));
    node(Pic::ClosedWound)->setVisible(true);
    for (Pic p : {Pic::OpenedWound, Pic::BoneTop, Pic::Gadget}) node(p)->setVisible(false);
    s_.stage = kStaplerStage;
    schedulePraise(0.5f);
    scheduleOffer(1.5f);
}

// --- stapler -----------------------------------------------------------------------------------

void Shoulder_Surgery::holdStapler() {
    if (!hold(toolRow(Tool::Stapler))) return;
    s_.staplerState = kTapAwaited;
    audio().playEffect("intersect.mp3");
    arrowCome(kTapStapler);
}

void Shoulder_Surgery::tapStaple() {
    for (int k = 1; k <= kStaples; ++k) {
        if (node(nth(Pic::Staple1, k))->getOpacity() != 255 || !hits(Pic::Stapler)) continue;
        s_.staplerState = kTapBusy;
        audio().playEffect("Nail_cut.mp3");
        ++s_.stepCount;
        arrowHide(kTapPointer);
        node(Pic::Stapler)->runAction(sequence(delay(0.4f), moveBy(0, Vec2(-10, -30))));
        node(Pic::StaplerHandle)->runAction(sequence(rotateBy(0.2f, -10), rotateBy(0.2f, 10)));
        if (s_.stepCount <= kStaples - 1)
            after(0.5f, "stapleReady", [this] {
                s_.staplerState = kTapAwaited;
                arrowCome(kTapStapler);
            });
        const int count = s_.stepCount;
        node(nth(Pic::Staple1, count))->setVisible(true);
        if (count == 1) node(Pic::ClosedWound)->setVisible(false);
        if (count >= 2 && count <= 5) node(nth(Pic::Staple1, count - 1))->setVisible(false);
    }
    if (s_.stepCount != kStaples) return;
    s_.staplerState = kTapBusy;
    s_.stepCount = 0;
    burstAt(338, 609);
    s_.stage = kSewStage;
    sendHome(Pic::Stapler);
    showThumbnailAfter(Pic::StaplerThumb, 0.5f);
    schedulePlateToolBack(1);
    schedulePraise(0.5f);
}

// --- sewing machine ----------------------------------------------------------------------------

void Shoulder_Surgery::holdSew() {
    if (!hold(toolRow(Tool::Sew))) return;
    s_.sewState = kTapAwaited;
    audio().playEffect("intersect.mp3");
    node(Pic::CircleRing)->setVisible(false);
    node(Pic::Sew)->setPosition(layout::point(529, 653));
    arrowCome(kTapSew);
}

void Shoulder_Surgery::tapStitch() {
    for (int k = 1; k <= kStitches; ++k) {
        if (node(nth(Pic::Stitch1, k))->getOpacity() != 255 || !hits(Pic::Sew)) continue;
        s_.sewState = kTapBusy;
        audio().playEffect("machine_swipe.mp3");
        ++s_.stepCount;
        arrowHide(kTapPointer);
        if (s_.stepCount <= kStitches - 1)
            after(0.5f, "stitchReady", [this] {
                s_.sewState = kTapAwaited;
                arrowCome(kTapSew);
            });
        const int count = s_.stepCount;
        node(Pic::Sew)->setPosition(kSeam[count - 1].laidOut());
        node(nth(Pic::Stitch1, count))->setVisible(true);
        if (count >= 2) node(nth(Pic::Stitch1, count - 1))->setVisible(false);
    }
    if (s_.stepCount != kStitches) return;
    s_.stepCount = 0;
    s_.sewState = kTapBusy;
    burstAt(323, 440);
    s_.stage = kHandParts;
    sendHome(Pic::Sew);
    showThumbnailAfter(Pic::SewThumb, 0.5f);
    schedulePlateToolBack(1);
    schedulePraise(0.5f);
}

// --- hand parts --------------------------------------------------------------------------------

void Shoulder_Surgery::takeHandPart() {
    // The thumbnails lie stacked with the third on top: a tap takes the topmost
    // one it meets, and only that one.
    for (int k = 3; k >= 1; --k) {
        const Pic thumb = nth(Pic::HandThumb1, k);
        if (!hits(thumb)) continue;
        audio().playEffect("button_tap_new.mp3");
        s_.handPartState = kHeld;
        s_.partIndex = k;
        node(thumb)->stopActionByTag(kShowAgainTag);
        node(thumb)->setVisible(false);
        Node* part = node(nth(Pic::HandPart1, k));
        part->stopAllActions();  // a return glide still running would hide the part in hand
        part->setVisible(true);
        part->setPosition(s_.touchPoint);
        s_.returnPoint = s_.touchPoint;
        after(0.2f, "plateBack", [this] { plateBack(0); });
        return;
    }
}

void Shoulder_Surgery::holdHandPart() {
    const int k = s_.partIndex;
    const Pic part = nth(Pic::HandPart1, k);
    node(part)->setPosition(s_.touchPoint);
    parkHintHand();
    // The places lie just above the stack: a part counts when its centre is
    // brought onto its place, not when its edge grazes it at the pick-up.
    const Vec2 centre = node(part)->getBoundingBox().center();
    if (!node(nth(Pic::HandPartSensor1, k))->getBoundingBox().containsPoint(centre)) return;
    placeHandPart(k);
    if (node(Pic::HandThumb1)->getOpacity() != 252) return;
    s_.handPartState = kAllPartsPlaced;
    parkHintHand();
    node(Pic::ToolPlate)->runAction(moveTo(1, layout::point(kPlateOutX, kPlateY)));
    node(Pic::HandThumb1)->setOpacity(255);
    after(1, "viewCompleteParticle", [this] { viewCompleteParticle(0); });
}

void Shoulder_Surgery::placeHandPart(int k) {
    s_.handPartState = 0;
    ++s_.partsPlaced;
    node(nth(Pic::HandThumb1, k))->setPosition(layout::point(2000, 2000));
    lowerOpacity(Pic::HandThumb1);  // counts the placed parts: 255, 254, 253, 252
    audio().playEffect("finger_place.mp3");
    HandOneWay(kHintHandPart2, 0.5f);
    Node* part = node(nth(Pic::HandPart1, k));
    const surgery::Place at = kPartPlace[k - 1];
    if (k == 1) part->setLocalZOrder(node(Pic::HandPart2)->getLocalZOrder() + 1);
    if (k == 2) {
        parkHintHand();
        part->setLocalZOrder(node(Pic::HandPart3)->getLocalZOrder() + 1);
    }
    part->setPosition(at.laidOut());
    burstAt(at.x, at.y);
    if (k == 2) HandOneWay(kHintHandPart3, 0.5f);
}

void Shoulder_Surgery::releaseHandPart() {
    const int k = s_.partIndex;
    s_.handPartState = 0;
    audio().playEffect("tool_back_to_place.mp3");
    sendHome(nth(Pic::HandPart1, k));
    showThumbnailAfter(nth(Pic::HandThumb1, k), 0.5f);
    HandOneWay(kHintHandPart1 + s_.partsPlaced, 0.5f);
}
