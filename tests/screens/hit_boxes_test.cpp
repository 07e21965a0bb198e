// The catalogued picture sizes as the player meets them: buttons of a screen
// big enough to tap and apart from their neighbours, the patients of a page
// not overlapping, and the exit popup's catcher over the whole screen.
#include <gtest/gtest.h>

#include "tests/screens/screen_trace.h"

namespace {

struct Box {
    float l, b, r, t;
    float width() const { return r - l; }
    float height() const { return t - b; }
};

Box boxOf(const eng::Json& node) {
    const eng::Json& j = node["box"];
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

bool overlap(const Box& a, const Box& b) { return a.l < b.r && b.l < a.r && a.b < b.t && b.b < a.t; }

struct Ref {
    const char* file;
    int k = 1;
};

struct ScreenCase {
    const char* name;
    const char* start;
    const char* script;  // brings the screen to the state checked
    std::vector<Ref> apart;  // pairwise apart, each at least kMinSide on both sides
    float maxHeight;         // 0: no limit
};

constexpr float kMinSide = 60;  // about a fingertip

class HitBoxes : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(HitBoxes, TappableAndApart) {
    const ScreenCase& c = GetParam();
    const sim::Result r = simtest::runScript(std::string(c.script) + "dump\n", screentest::startingOn(c.start, 1));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const eng::Json dump = simtest::lastDump(r);
    std::vector<Box> boxes;
    for (const Ref& ref : c.apart) {
        const eng::Json node = simtest::nodeByPicture(dump, ref.file, ref.k);
        ASSERT_FALSE(node.is_null()) << ref.file;
        const Box b = boxOf(node);
        EXPECT_GE(b.width(), kMinSide) << ref.file;
        EXPECT_GE(b.height(), kMinSide) << ref.file;
        if (c.maxHeight > 0) {
            EXPECT_LE(b.height(), c.maxHeight) << ref.file;
        }
        boxes.push_back(b);
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i], boxes[j])) << c.apart[i].file << " and " << c.apart[j].file;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HitBoxes,
    ::testing::Values(
        ScreenCase{"LoadingButtonsAtRest", "lodingscreen", "wait 8.7\n",
                   {{"Loading_Screen_Play_Button.png"}, {"Loading_Screen_More_Games_Button.png"}}, 170},
        ScreenCase{"TitleButtons", "mainScreen", "wait 14.6\n", {{"play_button_dovel.png", 2}, {"more_games_btn.png"}}, 0},
        ScreenCase{"FirstPage", "levelScreen", "wait 1.6\n",
                   {{"charecter_1_dovel.png"}, {"charecter_2_dovel.png"}, {"charecter_3_dovel.png"},
                    {"charecter_5_dovel.png"}, {"next_btn_dovel.png"}, {"more_games_btn.png"}},
                   0},
        ScreenCase{"SecondPage", "levelScreen", "wait 1.6\ntap @next_btn_dovel.png\nwait 2.1\n",
                   {{"charecter_6_dovel.png"}, {"charecter_7_dovel.png"}, {"charecter_8_dovel.png"},
                    {"charecter_9_dovel.png"}, {"charecter_10_dovel.png"}, {"privious_btn_dovel.png"},
                    {"more_games_btn.png"}},
                   0},
        ScreenCase{"StoryButtons", "levelStory", "wait 1\n",
                   {{"button_1_dovel.png"}, {"skip_btn_dovel.png"}, {"more_games_btn.png"}}, 0},
        ScreenCase{"ExitPopupButtons", "Neck_Surgery", "wait 1\nkey back\nwait 0.1\n",
                   {{"yes.png"}, {"exit_moregames.png"}, {"no.png"}}, 0},
        ScreenCase{"SurgeryTopButtons", "Neck_Surgery", "wait 0.1\n", {{"level_btn_dovel.png"}, {"more_games_btn_dovel.png"}}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// Also over a scene squeezed under the banner: the popup is squeezed with it,
// and its catcher must still reach the top of the screen.
TEST(HitBoxes, ExitPopupCatcherCoversTheWholeScreen) {
    for (const char* banner : {"0", "100"}) {
        sim::Options o = screentest::startingOn("Armsurgery");
        o.bannerHeight = banner;
        const sim::Result r = simtest::runScript("wait 1.1\nkey back\nwait 0.1\ndump\n", o);
        ASSERT_EQ(r.exitStatus, 0) << r.message;
        const eng::Json catcher = simtest::nodeByPicture(simtest::lastDump(r), "exit_popup_tranperent_bg.png");
        ASSERT_FALSE(catcher.is_null());
        const eng::Json& w = catcher["wbox"];
        EXPECT_LE(w[0].get<float>(), 0) << "banner " << banner;
        EXPECT_LE(w[1].get<float>(), 0) << "banner " << banner;
        EXPECT_GE(w[2].get<float>(), 768) << "banner " << banner;
        EXPECT_GE(w[3].get<float>(), 1024) << "banner " << banner;
    }
}

}  // namespace
