// The back key and the level button in the middle of a step: the exit popup
// freezes the scene (the timer popup's clock stops ticking), no lets it go on
// where it stood, yes leaves for the level screen with every sound stopped.
#include <ostream>

#include "app/globals.h"
#include "engine/label.h"
#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

enum class Opener { BackKey, LevelButton };
enum class Answer { No, Yes };

struct PopupCase {
    const char* name;
    Opener opener;
    Answer answer;
};

const PopupCase kCases[] = {
    {"BackKeyThenNo", Opener::BackKey, Answer::No},
    {"BackKeyThenYes", Opener::BackKey, Answer::Yes},
    {"LevelButtonThenNo", Opener::LevelButton, Answer::No},
    {"LevelButtonThenYes", Opener::LevelButton, Answer::Yes},
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class ExitPopupMidStep : public PalmTest, public ::testing::WithParamInterface<PopupCase> {
protected:
    // Plays on until the first timer popup's clock has ticked for a second.
    void reachTickingClock() {
        game.reach("ointment");
        for (int i = 0; i < 600 && plays("choosing_item_2.mp3") == 0; ++i) game.frames(1);
        ASSERT_EQ(plays("choosing_item_2.mp3"), 1);
        game.wait(1);
    }
    std::string clockText() {
        const auto& parts = pic(palm::Pic::ClockLayer)->getChildren();
        return static_cast<eng::Label*>(parts.back().get())->getString();
    }
    // Time of the first director event OP since mark.
    double directorTime(const std::string& op, size_t since) const {
        const auto& events = game.trace().events();
        for (size_t i = since; i < events.size(); ++i)
            if (events[i].value("ev", "") == "director" && events[i].value("op", "") == op)
                return events[i].value("t", -1.0);
        return -1;
    }
    void open(Opener opener) {
        if (opener == Opener::BackKey) game.keyBack();
        else game.tap(game.at("level_btn_dovel.png"));
    }
};

TEST_P(ExitPopupMidStep, PopupPausesNoResumesYesLeaves) {
    const PopupCase& c = GetParam();
    reachTickingClock();
    const double clockOpened = lastPlayTime("pop_up_open.mp3");
    const size_t before = mark();

    open(c.opener);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(eng::Director::getInstance()->isPaused());
    EXPECT_EQ(plays("button_tap_new.mp3", before), c.opener == Opener::LevelButton ? 1 : 0);
    const std::string frozen = clockText();
    game.wait(2);
    EXPECT_EQ(clockText(), frozen) << "the clock ticked under the exit popup";
    EXPECT_EQ(plays("Clock Treeing.mp3", before), 0);

    // A second opener while the popup is open adds nothing.
    open(c.opener);
    EXPECT_EQ(open_check, 1);

    if (c.answer == Answer::No) {
        game.tap(game.at("no.png"));
        EXPECT_EQ(open_check, 0);
        EXPECT_FALSE(eng::Director::getInstance()->isPaused());
        game.wait(6);
        // 5.5 s of ticking in all, later by as long as the popup stood open.
        const double ring = lastPlayTime("Clock Treeing.mp3", before);
        ASSERT_GT(ring, 0);
        const double stoodOpen = directorTime("resume", before) - directorTime("pause", before);
        EXPECT_NEAR(ring - clockOpened, 5.5 + stoodOpen, 1.5 / 60);
        ASSERT_NE(game.surgery(), nullptr);
    } else {
        game.tap(game.at("yes.png"));
        game.frames(2);
        EXPECT_EQ(open_check, 0);
        EXPECT_EQ(game.surgery(), nullptr);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->viewName(), "levelScreen");
        game.wait(6);
        EXPECT_EQ(plays("Clock Treeing.mp3", before), 0);
    }
    EXPECT_EQ(errors(), 0);
}

// The back key while a tool is held: the tool return started by lifting the
// finger waits under the popup and finishes after no.
TEST_F(PalmTest, BackKeyWhileTheTowelIsHeldThenNo) {
    game.reachArrived("towel");
    game.down(game.at("cottonpanel_dovel.png"));
    game.play("glide 300 560 in 0.3\n");
    game.keyBack();
    ASSERT_EQ(open_check, 1);
    game.up({300, 560});
    game.wait(2);
    EXPECT_EQ(state().stage, 14) << "the return finished while the game stood still";
    game.tap(game.at("no.png"));
    game.wait(1.2);
    EXPECT_EQ(state().stage, 13);
    EXPECT_EQ(state().inputLock, 0);
    game.finish("towel");
    EXPECT_EQ(tool(palm::Towel), palm::kDone);
    EXPECT_EQ(errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(MidClock, ExitPopupMidStep, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PopupCase>& row) { return row.param.name; });

}  // namespace
}  // namespace palmtest
