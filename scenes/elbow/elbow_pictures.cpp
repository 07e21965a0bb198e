#include "scenes/elbow/elbow_pictures.h"

#include <cstdio>
#include <cstring>

#include "app/layout.h"
#include "engine/action.h"
#include "engine/node.h"

namespace elbow {

namespace {

constexpr Spot at(float x, float y) { return {x, y, 0, 0, true}; }
// Waits 1000 above its place (the offset is added after the layout scale).
constexpr Spot up(float x, float y) { return {x, y, 0, 1000, true}; }
// Waits 1000 left of its place.
constexpr Spot left(float x, float y) { return {x, y, -1000, 0, true}; }

// Places of the rows, one array each (runs list theirs in number order).
constexpr Spot kNone[] = {{0, 0, 0, 0, false}};
constexpr Spot kCentre[] = {at(384, 512)};
constexpr Spot kArm[] = {at(367, 512)};
constexpr Spot kGadgets[] = {at(453, 384), at(284, 576), at(519, 717)};
constexpr Spot kCentreSensor[] = {at(388, 530)};
constexpr Spot kDustbin[] = {left(188, 178)};
constexpr Spot kHand[] = {at(651, 705)};
constexpr Spot kSprayTarget[] = {at(389, 516)};
constexpr Spot kBinMouth[] = {at(259, 268)};
constexpr Spot kCarrierUp[] = {up(148, 271)};
constexpr Spot kPlate[] = {at(151, 129)};
constexpr Spot kThumbUp[] = {up(146, 132)};
constexpr Spot kBesidePlate[] = {at(225, 228)};
constexpr Spot kOutline[] = {at(380, 520)};
constexpr Spot kInjury[] = {at(395, 527)};
constexpr Spot kOnRobot[] = {at(100, 10)};
constexpr Spot kWound[] = {at(394, 504)};
constexpr Spot kShowerSpout[] = {at(20, 25)};
constexpr Spot kDrops[] = {at(335, 694), at(383, 662), at(434, 683), at(291, 641), at(347, 602),
                           at(298, 547), at(362, 522), at(291, 490), at(341, 457), at(316, 410),
                           at(377, 388), at(428, 441), at(431, 519), at(437, 583), at(495, 498),
                           at(458, 382), at(490, 594), at(499, 428), at(404, 334)};
constexpr Spot kProgressBack[] = {at(98, 679)};
constexpr Spot kProgressBar[] = {at(20, 23)};
constexpr Spot kPourSpout[] = {at(100, -45)};
constexpr Spot kLiquid[] = {at(388, 531)};
constexpr Spot kLowerLeft[] = {at(302, 133)};
constexpr Spot kBoneLine[] = {at(374, 789)};
constexpr Spot kBoneGap[] = {at(386, 517)};
constexpr Spot kClamp[] = {up(382, 794)};
constexpr Spot kRemote[] = {up(158, 749)};
constexpr Spot kClampButton[] = {up(110, 758)};
constexpr Spot kOldBones[] = {at(436, 501), at(347, 495)};
constexpr Spot kClipShadows[] = {at(435, 500), at(347, 496)};
constexpr Spot kClips[] = {up(133, 132), up(169, 117)};
constexpr Spot kStitches[] = {at(385, 765), at(385, 703), at(385, 645), at(385, 585), at(385, 525),
                              at(385, 465), at(385, 405), at(385, 345), at(385, 285)};
constexpr Spot kNeedle[] = {at(105, 243)};
constexpr Spot kBandagePanels[] = {up(104, 132), up(191, 132)};
constexpr Spot kGloveStitches[] = {at(176, 832), at(269, 848), at(379, 857), at(499, 849), at(573, 783),
                                   at(562, 684), at(556, 596), at(555, 503), at(565, 404), at(565, 292),
                                   at(557, 188), at(437, 169), at(308, 173), at(195, 185), at(188, 283),
                                   at(201, 382), at(233, 485), at(236, 574), at(207, 673), at(188, 758)};
constexpr Spot kGadgetPanelsUp[] = {up(146, 171)};
constexpr Spot kGadgetShadows[] = {at(392, 582), at(387, 565), at(394, 581), at(394, 583)};
constexpr Spot kGadgetSensors[] = {at(393, 581), at(401, 641), at(405, 576)};
constexpr Spot kNext[] = {at(663, 81)};
constexpr Spot kMoreGames[] = {at(685, 949)};
constexpr Spot kLevel[] = {at(543, 949)};
constexpr Spot kRing1[] = {at(398, 302)};
constexpr Spot kRing2[] = {at(191, 834)};
constexpr Spot kRing3[] = {at(374, 786)};
constexpr Spot kPopup[] = {at(1200, 0)};
constexpr Spot kClock[] = {at(382, 850)};

constexpr bool shown = true;
constexpr bool hidden = false;

constexpr Look plain{};
constexpr Look layoutScaled{1, 1, true};
constexpr Look scaled(float sx, float sy) { return {sx, sy}; }
constexpr Look anchored(float ax, float ay) { return {1, 1, false, ax, ay}; }
constexpr Look turned(float deg) { return {1, 1, false, 0.5f, 0.5f, deg}; }
// Laid out, then set to a plain scale: the plain one is what stays.
constexpr Look ring(float s) { return {s, s, false}; }
constexpr Look clear{1, 1, false, 0.5f, 0.5f, 0, 0};

using P = Pic;
using K = Kind;
using In = Parent;
using M = Motion;

#define SPOTS(a) a, static_cast<int>(sizeof(a) / sizeof((a)[0]))

constexpr PictureRow kRows[] = {
    {P::Background, 1, "backgroundtirsa.png", K::Picture, In::Scene, SPOTS(kCentre), 0, shown, plain, M::None},
    {P::CharacterHand, 1, "character_handtirsa.png", K::Picture, In::Scene, SPOTS(kArm), 0, shown, plain, M::None},
    {P::BrokenGadget1, 3, "broken_gadget_%dtirsa.png", K::Picture, In::Scene, SPOTS(kGadgets), 0, shown, plain,
     M::None},
    {P::BrokenGadgetSensor1, 3, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kGadgets), 0, hidden,
     scaled(4, 4), M::None},
    {P::FingerSensor, 1, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kNone), 0, hidden, scaled(2, 2),
     M::None},
    {P::CentreSensor, 1, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kCentreSensor), 0, hidden,
     scaled(3, 6), M::None},
    {P::Dustbin, 1, "dustbintirsa.png", K::Picture, In::Scene, SPOTS(kDustbin), 2, shown, plain, M::None},
    {P::Hand, 1, "handtirsa.png", K::Picture, In::Scene, SPOTS(kHand), 50, hidden, plain, M::None},
    {P::SprayTargetSensor, 1, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kSprayTarget), 0, hidden, plain,
     M::None},
    {P::BinMouthSensor, 1, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kBinMouth), 0, hidden, plain,
     M::None},
    {P::Carrier, 1, "tool_1tirsa.png", K::Picture, In::Scene, SPOTS(kCarrierUp), 5, shown, plain, M::CarrierFrames},
    {P::ToolPlate, 1, "tool-platetirsa.png", K::Picture, In::Scene, SPOTS(kPlate), 5, hidden, plain, M::None},
    {P::SprayRobot, 1, "spray_tool_robbottirsa.png", K::Picture, In::Scene, SPOTS(kCarrierUp), 2, shown, plain,
     M::RobotFrames},
    {P::MarkerPanel, 1, "markerpaneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown, plain, M::None},
    {P::MarkerUse, 1, "markerusetirsa.png", K::Picture, In::Scene, SPOTS(kBesidePlate), 6, hidden, plain, M::None},
    {P::GlovesMarkerLine, 1, "gloves-marker-linetirsa.png", K::Picture, In::Scene, SPOTS(kOutline), 0, hidden, plain,
     M::None},
    {P::GlovesCut, 1, "gloves_cuttirsa.png", K::Picture, In::Scene, SPOTS(kArm), 0, hidden, plain, M::None},
    {P::CutterPanel, 1, "cutter-tool-paneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown, plain,
     M::None},
    {P::CutterUse, 1, "cutter-tool_usetirsa.png", K::Picture, In::Scene, SPOTS(kBesidePlate), 6, hidden, plain,
     M::None},
    {P::Injury, 1, "injurytirsa.png", K::Picture, In::Scene, SPOTS(kInjury), 0, hidden, plain, M::None},
    {P::WaterNozzle, 1, "water-toolusetirsa.png", K::Picture, In::SprayRobot, SPOTS(kOnRobot), 5, hidden, plain,
     M::None},
    {P::TipSensor, 1, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kNone), 0, hidden, plain, M::None},
    {P::WoundSensor, 1, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kWound), 0, hidden, plain, M::None},
    {P::CanShower, 1, "can_shower.plist", K::Particles, In::WaterNozzle, SPOTS(kShowerSpout), 0, hidden, turned(290),
     M::None},
    {P::Drop1, 19, "droptirsa.png", K::Picture, In::Scene, SPOTS(kDrops), 1, hidden, plain, M::None},
    {P::NapkinPanel, 1, "nepkin_paneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown, plain, M::None},
    {P::NapkinUse, 1, "nepkin_usetirsa.png", K::Picture, In::Scene, SPOTS(kBesidePlate), 6, hidden, plain, M::None},
    {P::InjectionPanel, 1, "injection_paneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown, plain,
     M::None},
    {P::InjectionUse, 1, "useinjection-1tirsa.png", K::Picture, In::Scene, SPOTS(kBesidePlate), 6, hidden, plain,
     M::None},
    {P::ProgressBack, 1, "progress_back.png", K::Picture, In::Scene, SPOTS(kProgressBack), 0, hidden, plain,
     M::None},
    {P::ProgressBar, 1, "progress_front.png", K::Meter, In::ProgressBack, SPOTS(kProgressBar), 0, shown,
     anchored(0, 0), M::None},
    {P::SprayPanel, 1, "spray_paneltirsa.png", K::Picture, In::SprayRobot, SPOTS(kOnRobot), 6, hidden, plain,
     M::None},
    {P::SprayUse, 1, "spray_use_2tirsa.png", K::Picture, In::SprayRobot, SPOTS(kOnRobot), 6, hidden, plain,
     M::None},
    {P::WaterPouring, 1, "waterPouring.plist", K::Particles, In::SprayRobot, SPOTS(kPourSpout), 5, hidden,
     turned(290), M::None},
    {P::Liquid1, 1, "liquid1tirsa.png", K::Picture, In::Scene, SPOTS(kLiquid), 0, shown, scaled(0, 0), M::None},
    {P::Liquid2, 1, "liquid2tirsa.png", K::Picture, In::Scene, SPOTS(kLiquid), 0, shown, clear, M::None},
    {P::SkinCottonPanel, 1, "skininjury_cottonpaneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown,
     plain, M::None},
    {P::SkinCottonUse, 1, "skininjury_cottonusetirsa.png", K::Picture, In::Scene, SPOTS(kLowerLeft), 6, hidden,
     plain, M::None},
    {P::MarkerLine, 1, "marker_linetirsa.png", K::Picture, In::Scene, SPOTS(kBoneLine), 5, shown,
     {1, 0, false, 0.5f, 1}, M::None},
    {P::SurgeryBone, 1, "surgerybonetirsa.png", K::Picture, In::Scene, SPOTS(kBoneGap), 0, hidden, scaled(0.1f, 1),
     M::None},
    {P::ClampClose, 1, "clamp_closetirsa.png", K::Picture, In::Scene, SPOTS(kClamp), 0, shown, anchored(0.5f, 0.1f),
     M::None},
    {P::ClampRemote, 1, "clampremottirsa.png", K::Picture, In::Scene, SPOTS(kRemote), 0, shown, plain, M::None},
    {P::ClampButton, 1, "clampbtntirsa.png", K::Picture, In::Scene, SPOTS(kClampButton), 0, shown, plain, M::None},
    {P::OldBone1, 2, "oldbone_%dtirsa.png", K::Picture, In::Scene, SPOTS(kOldBones), 3, hidden, scaled(0.1f, 1),
     M::None},
    {P::SteelBone1, 2, "newbone_steel%dtirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, hidden, plain,
     M::None},
    {P::ClipShadow1, 2, "clip_shadow%dtirsa.png", K::Picture, In::Scene, SPOTS(kClipShadows), 3, hidden, plain,
     M::None},
    {P::Clip1, 1, "clip1tirsa.png", K::Picture, In::Scene, kClips, 1, 6, shown, turned(50), M::None},
    {P::Clip2, 1, "clip2tirsa.png", K::Picture, In::Scene, kClips + 1, 1, 6, shown, turned(100), M::None},
    {P::HandStitchPanel, 1, "handstitchestool_paneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown,
     plain, M::None},
    {P::Close4, 1, "close_4.png", K::Picture, In::Scene, SPOTS(kBoneGap), 0, hidden, plain, M::None},
    {P::Stitches1, 9, "stitches1tirsa.png", K::Picture, In::Scene, SPOTS(kStitches), 0, hidden, plain, M::None},
    {P::HandStitchTool, 1, "handstitchestool1tirsa.png", K::Picture, In::Scene, SPOTS(kLowerLeft), 6, hidden, plain,
     M::None},
    {P::HandStitchNeedle, 1, "handstitchestool2tirsa.png", K::Picture, In::HandStitchTool, SPOTS(kNeedle), 0, shown,
     {1, 1, false, 0.5f, 1, 15}, M::None},
    {P::StitchCottonPanel, 1, "stitchescotton-paneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown,
     plain, M::None},
    {P::StitchCottonUse, 1, "stitchescotton_usetirsa.png", K::Picture, In::Scene, SPOTS(kLowerLeft), 6, hidden,
     plain, M::None},
    {P::BandagePanel1, 2, "cottonbandage_panel%dtirsa.png", K::Picture, In::Scene, SPOTS(kBandagePanels), 6, shown,
     plain, M::None},
    {P::Bandage1, 2, "cotton-bandage%dtirsa.png", K::Picture, In::Scene, SPOTS(kNone), 6, hidden, plain, M::None},
    {P::GlovePatchPanel, 1, "gloves_cut_part-paneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 61, shown,
     plain, M::None},
    {P::GlovePatch, 1, "gloves_cut_parttirsa.png", K::Picture, In::Scene, SPOTS(kNone), 3, hidden, plain, M::None},
    {P::SewingToolPanel, 1, "gloves-stitches-tool-paneltirsa.png", K::Picture, In::Scene, SPOTS(kThumbUp), 6, shown,
     plain, M::None},
    {P::SewingTool, 1, "gloves-stitches-tooltirsa.png", K::Picture, In::Scene, SPOTS(kArm), 6, hidden, anchored(0, 1),
     M::None},
    {P::GloveStitches1, 20, "gloves_stitchestirsa.png", K::Picture, In::Scene, SPOTS(kGloveStitches), 3, hidden,
     plain, M::None},
    {P::NewGadgetPanel1, 4, "new_gadget_panel_%dtirsa.png", K::Picture, In::Scene, SPOTS(kGadgetPanelsUp), 6, shown,
     plain, M::None},
    {P::NewGadgetShadow1, 4, "new_gadget_shadow%dtirsa.png", K::Picture, In::Scene, SPOTS(kGadgetShadows), 3, hidden,
     plain, M::None},
    {P::NewGadget1, 4, "new_gadget_%dtirsa.png", K::Picture, In::Scene, SPOTS(kNone), 2, hidden, plain, M::None},
    {P::NewGadgetSensor1, 3, "CloseNormaltirsa.png", K::Picture, In::Scene, SPOTS(kGadgetSensors), 0, hidden, plain,
     M::None},
    {P::NextButton, 1, "next_btn.png", K::Picture, In::Scene, SPOTS(kNext), 12, hidden, layoutScaled, M::NextPulse},
    {P::MoreGamesButton, 1, "more_games_btn.png", K::Picture, In::Scene, SPOTS(kMoreGames), 12, shown, layoutScaled,
     M::None},
    {P::LevelButton, 1, "level_btn.png", K::Picture, In::Scene, SPOTS(kLevel), 12, shown, layoutScaled, M::None},
    {P::CircleRing1, 1, "circle_ring.png", K::Picture, In::Scene, SPOTS(kRing1), 1, hidden, ring(0.8f), M::RingPulse},
    {P::CircleRing2, 1, "circle_ring.png", K::Picture, In::Scene, SPOTS(kRing2), 3, hidden, ring(0.8f), M::RingPulse},
    {P::CircleRing3, 1, "circle_ring.png", K::Picture, In::Scene, SPOTS(kRing3), 3, hidden, ring(0.8f), M::RingPulse},
    {P::CircleRing4, 1, "circle_ring.png", K::Picture, In::Scene, SPOTS(kRing3), 1, hidden, ring(1),
     M::BigRingPulse},
    {P::TimerPopup, 1, "", K::Layer, In::Scene, SPOTS(kPopup), 15, shown, ring(0), M::None},
    {P::BlackBackdrop, 1, "black-color-bgtirsa.png", K::Picture, In::TimerPopup, SPOTS(kCentre), 0, shown, plain,
     M::None},
    {P::Clock, 1, "clocktirsa.png", K::Picture, In::TimerPopup, SPOTS(kClock), 0, shown, plain, M::None},
};

#undef SPOTS

constexpr int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));

constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

const std::array<LabelRow, kLabelCount> kLabels{{
    {":", 386, 850, 0, kBlack},
    {"0", 428, 850, 0, kBlue},      // shows the count
    {"0", 12222, 122122, -30, kBlue},  // waits far off-screen
    {"0", 364, 850, 0, kBlue},
    {"0", 328, 850, 0, kBlue},
}};

// Each row starts at the role after the previous row's last picture, and
// gives one place for the run or one for each of its pictures.
constexpr bool rowsFollowRoles() {
    int next = 0;
    for (const PictureRow& row : kRows) {
        if (static_cast<int>(row.first) != next) return false;
        if (row.spotCount != 1 && row.spotCount != row.count) return false;
        next += row.count;
    }
    return next == kPicCount;
}
static_assert(rowsFollowRoles(), "picture rows must follow the order of Pic");

}  // namespace

const PictureRow* pictureRows() { return kRows; }
int pictureRowCount() { return kRowCount; }

const char* fileOf(const PictureRow& row, int k, char (&buffer)[64]) {
    if (!std::strstr(row.file, "%d")) return row.file;
    std::snprintf(buffer, sizeof buffer, row.file, k);
    return buffer;
}

eng::Vec2 placeOf(const PictureRow& row, int k) {
    const Spot& s = row.spots[row.spotCount == 1 ? 0 : k - 1];
    if (!s.placed) return {};
    return layout::point(s.x, s.y) + eng::Vec2(s.dx, s.dy);
}

eng::Vec2 homeOf(Pic role) {
    const int r = static_cast<int>(role);
    for (const PictureRow& row : kRows) {
        const int first = static_cast<int>(row.first);
        if (r >= first && r < first + row.count) return placeOf(row, r - first + 1);
    }
    return {};
}

void startMotion(eng::Node* picture, Motion motion) {
    using namespace eng;
    switch (motion) {
    case Motion::None:
        return;
    case Motion::CarrierFrames:
        picture->runAction(repeatForever(
            sequence(show(), animate(Animation{{"tool_1tirsa.png", "tool_2tirsa.png"}, 0.1f, 1}), hide())));
        return;
    case Motion::RobotFrames:
        picture->runAction(repeatForever(sequence(
            show(), animate(Animation{{"spray_tool_robbottirsa.png", "spray_tool_robbot_2tirsa.png"}, 0.1f, 1}),
            hide())));
        return;
    case Motion::NextPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
        return;
    case Motion::RingPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 0.8f))));
        return;
    case Motion::BigRingPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1))));
        return;
    }
}

const std::array<LabelRow, kLabelCount>& labelRows() { return kLabels; }

}  // namespace elbow
