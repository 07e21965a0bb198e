// The timer popup's clock: it shows "0 0 : %d %d" with the right number
// running 0 to 8 (never 9), stops on its 55th tick, and the second popup starts
// again from 0 0 : 0 1 after showing the first one's last reading.
#include <string>
#include <vector>

#include "engine/label.h"
#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

class ClockTest : public PalmTest {
protected:
    std::string label() {
        return static_cast<eng::Label*>(pic(palm::Pic::ClockLayer)->getChildren().back().get())->getString();
    }
    // Plays on, frame by frame, until the clock rings; the label's readings in order.
    std::vector<std::string> readingsUntilTheRing() {
        const size_t before = mark();
        std::vector<std::string> seen{label()};
        for (int i = 0; i < 60 * 20 && plays("Clock Treeing.mp3", before) == 0; ++i) {
            game.frames(1);
            if (label() != seen.back()) seen.push_back(label());
        }
        return seen;
    }
    static std::string reading(int tick) {
        return "0 0 : " + std::to_string(tick / 9) + " " + std::to_string(tick % 9);
    }
};

TEST_F(ClockTest, FirstPopupCountsFiftyFourReadingsThenRings) {
    game.reach("ointment");
    std::vector<std::string> expected{"0 0 : 00"};
    for (int tick = 1; tick <= 54; ++tick) expected.push_back(reading(tick));
    EXPECT_EQ(readingsUntilTheRing(), expected);
    EXPECT_EQ(reading(8), "0 0 : 0 8");
    EXPECT_EQ(reading(9), "0 0 : 1 0");
    EXPECT_EQ(pic(palm::Pic::ClockLayer)->getChildren()[1]->getOpacity(), 255) << "the sound flag stayed set";
}

TEST_F(ClockTest, SecondPopupStartsAgainFromTheFirstTick) {
    game.reach("new gloves");
    // The bandages' popup: it still reads the first popup's end until its first tick.
    std::vector<std::string> readings = readingsUntilTheRing();
    ASSERT_GE(readings.size(), 2u);
    EXPECT_EQ(readings[0], "0 0 : 6 0");
    EXPECT_EQ(readings[1], "0 0 : 0 1");
    EXPECT_EQ(readings.back(), "0 0 : 6 0");
    EXPECT_EQ(readings.size(), 55u);
}

TEST_F(ClockTest, PopupGrowsThenShrinksAway) {
    game.reach("ointment");
    const double cottonDone = lastPlayTime("x_info.mp3");
    eng::Node* layer = pic(palm::Pic::ClockLayer);
    EXPECT_FLOAT_EQ(layer->getScale(), 0);
    game.wait(cottonDone + 2.6 - now());
    EXPECT_FLOAT_EQ(layer->getScale(), 1);
    game.wait(cottonDone + 10.1 - now());
    EXPECT_FLOAT_EQ(layer->getScale(), 0);
    EXPECT_TRUE(layer->getBoundingBox().empty());
}

}  // namespace
}  // namespace palmtest
