// The exit popup over every surgery, played as a child plays: a finger that is
// down when the popup opens (a tool held, or the touch that hit the level
// button) moves, rubs and lifts, and nothing behind the popup moves, changes
// or sounds. After "no" the held tool is back on its plate, and the step and
// the rest of the surgery play as they would have without the popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/surgery_fixture.h"
#include "tests/support/walkthrough_player.h"
#include "tools/clinic-sim/dump.h"

namespace {

using testsupport::WalkthroughPlayer;

// One step per surgery whose held tool a moving finger changes things with.
struct HeldStep {
    const char* sceneClass;
    const char* folder;
    const char* firstLine;  // the walkthrough line that starts the step (its tool has arrived)
    const char* tool;       // the tool's picture on its plate...
    int toolIndex;          // ...its K-th node in drawing order
    const char* target;     // where the step's work is done, as a script point
    const char* levelButton;
};

const HeldStep kSteps[] = {
    {"palmSurgery", "palm", "rub @cottonpanel_dovel.png", "cottonpanel_dovel.png", 1, "@burn-skin_1_dovel.png",
     "@level_btn_dovel.png"},
    {"handSurgery", "hand", "down @spray_tool_robbot_dovel.png", "spray_tool_robbot_dovel.png", 1,
     "@spray_injury_dovel.png", "@level_btn_dovel.png"},
    {"StomachSurgery", "stomach", "drag @pump_thmb_tirsa.png @Green_Dirt1_tirsa.png", "pump_thmb_tirsa.png", 1,
     "@Green_Dirt1_tirsa.png", "@level_btn.png"},
    {"Head_Surgery", "head", "rub @sciccer_cotton_thumb_quenor.png", "sciccer_cotton_thumb_quenor.png", 1,
     "@ointment_liquid_quenor.png", "@Level_button_quenor.png"},
    {"Neck_Surgery", "neck", "drag @Neck_green_liquied_tool.png @Neck_green_liquied_1.png",
     "Neck_green_liquied_tool.png", 1, "@Neck_green_liquied_1.png", "@level_btn_dovel.png"},
    {"WristSurgery", "wrist", "rub @cotton-panel_Tirsa.png @bonedust-1_Tirsa.png", "cotton-panel_Tirsa.png", 1,
     "@bonedust-1_Tirsa.png", "@level_btn.png"},
    {"Finger_Surgery", "finger", "rub @jorv_towel_thumb_pardo.png @jorv_drop_pardo.png#3", "jorv_towel_thumb_pardo.png",
     1, "@jorv_drop_pardo.png#3", "@level_btn.png"},
    {"Armsurgery", "arm", "drag @as_panel_pen.png#2", "as_panel_pen.png", 2, "@indicator.png#8", "@level_hollin.png"},
    {"Shoulder_Surgery", "shoulder", "drag @jorv_btn_pardo.png#2", "jorv_btn_pardo.png", 2,
     "@jorv_round-indicator_pardo.png#1", "@level_btn.png"},
    {"VelmoArm", "elbow", "down @nepkin_paneltirsa.png", "nepkin_paneltirsa.png", 1, "360 600", "@level_btn.png"},
};

// The walkthrough from the step's first line to its end.
std::string restFrom(const WalkthroughPlayer& p, const HeldStep& step) {
    const std::string script = p.walkthrough();
    return script.substr(testsupport::scriptBeforeLineWith(script, step.firstLine).size());
}

eng::Json nodes(const WalkthroughPlayer& p) { return sim::dumpFields(p.scene())["nodes"]; }

std::vector<std::string> playedSince(const WalkthroughPlayer& p, size_t since) {
    std::vector<std::string> files;
    for (const eng::Json& e : testsupport::playsSince(p.trace(), since)) files.push_back(e.value("file", ""));
    return files;
}

// The popup draws after every picture of the scene: its layer, then only its pieces.
void expectPopupDrawnLast(const eng::Json& all) {
    size_t popup = all.size();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].value("file", "") == "Exit_PopUp_Ad_View") popup = i;
    ASSERT_LT(popup, all.size()) << "no popup";
    for (size_t i = popup + 1; i < all.size(); ++i) {
        int up = all[i]["parent"].get<int>();
        while (up >= 0 && static_cast<size_t>(up) != popup) up = all[static_cast<size_t>(up)]["parent"].get<int>();
        EXPECT_EQ(static_cast<size_t>(up), popup) << all[i].value("file", "") << " is drawn over the popup";
    }
}

// Every node the scene had is as it was (the popup's own come after them).
void expectSceneAsBefore(const eng::Json& before, const eng::Json& after) {
    ASSERT_GE(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "node " << i << " (" << before[i].value("file", "") << ") changed";
}

// The finger that is down goes over the target and rubs round it, then lifts.
void workOverTarget(WalkthroughPlayer& p, const HeldStep& step) {
    p.play(std::string("glide ") + step.target + " in 0.5");
    for (const char* shift : {"+30,0", "+0,30", "+-30,0", "+0,-30"})
        p.play(std::string("glide ") + step.target + (step.target[0] == '@' ? shift : "") + " in 0.2");
    p.play(std::string("up ") + step.target);
}

// Where the scene's own release puts the tool, with no popup: picked up,
// moved as in the test, let go.
eng::Vec2 afterPlainRelease(const HeldStep& step) {
    WalkthroughPlayer p(step.sceneClass, step.folder, 1);
    p.playWalkthroughUntil(step.firstLine);
    const eng::Vec2 plate = p.at(step.tool, step.toolIndex);
    p.down(plate);
    p.move(plate + eng::Vec2(0, 6));
    p.up(plate + eng::Vec2(0, 6));
    p.wait(2);
    return p.at(step.tool, step.toolIndex);
}

// What the walkthrough's end shows: the screen, the globals, the scene's
// pictures shown (a parked popup, drawn last, left out).
eng::Json outcome(const WalkthroughPlayer& p) {
    const eng::Json dump = sim::dumpFields(p.scene());
    std::vector<std::string> shown;
    for (const eng::Json& node : dump["nodes"]) {
        if (node.value("file", "") == "Exit_PopUp_Ad_View") break;
        // What it was made from: a frame animation's phase is no outcome.
        const std::string made = node["made"].is_string() ? node.value("made", "") : "";
        if (node.value("visible", false)) shown.push_back(made.empty() ? node.value("file", "") : made);
    }
    std::sort(shown.begin(), shown.end());
    return {{"scene", dump["scene"]}, {"globals", dump["globals"]}, {"shown", shown}};
}

// The step redone from its first line, and the rest of the surgery, end as
// they end when nobody opened a popup.
void expectSurgeryEndsAsUndisturbed(WalkthroughPlayer& p, const HeldStep& step) {
    p.play(restFrom(p, step));
    EXPECT_EQ(testsupport::errorsSince(p.trace(), 0), 0);
    const eng::Json ended = outcome(p);
    // A second game takes the director over: p is done with.
    WalkthroughPlayer undisturbed(step.sceneClass, step.folder, 1);
    undisturbed.play(undisturbed.walkthrough());
    EXPECT_EQ(ended, outcome(undisturbed));
}

class ExitPopupFreeze : public ::testing::TestWithParam<HeldStep> {};

TEST_P(ExitPopupFreeze, ToolHeldByTheFingerIsFrozenThenBackOnItsPlate) {
    const HeldStep& step = GetParam();
    const eng::Vec2 released = afterPlainRelease(step);  // before p: one game at a time
    WalkthroughPlayer p(step.sceneClass, step.folder, 1);
    p.playWalkthroughUntil(step.firstLine);
    const eng::Vec2 plate = p.at(step.tool, step.toolIndex);
    p.down(plate);
    p.move(plate + eng::Vec2(0, 6));
    const eng::Json held = nodes(p);
    const size_t since = p.trace().events().size();

    p.keyBack();
    workOverTarget(p, step);
    p.wait(1);
    const eng::Json open = nodes(p);
    expectSceneAsBefore(held, open);
    expectPopupDrawnLast(open);
    EXPECT_TRUE(playedSince(p, since).empty()) << playedSince(p, since).front();

    p.tap(p.at("no.png"));
    p.wait(2);
    const eng::Vec2 back = p.at(step.tool, step.toolIndex);
    EXPECT_NEAR(back.x, released.x, 1);
    EXPECT_NEAR(back.y, released.y, 1);
    expectSurgeryEndsAsUndisturbed(p, step);
}

TEST_P(ExitPopupFreeze, TouchBegunOnTheLevelButtonDrivesNothingAndALaterTapOnlySounds) {
    const HeldStep& step = GetParam();
    WalkthroughPlayer p(step.sceneClass, step.folder, 1);
    p.playWalkthroughUntil(step.firstLine);
    const eng::Json before = nodes(p);
    const size_t since = p.trace().events().size();

    p.play(std::string("down ") + step.levelButton);
    p.play(std::string("glide @") + step.tool + "#" + std::to_string(step.toolIndex) + " in 0.3");
    workOverTarget(p, step);
    p.play(std::string("tap ") + step.levelButton);
    p.wait(1);
    const eng::Json open = sim::dumpFields(p.scene());
    expectSceneAsBefore(before, open["nodes"]);
    EXPECT_EQ(playedSince(p, since), (std::vector<std::string>{"button_tap_new.mp3", "button_tap_new.mp3"}));
    EXPECT_EQ(open["globals"]["open_check"], 1);
    int popups = 0;
    for (const eng::Json& node : open["nodes"]) popups += node.value("file", "") == "Exit_PopUp_Ad_View";
    EXPECT_EQ(popups, 1) << "the second tap opened a popup";

    p.tap(p.at("no.png"));
    p.wait(0.5);
    expectSurgeryEndsAsUndisturbed(p, step);
}

INSTANTIATE_TEST_SUITE_P(EverySurgery, ExitPopupFreeze, ::testing::ValuesIn(kSteps),
                         [](const auto& row) { return std::string(row.param.folder); });

// The head raises its helmet pieces above the rest as they are placed.
TEST(ExitPopupOrder, DrawnAboveTheHeadsRaisedHelmetPieces) {
    WalkthroughPlayer p("Head_Surgery", "head", 1);
    p.reach("next");
    p.keyBack();
    expectPopupDrawnLast(nodes(p));
}

}  // namespace

namespace {

// Yes with a tool still held: the level screen opens, the surgery's held
// touch goes with it, and the new screen answers its keys.
TEST(ExitPopupYes, LeavesWithAHeldToolForALevelScreenThatAnswers) {
    const HeldStep& step = kSteps[9];  // the elbow's napkin
    WalkthroughPlayer p(step.sceneClass, step.folder, 1);
    p.playWalkthroughUntil(step.firstLine);
    const eng::Vec2 plate = p.at(step.tool, step.toolIndex);
    p.down(plate);
    p.move(plate + eng::Vec2(0, 6));
    p.keyBack();
    workOverTarget(p, step);
    p.tap(p.at("yes.png"));
    p.wait(0.5);
    EXPECT_EQ(sim::dumpFields(p.scene())["scene"], "levelScreen");
    p.keyBack();
    p.wait(0.5);
    EXPECT_EQ(sim::dumpFields(p.scene())["scene"], "mainScreen");
    EXPECT_EQ(testsupport::errorsSince(p.trace(), 0), 0);
}

}  // namespace
