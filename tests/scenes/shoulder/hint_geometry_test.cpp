// Every hint of the shoulder surgery points at something the player can use,
// with the catalog's picture sizes: the hint hand's fingertip (at the left
// edge of its picture) starts a drag hint on the offered tool and ends it
// where the finger brings the tool's tip (or the tool) onto the step's
// target, and a tap pointer's fingertip lies on what is to be tapped. Also
// the knob's reach to its end sensor.
#include <ostream>

#include "scenes/shoulder/shoulder_offers.h"
#include "tests/scenes/shoulder/shoulder_fixture.h"

namespace shouldertest {
namespace {

using surgery::Place;

// The box node would have at `at` with scale k (its own state is kept).
eng::Rect boxAt(eng::Node* node, eng::Vec2 at, float k) {
    const eng::Vec2 keepAt = node->getPosition();
    const float keepX = node->getScaleX(), keepY = node->getScaleY();
    node->setPosition(at);
    node->setScale(k);
    const eng::Rect box = node->getBoundingBox();
    node->setPosition(keepAt);
    node->setScale(keepX, keepY);
    return box;
}

class HintTest : public ShoulderTest {
protected:
    // Where the hint hand's fingertip is when the hand stands at `at`.
    eng::Vec2 fingertip(eng::Vec2 at) {
        const eng::Rect hand = boxAt(node(Pic::HintHand), at, layout::scale());
        return {hand.minX() + 2, at.y};
    }
};

struct DragHintCase {
    const char* name;
    int hint;
    Pic tool;
    Place toolAt;
    float toolScale;
    Pic target;
    Place targetAt;
    float targetScale;
    Pic tip;  // the tool's tip sensor at (dx, dy) from the finger, or the tool in hand
    float dx, dy, tipScale;
};

void PrintTo(const DragHintCase& c, std::ostream* os) { *os << c.name; }

const DragHintCase kDragCases[] = {
    {"ScissorsOntoTheWound", 1, Pic::ScissorsThumb, {197, 80}, 1, Pic::ZoomInjury, {331, 597}, 1,
     Pic::ScissorsTipSensor, -122, 12, 1},
    {"SprayRobot", shoulder::kSprayHint, Pic::SprayRobot, {202, 216}, 1, Pic::SprayTargetSensor, {317, 626}, 1,
     Pic::SprayTipSensor, 16, -196, 1},
    {"ScissorsOntoTheLiquid", 1, Pic::ScissorsThumb, {197, 80}, 1, Pic::Liquid, {317, 616}, 1,
     Pic::ScissorsTipSensor, -122, 12, 1},
    {"Marker", 2, Pic::MarkerThumb, {197, 80}, 1, Pic::LineStartSensor, {348, 691}, 1, Pic::MarkerTipSensor, -78,
     203, 1},
    {"Scalpel", 2, Pic::ScalpelThumb, {197, 80}, 1, Pic::LineStartSensor, {348, 691}, 1, Pic::ScalpelTipSensor, -65,
     138, 1},
    {"Remote", 3, Pic::RemoteThumb, {197, 80}, 0.5f, Pic::RemoteSensor, {571, 609}, 1, Pic::Remote, 0, 0, 1},
    {"Tweezer", 4, Pic::TweezerThumb, {197, 80}, 0.7f, Pic::CrackedBone, {325, 617}, 1, Pic::TweezerTipSensor, -36,
     104, 1},
    {"Gadget", 4, Pic::GadgetThumb, {197, 80}, 1, Pic::GadgetSensor, {318, 565}, 0.2f, Pic::Gadget, 0, 0, 1},
    {"Stapler", 5, Pic::StaplerThumb, {197, 80}, 1, Pic::StaplerSensor, {362, 722}, 0.3f, Pic::StaplerTipSensor, -54,
     91, 0.3f},
    {"SewingMachine", 6, Pic::SewThumb, {197, 80}, 1, Pic::SewSensor, {401, 791}, 1, Pic::SewTipSensor, -127, 139,
     0.3f},
    // A hand part counts by its centre: the fingertip itself lies on its place.
    {"ThirdHandPart", 7, Pic::HandThumb3, {197, 80}, 1, Pic::HandPartSensor3, {257, 314}, 1, Pic::Count, 0, 0, 0},
    {"SecondHandPart", 8, Pic::HandThumb2, {197, 80}, 1, Pic::HandPartSensor2, {206, 204}, 1, Pic::Count, 0, 0, 0},
    {"FirstHandPart", 9, Pic::HandThumb1, {197, 80}, 1, Pic::HandPartSensor1, {204, 121}, 0.3f, Pic::Count, 0, 0, 0},
};

class DragHintPoints : public HintTest, public ::testing::WithParamInterface<DragHintCase> {};

TEST_P(DragHintPoints, StartsOnTheToolAndEndsInsideTheTarget) {
    const DragHintCase& c = GetParam();
    const shoulder::HintPath& path = shoulder::kHintPaths[static_cast<size_t>(c.hint - 1)];
    const eng::Rect tool = boxAt(node(c.tool), c.toolAt.laidOut(), layout::scale(c.toolScale));
    EXPECT_TRUE(tool.containsPoint(fingertip(path.from.laidOut()))) << "the hint starts off the tool";
    const eng::Rect target = boxAt(node(c.target), c.targetAt.laidOut(), layout::scale(c.targetScale));
    const eng::Vec2 finger = fingertip(path.to.laidOut());
    if (c.tip == Pic::Count) {
        EXPECT_TRUE(target.containsPoint(finger)) << "the hint ends off the target";
        return;
    }
    const eng::Vec2 tipAt = finger + eng::Vec2(c.dx * layout::factorX(), c.dy * layout::factorY());
    EXPECT_TRUE(boxAt(node(c.tip), tipAt, layout::scale(c.tipScale)).intersectsRect(target))
        << "the hint ends where the tool misses the target";
}

INSTANTIATE_TEST_SUITE_P(EveryDragHint, DragHintPoints, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragHintCase>& row) { return row.param.name; });

struct TapHintCase {
    const char* name;
    Place point;
    Pic target;
    Place targetAt;
    float targetScale;
};

void PrintTo(const TapHintCase& c, std::ostream* os) { *os << c.name; }

const TapHintCase kTapCases[] = {
    {"StartMarker", shoulder::kTapPoint1, Pic::Injury, {212, 288}, 1},
    {"ClampTap", shoulder::kTapPoint2, Pic::ClampTapSensor, {257, 375}, 1},
    {"Dustbin", shoulder::kTapPoint3, Pic::DustbinBack, {148, 164}, 1},
    // The stapler stands where its tip met its place; the first staple nudges it.
    {"FirstStaple", shoulder::kTapPoint4, Pic::Stapler, {416, 631}, 1},
    {"SecondStaple", shoulder::kTapPoint5, Pic::Stapler, {406, 601}, 1},
    {"FirstStitch", shoulder::kTapPoint6, Pic::Sew, {529, 653}, 1},
    {"SecondStitch", shoulder::kTapPoint7, Pic::Sew, {553, 529}, 1},
};

class TapHintPoints : public HintTest, public ::testing::WithParamInterface<TapHintCase> {};

TEST_P(TapHintPoints, PointerPointsInsideWhatIsTapped) {
    const TapHintCase& c = GetParam();
    const eng::Rect target = boxAt(node(c.target), c.targetAt.laidOut(), layout::scale(c.targetScale));
    EXPECT_TRUE(target.containsPoint(fingertip(c.point.laidOut())));
}

INSTANTIATE_TEST_SUITE_P(EveryTapHint, TapHintPoints, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapHintCase>& row) { return row.param.name; });

TEST_F(ShoulderTest, KnobReachesItsEndSensorOnlyTowardsTheEndOfItsTrack) {
    eng::Node* knob = node(Pic::Knob);
    const eng::Rect sensor = node(Pic::KnobSensor)->getBoundingBox();
    EXPECT_GE(knob->getBoundingBox().size.width + sensor.size.width, 90);
    EXPECT_TRUE(boxAt(knob, P(640, 615), layout::scale()).intersectsRect(sensor));
    EXPECT_FALSE(boxAt(knob, P(521, 615), layout::scale()).intersectsRect(sensor));
}

}  // namespace
}  // namespace shouldertest
