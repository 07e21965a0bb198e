// The bone work: the marker's bone line and the cutter's bone cut, the clamp
// that opens the joint, the old bones into the dustbin, the steel bones and
// clips put in, and the clamp closing again.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/common/place.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {

// The opacity of a bone or clip doubles as its progress flag: 255 is still to do, 254 or 253 is
// done, a difference the eye hardly sees. Fading such a piece would upset the tests that compare
// with 255.
constexpr uint8_t kUnplaced = 255;
constexpr uint8_t kBinned = 254;
constexpr uint8_t kSteelPlaced = 253;
constexpr uint8_t kClipPlaced = 254;

// Where the bone line and the bone cut start: either point in the tool's box.
const Vec2 kBoneStarts[] = {{370, 517}, {295, 841}};

// Steel bone k's place in the joint and on the plate; clip k's place, its
// place and turn on the plate when it goes back.
struct PiecePlaces {
    // Design coordinates, passed through P() before use. plateTurn is in degrees and is read for
    // the clips only.
    float jointX, jointY, plateX, plateY, plateTurn;
};
// Both tables are indexed by k - 1, as pieces are numbered from 1.
const PiecePlaces kSteelBones[] = {{347, 495, 141, 132, 0}, {436, 501, 147, 132, 0}};
// Clip 1 lands beside steel bone 2, at (435, 500) against (436, 501), and clip 2 beside steel bone
// 1.
const PiecePlaces kClips[] = {{435, 500, 133, 132, 50}, {347, 496, 169, 117, 100}};

}  // namespace

// --- stages 21 to 26: bone line and bone cut ---------------------------------------------

void VelmoArm::holdBoneMarker() {
    // The marker moves first, since the tests below look at where it stands now.
    picture(Pic::MarkerUse)->setPosition(touchPoint_ + surgery::scaledOffset(-10, 70));
    // On the blinking ring counts too: its middle lies beside both start points.
    if (standsOn(Pic::MarkerUse, Pic::CircleRing3)) {
        drawBoneLine();
        return;
    }
    for (Vec2 p : kBoneStarts) {
        // Returning at the first hit matters: a box that holds both points would otherwise start
        // the stroke twice.
        if (boxHolds(Pic::MarkerUse, P(p.x, p.y))) {
            drawBoneLine();
            return;
        }
    }
}

// The marker leaves the finger and draws by itself: the stroke takes 3 s, then the marker goes
// out, and 2 s later, at 5 s, the cutter is offered.
void VelmoArm::drawBoneLine() {
    parkHint();
    picture(Pic::CircleRing3)->setVisible(false);
    Node* marker = picture(Pic::MarkerUse);
    marker->setPosition(P(475, 909) + Vec2(-10, 70));
    playSound("marker.mp3");
    // The panel is made ready 1000 units above the plate point now, well before toolIn offers the
    // cutter.
    Node* cutterPanel = picture(Pic::CutterPanel);
    cutterPanel->setVisible(true);
    cutterPanel->setPosition(platePoint() + Vec2(0, 1000));
    burstAt(P(475, 909));
    // Grows in the same 3 s as the marker's move below, so that the line seems to come from its
    // tip; change both times together.
    picture(Pic::MarkerLine)->runAction(scaleTo(3, 1, 1));
    marker->runAction(sequence(moveTo(3, P(476, 382) + Vec2(-10, 0)), callFunc([this] {
                                   playSound("wonderful-01.mp3");
                                   toolOut(kEndMarker);
                               }),
                               delay(2), callFunc([this] {
                                   toolIn(kOfferCutter);
                                   handoneway(kHintOntoRing3);
                               })));
    // Set at once, while the marker is still drawing, so the stage runs about 5 s ahead of the
    // cutter's arrival.
    stage_ = kBoneCutterWaiting;
}

// Works as holdBoneMarker does, with the same ring and start points, and likewise starts its cut
// no more than once per call.
void VelmoArm::holdBoneCutter() {
    picture(Pic::CutterUse)->setPosition(touchPoint_ + surgery::scaledOffset(-10, 70));
    if (standsOn(Pic::CutterUse, Pic::CircleRing3)) {
        cutBone();
        return;
    }
    for (Vec2 p : kBoneStarts) {
        if (boxHolds(Pic::CutterUse, P(p.x, p.y))) {
            cutBone();
            return;
        }
    }
}

// The cut runs by itself for 3 s. Only at its end is the drawn line swapped for the bone picture;
// the cutter is hidden and the clamp offered 2 s after that.
void VelmoArm::cutBone() {
    parkHint();
    picture(Pic::CircleRing3)->setVisible(false);
    Node* cutter = picture(Pic::CutterUse);
    cutter->setPosition(P(483, 542) + Vec2(-10, 70));
    playSound("marker.mp3");
    cutter->runAction(sequence(moveTo(3, P(478, 27) + Vec2(-10, 70)), callFunc([this] {
                                   burstAt(P(386, 542));
                                   picture(Pic::MarkerLine)->setVisible(false);
                                   picture(Pic::SurgeryBone)->setVisible(true);
                                   toolOut(kEndCutter);
                               }),
                               delay(2), callFunc([this, cutter] {
                                   cutter->setVisible(false);
                                   toolIn(kOfferClamp);
                                   arrowjump(kTapClampToOpen);
                               })));
    stage_ = kClampOpenWaiting;
}

// --- stage 27: the clamp opens ----------------------------------------------------------

void VelmoArm::tapClampToOpen() {
    Node* button = picture(Pic::ClampButton);
    // A tap beside the button leaves the stage as it is, so the player can try again.
    if (!button->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    playSound("item_pick_up.mp3");
    // One slide of the button per tap; the two openings each burst.
    button->runAction(moveTo(1, P(165, 758)));
    for (int k = 1; k <= 2; ++k) {
        burstAt(button->getPosition());
        picture(Pic::SurgeryBone)->runAction(scaleTo(1, 1, 1));
        Node* bone = picture(nth(Pic::OldBone1, k));
        bone->setVisible(true);
        bone->runAction(scaleTo(1, 1, 1));
    }
    Sprite* clamp = pic(Pic::ClampClose);
    clamp->setVisible(true);
    // Two frames of 0.5 s make 1 s, the same as the button's slide and the bones' growth; the 1.5
    // s waits below therefore start the next tools half a second after the clamp stands open.
    clamp->runAction(animate(Animation{{"clamp_closetirsa.png", "clamp_opentirsa.png"}, 0.5f, 1}));
    after(1.5f, [this] {
        toolOut(kEndClampRemote);
        handoneway(kHintOldBone1IntoBin);
    });
    after(1.5f, [this] { toolIn(kOfferDustbin); });
    stage_ = kOldBoneWaiting;
}

// --- stages 28 and 29: the old bones ----------------------------------------------------

void VelmoArm::pickUpOldBone() {
    // The loop goes on after a hit, so where both boxes hold the point, bone 2 is the one that
    // stays held.
    for (int k = 1; k <= 2; ++k) {
        if (!picture(nth(Pic::OldBone1, k))->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        playSound("item_pick_up.mp3");
        heldOldBone_ = k;
        stage_ = kOldBoneHeld;
    }
}

void VelmoArm::dragOldBone() {
    const int k = heldOldBone_;
    // 0 means no bone has been picked up yet, and nth would have no picture to find.
    if (k < 1) return;
    Node* bone = picture(nth(Pic::OldBone1, k));
    bone->setPosition(touchPoint_);
    // A binned bone remains the held one, so the opacity test is what keeps a further move from
    // counting it twice.
    if (boxesMeet(nth(Pic::OldBone1, k), Pic::BinMouthSensor) && bone->getOpacity() == kUnplaced) binOldBone(k);
}

void VelmoArm::binOldBone(int k) {
    Node* bone = picture(nth(Pic::OldBone1, k));
    ++stepCount_;
    // Marked before the hints are chosen below, so that they see only the bone still out: with
    // bone 1 binned, the hint goes to bone 2.
    bone->setOpacity(kBinned);
    parkHint();
    bone->setPosition(P(261, 266));
    // The bone hops to the bin's mouth in 0.5 s, then drops, turns and shrinks to nothing in
    // another 0.5 s; the burst follows at 1 s.
    bone->runAction(sequence(jumpTo(0.5f, P(260, 310), 10, 1),
                             spawn(moveTo(0.5f, P(265, 229)), rotateBy(0.5f, 360), scaleTo(0.5f, 0)),
                             callFunc([this] { burstAt(picture(Pic::BinMouthSensor)->getPosition()); })));
    playSound("item_dust 11.mp3");
    playSound("perfect-03.mp3");
    // Leaves the old-bone stage for the length of the drop. If a bone is still out, the last line
    // of the method brings that stage back after 1 s.
    stage_ = kSteelBoneWaiting;
    if (picture(Pic::OldBone1)->getOpacity() == kUnplaced)
        handoneway(kHintOldBone1IntoBin);
    else if (picture(nth(Pic::OldBone1, 2))->getOpacity() == kUnplaced)
        handoneway(kHintOldBone2IntoBin);
    if (stepCount_ == 2) {
        // The count is shared with the steel bones and clips, so it must be 0 again before the
        // next step starts counting.
        stepCount_ = 0;
        stage_ = kSteelBoneWaiting;
        after(1, [] { playSound("great_job-01.mp3"); });
        // Counted from here, the dustbin leaves at 2 s, the steel bones come at 3.5 s and the hint
        // at 4 s. The return below skips the timer that would set the stage back to the old bones.
        runAction(sequence(delay(2), callFunc([this] { toolOut(kEndDustbin); }), delay(1.5f),
                           callFunc([this] { toolIn(kOfferSteelBones); }), delay(0.5f),
                           callFunc([this] { handoneway(kHintIntoJoint1); })));
        return;
    }
    after(1, [this] { stage_ = kOldBoneWaiting; });
}

void VelmoArm::returnOldBone() {
    handoneway(kHintOldBone1IntoBin);
    // Only the bones still out go home; a binned one stays in the bin.
    const Vec2 homes[] = {P(436, 501), P(347, 495)};
    // Old bone 1 belongs at (436, 501) and old bone 2 at (347, 495), the opposite order to the
    // steel bones' table.
    for (int k = 1; k <= 2; ++k) {
        Node* bone = picture(nth(Pic::OldBone1, k));
        if (bone->getOpacity() == kUnplaced) bone->setPosition(homes[k - 1]);
    }
    playSound("item_gone.mp3");
    stage_ = kOldBoneWaiting;
}

// --- stages 30 and 31: the steel bones ----------------------------------------------------

void VelmoArm::pickUpSteelBone() {
    for (int k = 1; k <= 2; ++k) {
        Node* bone = picture(nth(Pic::SteelBone1, k));
        // A placed bone stays in the joint: only an unplaced one is taken.
        if (bone->getOpacity() != kUnplaced || !bone->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        playSound("item_pick_up.mp3");
        heldSteelBone_ = k;
        stage_ = kSteelBoneHeld;
    }
}

// Touching the wound sensor is enough: the bone then snaps to its own place, wherever in the wound
// it was dropped.
void VelmoArm::dragSteelBone() {
    const int k = heldSteelBone_;
    if (k < 1) return;
    Node* bone = picture(nth(Pic::SteelBone1, k));
    bone->setPosition(touchPoint_);
    if (boxesMeet(nth(Pic::SteelBone1, k), Pic::WoundSensor) && bone->getOpacity() == kUnplaced) placeSteelBone(k);
}

void VelmoArm::placeSteelBone(int k) {
    Node* bone = picture(nth(Pic::SteelBone1, k));
    // Marking it placed stops dragSteelBone from placing it again and returnSteelBone from taking
    // it back to the plate.
    bone->setOpacity(kSteelPlaced);
    ++stepCount_;
    parkHint();
    const PiecePlaces& at = kSteelBones[k - 1];
    bone->setPosition(P(at.jointX, at.jointY));
    playSound("perfect-03.mp3");
    burstAt(bone->getPosition());
    if (k == 1) handoneway(kHintIntoJoint1);
    // After the first bone this stage is only a 0.5 s pause before the steel-bone stage returns;
    // after the second it stays.
    stage_ = kClipWaiting;
    if (stepCount_ == 2) {
        after(1, [] { playSound("all_set.mp3"); });
        stepCount_ = 0;
        toolOut(kEndCarrier);
        parkHint();
        stage_ = kClipWaiting;
        // Gives the carrier 2.5 s to leave before toolIn brings the clips.
        after(2.5f, [this] {
            toolIn(kOfferClips);
            handoneway(kHintIntoJoint1);
        });
        return;
    }
    after(0.5f, [this] { stage_ = kSteelBoneWaiting; });
}

// Puts back each bone not yet placed, not just the held one: steel bone 1 goes to (141, 132) on
// the plate. The stage then allows a new pick-up.
void VelmoArm::returnSteelBone() {
    handoneway(kHintIntoJoint1);
    for (int k = 1; k <= 2; ++k) {
        Node* bone = picture(nth(Pic::SteelBone1, k));
        const PiecePlaces& at = kSteelBones[k - 1];
        if (bone->getOpacity() == kUnplaced) bone->setPosition(P(at.plateX, at.plateY));
    }
    playSound("item_gone.mp3");
    stage_ = kSteelBoneWaiting;
}

// --- stages 32 to 34: the clips and the clamp closing ------------------------------------

void VelmoArm::pickUpClip() {
    for (int k = 1; k <= 2; ++k) {
        Node* clip = picture(nth(Pic::Clip1, k));
        // A placed clip stays: taking it again would leave the step waiting for ever.
        if (clip->getOpacity() != kUnplaced || !clip->getBoundingBox().containsPoint(touchPoint_)) continue;
        parkHint();
        playSound("item_pick_up.mp3");
        picture(nth(Pic::ClipShadow1, k))->setVisible(true);
        // Straightened for the joint; returnClip gives back the plate turn, 50 degrees for clip 1
        // and 100 for clip 2.
        clip->setRotation(0);
        heldClip_ = k;
        stage_ = kClipHeld;
    }
}

void VelmoArm::dragClip() {
    const int k = heldClip_;
    if (k < 1) return;
    Node* clip = picture(nth(Pic::Clip1, k));
    clip->setPosition(touchPoint_);
    // Either shadow accepts either clip, because placeClip goes by the clip's number and not by
    // the shadow's. A clip that meets both is placed once, as its opacity has changed by the
    // second pass.
    for (int s = 1; s <= 2; ++s) {
        if (!boxesMeet(nth(Pic::ClipShadow1, s), nth(Pic::Clip1, k))) continue;
        parkHint();
        if (clip->getOpacity() == kUnplaced) placeClip(k);
    }
    // Tested after the loop, so the move that places the second clip also ends the step and
    // overrides the stage placeClip has just set.
    if (stepCount_ != 2) return;
    stage_ = kClampCloseWaiting;
    toolOut(kEndCarrier);
    parkHint();
    after(1, [] { playSound("all_set.mp3"); });
    after(0.5f, [this] {
        toolIn(kOfferClampRemote);
        arrowjump(kTapClampToClose);
    });
}

// Unlike the bones, a clip needs no pause: the stage is at once ready for the next pick-up.
void VelmoArm::placeClip(int k) {
    Node* clip = picture(nth(Pic::Clip1, k));
    clip->setOpacity(kClipPlaced);
    ++stepCount_;
    parkHint();
    const PiecePlaces& at = kClips[k - 1];
    clip->setPosition(P(at.jointX, at.jointY));
    playSound("perfect-03.mp3");
    burstAt(clip->getPosition());
    stage_ = kClipWaiting;
}

void VelmoArm::returnClip() {
    // A release after the clip has snapped in must change nothing; without this return it would
    // put the stage back from kClampCloseWaiting to kClipWaiting once both clips are in.
    if (heldClip_ < 1 || picture(nth(Pic::Clip1, heldClip_))->getOpacity() != kUnplaced) return;
    handoneway(kHintIntoJoint1);
    for (int k = 1; k <= 2; ++k) {
        Node* clip = picture(nth(Pic::Clip1, k));
        if (clip->getOpacity() != kUnplaced) continue;
        const PiecePlaces& at = kClips[k - 1];
        clip->setRotation(at.plateTurn);
        clip->setPosition(P(at.plateX, at.plateY));
    }
    playSound("item_gone.mp3");
    stage_ = kClipWaiting;
}

// The mirror of tapClampToOpen: the button slides back, the steel parts disappear at once and the
// closed picture takes their place.
void VelmoArm::tapClampToClose() {
    Node* button = picture(Pic::ClampButton);
    if (!button->getBoundingBox().containsPoint(touchPoint_)) return;
    parkHint();
    playSound("item_pick_up.mp3");
    button->runAction(moveTo(1, P(145, 758)));
    for (int k = 1; k <= 2; ++k) {
        burstAt(button->getPosition());
        picture(Pic::SurgeryBone)->runAction(scaleTo(1, 0.1f * layout::factorX(), layout::factorY()));
        picture(nth(Pic::SteelBone1, k))->setVisible(false);
        picture(nth(Pic::Clip1, k))->setVisible(false);
        picture(nth(Pic::ClipShadow1, k))->setVisible(false);
        picture(Pic::Close4)->setVisible(true);
        picture(Pic::SurgeryBone)->setVisible(false);
    }
    Sprite* clamp = pic(Pic::ClampClose);
    clamp->setVisible(true);
    // The opening frames in reverse order, again 1 s in all, so the clamp is shut before it and
    // its remote leave at 1.5 s.
    clamp->runAction(animate(Animation{{"clamp_opentirsa.png", "clamp_closetirsa.png"}, 0.5f, 1}));
    after(1.5f, [this] {
        toolOut(kEndClampRemote);
        toolOut(kEndClamp);
    });
    after(1.5f, [this] {
        toolIn(kOfferStitchTool);
        handoneway(kHintOntoRing4);
    });
    // Set at the tap, so a second tap on the button is not meant for this step; the stitch tool
    // itself comes 1.5 s later.
    stage_ = kStitchToolWaiting;
}
