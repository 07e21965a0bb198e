// Every hint of the palm surgery points at something the player can use, with
// the catalog's picture sizes: a drag hint starts on the tool it shows and, at
// its end, the tool's working part meets the step's target; a tap hint lies on
// the piece to tap. Also the sizes that keep one move to one spot or dab.
#include <ostream>

#include "scenes/palm/palm_offers.h"
#include "tests/scenes/palm/palm_fixture.h"

namespace palmtest {
namespace {

using palm::Pic;
using surgery::Place;

// The box node would have at `at` with scale k (its own state is kept).
eng::Rect boxAt(eng::Node* node, eng::Vec2 at, float k) {
    const eng::Vec2 keepAt = node->getPosition();
    const float keepScale = node->getScale();
    node->setPosition(at);
    node->setScale(k);
    const eng::Rect box = node->getBoundingBox();
    node->setPosition(keepAt);
    node->setScale(keepScale);
    return box;
}

struct DragHintCase {
    const char* name;
    int hint;
    Pic tool;              // what the finger picks up at the hint's start
    Place toolAt;          // where it waits then
    Pic rubbing;           // what meets the target: the tool itself or the tip sensor
    float dx, dy, scale;   // its offset from the finger and its scale
    Pic target;
    Place targetAt;
    float targetScale;
};

const DragHintCase kDragCases[] = {
    {"Plucker", 0, Pic::PluckerThumb, {152, 55}, Pic::TipSensor, -73, -77, 1, Pic::BrokenPart1,
     {477.599091f, 566.084473f}, 1},
    {"PluckerFromTheRight", 5, Pic::PluckerThumb, {630, 80}, Pic::TipSensor, -73, -77, 1, Pic::BrokenPart1,
     {477.599091f, 566.084473f}, 1},
    {"OldGadget", 1, Pic::OldGadget3, palm::kOldGadgetPlace, Pic::OldGadget3, 0, 0, 1, Pic::BinMouth, {80, 270}, 1},
    {"PeeledGlove", 1, Pic::PeeledGlove, {348, 704}, Pic::PeeledGlove, 0, 0, 1, Pic::BinMouth, {80, 270}, 2},
    {"Sprayer", 2, Pic::Sprayer, {151.19928f, 193.802963f}, Pic::TipSensor, 1, -161, 0.25f, Pic::Burn1,
     palm::kBurnPlace, 1},
    {"Towel", 2, Pic::TowelThumb, {154, 76}, Pic::TowelInHand, 0, 0, 1, Pic::Burn1, palm::kBurnPlace, 1},
    {"CreamBottle", 2, Pic::CreamThumb, {156, 91}, Pic::TipSensor, -36, 43, 0.25f, Pic::Burn2, palm::kBurnPlace, 1},
    {"CottonBud", 2, Pic::BudThumb, {148, 60}, Pic::TipSensor, -28, 74, 0.25f, Pic::Cream1, palm::kBurnPlace, 1},
    {"Ointment", 0, Pic::OintmentThumb, {148, 70}, Pic::TipSensor, -56, -85, 0.25f, Pic::Spot1, palm::kSpot1Place, 1},
    {"Bandage", 0, Pic::BandagePanel1, {148, 70}, Pic::BandagePanel1, 0, 0, 1, Pic::Dab1, palm::kSpot1Place, 1},
    {"NewGloves", 3, Pic::NewGlovesPanel, {148, 67}, Pic::NewGlovesPanel, 0, 0, 1, Pic::FittingSensor, {430, 675}, 2},
    {"NewGadget1", 4, Pic::GadgetPanel1, {154, 61}, Pic::TipSensor, 0, 0, 0.25f, Pic::FittingSensor,
     palm::kNewGadgetsPlace, 2},
    {"NewGadget2", 4, Pic::GadgetPanel2, {154, 83}, Pic::TipSensor, 0, 0, 0.25f, Pic::FittingSensor,
     palm::kNewGadgetsPlace, 2},
    {"NewGadget3", 4, Pic::GadgetPanel3, {154, 88}, Pic::TipSensor, 0, 0, 0.25f, Pic::FittingSensor,
     palm::kNewGadgetsPlace, 2},
    {"NewGadget4", 4, Pic::GadgetPanel4, {150, 73}, Pic::TipSensor, 0, 0, 0.25f, Pic::FittingSensor,
     palm::kNewGadgetsPlace, 2},
};

void PrintTo(const DragHintCase& c, std::ostream* os) { *os << c.name; }

class DragHintPoints : public PalmTest, public ::testing::WithParamInterface<DragHintCase> {};

TEST_P(DragHintPoints, StartsOnTheToolAndEndsOnTheTarget) {
    const DragHintCase& c = GetParam();
    const surgery::DragHint& hint = palm::kDragHints[static_cast<size_t>(c.hint)];
    const eng::Vec2 from = hint.from.laidOut(), to = hint.to.laidOut();
    EXPECT_TRUE(boxAt(pic(c.tool), c.toolAt.laidOut(), 1).containsPoint(from)) << "the hint starts off the tool";
    const eng::Rect working = boxAt(pic(c.rubbing), to + eng::Vec2(c.dx, c.dy), c.scale);
    const eng::Rect target = boxAt(pic(c.target), c.targetAt.laidOut(), c.targetScale);
    EXPECT_TRUE(working.intersectsRect(target)) << "a finger at the hint's end misses the target";
}

INSTANTIATE_TEST_SUITE_P(EveryDragHint, DragHintPoints, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragHintCase>& row) { return row.param.name; });

struct TapHintCase {
    const char* name;
    int hint;
    Pic piece;
};

const TapHintCase kTapCases[] = {
    {"DustbinMouth", 0, Pic::BinMouth},  {"PeelTap1", 1, Pic::OldGlove3}, {"PeelTap2", 2, Pic::OldGlove2},
    {"PeelTap3", 3, Pic::OldGlove1},     {"NewGloveTap1", 3, Pic::NewGlove2}, {"NewGloveTap2", 2, Pic::NewGlove3},
};

void PrintTo(const TapHintCase& c, std::ostream* os) { *os << c.name; }

class TapHintPoints : public PalmTest, public ::testing::WithParamInterface<TapHintCase> {};

TEST_P(TapHintPoints, LieOnThePieceToTap) {
    const TapHintCase& c = GetParam();
    const eng::Vec2 at = palm::kTapHints[static_cast<size_t>(c.hint)].at.laidOut();
    EXPECT_TRUE(pic(c.piece)->getBoundingBox().containsPoint(at));
}

INSTANTIATE_TEST_SUITE_P(EveryTapHint, TapHintPoints, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapHintCase>& row) { return row.param.name; });

// The quarter-scale tip is shorter than the gap between the two ointment
// spots, and a bandage panel than the gap between the two dabs.
TEST_F(PalmTest, OneMoveCannotReachBothSpotsOrBothDabs) {
    const float tipHeight = boxAt(pic(Pic::TipSensor), {0, 0}, 0.25f).size.height;
    const float spotGap = pic(Pic::Spot1)->getBoundingBox().minY() - pic(Pic::Spot2)->getBoundingBox().maxY();
    EXPECT_LT(tipHeight, spotGap);
    const float panelHeight = pic(Pic::BandagePanel1)->getBoundingBox().size.height;
    const float dabGap = boxAt(pic(Pic::Dab1), palm::kSpot1Place.laidOut(), 1).minY() -
                         boxAt(pic(Pic::Dab2), palm::kSpot2Place.laidOut(), 1).maxY();
    EXPECT_LT(panelHeight, dabGap);
}

}  // namespace
}  // namespace palmtest
