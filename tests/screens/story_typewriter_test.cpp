// The story screen's typewriter seen letter by letter: tabs stay transparent,
// the first tick of a line touches its leading tab, and only the current
// level's labels are ever revealed.
#include <gtest/gtest.h>

#include "tests/screens/screen_trace.h"

namespace {

// Opacities of the letters of the label showing TEXT, in text order.
std::vector<int> letterOpacities(const eng::Json& dump, const std::string& text, int k = 1) {
    const eng::Json& nodes = dump["nodes"];
    int label = -1;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i)
        if (nodes[i].value("file", "") == text && nodes[i].value("made", "x").empty() && --k == 0) {
            label = i;
            break;
        }
    std::vector<int> out;
    if (label < 0) return out;
    for (const eng::Json& node : nodes)
        if (node.value("parent", -2) == label && node.value("file", "") == "Letter")
            out.push_back(node["opacity"].get<int>());
    return out;
}

// 255 for every character but tabs, which stay 0.
std::vector<int> revealed(const std::string& text, size_t letters) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) out.push_back(i < letters && text[i] != '\t' ? 255 : 0);
    return out;
}

const std::string kLine1 = "\tMy\twrists\tbones\tare\t";  // level 6: ends with a tab
const std::string kLine2 = "\tcracked.\tHelp\tme\t!";
const std::string kOtherLevel = "\tI\thave\tinjured\tmy\tpalm.";

struct Moment {
    const char* name;
    double afterTap;  // seconds after the panel button's tap
    size_t line1, line2;
};

TEST(StoryTypewriter, LettersOfLevelSixOnTheClock) {
    // Ticks at 2.6 + 0.1 k s after the tap; moments sit between ticks.
    const Moment moments[] = {
        {"BeforeTheFirstTick", 2.55, 0, 0},
        {"FirstTickTouchesTheLeadingTab", 2.65, 1, 0},
        {"SecondTickShowsTheFirstLetter", 2.75, 2, 0},
        {"SixTicks", 3.15, 6, 0},
        {"LastLetterIsATab", 4.65, 21, 0},
        {"LineTwoUnderway", 5.05, 21, 3},
        {"ComplaintDone", 6.95, 21, 19},
    };
    std::string script = "wait 1\ntap @button_1_dovel.png\n";
    double now = 0;
    for (const Moment& m : moments) {
        script += "wait " + std::to_string(m.afterTap - now) + "\ndump\n";
        now = m.afterTap;
    }
    const sim::Result r = simtest::runScript(script, screentest::startingOn("levelStory", 6));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const auto dumps = simtest::eventsOf(r, "dump");
    ASSERT_EQ(dumps.size(), std::size(moments));
    for (size_t i = 0; i < dumps.size(); ++i) {
        EXPECT_EQ(letterOpacities(dumps[i], kLine1), revealed(kLine1, moments[i].line1)) << moments[i].name;
        EXPECT_EQ(letterOpacities(dumps[i], kLine2), revealed(kLine2, moments[i].line2)) << moments[i].name;
        // Another level's complaint is never revealed.
        EXPECT_EQ(letterOpacities(dumps[i], kOtherLevel), revealed(kOtherLevel, 0)) << moments[i].name;
    }
}

TEST(StoryTypewriter, DialogueRevealsTheDoctorThenTheThanks) {
    // Level 1 complaint: 50 ticks from 2.6 s, doctor's turn 0.5 s later (8.0 s).
    const sim::Result r = simtest::runScript("wait 1\ntap @button_1_dovel.png\nwait 11.9\ndump\nwait 2.65\ndump\n",
                                             screentest::startingOn("levelStory", 1));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    const auto dumps = simtest::eventsOf(r, "dump");
    ASSERT_EQ(dumps.size(), 2u);
    // 11.9 s after the tap: the doctor's lines are done, the thanks not yet begun.
    EXPECT_EQ(letterOpacities(dumps[0], "\tOk,I\twill\tcheck"), revealed("\tOk,I\twill\tcheck", 16));
    EXPECT_EQ(letterOpacities(dumps[0], "\tyou\tnow."), revealed("\tyou\tnow.", 9));
    EXPECT_EQ(letterOpacities(dumps[0], "\tThank\tyou\t,"), revealed("\tThank\tyou\t,", 0));
    // 14.55 s: everything typed.
    EXPECT_EQ(letterOpacities(dumps[1], "\tThank\tyou\t,"), revealed("\tThank\tyou\t,", 12));
    EXPECT_EQ(letterOpacities(dumps[1], "\tDoctor\t!"), revealed("\tDoctor\t!", 9));
    EXPECT_EQ(screentest::countLogs(r, "called"), 47 + 46);
}

struct Shown {
    const char* file;
    int k;
    bool visible;
};

TEST(StoryTypewriter, PopupPiecesOnTheDoctorsTurn) {
    // Level 1's doctor's turn starts 8.0 s after the tap.
    const double turn = 8.0;
    const struct {
        double at;
        std::vector<Shown> shown;
    } moments[] = {
        {turn - 0.05, {{"story-bg_dovel.png", 1, true}, {"story-popup_dovel.png", 1, false}}},
        {turn + 1.05, {{"story-popup_dovel.png", 1, true}, {"story-popup_dovel.png", 2, false}}},
        {turn + 4.05, {{"story-popup_dovel.png", 1, false}, {"\tOk,I\twill\tcheck", 1, false}}},
        {turn + 4.55, {{"story-popup_dovel.png", 2, true}, {"\tThank\tyou\t,", 1, true}}},
        {turn + 7.05, {{"story-popup_dovel.png", 2, false}, {"\tThank\tyou\t,", 1, false},
                       {"skip_btn_dovel.png", 1, true}}},
    };
    std::string script = "wait 1\ntap @button_1_dovel.png\n";
    double now = 0;
    for (const auto& m : moments) {
        script += "wait " + std::to_string(m.at - now) + "\ndump\n";
        now = m.at;
    }
    const sim::Result r = simtest::runScript(script, screentest::startingOn("levelStory", 1));
    ASSERT_EQ(r.exitStatus, 0) << r.message;
    for (size_t i = 0; i < std::size(moments); ++i) {
        for (const Shown& s : moments[i].shown) {
            const eng::Json node = screentest::nodeIn(r, static_cast<int>(i), s.file, s.k);
            ASSERT_FALSE(node.is_null()) << s.file;
            EXPECT_EQ(node["visible"].get<bool>(), s.visible) << s.file << " at +" << moments[i].at;
        }
    }
    // The popup opens at scale 1 on the doctor's turn.
    const eng::Json before = screentest::nodeIn(r, 0, "story-bg_dovel.png");
    const eng::Json after = screentest::nodeIn(r, 1, "story-bg_dovel.png");
    EXPECT_FLOAT_EQ(before["wbox"][2].get<float>() - before["wbox"][0].get<float>(), 0);
    EXPECT_FLOAT_EQ(after["wbox"][2].get<float>() - after["wbox"][0].get<float>(), 768);
}

}  // namespace
