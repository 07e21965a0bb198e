// The ten later tools' shared pick-up and return, and their two auto paths:
// the laser pen that cuts the neck and the use tool that opens it.
#include "app/layout.h"
#include "engine/action.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_steps.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

namespace neck {

// One row per tool. The shared methods walk the rows for pick-up, movement and return, and hand
// over to the tool's own method only for what its contact does. A new tool of this kind therefore
// needs a row here and a moved method.
struct LaterTool {
    Tool tool;
    Pic thumb, inHand;
    void (Neck_Surgery::*moved)();
};

}  // namespace neck

const std::vector<LaterTool>& neck::laterTools() {
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<LaterTool> tools = {
        {Tool::LaserPen, Pic::LaserPenThumb, Pic::LaserPen, &Neck_Surgery::laserPenMoved},
        {Tool::UseTool, Pic::UseThumb, Pic::UseTool, &Neck_Surgery::useToolMoved},
        {Tool::Pump, Pic::PumpThumb, Pic::Pump, &Neck_Surgery::pumpMoved},
        {Tool::Plucker, Pic::PluckerThumb, Pic::Plucker, &Neck_Surgery::pluckerMoved},
        {Tool::Cotton, Pic::CottonThumb, Pic::Cotton, &Neck_Surgery::cottonMoved},
        {Tool::Current, Pic::CurrentThumb, Pic::CurrentTool, &Neck_Surgery::currentMoved},
        {Tool::Laser2, Pic::Laser2Thumb, Pic::Laser2, &Neck_Surgery::laser2Moved},
        {Tool::BloodRemover, Pic::BloodThumb, Pic::BloodTool, &Neck_Surgery::bloodMoved},
        {Tool::ScanLaser, Pic::ScanLaserThumb, Pic::ScanLaser, &Neck_Surgery::scanLaserMoved},
        {Tool::Final, Pic::FinalThumb, Pic::FinalTool, &Neck_Surgery::finalMoved},
    };
    return tools;
}

namespace {

bool guidedByPointer(Tool t) { return t == Tool::LaserPen || t == Tool::UseTool; }

}  // namespace

// A touch has to land on a thumbnail whose tool is kReady, so tools that are held, done or in the
// middle of a scan are left alone.
void Neck_Surgery::laterToolsBegan() {
    for (const LaterTool& tool : laterTools())
        if (pic(tool.thumb)->getBoundingBox().containsPoint(s_.touchPoint) && s_.of(tool.tool) == kReady)
            pickUpLater(tool);
}

void Neck_Surgery::pickUpLater(const LaterTool& tool) {
    using namespace eng;
    s_.of(tool.tool) = kHeld;
    play("touch_.mp3");
    if (firstPickUp(tool.thumb)) {
        Node* plate = pic(Pic::Plate);
        // For the final tool the plate arrives first, after 0.4 s, and the carrier leaves after
        // that. For the others both move at the same time.
        if (tool.tool == Tool::Final) {
            plate->runAction(sequence(moveTo(0.4f, layout::point(152, 147)), callFunc([this] { carrierUp(Pic::Carrier2); })));
        } else {
            carrierUp(Pic::Carrier2);
            plate->runAction(moveTo(1, layout::point(152, 147)));
        }
        // The bin comes in to its own place on the right, whatever the layout.
        if (tool.tool == Tool::Plucker) pic(Pic::Dustbin)->runAction(moveTo(1, layout::point(704, 169)));
    }
    // Only the two guided tools stop the pointer on pick-up. For others, such as the cotton and
    // the scanner laser, it stays until a mark is touched.
    if (guidedByPointer(tool.tool)) stopHide(pic(Pic::NeckPointer));
    if (tool.tool == Tool::Final) {
        pic(Pic::FinalHint)->stopAllActions();
        pic(Pic::FinalHint)->setOpacity(kFaint);
    }
    takeInHand(tool.thumb, tool.inHand, s_.returnPosition);
}

// The tool is placed at the finger before its own method runs, so contacts are judged by the
// current move. A method that finishes its step changes the state from kHeld, and later moves then
// skip the tool.
void Neck_Surgery::laterToolsMoved() {
    for (const LaterTool& tool : laterTools()) {
        if (s_.of(tool.tool) != kHeld) continue;
        placeAtFinger(tool.inHand);
        (this->*tool.moved)();
    }
}

void Neck_Surgery::laterToolsEnded() {
    for (const LaterTool& tool : laterTools()) {
        if (s_.of(tool.tool) != kHeld) continue;
        // Has to come before returnLater, which sets the plucker to kReady and starts its way
        // back.
        if (tool.tool == Tool::Plucker) pluckerReleased();
        returnLater(tool);
    }
}

// Puts an unfinished tool back so that it can be picked up again. laterToolsEnded calls it only
// for held tools, so a finished tool keeps its own timed return.
void Neck_Surgery::returnLater(const LaterTool& tool) {
    s_.of(tool.tool) = kReady;
    returnToThumbnail(tool.inHand, tool.thumb, s_.returnPosition);
    if (guidedByPointer(tool.tool)) startNeckPointerGlide();
}

// --- laser pen -------------------------------------------------------------------------------

void Neck_Surgery::laserPenMoved() {
    eng::Node* pen = pic(Pic::LaserPen);
    // The pen starts by itself on touching the ring, and its opacity, set to kUsed below, keeps
    // that from happening twice.
    if (!meets(Pic::LaserPen, Pic::StartRing) || pen->getOpacity() != kFresh) return;
    using namespace eng;
    s_.of(Tool::LaserPen) = kDone;
    pen->setOpacity(kUsed);
    stopHideMove(pic(Pic::NeckPointer), 477, 888);
    pic(Pic::StartRing)->setVisible(false);
    // The first stroke runs from 0.5 s to 2.5 s and the second to 4.5 s. The cut appears at 4.6 s,
    // as the pen starts home, so neither action on the pen pulls against the other.
    pen->runAction(sequence(delay(0.5f), moveTo(2, layout::point(472, 830)), playAction("Laser_Sound copy.mp3"),
                            moveTo(2, layout::point(524, 378))));
    pic(Pic::NeckCut)->runAction(sequence(delay(4.6f), show()));
    pen->runAction(sequence(delay(4.6f), moveTo(0.5f, layout::point(146, 147)), hide()));
    slidePlateOut(Pic::LaserPenThumb, 5.3f);
    // Moved onto the plate at once but shown only at about 5.1 s, when the pen has arrived and is
    // hidden, so the two look like one tool.
    pic(Pic::LaserPenThumb)->runAction(sequence(moveTo(0.01f, layout::point(146, 147)), delay(5.1f), show()));
    burst(Fx::StepEnd, layout::point(384, 512), 5.6f, 1);
    s_.stage = kLaserPenDone;
    toolOutAfter(8.2f);
}

// --- use tool --------------------------------------------------------------------------------

void Neck_Surgery::useToolMoved() {
    eng::Node* use = pic(Pic::UseTool);
    if (!meets(Pic::UseTool, Pic::StartRing) || use->getOpacity() != kFresh) return;
    using namespace eng;
    s_.of(Tool::UseTool) = kDone;
    use->setOpacity(kUsed);
    stopHideMove(pic(Pic::NeckPointer), 280, 598);
    pic(Pic::StartRing)->setVisible(false);
    use->runAction(sequence(delay(0.5f), moveTo(2, layout::point(185, 601)), playAction("laser2.mp3"),
                            moveTo(2, layout::point(248, 137))));
    // Hidden at 4.3 s, so the way back to the plate, which starts at the same moment, isn't seen.
    use->runAction(sequence(delay(4.3f), hide()));
    use->runAction(sequence(delay(4.3f), moveTo(0.5f, layout::point(146, 147)), hide()));
    Node* plate = pic(Pic::Plate);
    // Worked out once, at contact, and used for both plate and thumbnail, which start at 5 s and
    // so leave together.
    const Vec2 plateOut = plate->getPosition() - Vec2(1000, 0);
    Node* thumb = pic(Pic::UseThumb);
    thumb->runAction(sequence(moveTo(0.01f, layout::point(146, 147)), delay(4.7f), show()));
    plate->runAction(sequence(delay(5), moveTo(1, plateOut)));
    thumb->runAction(sequence(delay(5), moveTo(1, plateOut)));
    // At 7.9 s the cut and the closed neck go and the open neck appears, all at the same moment.
    // ToolOut comes at 8.2 s and the pump's offer 0.2 s later, so its marks are laid on a neck
    // that is already open.
    pic(Pic::NeckCut)->runAction(sequence(delay(7.9f), hide()));
    pic(Pic::NeckPicture)->runAction(sequence(delay(7.9f), hide()));
    pic(Pic::Open1)->runAction(sequence(delay(7.9f), show(), playAction("popup_on.mp3")));
    burst(Fx::StepEnd, layout::point(384, 512), 5, 1);
    s_.stage = kUseToolDone;
    toolOutAfter(8.2f);
}
