// Touch routing of the wrist surgery: the scene buttons, then the pick-up or
// tap of the current stage; on a move, the drag mode and the held stage; on a
// release, the tool return of the held stage. One finger drives the scene at
// a time; a cancelled touch ends as a lifted one.
#include "app/levels.h"
#include "engine/sprite.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {

// Stage 48 + 2 (k - 1) waits for shield panel k, the value above it holds piece k.
int shieldPieceOf(int stage) { return (stage - kShieldPanel1Tap) / 2 + 1; }
// Even values 48 to 54 wait for a panel. shieldPieceOf() gives the same piece for a panel stage
// and the held stage above it: 52 gives 4 / 2 + 1 = 3, and 53 gives 5 / 2 + 1 = 3, as the division
// drops the remainder.
bool isShieldPanelStage(int stage) { return stage >= kShieldPanel1Tap && stage < kFinished && stage % 2 == 0; }
// The upper bound matters: kShieldPartTossed is 57, also odd, and would otherwise count as holding
// a fifth piece.
bool isShieldPieceStage(int stage) { return stage > kShieldPanel1Tap && stage < kFinished && stage % 2 == 1; }
}  // namespace

// Refuses the touch when finger_ does not accept it. touchPoint_ is stored before anything is
// routed, because the steps take no touch argument and read that member. The stage gets the touch
// after the scene buttons, whatever those did with it.
bool WristSurgery::onTouchBegan(const Touch& touch) {
    if (!finger_.begin(touch)) return false;
    touchPoint_ = surgery::touchPointIn(this, touch);
    surgery::SceneButtons buttons;
    buttons.next = pic(Pic::NextButton);
    buttons.moreGames = pic(Pic::MoreGamesButton);
    buttons.level = pic(Pic::LevelButton);
    buttons.nextHero = levels::followingScene("WristSurgery");
    surgery::routeShownSceneButtons(this, buttons, touchPoint_);
    beganForStage();
    return true;
}

void WristSurgery::onTouchMoved(const Touch& touch) {
    if (!finger_.owns(touch)) return;
    touchPoint_ = surgery::touchPointIn(this, touch);
    // The x-ray panel and the plaster roll are moved through dragMode_ because their waiting
    // stages have no case in movedForStage().
    if (dragMode_ == kXrayDrag) dragXrayPanel();
    if (dragMode_ == kPlasterRollDrag) dragPlasterRoll();
    movedForStage();
}

// The touch point is refreshed before the return steps run. The roll goes first, so
// endedForStage() acts on whatever stage returnPlasterRoll() leaves behind.
void WristSurgery::onTouchEnded(const Touch& touch) {
    if (!finger_.end(touch)) return;
    touchPoint_ = surgery::touchPointIn(this, touch);
    if (dragMode_ == kPlasterRollDrag) returnPlasterRoll();
    endedForStage();
}

// Each case returns, so one touch runs one step even when that step advances stage_: a tap that
// opens strap 1 does not also try strap 2.
void WristSurgery::beganForStage() {
    switch (stage_) {
    case kShieldPartWaiting: pickShieldPart(); return;
    case kHandFlipTap: flipHand(); return;
    case kStrap1Tap: openStrap(1); return;
    case kStrap2Tap: openStrap(2); return;
    case kStrap3Tap: openStrap(3); return;
    case kStrapsRemoveTap: removeStraps(); return;
    case kSkinUncoverTap: uncoverSkin(); return;
    case kGloveDrag: holdGlove(); return;
    case kPluckerWaiting: pickPlucker(); return;
    case kMagnetWaiting: pickMagnet(); return;
    case kInjectionWaiting: pickInjection(); return;
    case kOintmentWaiting: pickOintment(); return;
    case kBandageWaiting: pickBandage(); return;
    case kXrayTap: tapArmForXray(); return;
    case kXrayWaiting: pickXrayPanel(); return;
    case kCottonWaiting: pickCotton(); return;
    case kBrokenBoneWaiting: pickBrokenBone(); return;
    case kNewBoneWaiting: pickNewBone(); return;
    case kPlasterRollWaiting: pickPlasterRoll(); return;
    case kPlasterPieceWaiting: pickPlasterPiece(); return;
    case kArmTap: tapArmAfterPlaster(); return;
    // Held, busy and finished stages also come here and match none of the ranges below, so a new
    // touch starts nothing in them.
    default: break;
    }
    if (stage_ >= kGloveTap1 && stage_ <= kGloveTap4) tapOldGlove();
    if (stage_ >= kNewGloveTap && stage_ <= kNewGlove1Tap) tapNewGlove();
    if (isShieldPanelStage(stage_)) tapShieldPanel(shieldPieceOf(stage_));
}

// Stages that are not listed ignore moves. A loaded tool is carried by any later finger too: after
// a lift in kPluckerLoaded, the next move brings plucker and piece to the new touch point,
// wherever that touch began.
void WristSurgery::movedForStage() {
    switch (stage_) {
    case kShieldPartHeld: dragShieldPart(); return;
    case kPluckerHeld: dragPlucker(); return;
    case kPluckerLoaded: carrySkinPiece(); return;
    case kMagnetHeld: dragMagnet(); return;
    case kMagnetLoaded: carrySkinPiece3(); return;
    case kGloveDrag: dragGlove(); return;
    case kInjectionHeld: dragInjection(); return;
    case kOintmentHeld: dragOintment(); return;
    case kBandageHeld: dragBandage(); return;
    case kCottonHeld: rubCotton(); return;
    case kBrokenBoneHeld: dragBrokenBone(); return;
    case kNewBoneHeld: dragNewBone(); return;
    case kPlasterPieceHeld: dragPlasterPiece(); return;
    default: break;
    }
    // Covers the odd stages 49 to 55; 55, for example, gives 7 / 2 + 1 = 4, the last piece.
    if (isShieldPieceStage(stage_)) dragShieldPiece(shieldPieceOf(stage_));
}

// Undoes a pick-up only while the stage is still a held one. When a move has already finished the
// step, as when the magnet's piece went into the bin and set kGloveTap1, the lift finds no case
// and the result stands.
void WristSurgery::endedForStage() {
    switch (stage_) {
    case kShieldPartHeld: returnShieldPart(); return;
    case kPluckerHeld: returnPlucker(); return;
    case kMagnetHeld: returnMagnet(); return;
    case kInjectionHeld: returnInjection(); return;
    case kOintmentHeld: returnOintment(); return;
    case kBandageHeld: returnBandage(); return;
    case kCottonHeld: returnCotton(); return;
    case kBrokenBoneHeld: returnBrokenBone(); return;
    case kNewBoneHeld: returnNewBone(); return;
    case kPlasterPieceHeld: releasePlasterPiece(); return;
    default: return;  // loaded tools, the glove and the shield pieces stay where they are
    }
}
