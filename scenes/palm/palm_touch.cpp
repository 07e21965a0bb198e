// Touch routing of the palm surgery: the top buttons, then the ordered step
// tests of a touch began; the held tool's move handler; the tool return when
// the finger lifts. Also the pick-up and tap patterns every step shares.
#include <array>

#include "engine/action.h"
#include "scenes/common/hints.h"
#include "scenes/common/tool_offer.h"
#include "scenes/common/tool_return.h"
#include "scenes/palm/palm_offers.h"
#include "scenes/palm/palm_surgery.h"

using palm::Pic;
using palm::Tool;

namespace {

// Turns one finger's touches into step actions through three tables. A touch that begins is run
// against the step tests; the row that fits the position, lock and stage locks the input, moves to
// its held stage and calls the step's pick-up or tap. commonPickUp marks the tool held, and that
// tool state, not the stage, decides which move and release routes run while the finger drags and
// lifts. sendBackPlateTool closes the loop by restoring the waiting stage and opening the lock
// once the tool is back.
constexpr Pic kItself = Pic::Count;  // the touched picture itself follows the finger

// What a pick-up does besides setting the lock, the stage and the tool state.
struct PickUpRow {
    Tool tool;
    // The sprayer's row has none because pickUpSprayer starts the shower sound itself.
    const char* sound;      // nullptr: none here
    float toolBackAfter;    // below 0: the carrier stays
    Pic inHand;             // shown at the touch point, the thumbnail hidden
    bool placeAtTouch;      // the touched picture jumps to the finger at once
    float plateWait, plateSeconds;  // plateSeconds 0: the plate stays
    surgery::Place plateTo;
    // When true, returnPoint is ignored, which is why those rows leave it empty.
    bool returnsToOwnPlace;
    surgery::Place returnPoint;
};

constexpr const char* kPickUpSound = "pick_up_tool.mp3";
constexpr surgery::Place kPlateUnderTool{150, 50};
constexpr surgery::Place kPlateReturn{150, 80};

// Rows must stay in the order of Tool, because commonPickUp indexes by the tool's value and does
// not compare the tool field. The towel, for example, shows TowelInHand at the finger, calls the
// carrier back after 0.5 s, slides the plate to {150, 50} after a 0.5 s wait and returns to {150,
// 80}.
constexpr std::array<PickUpRow, palm::kToolCount> kPickUps = {{
    {palm::Plucker, kPickUpSound, 0.5f, Pic::PluckerFront, false, 0, 0.5f, {630, 80}, false, {630, 80}},
    {palm::OldGadget, kPickUpSound, -1, kItself, false, 0, 0, {}, true, {}},
    {palm::Glove, nullptr, -1, kItself, false, 0, 0, {}, true, {}},
    {palm::Spray, nullptr, -1, kItself, false, 0, 0, {}, true, {}},
    {palm::Towel, kPickUpSound, 0.5f, Pic::TowelInHand, false, 0.5f, 0.5f, kPlateUnderTool, false, kPlateReturn},
    {palm::Cream, kPickUpSound, 0.5f, Pic::CreamInHand, false, 0.5f, 0.5f, kPlateUnderTool, false, kPlateReturn},
    {palm::Bud, kPickUpSound, 0.5f, Pic::BudInHand, false, 0.5f, 0.5f, kPlateUnderTool, false, kPlateReturn},
    {palm::Ointment, kPickUpSound, 0.5f, Pic::OintmentInHand, false, 0.5f, 0.5f, kPlateUnderTool, false, kPlateReturn},
    {palm::Bandage, kPickUpSound, -1, kItself, false, 0, 0, {}, true, {}},
    {palm::NewGloves, kPickUpSound, 0.1f, kItself, true, 0.1f, 0.3f, kPlateUnderTool, false, kPlateReturn},
    {palm::Gadget1, kPickUpSound, 0.5f, kItself, false, 0.5f, 0.5f, kPlateUnderTool, true, {}},
    {palm::Gadget2, kPickUpSound, 0.5f, kItself, false, 0.5f, 0.5f, kPlateUnderTool, true, {}},
    {palm::Gadget3, kPickUpSound, 0.5f, kItself, false, 0.5f, 0.5f, kPlateUnderTool, true, {}},
    {palm::Gadget4, kPickUpSound, 0.5f, kItself, false, 0.5f, 0.5f, kPlateUnderTool, true, {}},
}};

}  // namespace

// Nested in the class so that the table entries may call its private step methods and read its
// state.
struct palmSurgery::Routes {
    // Which picture a step test looks at.
    enum class Target { Fixed, SelectedGadget, BandagePanel };
    struct StepTest {
        Target target;
        Pic picture;
        int stage;
        // Needed where stage numbers overlap: 3 is both kOldGadgetHeld and kPeel1Waiting, so the
        // first peel tap also asks for tool step 3.
        int toolStep;  // 0: any
        int heldStage;
        // Plain function pointers: the lambdas below capture nothing and get the scene as an
        // argument, which lets the table be constexpr.
        void (*accept)(palmSurgery&);
        bool (*extra)(const palmSurgery&);
    };

    static bool always(const palmSurgery&) { return true; }
    // Keeps a second old gadget from being taken while partInHand still marks a piece as held.
    static bool handEmpty(const palmSurgery& s) { return s.s_.partInHand == 0; }
    // A spot still waits for ointment (the thumbnail shows again, briefly,
    // after the last squeeze: picking it up then would strand the step).
    static bool spotLeft(const palmSurgery& s) {
        // Full opacity marks a spot as still waiting; one such spot is enough to allow the
        // pick-up.
        return s.node(Pic::Spot1)->getOpacity() == 255 || s.node(Pic::Spot2)->getOpacity() == 255;
    }

    // The waiting stages all differ, so at most one row can accept a given touch. A new row needs
    // a waiting stage of its own and a held stage that its release or ending moves on from.
    static constexpr std::array<StepTest, 19> kStepTests = {{
        {Target::Fixed, Pic::PluckerThumb, palm::kPluckerWaiting, 0, palm::kPluckerHeld, [](palmSurgery& s) { s.pickUpPlucker(); }, always},
        {Target::SelectedGadget, Pic::OldGadget1, palm::kOldGadgetWaiting, 2, palm::kOldGadgetHeld, [](palmSurgery& s) { s.pickUpOldGadget(); }, handEmpty},
        {Target::Fixed, Pic::OldGlove3, palm::kPeel1Waiting, 3, palm::kPeel1Tapped, [](palmSurgery& s) { s.peelTap(1); }, always},
        {Target::Fixed, Pic::OldGlove2, palm::kPeel2Waiting, 3, palm::kPeel2Tapped, [](palmSurgery& s) { s.peelTap(2); }, always},
        {Target::Fixed, Pic::OldGlove1, palm::kPeel3Waiting, 3, palm::kPeel3Tapped, [](palmSurgery& s) { s.peelTap(3); }, always},
        {Target::Fixed, Pic::PeeledGlove, palm::kGloveWaiting, 0, palm::kGloveHeld, [](palmSurgery& s) { s.pickUpGlove(); }, always},
        {Target::Fixed, Pic::Sprayer, palm::kSprayWaiting, 0, palm::kSprayHeld, [](palmSurgery& s) { s.pickUpSprayer(); }, always},
        {Target::Fixed, Pic::TowelThumb, palm::kTowelWaiting, 0, palm::kTowelHeld, [](palmSurgery& s) { s.pickUpRubTool(palm::Towel); }, always},
        {Target::Fixed, Pic::CreamThumb, palm::kCreamWaiting, 0, palm::kCreamHeld, [](palmSurgery& s) { s.pickUpRubTool(palm::Cream); }, always},
        {Target::Fixed, Pic::BudThumb, palm::kBudWaiting, 0, palm::kBudHeld, [](palmSurgery& s) { s.pickUpRubTool(palm::Bud); }, always},
        {Target::Fixed, Pic::OintmentThumb, palm::kOintmentWaiting, 0, palm::kOintmentHeld, [](palmSurgery& s) { s.pickUpOintment(); }, spotLeft},
        {Target::BandagePanel, Pic::BandagePanel1, palm::kBandageWaiting, 0, palm::kBandageHeld, [](palmSurgery& s) { s.pickUpBandage(); }, always},
        {Target::Fixed, Pic::NewGlovesPanel, palm::kNewGlovesWaiting, 0, palm::kNewGlovesHeld, [](palmSurgery& s) { s.pickUpNewGloves(); }, always},
        {Target::Fixed, Pic::NewGlove2, palm::kGloveTap1Waiting, 0, palm::kGloveTap1Taken, [](palmSurgery& s) { s.newGloveTap(1); }, always},
        {Target::Fixed, Pic::NewGlove3, palm::kGloveTap2Waiting, 0, palm::kGloveTap2Taken, [](palmSurgery& s) { s.newGloveTap(2); }, always},
        {Target::Fixed, Pic::GadgetPanel1, palm::kGadget1Waiting, 0, palm::kGadget1Held, [](palmSurgery& s) { s.pickUpGadget(1); }, always},
        {Target::Fixed, Pic::GadgetPanel2, palm::kGadget2Waiting, 0, palm::kGadget2Held, [](palmSurgery& s) { s.pickUpGadget(2); }, always},
        {Target::Fixed, Pic::GadgetPanel3, palm::kGadget3Waiting, 0, palm::kGadget3Held, [](palmSurgery& s) { s.pickUpGadget(3); }, always},
        {Target::Fixed, Pic::GadgetPanel4, palm::kGadget4Waiting, 0, palm::kGadget4Held, [](palmSurgery& s) { s.pickUpGadget(4); }, always},
    }};

    // The picture a test looks at now; nullptr when its index is out of range.
    static eng::Node* target(const palmSurgery& s, const StepTest& test) {
        switch (test.target) {
        case Target::SelectedGadget:
            // The range check comes before nth, so an index outside 1 to 3, such as the initial 0,
            // gives no target instead of some other picture.
            return (s.s_.selectedPart >= 1 && s.s_.selectedPart <= 3)
                       ? s.node(palm::nth(Pic::OldGadget1, s.s_.selectedPart)) : nullptr;
        case Target::BandagePanel:
            // Here too the initial 0 means that no panel can be picked up yet.
            return (s.s_.bandageIndex >= 1 && s.s_.bandageIndex <= 2)
                       ? s.node(palm::nth(Pic::BandagePanel1, s.s_.bandageIndex)) : nullptr;
        case Target::Fixed:
            break;
        }
        return s.node(test.picture);
    }

    // Move handlers and releases, in the order they run.
    struct ToolRoute {
        void (*move)(palmSurgery&);
        void (*release)(palmSurgery&);
    };
    // Indexed by the Tool value, so the rows must follow the enum: the fourth row belongs to
    // Spray, which is 3. The rub tools share moveRub, but the sprayer has its own release because
    // its water has to travel back with it.
    static constexpr std::array<ToolRoute, palm::kToolCount> kToolRoutes = {{
        {[](palmSurgery& s) { s.movePlucker(); }, [](palmSurgery& s) { s.releasePlucker(); }},
        {[](palmSurgery& s) { s.moveOldGadget(); }, [](palmSurgery& s) { s.releaseOldGadget(); }},
        {[](palmSurgery& s) { s.moveGlove(); }, [](palmSurgery& s) { s.releaseGlove(); }},
        {[](palmSurgery& s) { s.moveRub(palm::Spray); }, [](palmSurgery& s) { s.releaseSprayer(); }},
        {[](palmSurgery& s) { s.moveRub(palm::Towel); }, [](palmSurgery& s) { s.releaseRubTool(palm::Towel); }},
        {[](palmSurgery& s) { s.moveRub(palm::Cream); }, [](palmSurgery& s) { s.releaseRubTool(palm::Cream); }},
        {[](palmSurgery& s) { s.moveRub(palm::Bud); }, [](palmSurgery& s) { s.releaseRubTool(palm::Bud); }},
        {[](palmSurgery& s) { s.moveOintment(); }, [](palmSurgery& s) { s.releaseOintment(); }},
        {[](palmSurgery& s) { s.moveBandage(); }, [](palmSurgery& s) { s.releaseBandage(); }},
        {[](palmSurgery& s) { s.moveNewGloves(); }, [](palmSurgery& s) { s.releaseNewGloves(); }},
        {[](palmSurgery& s) { s.moveGadget(1); }, [](palmSurgery& s) { s.releaseGadget(1); }},
        {[](palmSurgery& s) { s.moveGadget(2); }, [](palmSurgery& s) { s.releaseGadget(2); }},
        {[](palmSurgery& s) { s.moveGadget(3); }, [](palmSurgery& s) { s.releaseGadget(3); }},
        {[](palmSurgery& s) { s.moveGadget(4); }, [](palmSurgery& s) { s.releaseGadget(4); }},
    }};
};

bool palmSurgery::onTouchBegan(const eng::Touch& touch) {
    // A touch the finger tracker turns down is refused here, before it can change the shared touch
    // point.
    if (!finger_.begin(touch)) return false;
    s_.touchPoint = surgery::touchPointIn(this, touch);
    // Its outcome is not looked at, so the step tests run after a button touch too.
    surgery::routeSceneButtons(this, buttons_, s_.touchPoint);
    runStepTests();
    return true;
}

void palmSurgery::onTouchMoved(const eng::Touch& touch) {
    if (!finger_.owns(touch)) return;
    s_.touchPoint = surgery::touchPointIn(this, touch);
    runMoveHandlers();
}

void palmSurgery::onTouchEnded(const eng::Touch& touch) {
    if (!finger_.end(touch)) return;
    // The lift updates the point but runs no move handler, so a release finds the tool where the
    // last move left it.
    s_.touchPoint = surgery::touchPointIn(this, touch);
    runReleases();
}

// Tries the rows in order and stops at the first that passes all its conditions. A touch that fits
// none changes nothing.
void palmSurgery::runStepTests() {
    for (const Routes::StepTest& test : Routes::kStepTests) {
        const eng::Node* target = Routes::target(*this, test);
        // Only the box counts, not whether the picture is visible; the lock and the stage are what
        // keep hidden pictures from being picked up.
        if (!target || !target->getBoundingBox().containsPoint(s_.touchPoint)) continue;
        if (s_.inputLock != 0 || s_.stage != test.stage) continue;
        if (test.toolStep != 0 && s_.toolStep != test.toolStep) continue;
        if (!test.extra(*this)) continue;
        // Set before accept runs, so a step method that writes its own stage or lock has the last
        // word. Touching the waiting towel, for example, turns lock 0 and stage 13 into lock 1 and
        // stage 14.
        s_.lockAndStage(1, test.heldStage);
        test.accept(*this);
        return;
    }
}

// The state is read afresh for each tool, so a handler that changes a later tool's state affects
// this same pass.
void palmSurgery::runMoveHandlers() {
    for (int t = 0; t < palm::kToolCount; ++t)
        if (s_.tool[static_cast<size_t>(t)] == palm::kHeld) Routes::kToolRoutes[static_cast<size_t>(t)].move(*this);
}

// Tools already marked done during the drag are passed over. After a finished rub, lifting the
// finger therefore does nothing, while an unfinished one sends the tool home.
void palmSurgery::runReleases() {
    for (int t = 0; t < palm::kToolCount; ++t)
        if (s_.tool[static_cast<size_t>(t)] == palm::kHeld) Routes::kToolRoutes[static_cast<size_t>(t)].release(*this);
}

// held is the picture that was touched: the thumbnail for tools with a separate in-hand picture,
// otherwise the tool itself. The lock and the stage were already set by runStepTests.
void palmSurgery::commonPickUp(Tool tool, Pic held) {
    const PickUpRow& row = kPickUps[static_cast<size_t>(tool)];
    surgery::parkHint(node(Pic::HintHand));
    s_.tool[static_cast<size_t>(tool)] = palm::kHeld;
    if (row.sound) playEffect(row.sound);
    // Zero would still count as a delay; only a negative value leaves the carrier down.
    if (row.toolBackAfter >= 0) later(&palmSurgery::toolBack, row.toolBackAfter, "toolBack");
    if (row.inHand != kItself) {
        // Placed before it is shown, so it does not appear for a moment at its old position.
        node(row.inHand)->setPosition(s_.touchPoint);
        node(row.inHand)->setVisible(true);
        node(held)->setVisible(false);
    } else if (row.placeAtTouch) {
        node(held)->setPosition(s_.touchPoint);
    }
    if (row.plateSeconds > 0)
        surgery::slidePlate(node(Pic::ToolPlate), row.plateWait, row.plateSeconds, row.plateTo.laidOut());
    // Read before the first move handler shifts the tool, while it still stands at its own place.
    // The new gloves have already jumped to the finger by now, so their row uses a fixed return
    // point instead.
    s_.returnPosition = row.returnsToOwnPlace ? node(held)->getPosition() : row.returnPoint.laidOut();
}

// Parks the tap pointer, whereas commonPickUp parks the drag hand: the two hints are separate
// pictures.
void palmSurgery::commonTap() {
    surgery::parkHint(node(Pic::TapPointer));
    playEffect("Xbutton.mp3");
}

// Runs the return in stages: the in-hand picture travels to the stored position, then after half a
// second the thumbnail shows, the hint starts and the stage reopens.
void palmSurgery::sendBackPlateTool(Pic inHand, Pic thumb, int hint, int stage) {
    // The callbacks run after this method has returned, so the arguments are captured by value.
    surgery::returnTool(node(inHand), s_.returnPosition, [this, thumb, hint, stage] {
        node(thumb)->runAction(eng::sequence(eng::delay(0.5f), eng::show(), eng::callFunc([this, hint, stage] {
            HandOneWay(hint);
            // Unlocking comes last. The step tests ignore visibility, so an earlier unlock would
            // let a touch take the thumbnail while it is still hidden.
            s_.lockAndStage(0, stage);
        })));
    }, {0.5f, "tool_back_to_place.mp3", true});
}
