// Touch routing of the neck surgery: every touch began tests the top buttons
// and then every step's pick-up or tap in one fixed order; a move drags each
// held tool; a release returns each held tool. One finger drives the scene.
#include "scenes/common/surgery_frame.h"
#include "scenes/neck/neck_steps.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;

bool Neck_Surgery::onTouchBegan(const eng::Touch& touch) {
    if (!finger_.begin(touch)) return false;
    s_.touchPoint = surgery::touchPointIn(this, touch);
    surgery::routeSceneButtons(this, buttons_, s_.touchPoint);
    // Claimed all the same: the popup holds the touch and cancels it at "no".
    if (surgery::popupOpen()) return true;
    syringeBegan();
    labBegan();
    slideBegan();
    lensBegan();
    scannerBegan();
    onButtonBegan();
    greenBegan();
    pieceStepBegan(bladderStep());
    pieceStepBegan(ointmentStep());
    laterToolsBegan();
    return true;
}

void Neck_Surgery::onTouchMoved(const eng::Touch& touch) {
    if (!finger_.owns(touch)) return;
    s_.touchPoint = surgery::touchPointIn(this, touch);
    auto held = [this](Tool t) { return s_.of(t) == kHeld; };
    if (held(Tool::Syringe)) syringeMoved();
    if (held(Tool::LabSyringe)) labMoved();
    if (held(Tool::Slide)) slideMoved();
    if (held(Tool::Lens)) lensMoved();
    if (held(Tool::Scanner)) scannerMoved();
    if (held(Tool::GreenLiquid)) greenMoved();
    if (held(Tool::Bladder)) pieceStepMoved(bladderStep());
    if (held(Tool::Ointment)) pieceStepMoved(ointmentStep());
    laterToolsMoved();
}

void Neck_Surgery::onTouchEnded(const eng::Touch& touch) {
    if (!finger_.end(touch)) return;
    s_.touchPoint = surgery::touchPointIn(this, touch);
    auto held = [this](Tool t) { return s_.of(t) == kHeld; };
    if (held(Tool::Syringe)) syringeEnded();
    if (held(Tool::LabSyringe)) labEnded();
    if (held(Tool::Slide)) slideEnded();
    if (held(Tool::Scanner)) scannerEnded();
    if (held(Tool::GreenLiquid)) greenEnded();
    if (held(Tool::Bladder)) pieceStepEnded(bladderStep());
    if (held(Tool::Ointment)) pieceStepEnded(ointmentStep());
    laterToolsEnded();
}
