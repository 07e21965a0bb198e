// The lab steps, from kSyringeOffer to kLensDone: the syringe into a blister,
// the lab syringe onto the glass plate, the slide into the microscope, and the
// lens over the white cells.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/progress_bar.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

namespace {

// Turns a design offset into layout units. The moved methods use it to reverse the offset of a
// syringe's tip.
Vec2 scaled(float dx, float dy) { return {dx * layout::factorX(), dy * layout::factorY()}; }

}  // namespace

// --- syringe -----------------------------------------------------------------------

void Neck_Surgery::syringeBegan() {
    if (!pic(Pic::SyringeThumb)->getBoundingBox().containsPoint(s_.touchPoint) || s_.of(Tool::Syringe) == kDone) return;
    s_.of(Tool::Syringe) = kHeld;
    play("touch_.mp3");
    stopHide(pic(Pic::SyringeHint));
    // Only the first pick-up sends the carrier away and brings the plate in. The plate's move is
    // relative, so repeating it would push the plate another 1000 units to the right each time.
    if (firstPickUp(Pic::SyringeThumb)) {
        carrierUp(Pic::Carrier1);
        eng::Node* plate = pic(Pic::Plate);
        plate->runAction(eng::moveTo(1, plate->getPosition() + Vec2(1000, 0)));
    }
    takeInHand(Pic::SyringeThumb, Pic::SyringeInHand, s_.returnPosition);
}

// The tip follows the finger at its own offset, and the tip, not the syringe picture, is tested
// against the three blisters. A hit ends the step: the rest plays from timed actions.
void Neck_Surgery::syringeMoved() {
    placeAtFinger(Pic::SyringeInHand);
    placeAtFinger(Pic::SyringeTip, -115, -130);
    for (int i = 0; i < 3; ++i) {
        const Pic blister = nth(Pic::Blister1, i);
        if (!meets(Pic::SyringeTip, blister)) continue;
        using namespace eng;
        pic(Pic::SyringeHint)->stopAllActions();
        pic(Pic::SyringeHint)->setOpacity(kFaint);
        stopHide(pic(Pic::SyringeRing));
        s_.of(Tool::Syringe) = kDone;
        Node* syringe = pic(Pic::SyringeInHand);
        // The tip sits at (-115, -130) from the finger, so adding (115, 130) to the blister's
        // position puts the needle on the blister.
        syringe->setPosition(pic(blister)->getPosition() + scaled(115, 130));
        syringe->runAction(animate(Animation{{"Injection_image (3).png", "Injection_image (2).png",
                                              "Injection_image (1).png"}, 1, 1}));
        // The syringe goes back from 3.2 s to 4.2 s, its thumbnail shows at 4.3 s, and plate and
        // thumbnail leave at 4.8 s. ToolOut follows at 5.2 s.
        syringe->runAction(sequence(delay(3.2f), moveTo(1, s_.returnPosition), hide()));
        Node* thumb = pic(Pic::SyringeThumb);
        thumb->runAction(sequence(delay(4.3f), show()));
        Node* plate = pic(Pic::Plate);
        plate->runAction(sequence(delay(4.8f), moveTo(1, plate->getPosition() - Vec2(1000, 0))));
        thumb->runAction(sequence(delay(4.8f), moveTo(1, thumb->getPosition() - Vec2(3020, 0))));
        fx(Fx::Flower)->runAction(sequence(delay(0.5f), show(), playAction("mini_particles.mp3"), delay(1), hide()));
        play("syringe_injects copy.mp3");
        s_.stage = kSyringeDone;
        toolOutAfter(5.2f);
    }
}

// Sets kReady without looking at the old state, so it must be called only for a syringe that is
// still held; after kDone it would make the tool usable again.
void Neck_Surgery::syringeEnded() {
    s_.of(Tool::Syringe) = kReady;
    returnToThumbnail(Pic::SyringeInHand, Pic::SyringeThumb, s_.returnPosition);
    loopHint(pic(Pic::SyringeHint),
             {wait(1), moveTo(277, 155, 1), kShow, moveTo(kSyringeHintEndX, kSyringeHintEndY, 1), wait(0.5f), kHide, moveTo(277, 155, 0.1f)});
}

// --- lab syringe onto the glass plate ----------------------------------------------------

void Neck_Surgery::labBegan() {
    if (!pic(Pic::LabThumb)->getBoundingBox().containsPoint(s_.touchPoint) || s_.of(Tool::LabSyringe) == kDone) return;
    s_.of(Tool::LabSyringe) = kHeld;
    play("touch_.mp3");
    stopHide(pic(Pic::LabHint));
    // The lab syringe keeps its way back in a separate position from the one the other tools use.
    takeInHand(Pic::LabThumb, Pic::LabInHand, s_.secondReturnPosition);
}

void Neck_Surgery::labMoved() {
    placeAtFinger(Pic::LabInHand);
    // The sensor is put on the glass plate again for each move, before the contact test needs it.
    pic(Pic::PlateSensor)->setPosition(layout::point(521, 197));
    placeAtFinger(Pic::LabTip, -113, -134);
    if (!meets(Pic::LabTip, Pic::PlateSensor)) return;
    using namespace eng;
    stopHide(pic(Pic::LabHint));
    s_.of(Tool::LabSyringe) = kDone;
    Node* syringe = pic(Pic::LabInHand);
    syringe->setPosition(pic(Pic::PlateSensor)->getPosition() + scaled(113, 134));
    // The same three frames as in syringeMoved, in reverse order: there the syringe draws from the
    // blister, here it empties onto the plate.
    syringe->runAction(animate(Animation{{"Injection_image (1).png", "Injection_image (2).png",
                                          "Injection_image (3).png"}, 1, 1}));
    play("injection_levels.mp3");
    // The drop grows from 1 s to 1.7 s, ending at the layout's own scale, and the sparkle follows
    // at 2 s.
    pic(Pic::BloodDrop)->runAction(sequence(delay(1), scaleTo(0.7f, layout::factorX(), layout::factorY())));
    ParticleSystem* sparkle = fx(Fx::Apply);
    sparkle->setPosition(pic(Pic::BloodDrop)->getPosition());
    sparkle->runAction(sequence(delay(2), show(), playAction("mini_particles.mp3"), delay(1), hide()));
    s_.stage = kLabSyringeDone;
    toolOutAfter(4);
}

void Neck_Surgery::labEnded() {
    s_.of(Tool::LabSyringe) = kReady;
    returnToThumbnail(Pic::LabInHand, Pic::LabThumb, s_.secondReturnPosition);
    loopHint(pic(Pic::LabHint),
             {wait(1), moveTo(253, 198, 1), kShow, moveTo(kLabHintEndX, kLabHintEndY, 1), wait(0.5f), kHide, moveTo(253, 198, 0.1f)});
}

// --- the slide into the microscope ----------------------------------------------------------

void Neck_Surgery::slideBegan() {
    if (!pic(Pic::Slide)->getBoundingBox().containsPoint(s_.touchPoint)) return;
    // The slide needs both the finished lab syringe and slideReady, which comeMicroscope sets;
    // before that there is no microscope to put it in.
    if (!s_.slideReady || s_.of(Tool::LabSyringe) != kDone || s_.of(Tool::Slide) == kDone) return;
    s_.of(Tool::Slide) = kHeld;
    play("touch_.mp3");
    // Ends a return flight that slideEnded may have left running. That flight finishes with a
    // hide, which would otherwise make the slide vanish from the hand.
    endReturn(Pic::Slide);
    pic(Pic::BloodDrop)->setVisible(false);
    pic(Pic::GlassPlate)->setVisible(false);
    pic(Pic::Slide)->setOpacity(255);
    pic(Pic::Slide)->setVisible(true);
    stopHide(pic(Pic::LabHint));
}

// The slide is in place once its box overlaps a 50 by 50 square at the microscope; it then snaps
// to a fixed position. The corner follows the layout, but the size of the square doesn't.
void Neck_Surgery::slideMoved() {
    placeAtFinger(Pic::Slide);
    const Vec2 corner = layout::point(199, 312);
    if (!pic(Pic::Slide)->getBoundingBox().intersectsRect(eng::Rect(corner.x, corner.y, 50, 50))) return;
    s_.of(Tool::Slide) = kDone;
    play("touch_.mp3");
    pic(Pic::Slide)->setPosition(layout::point(185, 305));
    stopHide(pic(Pic::LabHint));
    play("x_ray_revel.mp3");
    s_.stage = kSlideDone;
    // Goes directly to ToolCome, as ToolOut has no branch for kSlideDone.
    toolComeAfter(3);
}

void Neck_Surgery::slideEnded() {
    s_.of(Tool::Slide) = kReady;
    play("tool_fly_back copy.mp3");
    loopHint(pic(Pic::LabHint),
             {wait(1), moveTo(387, 201, 1), kShow, moveTo(116, 319, 1), wait(1), kHide, moveTo(387, 201, 0.1f)});
    // Flies back to where comeLab placed the glass plate, then hides, as plate and drop are shown
    // again below. The tag marks the flight as a return.
    pic(Pic::Slide)->runAction(eng::sequence(eng::moveTo(0.1f, layout::point(541, 188)), eng::hide()))->setTag(kReturnTag);
    pic(Pic::BloodDrop)->setVisible(true);
    pic(Pic::GlassPlate)->setVisible(true);
}

// --- the lens and the white cells ---------------------------------------------------------

void Neck_Surgery::lensBegan() {
    // Cells are looked for only when a touch begins, not while the lens moves. The touch point has
    // to be inside both the lens and a fresh cell, so the player drags the lens over a cell, lifts
    // the finger and touches again.
    eng::Node* lens = pic(Pic::Lens);
    if (!lens->getBoundingBox().containsPoint(s_.touchPoint) || s_.of(Tool::Lens) == kDone || !lens->isVisible())
        return;
    s_.of(Tool::Lens) = kHeld;
    for (int i = 0; i < 4; ++i) {
        eng::Node* cell = pic(nth(Pic::White1, i));
        if (cell->getBoundingBox().containsPoint(s_.touchPoint) && cell->getOpacity() == kFresh) findCell(i);
    }
    if (s_.cellsFound != 4) return;
    // Going from 4 to 5 keeps the test above from passing a second time.
    s_.cellsFound = 5;
    burst(Fx::Celebration, layout::point(384, 512), 1, 1);
    s_.of(Tool::Lens) = kDone;
    s_.stage = kLensDone;
    toolOutAfter(4);
}

void Neck_Surgery::findCell(int i) {
    // Sparkle positions in the order of the White1 run. They are fixed because the cell itself is
    // sent off the screen.
    static const Vec2 kCells[] = {{511, 942}, {374, 143}, {615, 279}, {404, 485}};
    using namespace eng;
    Node* cell = pic(nth(Pic::White1, i));
    cell->setOpacity(kUsed);
    Node* hint = pic(Pic::LensHint);
    hint->stopAllActions();
    hint->setOpacity(kFaint);
    hint->setVisible(false);
    play("drop1.mp3");
    cell->runAction(sequence(hide(), moveTo(0.01f, layout::point(1000, 122))));
    // Four cells at 25 each fill the bar: 25, 50, 75, 100.
    s_.progress += 25;
    pic(Pic::ProgressBar)->runAction(progressTo(0.1f, static_cast<float>(s_.progress)));
    burst(Fx::CellSparkle, layout::point(kCells[i]), 0.5f, 0.5f);
    ++s_.cellsFound;
}

void Neck_Surgery::lensMoved() {
    placeAtFinger(Pic::Lens);
    eng::Node* hint = pic(Pic::LensHint);
    hint->stopAllActions();
    hint->setOpacity(kFaint);
    hint->setVisible(false);
}
