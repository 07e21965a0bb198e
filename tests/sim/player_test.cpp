// Scripts played on the hand-built tool scene: references resolved when their
// command runs, sensors aimed, and what a missing picture does.
#include <gtest/gtest.h>

#include "tests/sim/stage.h"
#include "tools/clinic-sim/player.h"

namespace {

using simtest::ToolStage;

void play(ToolStage& s, const std::string& text) {
    sim::Script script;
    std::string error;
    ASSERT_TRUE(sim::parseScript(text, "walk", script, error)) << error;
    sim::playScript(*s.session, script);
}

std::vector<std::string> errors(const ToolStage& s) {
    std::vector<std::string> out;
    for (const eng::Json& e : s.trace.events())
        if (e["ev"] == "error") out.push_back(e["text"]);
    return out;
}

TEST(Player, DragBySensorPutsTheSensorOnTheTargetPicture) {
    ToolStage s;
    s.picture("bin.png", {80, 80}, {600, 200});
    play(s, "drag @tool.png @bin.png+0,10 by @tip.png in 0.3");
    EXPECT_TRUE(errors(s).empty());
    eng::Vec2 tip = sim::touchPointOf(s.scene, *s.tip);
    EXPECT_NEAR(tip.x, 600, 1e-3);
    EXPECT_NEAR(tip.y, 210, 1e-3);
}

TEST(Player, ReferencesAreResolvedWhenTheCommandRuns) {
    ToolStage s;
    eng::Sprite* target = s.picture("target.png", {20, 20}, {100, 100});
    play(s, "down 300 300\nglide @target.png in 0.1");
    target->setPosition(500, 700);
    play(s, "glide @target.png in 0.1\nup @target.png");
    EXPECT_NEAR(s.seen.back().at.x, 500, 1e-3);
    EXPECT_NEAR(s.seen.back().at.y, 700, 1e-3);
}

TEST(Player, MissingPictures) {
    struct Row {
        const char* name;
        const char* script;
        const char* error;
        int moves;  // moves the game still saw
        float lastX, lastY;
    } rows[] = {
        {"tap target", "tap @none.png#2", "walk:1: no picture none.png#2", 0, 0, 0},
        {"drag start", "drag @none.png 10 10", "walk:1: no picture none.png#1", 0, 0, 0},
        {"drag end", "drag 10 10 @none.png", "walk:1: no picture none.png#1", 0, 0, 0},
        // Lost sensor: the finger is down already, so it goes to the target itself.
        {"drag sensor", "drag 10 10 300 400 by @none.png in 0.1", "walk:1: no picture none.png#1", 7, 300, 400},
        {"second line", "wait 0.1\nrub 1 1 @none.png", "walk:2: no picture none.png#1", 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ToolStage s;
        play(s, r.script);
        EXPECT_EQ(errors(s), std::vector<std::string>{r.error});
        EXPECT_EQ(s.count('m'), r.moves);
        if (r.moves > 0) {
            EXPECT_NEAR(s.seen.back().at.x, r.lastX, 1e-3);
            EXPECT_NEAR(s.seen.back().at.y, r.lastY, 1e-3);
        }
    }
}

// A finger touches only the screen: a reference whose point lies off it (a
// picture still sliding in) is an error event naming the picture and the
// point, and its command touches nothing. Literal points stay as written.
TEST(Player, PicturesOffTheScreenCannotBeTouched) {
    struct Row {
        const char* name;
        const char* script;
        const char* error;  // "" for none
        const char* phases;  // what the game saw
    } rows[] = {
        {"tap", "tap @far.png", "walk:1: picture far.png#1 is off the screen at (146, 1195)", ""},
        {"down", "down @far.png", "walk:1: picture far.png#1 is off the screen at (146, 1195)", ""},
        {"drag from it", "drag @far.png 300 300", "walk:1: picture far.png#1 is off the screen at (146, 1195)", ""},
        {"drag onto it", "drag @tool.png @far.png", "walk:1: picture far.png#1 is off the screen at (146, 1195)", ""},
        {"rub onto it", "rub @tool.png @far.png", "walk:1: picture far.png#1 is off the screen at (146, 1195)", ""},
        {"glide onto it", "down 300 300\nglide @far.png", "walk:2: picture far.png#1 is off the screen at (146, 1195)",
         "b"},
        {"left of the screen", "tap @left.png", "walk:1: picture left.png#1 is off the screen at (-30.5, 500)", ""},
        {"shifted off", "tap @tool.png+0,924.5", "walk:1: picture tool.png#1 is off the screen at (100, 1024.5)", ""},
        {"on the corner", "tap @corner.png", "", "be"},
        {"a literal point", "tap 900 100", "", "be"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ToolStage s;
        s.picture("far.png", {80, 80}, {146, 1195});
        s.picture("left.png", {20, 20}, {-30.5f, 500});
        s.picture("corner.png", {20, 20}, {768, 1024});
        play(s, r.script);
        EXPECT_EQ(errors(s), *r.error ? std::vector<std::string>{r.error} : std::vector<std::string>{});
        std::string phases;
        for (const simtest::Seen& seen : s.seen) phases += seen.phase;
        EXPECT_EQ(phases, r.phases);
    }
}

// follow goes to the lowest match a finger can reach, not to one leaving the
// screen below.
TEST(Player, FollowSkipsMatchesOffTheScreen) {
    ToolStage s;
    s.picture("gear.png", {20, 20}, {250, -40});
    s.picture("gear.png", {20, 20}, {400, 600});
    play(s, "down 384 100\nfollow @gear.png for 0.1");
    EXPECT_TRUE(errors(s).empty());
    EXPECT_NEAR(s.seen.back().at.x, 400, 1e-3);
    EXPECT_NEAR(s.seen.back().at.y, 600, 1e-3);
}

TEST(Player, FollowAndKeyAndDump) {
    ToolStage s;
    s.picture("star.png", {20, 20}, {250, 640});
    play(s, "down 384 100\nfollow @star.png for 0.1\nup 1 1\ndump");
    EXPECT_NEAR(s.seen[s.seen.size() - 2].at.x, 250, 1e-3);
    EXPECT_NEAR(s.seen[s.seen.size() - 2].at.y, 640, 1e-3);
    const eng::Json& last = s.trace.events().back();
    EXPECT_EQ(last["ev"], "dump");
    EXPECT_EQ(last["nodes"].size(), 4u);
}

TEST(Player, SeedReseedsTheSession) {
    ToolStage s;
    play(s, "seed 77");
    EXPECT_EQ(s.session->seed(), 77u);
}

}  // namespace
