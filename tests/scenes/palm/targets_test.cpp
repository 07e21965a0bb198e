// Every step of the palm surgery takes what is brought onto the target the
// player sees, and only that: the tool's working point (its tip, or a carried
// piece's centre) on the target's centre counts; the same action 150 points
// outside the target's picture does not; the first moves after a pick-up
// place nothing; and the step's hint ends where the drop or tap counts.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "scenes/palm/palm_offers.h"
#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

using palm::Pic;

class Targets;

enum Side : int { Right = 1, Left = 2, Above = 4, Below = 8 };
enum class Hint { Drag, Tap, PointAt };  // PointAt: the finger, still down, goes to a tap hint's point

struct TargetCase {
    const char* name;
    const char* until;        // the walkthrough is played up to the line holding this
    const char* pickUp;       // picture the finger goes down on; nullptr: a tap step
    const char* afterPickUp;  // script played once the tool is held
    float dx, dy;             // the working point from the finger
    Pic target;               // the picture the player sees as the target
    int misses;               // sides tried 150 points outside it (others lie off-screen or on another target)
    bool rub;                 // needs many contact moves
    Hint hint;
    int hintIndex;
    std::function<bool(Targets&)> done;
};

constexpr float kFar = 151;  // a little more than 150 outside the target's picture
constexpr int kRubMoves = 240;

class Targets : public PalmTest, public ::testing::WithParamInterface<TargetCase> {
public:
    bool stepDone() { return GetParam().done(*this); }
    int opacity(Pic p) { return pic(p)->getOpacity(); }
    float scaleOf(Pic p) { return pic(p)->getScale(); }
    bool shown(Pic p) { return pic(p)->isVisible(); }
    int toolState(palm::Tool t) { return tool(t); }
    bool toolDone(palm::Tool t) { return tool(t) == palm::kDone; }

protected:
    // Up to the step, and on until what slides in (the dustbin) stands still.
    void reach() {
        game.playWalkthroughUntil(GetParam().until);
        game.wait(1.5);
    }
    void pickUp() {
        const TargetCase& c = GetParam();
        game.down(game.at(c.pickUp));
        if (*c.afterPickUp) game.play(c.afterPickUp);
    }
    eng::Vec2 fingerFor(eng::Vec2 working) const { return working - eng::Vec2(GetParam().dx, GetParam().dy); }
    eng::Rect targetBox() { return pic(GetParam().target)->getBoundingBox(); }

    std::vector<eng::Vec2> missPoints() {
        const eng::Rect b = targetBox();
        const eng::Vec2 mid(b.midX(), b.midY());
        std::vector<eng::Vec2> points;
        const int sides = GetParam().misses;
        if (sides & Right) points.push_back({b.maxX() + kFar, mid.y});
        if (sides & Left) points.push_back({b.minX() - kFar, mid.y});
        if (sides & Above) points.push_back({mid.x, b.maxY() + kFar});
        if (sides & Below) points.push_back({mid.x, b.minY() - kFar});
        return points;
    }

    // MOVES moves (or one tap, for a tap step) with the working point at P,
    // jiggling a little as a rubbing finger does.
    void actAt(eng::Vec2 p, int moves) {
        const eng::Vec2 f = fingerFor(p);
        if (!GetParam().pickUp) {
            game.tap(f);
            game.wait(0.1);
            return;
        }
        for (int i = 0; i < moves; ++i) game.move(f + eng::Vec2(i % 2 ? 3.0f : -3.0f, 0));
    }
    int movesPerAction() const { return GetParam().rub ? kRubMoves : 3; }
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

const int kAll = Right | Left | Above | Below;

const TargetCase kCases[] = {
    {"PluckerCatchesAPart", "down @plucker-panel_dovel.png", "plucker-panel_dovel.png", "", -73, -77,
     Pic::BrokenPart1, Right | Left | Above, false, Hint::Drag, 0,
     [](Targets& t) { return t.opacity(Pic::BrokenPart1) == 254 || t.opacity(Pic::BrokenPart2) == 254; }},
    {"PartIntoTheBin", "down @plucker-panel_dovel.png", "plucker-panel_dovel.png",
     "glide 486 325.4 by @Indicator_use_dovel.png#1 in 0.6\nwait 1.5\n", -73, -77, Pic::DustbinBody, Right | Above, false,
     Hint::PointAt, 0, [](Targets& t) { return t.opacity(Pic::BrokenPart2) == 253; }},
    {"OldGadgetIntoTheBin", "drag @oldgadgets-3_dovel.png", "oldgadgets-3_dovel.png", "", 0, 0, Pic::DustbinBody,
     Right | Above, false, Hint::Drag, 1, [](Targets& t) { return t.opacity(Pic::OldGadget3) == 254; }},
    {"PeelTap1", "tap @oldgloves-3_dovel.png", nullptr, "", 0, 0, Pic::OldGlove3, Left | Above | Below, false,
     Hint::Tap, 1, [](Targets& t) { return t.scaleOf(Pic::OldGlove3) == 0; }},
    {"PeelTap2", "tap @oldgloves-2_dovel.png", nullptr, "", 0, 0, Pic::OldGlove2, Left | Above | Below, false,
     Hint::Tap, 2, [](Targets& t) { return t.scaleOf(Pic::OldGlove2) == 0; }},
    {"PeelTap3", "tap @oldgloves-1_dovel.png", nullptr, "", 0, 0, Pic::OldGlove1, Left | Above | Below, false,
     Hint::Tap, 3, [](Targets& t) { return t.scaleOf(Pic::OldGlove1) == 0; }},
    {"GloveIntoTheBin", "drag @glove_dovel.png", "glove_dovel.png", "", 0, 0, Pic::DustbinBody, Right | Above, false,
     Hint::Drag, 1, [](Targets& t) { return t.opacity(Pic::PeeledGlove) == 254; }},
    {"Spray", "rub @spray_tool_robbot_dovel.png", "spray_tool_robbot_dovel.png", "", 1, -161, Pic::Burn1, kAll, true,
     Hint::Drag, 2, [](Targets& t) { return t.toolDone(palm::Spray); }},
    {"Towel", "rub @cottonpanel_dovel.png", "cottonpanel_dovel.png", "", 0, 0, Pic::Burn1, kAll, true, Hint::Drag, 2,
     [](Targets& t) { return t.toolDone(palm::Towel); }},
    {"Cream", "rub @cream-bottlepanel_dovel.png", "cream-bottlepanel_dovel.png", "", -36, 43, Pic::Burn2, kAll, true,
     Hint::Drag, 2, [](Targets& t) { return t.toolDone(palm::Cream); }},
    {"CottonBud", "rub @cotton-bud1panel_dovel.png", "cotton-bud1panel_dovel.png", "", -28, 74, Pic::Cream1, kAll,
     true, Hint::Drag, 2, [](Targets& t) { return t.toolDone(palm::Bud); }},
    {"Ointment", "drag @ointmentpanel_dovel.png @gadget-injury-1", "ointmentpanel_dovel.png", "", -56, -85, Pic::Spot1,
     Right | Left | Above, false, Hint::Drag, 0, [](Targets& t) { return t.opacity(Pic::Spot1) == 254; }},
    {"Bandage", "drag @bandage-1panel_dovel.png", "bandage-1panel_dovel.png", "", 0, 0, Pic::Dab1,
     Right | Left | Above, false, Hint::Drag, 0, [](Targets& t) { return t.opacity(Pic::Dab1) == 254; }},
    {"NewGloves", "drag @newglovespanel_dovel.png", "newglovespanel_dovel.png", "", 0, 0, Pic::PatientHand, Left,
     false, Hint::Drag, 3, [](Targets& t) { return t.toolState(palm::NewGloves) >= 2; }},
    {"NewGloveTap1", "tap @newgloves-2_dovel.png", nullptr, "", 0, 0, Pic::NewGlove1, Left | Above | Below, false,
     Hint::Tap, 3, [](Targets& t) { return t.shown(Pic::NewGlove2); }},
    {"NewGloveTap2", "tap @newgloves-3_dovel.png", nullptr, "", 0, 0, Pic::NewGlove1, Left | Above | Below, false,
     Hint::Tap, 2, [](Targets& t) { return t.shown(Pic::NewGlove3); }},
    // The first new gadget shows no ghost: its place is the fitting sensor's.
    {"NewGadget1", "drag @newgadget1panel_dovel.png", "newgadget1panel_dovel.png", "", 0, 0, Pic::FittingSensor,
     kAll, false, Hint::Drag, 4, [](Targets& t) { return t.toolDone(palm::Gadget1); }},
    {"NewGadget2", "drag @newgadget2panel_dovel.png", "newgadget2panel_dovel.png", "", 0, 0, Pic::Ghost2, kAll,
     false, Hint::Drag, 4, [](Targets& t) { return t.toolDone(palm::Gadget2); }},
    {"NewGadget3", "drag @newgadget3panel_dovel.png", "newgadget3panel_dovel.png", "", 0, 0, Pic::Ghost3, kAll,
     false, Hint::Drag, 4, [](Targets& t) { return t.toolDone(palm::Gadget3); }},
    {"NewGadget4", "drag @newgadget4panel_dovel.png", "newgadget4panel_dovel.png", "", 0, 0, Pic::Ghost4, kAll,
     false, Hint::Drag, 4, [](Targets& t) { return t.toolDone(palm::Gadget4); }},
};

TEST_P(Targets, AHitCountsAndAMissFarFromItDoesNot) {
    const TargetCase& c = GetParam();
    reach();
    if (c.pickUp) {
        pickUp();
        const eng::Vec2 held = game.session().finger();
        for (int i = 1; i <= 3; ++i) game.move(held + eng::Vec2(2.0f * i, 2.0f * i));
        EXPECT_FALSE(stepDone()) << "placed by the first moves after the pick-up";
    }
    const float before = percentage();
    for (const eng::Vec2& miss : missPoints()) {
        actAt(miss, movesPerAction());
        EXPECT_FALSE(stepDone()) << "counted 150 points outside the target, at " << miss.x << ", " << miss.y;
        if (c.rub) {
            EXPECT_FLOAT_EQ(percentage(), before) << "a move off the target rubbed";
        }
    }
    const eng::Rect b = targetBox();
    actAt({b.midX(), b.midY()}, movesPerAction());
    EXPECT_TRUE(stepDone()) << "the working point on the target's centre did not count";
}

TEST_P(Targets, TheHintEndsWhereItCounts) {
    const TargetCase& c = GetParam();
    reach();
    switch (c.hint) {
    case Hint::Drag: {
        const surgery::DragHint& hint = palm::kDragHints[static_cast<size_t>(c.hintIndex)];
        game.down(hint.from.laidOut());
        if (*c.afterPickUp) game.play(c.afterPickUp);
        // Straight to the end: on the way the tool may meet another target.
        const eng::Vec2 to = hint.to.laidOut();
        game.move(to);
        for (int i = 0; c.rub && i < kRubMoves; ++i) game.move(to + eng::Vec2(i % 2 ? 3.0f : -3.0f, 0));
        break;
    }
    case Hint::Tap:
        game.tap(palm::kTapHints[static_cast<size_t>(c.hintIndex)].at.laidOut());
        break;
    case Hint::PointAt:
        pickUp();
        game.move(palm::kTapHints[static_cast<size_t>(c.hintIndex)].at.laidOut());
        break;
    }
    EXPECT_TRUE(stepDone()) << "following the hint did not finish the step";
}

INSTANTIATE_TEST_SUITE_P(EveryStep, Targets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TargetCase>& row) { return row.param.name; });

}  // namespace
}  // namespace palmtest
