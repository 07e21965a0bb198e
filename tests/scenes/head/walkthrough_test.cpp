// The head surgery played through clinic-sim from the first tool offer to the
// next button, with the script kept in walkthrough.sim; and the drawing order
// of the pieces held on the way.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenes/head/head_fixture.h"
#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

using head::Pic;

// As the story screen opens it: patient 4 chosen.
sim::Options heroFour() {
    sim::Options options = simtest::testOptions();
    options.hero = 4;
    return options;
}

sim::Result playWalkthrough(sim::Options options = heroFour()) {
    return testsupport::runWalkthrough("Head_Surgery", "head", options);
}

// The centre of a dumped node's box, in its parent's space (the scene's layer).
eng::Vec2 boxCentre(const eng::Json& node) {
    const eng::Json& b = node["box"];
    return {(b[0].get<float>() + b[2].get<float>()) / 2, (b[1].get<float>() + b[3].get<float>()) / 2};
}

class Walkthrough : public testsupport::SharedRun<playWalkthrough, heroFour> {};

TEST_F(Walkthrough, RunsCleanAndStaysOnTheScene) {
    EXPECT_EQ(result().exitStatus, 0) << result().message;
    EXPECT_TRUE(simtest::errorTexts(result()).empty());
    const std::vector<std::string> scenes = simtest::sceneNames(result());
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "Head_Surgery");
    const eng::Json last = simtest::lastDump(result());
    EXPECT_EQ(last["scene"], "Head_Surgery");
    EXPECT_EQ(last["globals"]["whichHero"], 4);
    EXPECT_EQ(last["globals"]["open_check"], 0);
}

TEST_F(Walkthrough, EveryStepPlaysItsSoundInOrder) {
    const std::vector<testsupport::StepSound> steps = {
        {"laser pick-up", "x_ray_scan.mp3"},
        {"crack burnt open", "magical_stars.mp3"},
        {"left piece binned", "item_dust.mp3"},
        {"right piece binned", "item_dust.mp3"},
        {"ointment squeezed", "cream_squeez.mp3"},
        {"wipe", "towel.mp3"},
        {"marker path", "marker.mp3"},
        {"marker line drawn", "magical_stars.mp3"},
        {"cut 1", "x_ray_scan.mp3"},
        {"flaps grabbed, pass 1", "pickup.mp3"},
        {"flaps binned, pass 1", "item_dust.mp3"},
        {"cut 2", "x_ray_scan.mp3"},
        {"flaps grabbed, pass 2", "pickup.mp3"},
        {"flaps binned, pass 2", "item_dust.mp3"},
        {"spray", "spray.mp3"},
        {"spray done", "tool_back.mp3"},
        {"gadget placed", "button_tap_new.mp3"},
        {"cut 3", "x_ray_scan.mp3"},
        {"celebration", "cheer.mp3"},
        {"next button", "button_tap_new.mp3"},
    };
    EXPECT_EQ(testsupport::missingStepSound(result(), steps), "");
    // A praise after each finished piece: laser, broken pieces, ointment, wipe,
    // marker, three cuts, two flap passes, spray, gadget, helmet pieces 1 to 3;
    // and the marker's line turning black.
    EXPECT_EQ(simtest::effectsPlayed(result(), "magical_stars.mp3").size(), 15u + 1u);
    EXPECT_EQ(simtest::effectsPlayed(result(), "cheer.mp3").size(), 1u);
}

TEST_F(Walkthrough, EveryLoopedSoundIsStopped) {
    std::map<long long, std::string> looping;
    for (const eng::Json& e : simtest::eventsOf(result(), "effect")) {
        const std::string op = e.value("op", "");
        if (op == "play" && e.value("loop", false)) looping[e.value("id", 0LL)] = e.value("file", "");
        if (op == "stop") looping.erase(e.value("id", 0LL));
    }
    // The laser, the marker path, three pen paths and the spray each stopped theirs.
    EXPECT_TRUE(looping.empty()) << looping.size() << " still running, first " << looping.begin()->second;
    int loops = 0;
    for (const eng::Json& e : simtest::eventsOf(result(), "effect"))
        loops += e.value("op", "") == "play" && e.value("loop", false);
    EXPECT_EQ(loops, 6);
}

TEST_F(Walkthrough, EndsWithThePiecesOnTheirGhostsAndTheNextButtonDown) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    ASSERT_EQ(dumps.size(), 2u);
    const eng::Json& end = dumps[0];
    const eng::Json next = simtest::nodeByPicture(end, "Next_button_quenor.png");
    EXPECT_EQ(next["x"], 689.0);
    EXPECT_EQ(next["y"], 950.0);
    EXPECT_FALSE(simtest::nodeByPicture(end, "fullscreen.plist").is_null());
    for (int k = 1; k <= 4; ++k) {
        const std::string file = "new_helmet_" + std::to_string(k) + "_quenor.png";
        // Ghost 4 stays raised (global z 0.1) over its placed piece, but clear.
        eng::Json ghost = simtest::nodeByPicture(end, file, 1);
        eng::Json piece = simtest::nodeByPicture(end, file, 2);
        if (ghost["opacity"] == 255) std::swap(ghost, piece);
        EXPECT_EQ(piece["x"], ghost["x"]) << file;
        EXPECT_EQ(piece["y"], ghost["y"]) << file;
        EXPECT_TRUE(piece["visible"].get<bool>()) << file;
        EXPECT_EQ(ghost["opacity"], k == 4 ? 0 : 50) << file;
    }
    // The opened skin replaced the back skin; the gadget sits on it.
    EXPECT_EQ(simtest::nodeByPicture(end, "open_skin_part_2_quenor.png")["opacity"], 255);
    EXPECT_EQ(simtest::nodeByPicture(end, "open_skin_part_quenor.png")["opacity"], 0);
    const eng::Json gadget = simtest::nodeByPicture(end, "new_skin_gadget_quenor.png");
    EXPECT_EQ(gadget["x"], simtest::nodeByPicture(end, "open_skin_part_2_quenor.png")["x"]);
}

TEST_F(Walkthrough, NextButtonOnlyPlaysItsSound) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    ASSERT_EQ(dumps.size(), 2u);
    const double from = dumps[0].value("t", 0.0), to = dumps[1].value("t", 0.0);
    std::vector<std::string> played;
    for (const eng::Json& e : testsupport::effectPlays(result())) {
        const double t = e.value("t", 0.0);
        if (t >= from && t <= to) played.push_back(e.value("file", ""));
    }
    EXPECT_EQ(played, std::vector<std::string>{"button_tap_new.mp3"});
    for (const eng::Json& e : simtest::eventsOf(result(), "scene")) EXPECT_LT(e.value("t", 0.0), from);
    EXPECT_EQ(dumps[1]["globals"]["whichHero"], 4);
}

TEST_F(Walkthrough, SameSeedGivesTheSameTrace) { testsupport::expectSameTrace(playWalkthrough(), result()); }

// Hit tests run in the scene's own space, so the script plays the same on
// other screens.
class WalkthroughOnScreen : public ::testing::TestWithParam<testsupport::ScreenCase> {};

TEST_P(WalkthroughOnScreen, ReachesTheCelebrationAndTheNextButton) {
    const sim::Result r = playWalkthrough(testsupport::screenOptions(GetParam(), heroFour()));
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::effectsPlayed(r, "cheer.mp3").size(), 1u);
    EXPECT_EQ(boxCentre(simtest::nodeByPicture(simtest::lastDump(r), "Next_button_quenor.png")), eng::Vec2(689, 950));
}

INSTANTIATE_TEST_SUITE_P(Head, WalkthroughOnScreen,
                         ::testing::Values(testsupport::ScreenCase{"squeezed_under_a_banner", "100", 768, 1024},
                                           testsupport::ScreenCase{"tall_phone_under_a_banner", "150", 1080, 1920}),
                         testsupport::screenCaseName);

// --- drawing order of what is held ----------------------------------------------------

using headtest::HeadTest;

struct HeldZCase {
    const char* name;
    int piece;
    float ghostZ;  // the ghost's global z while the piece is held
    float placedZ; // the piece's global z once placed
};

void PrintTo(const HeldZCase& c, std::ostream* os) { *os << c.name; }

class HeldPieceZ : public HeadTest, public ::testing::WithParamInterface<HeldZCase> {};

TEST_P(HeldPieceZ, HeldPieceDrawsAboveEverythingUntilPlaced) {
    const HeldZCase& c = GetParam();
    game.reachArrived("helmet pieces");
    for (int k = 1; k < c.piece; ++k) {
        const std::string n = std::to_string(k);
        game.play("drag @" + n + "_quenor.png @new_helmet_" + n + "_quenor.png#1 in 0.6\nwait 2.3\n");
    }
    ASSERT_EQ(state().offer, head::kOfferPiece1 + c.piece - 1);
    eng::Node* piece = pic(head::pieceInHand(c.piece));
    eng::Node* ghost = pic(head::nth(Pic::Ghost1, c.piece));
    game.down(game.at(std::to_string(c.piece) + "_quenor.png"));
    EXPECT_EQ(piece->getGlobalZOrder(), 1.0f);
    EXPECT_EQ(ghost->getGlobalZOrder(), c.ghostZ);
    EXPECT_EQ(ghost->getOpacity(), 50);
    // Above the patient's upper part, which is made later at global z 0.
    EXPECT_GT(piece->getGlobalZOrder(), pic(Pic::UpperPart)->getGlobalZOrder());
    game.move(on(head::nth(Pic::Ghost1, c.piece)));
    game.up(positionOf(head::nth(Pic::Ghost1, c.piece)));
    EXPECT_EQ(state().piece[static_cast<size_t>(c.piece - 1)], head::kDone);
    EXPECT_EQ(piece->getGlobalZOrder(), c.placedZ);
    EXPECT_EQ(piece->getPosition(), ghost->getPosition());
}

INSTANTIATE_TEST_SUITE_P(Head, HeldPieceZ,
                         ::testing::Values(HeldZCase{"piece_1", 1, 0, 0}, HeldZCase{"piece_2", 2, 0.9f, 1},
                                           HeldZCase{"piece_3", 3, 0, 0}, HeldZCase{"piece_4", 4, 0.1f, 0}),
                         [](const ::testing::TestParamInfo<HeldZCase>& row) { return std::string(row.param.name); });

TEST_F(HeadTest, HeldGadgetDrawsAboveTheSkinAndDropsBackToItsOrder) {
    game.reachArrived("gadget");
    game.down(game.at("new_skin_gadget_thumb_quenor.png"));
    EXPECT_EQ(pic(Pic::GadgetInHand)->getGlobalZOrder(), 1.0f);
    game.move(on(Pic::BackSkin));
    game.up(on(Pic::BackSkin));
    EXPECT_EQ(state().gadget, head::kDone);
    EXPECT_EQ(pic(Pic::GadgetInHand)->getGlobalZOrder(), 0.0f);
}

}  // namespace
