// Touch routing of the hand surgery: the top buttons, then the step tests in
// their fixed order, then the ice-plate and germ taps on every touch began;
// the move blocks in their order; the tool returns on release. Also the
// patterns the steps share: plate pick-up, item pick-up, tool exit and toss.
//
// Only the touch that picked something up moves or releases it: a second
// finger's moves and ends are ignored while the first one holds a tool.
#include "scenes/hand/hand_surgery.h"

#include "app/layout.h"
#include "engine/action.h"
#include "scenes/common/dustbin.h"
#include "scenes/common/scene_touch.h"
#include "scenes/common/tool_offer.h"
#include "scenes/common/tool_return.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

namespace {

// The held values that a release sends back.
constexpr int kHeldStages[] = {
    hand::kScannerHeld, hand::kPartHeld, hand::kOldGloveHeld, hand::kIceBagHeld,
    hand::kTopOffHeld, hand::kTopBackHeld, hand::kSprayHeld, hand::kPencilHeld,
    hand::kStaplerHeld, hand::kCottonHeld, hand::kBandageHeld, hand::kBandageOffHeld,
    hand::kCottonOffHeld, hand::kNewGloveHeld};

// Each item handed to toss() flies this one path, so both old gadget parts and the old glove drop
// the same way.
const surgery::TossPath kToss{{136, 395}, 20, 1, 0.5f, {134, 117}, 360, 0.5f, "item_dust 11.mp3"};

}  // namespace

// --- touch phases ------------------------------------------------------------

bool handSurgery::onTouchBegan(const eng::Touch& touch) {
    // The point is stored before anything else, because hit() tests picture boxes against
    // s_.touchPoint and the step tests below depend on it.
    s_.touchPoint = surgery::touchPointIn(this, touch);
    // Sampled before the step tests can change the stage. Comparing it with the state afterwards
    // tells whether this very touch did the picking up.
    const bool wasHolding = holdsSomething();
    surgery::routeSceneButtons(this, buttons_, s_.touchPoint);
    runStepTests();
    // Cubes are taken while the count is 0 to 4, so a count of 5 ends the picking. returnIceCube()
    // lowers the count again, which lets a cube that was dropped back be picked once more.
    if (hit(Pic::IcePlate) && s_.inputLock == 0 && s_.icePlateMode == hand::kPlateGivesCubes &&
        s_.iceCubeCount <= 4)
        pickIceCube();
    // No box is tested here, so during the open germ view tapGerms() is called wherever the finger
    // lands. Stage and view state are read after the step tests, so a change made by them in this
    // same touch counts.
    if (s_.germViewState == hand::kGermsOpen && s_.stage == hand::kGerms) tapGerms();
    // Ownership passes only on the change from empty hand to holding. If finger 0 holds the
    // scanner and finger 1 lands, wasHolding is true and the id stays 0.
    if (!wasHolding && holdsSomething()) holdingTouch_ = touch.id;
    return true;
}

void handSurgery::onTouchMoved(const eng::Touch& touch) {
    // With -1 any finger passes, and the held stages then decide whether something moves. The test
    // comes before the point is stored, since a foreign finger's point would make the held picture
    // jump to it.
    if (holdingTouch_ != -1 && touch.id != holdingTouch_) return;
    s_.touchPoint = surgery::touchPointIn(this, touch);
    runMoveBlocks();
}

void handSurgery::onTouchEnded(const eng::Touch& touch) {
    // Lifting a second finger must not drop the tool, so its end is ignored and the owner's id
    // stays in place.
    if (holdingTouch_ != -1 && touch.id != holdingTouch_) return;
    s_.touchPoint = surgery::touchPointIn(this, touch);
    runToolReturn();
    // A cube in hand is tracked by cubeInHand and has no row in the return table, so it needs its
    // own return after the tools.
    returnIceCube();
    // Cleared even if nothing flew back, as when the item was already binned during a move and its
    // held stage is over.
    holdingTouch_ = -1;
}

// The cube is tested apart from the stages because it is carried without a held stage of its own.
// A new held stage must be added to kHeldStages too, or the finger that picks the tool up is not
// recorded as its owner.
bool handSurgery::holdsSomething() const {
    if (s_.cubeInHand == 1) return true;
    for (int held : kHeldStages)
        if (s_.stage == held) return true;
    return false;
}

// --- touch began: the step tests ----------------------------------------------

void handSurgery::runStepTests() {
    // Two pictures can be hit in this stage, so pickOldPart() does its own box and lock tests. The
    // touch ends here even when it misses both parts.
    if (s_.stage == hand::kPartWait) return pickOldPart();
    if (hit(Pic::ScannerThumb) && s_.stage == hand::kScannerWait && s_.inputLock == 0) return pickScanner();

    struct TapRow {
        Pic picture;
        int stage;
        bool needsUnlocked;
        Step step;
    };
    // A picture may appear twice with different stages: BagTop is first taken off and later put
    // back. StaplerFront is the one row that ignores the lock, so its tap also counts while
    // inputLock is set.
    static const TapRow kTapRows[] = {
        {Pic::OldGlovePiece1, hand::kPeelTap1, true, &handSurgery::peelTap1},
        {Pic::OldGlovePiece2, hand::kPeelTap2, true, &handSurgery::peelTap2},
        {Pic::OldGlovePiece3, hand::kPeelTap3, true, &handSurgery::peelTap3},
        {Pic::OldGlove, hand::kOldGloveWait, true, &handSurgery::pickOldGlove},
        {Pic::IceBagThumb, hand::kIceBagWait, true, &handSurgery::pickIceBag},
        {Pic::BagTop, hand::kTopOffWait, true, &handSurgery::pickTopOff},
        {Pic::BagTop, hand::kTopBackWait, true, &handSurgery::pickTopBack},
        {Pic::SprayRobot, hand::kSprayWait, true, &handSurgery::pickSprayRobot},
        {Pic::PencilThumb, hand::kPencilWait, true, &handSurgery::pickPencil},
        {Pic::Cut, hand::kCutTap, true, &handSurgery::tapCut},
        {Pic::StaplerThumb, hand::kStaplerWait, true, &handSurgery::pickStapler},
        {Pic::StaplerFront, hand::kStapleTap, false, &handSurgery::tapStapler},
        {Pic::CottonThumb, hand::kCottonWait, true, &handSurgery::pickCotton},
        {Pic::BandageThumb, hand::kBandageWait, true, &handSurgery::pickBandage},
        {Pic::BandageInHand, hand::kBandageOffWait, true, &handSurgery::pickBandageOff},
        {Pic::CottonInHand, hand::kCottonOffWait, true, &handSurgery::pickCottonOff},
        {Pic::NewGloveThumb, hand::kNewGloveWait, true, &handSurgery::pickNewGlove},
        {Pic::NewGlovePiece2, hand::kNewGloveTap1, true, &handSurgery::newGloveTap1},
        {Pic::NewGlovePiece1, hand::kNewGloveTap2, true, &handSurgery::newGloveTap2},
        {Pic::NewGadgetThumb, hand::kNewGadgetWait, true, &handSurgery::pickNewGadget},
        {Pic::LeftBeltOpen, hand::kLeftBeltTap, true, &handSurgery::tapLeftBelt},
        {Pic::RightBeltOpen, hand::kRightBeltTap, true, &handSurgery::tapRightBelt},
    };
    // One touch runs at most one row. Without the return, peelTap2() would set the stage to
    // kPeelTap3 with the lock still open, and a finger on overlapping pieces 2 and 3 would peel
    // both at once.
    for (const TapRow& row : kTapRows) {
        if (!hit(row.picture) || s_.stage != row.stage) continue;
        if (row.needsUnlocked && s_.inputLock != 0) continue;
        return (this->*row.step)();
    }
}

// --- touch moved: the blocks in their order -----------------------------------

void handSurgery::runMoveBlocks() {
    constexpr int kCubeBlock = -1;  // runs while a cube is in hand, at any stage
    struct MoveRow {
        int stage;
        Step move;
    };
    static const MoveRow kMoveRows[] = {
        {hand::kScannerHeld, &handSurgery::scanMove},
        {hand::kPartHeld, &handSurgery::partMove},
        {hand::kOldGloveHeld, &handSurgery::oldGloveMove},
        {hand::kIceBagHeld, &handSurgery::iceBagMove},
        {hand::kTopOffHeld, &handSurgery::topOffMove},
        {kCubeBlock, &handSurgery::cubeMove},
        {hand::kTopBackHeld, &handSurgery::topBackMove},
        {hand::kSprayHeld, &handSurgery::sprayMove},
        {hand::kPencilHeld, &handSurgery::pencilMove},
        {hand::kStaplerHeld, &handSurgery::staplerMove},
        {hand::kCottonHeld, &handSurgery::cottonOnMove},
        {hand::kBandageHeld, &handSurgery::bandageOnMove},
        {hand::kBandageOffHeld, &handSurgery::bandageOffMove},
        {hand::kCottonOffHeld, &handSurgery::cottonOffMove},
        {hand::kNewGloveHeld, &handSurgery::newGloveMove},
    };
    // Unlike the step tests, this loop goes on after a match, so a cube in hand moves whatever the
    // stage is. The stage is read afresh for each row, so a handler that changes it affects the
    // rows below.
    for (const MoveRow& row : kMoveRows) {
        const bool runs = row.stage == kCubeBlock ? s_.cubeInHand == 1 : s_.stage == row.stage;
        if (runs) (this->*row.move)();
    }
}

// --- touch ended: the tool returns ----------------------------------------------

void handSurgery::runToolReturn() {
    // Both names share the value Pic::Count, which works because the item column uses it just for
    // the selected part and the hide and show columns just for no picture. It has to be replaced
    // or skipped before node() is called, as it is no real picture.
    constexpr Pic kSelectedPart = Pic::Count;  // the part picked at stage 2
    constexpr Pic kNone = Pic::Count;
    struct ReturnRow {
        int held, back;
        bool stopsEffect;
        Pic item;
        bool toFixedPoint;
        surgery::Place fixedPoint;
        Pic hideAfter[2];
        Pic showAfter;
        int hint;
        Step before;
    };
    // The table must stay static: the landing callback keeps a reference to its row and runs after
    // this method has returned.
    static const ReturnRow kReturns[] = {
        {hand::kScannerHeld, hand::kScannerWait, true, Pic::ScannerInHand, false, {}, {Pic::ScannerInHand, kNone},
         Pic::ScannerThumb, hand::kDragScannerOntoGadget, &handSurgery::beforeScannerReturn},
        {hand::kPartHeld, hand::kPartWait, false, kSelectedPart, false, {}, {kNone, kNone}, kNone,
         hand::kDragPartIntoBin, nullptr},
        {hand::kOldGloveHeld, hand::kOldGloveWait, false, Pic::OldGlove, false, {}, {kNone, kNone}, kNone,
         hand::kDragOldGloveIntoBin, nullptr},
        {hand::kIceBagHeld, hand::kIceBagWait, false, Pic::IceBagThumb, false, {}, {kNone, kNone}, kNone,
         hand::kDragIceBagOntoHand, nullptr},
        {hand::kTopOffHeld, hand::kTopOffWait, false, Pic::BagTop, false, {}, {kNone, kNone}, kNone,
         hand::kDragBagTopOff, nullptr},
        {hand::kTopBackHeld, hand::kTopBackWait, false, Pic::BagTop, false, {}, {kNone, kNone}, kNone,
         hand::kDragBagTopBack, nullptr},
        {hand::kSprayHeld, hand::kSprayWait, true, Pic::SprayRobot, true, {151, 194}, {kNone, kNone}, kNone,
         hand::kDragSprayOntoStain, &handSurgery::beforeSprayReturn},
        {hand::kPencilHeld, hand::kPencilWait, true, Pic::PencilInHand, false, {}, {Pic::PencilInHand, kNone},
         Pic::PencilThumb, hand::kDragPencilOntoInjury, &handSurgery::beforePencilReturn},
        {hand::kStaplerHeld, hand::kStaplerWait, true, Pic::StaplerFront, false, {},
         {Pic::StaplerFront, Pic::StaplerBack}, Pic::StaplerThumb, hand::kDragOntoCut,
         &handSurgery::beforeStaplerReturn},
        {hand::kCottonHeld, hand::kCottonWait, true, Pic::CottonInHand, true, {155, 70}, {Pic::CottonInHand, kNone},
         Pic::CottonThumb, hand::kDragOntoCut, nullptr},
        {hand::kBandageHeld, hand::kBandageWait, true, Pic::BandageInHand, true, {153, 65}, {Pic::BandageInHand, kNone},
         Pic::BandageThumb, hand::kDragOntoCut, nullptr},
        {hand::kBandageOffHeld, hand::kBandageOffWait, false, Pic::BandageInHand, false, {}, {kNone, kNone}, kNone,
         hand::kDragDressingIntoBin, nullptr},
        {hand::kCottonOffHeld, hand::kCottonOffWait, false, Pic::CottonInHand, false, {}, {kNone, kNone}, kNone,
         hand::kDragDressingIntoBin, nullptr},
        {hand::kNewGloveHeld, hand::kNewGloveWait, true, Pic::NewGloveThumb, true, {148, 60}, {kNone, kNone}, kNone,
         hand::kDragGloveOntoHand, nullptr},
    };
    for (const ReturnRow& row : kReturns) {
        if (s_.stage != row.held) continue;
        // Pick-ups set the lock to 1, and a release is honoured only with that value. With any
        // other value the stage stays held and nothing flies back.
        if (s_.inputLock != 1) return;
        // The stage leaves the held value at once, so further moves no longer drag the picture
        // during its flight. The lock stays at 1 until landing, which keeps the tool from being
        // picked up in mid-air.
        s_.stage = row.back;
        if (row.stopsEffect) stopEffect();
        if (row.before) (this->*row.before)();
        // The selected part counts from 1: with selectedPart 2, nth() gives the second old part.
        const Pic item = row.item == kSelectedPart ? nth(Pic::OldPart1, s_.selectedPart) : row.item;
        // Rows with a fixed point ignore the saved position. The spray robot goes to the laid-out
        // (151, 194), while the old glove goes back to where itemPickUp() found it.
        const eng::Vec2 to = row.toFixedPoint ? row.fixedPoint.laidOut() : s_.returnPosition;
        // The picture in hand is swapped for its thumbnail only on landing, and the hint comes
        // after the unlock, when the player can act on it.
        surgery::returnTool(node(item), to, [this, &row] {
            for (Pic hidden : row.hideAfter)
                if (hidden != kNone) node(hidden)->setVisible(false);
            if (row.showAfter != kNone) node(row.showAfter)->setVisible(true);
            unlock();
            HandOneWay(row.hint);
        });
        return;
    }
}

void handSurgery::returnIceCube() {
    if (s_.cubeInHand != 1 || s_.inputLock != 1) return;
    // Cleared before the flight, so cubeMove() stops following the finger and a second release
    // does nothing.
    s_.cubeInHand = 0;
    // The count is also the number of the cube in hand, so it is read before it is lowered. With a
    // count of 3, CubeInHand3 flies back, IceCube3 reappears after half a second and the count
    // becomes 2.
    const int k = s_.iceCubeCount;
    surgery::ReturnTrip trip;
    trip.hideAtEnd = true;
    surgery::returnTool(node(nth(Pic::CubeInHand1, k)), s_.cubeReturnPosition, {}, trip);
    // The unlock hangs on this delayed action, as returnTool() gets an empty callback here.
    // Removing the action would leave the lock at 1.
    node(nth(Pic::IceCube1, k))->runAction(
        eng::sequence(eng::delay(0.5f), eng::show(), eng::callFunc([this] { unlock(); })));
    node(Pic::BagFrontOver)->setVisible(false);
    --s_.iceCubeCount;
}

// Runs after the stage has left kScannerHeld, so no later scanMove() can switch the beam on again.
void handSurgery::beforeScannerReturn() { node(Pic::Beam)->setVisible(false); }

void handSurgery::beforeSprayReturn() {
    // The nozzle is a separate picture. The return row moves just the robot, so the nozzle has to
    // be sent to its own resting point here.
    node(Pic::Nozzle)->runAction(eng::moveTo(0.5f, layout::point(152, 82)));
    sprite(Pic::Nozzle)->setTexture("spray_use_1_dovel.png");
    node(Pic::SprayMist)->setVisible(false);
}

void handSurgery::beforePencilReturn() {
    node(Pic::PencilSparks)->setVisible(false);
    for (int k = 1; k <= 3; ++k) node(nth(Pic::Ring1, k))->setVisible(false);
}

void handSurgery::beforeStaplerReturn() {
    // The return row flies only the front half, so the back half gets its own move. Both are
    // hidden by hideAfter once the front has landed.
    node(Pic::StaplerBack)->runAction(eng::moveTo(0.5f, layout::point(156, 70)));
}

// --- shared patterns -----------------------------------------------------------

void handSurgery::platePickUp(const char* sound, int held, Pic thumbnail, Pic inHand) {
    playEffect(sound);
    // Lock and stage go together: runToolReturn() needs the held stage to find its row and the
    // lock at 1 to act on it.
    s_.lockAndStage(1, held);
    parkHintHand();
    // Pic::Count stands for no picture and must not reach node().
    if (thumbnail != Pic::Count) node(thumbnail)->setVisible(false);
    if (inHand != Pic::Count) node(inHand)->setVisible(true);
    later(&handSurgery::toolBack, 0.5f, "toolBack");
    surgery::slidePlate(node(Pic::ToolPlate), 0.5f, 0.5f, hand::kPlateIn.laidOut());
    // A tool from the plate returns to one fixed plate point, not to the place of its thumbnail.
    // runToolReturn() and toolExit() both read this value later.
    s_.returnPosition = hand::kPlateReturn.laidOut();
}

void handSurgery::itemPickUp(const char* sound, int held, Pic item) {
    playEffect(sound);
    s_.lockAndStage(1, held);
    parkHintHand();
    // Saved before the first move, since follow() overwrites the item's position and a missed drop
    // needs the old one.
    s_.returnPosition = node(item)->getPosition();
}

void handSurgery::toolExit(Pic inHand, Pic thumbnail, std::function<void()> plateDone) {
    surgery::ToolExit exit;
    exit.inHand = node(inHand);
    exit.thumbnail = node(thumbnail);
    exit.plate = node(Pic::ToolPlate);
    // This is still the point stored at pick-up, so toolExit() has to run before another pick-up
    // replaces it.
    exit.returnPosition = s_.returnPosition;
    surgery::plateToolExit(exit, std::move(plateDone));
}

void handSurgery::toss(Pic item, std::function<void()> landed) {
    // An opacity of 254 marks the item as already thrown. The move handlers toss only at 255, so
    // another move over the bin cannot start a second toss.
    node(item)->setOpacity(254);
    surgery::tossIntoBin(node(item), kToss, std::move(landed));
}

void handSurgery::follow(Pic item) const { node(item)->setPosition(s_.touchPoint); }

void handSurgery::tipAt(eng::Vec2 at, float scale) const {
    // The steps share one sensor picture, so scale and position are both set anew before meets()
    // tests its box.
    node(Pic::TipSensor)->setScale(layout::scale(scale));
    node(Pic::TipSensor)->setPosition(at);
}
