// The four rub steps released halfway: the bar keeps its percentage and the
// burn keeps what the rub did to it, the next pick-up of the same tool goes on
// from there (the full bar of the step before is cleared only by the first
// pick-up), and the step ends once the bar has passed 98.
#include <ostream>

#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

using palm::Pic;

enum class Mark { None, BurnFades, Cream1Grows, Cream2Grows };

struct RubCase {
    const char* name;
    const char* step;
    const char* picked;
    const char* target;
    bool byTip;
    palm::Tool tool;
    Mark mark;
};

const RubCase kCases[] = {
    {"Spray", "spray", "spray_tool_robbot_dovel.png", "burn-skin_1_dovel.png", true, palm::Spray, Mark::None},
    {"Towel", "towel", "cottonpanel_dovel.png", "burn-skin_1_dovel.png", false, palm::Towel, Mark::BurnFades},
    {"Cream", "cream", "cream-bottlepanel_dovel.png", "burn-skin_2_dovel.png", true, palm::Cream, Mark::Cream1Grows},
    {"CottonBud", "cotton bud", "cotton-bud1panel_dovel.png", "burn-skin-cream-1_dovel.png", true, palm::Bud,
     Mark::Cream2Grows},
};

void PrintTo(const RubCase& c, std::ostream* os) { *os << c.name; }

class RubReleasedHalfway : public PalmTest, public ::testing::WithParamInterface<RubCase> {
protected:
    // Picks the tool up, brings its rubbing part onto the target and rubs
    // `moves` more moves around it, then lifts and waits for the return.
    void rubFor(const RubCase& c, int moves) {
        const std::string by = c.byTip ? " by @Indicator_use_dovel.png#1" : "";
        game.down(game.at(c.picked));
        game.play("glide @" + std::string(c.target) + by + " in 0.2\n");
        const eng::Vec2 f = game.session().finger();
        for (int i = 0; i < moves; ++i) game.move(f + eng::Vec2(i % 2 ? 6.0f : -6.0f, 0));
        game.up(f);
        game.wait(1.5);
    }
    // What the rub has done to the picture it changes, in contact moves.
    float marked(Mark mark) {
        switch (mark) {
        case Mark::BurnFades:
            EXPECT_EQ(pic(Pic::Burn1)->getOpacity(), 255 - pic(Pic::Burn2)->getOpacity());
            return pic(Pic::Burn2)->getOpacity();
        case Mark::Cream1Grows: return pic(Pic::Cream1)->getScale() / 0.005f;
        case Mark::Cream2Grows: return pic(Pic::Cream2)->getScale() / 0.005f;
        case Mark::None: break;
        }
        return percentage() * 2;
    }
};

TEST_P(RubReleasedHalfway, KeepsItsPercentageAndGoesOn) {
    const RubCase& c = GetParam();
    game.reachArrived(c.step);
    EXPECT_FLOAT_EQ(percentage(), c.tool == palm::Spray ? 0 : 100);

    rubFor(c, 40);
    const float first = percentage();
    EXPECT_GE(first, 20);
    EXPECT_LE(first, 40);
    EXPECT_EQ(tool(c.tool), palm::kReady);
    EXPECT_NEAR(marked(c.mark), first * 2, 0.05f);
    // The bar waits where it was for the next pick-up.
    EXPECT_EQ(pic(Pic::ProgressBack)->getPosition(), eng::Vec2(75, 448));

    rubFor(c, 30);
    const float second = percentage();
    EXPECT_GE(second, first + 15);
    EXPECT_NEAR(marked(c.mark), second * 2, 0.05f) << "the second rub started again from 0";

    rubFor(c, 200);
    EXPECT_EQ(tool(c.tool), palm::kDone);
    EXPECT_FLOAT_EQ(percentage(), 100);
    EXPECT_EQ(errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRubStep, RubReleasedHalfway, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RubCase>& row) { return row.param.name; });

// The rub sounds restart only once the tool's wait has run out.
TEST_F(PalmTest, TowelSoundRestartsEveryHoldNotEveryMove) {
    game.reachArrived("towel");
    const size_t before = mark();
    game.down(game.at("cottonpanel_dovel.png"));
    game.play("glide @burn-skin_1_dovel.png in 0.2\n");
    const eng::Vec2 f = game.session().finger();
    for (int i = 0; i < 60; ++i) game.move(f + eng::Vec2(i % 2 ? 6.0f : -6.0f, 0));  // about 1.2 s of contact
    EXPECT_EQ(plays("towel.mp3", before), 2);
    EXPECT_EQ(plays("shower.mp3", before), 0);
}

}  // namespace
}  // namespace palmtest
