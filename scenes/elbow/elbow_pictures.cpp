/*
 * Lays out the elbow scene's pictures as a table fixed at compile time and expands it at run time
 * into one row per role. Small row makers supply shared defaults, which the entries of kRuns then
 * adjust. Two compile-time checks keep the entries in the order of Pic and put parents before
 * children, so a role's number is also its index in the finished list. The first call to
 * pictureTable builds that list and later calls return the same one. The scene's buildPictures
 * passes it to the common builder, with makeTimerLabel and startMotion as hooks for the label rows
 * and the looping actions.
 */
#include "scenes/elbow/elbow_pictures.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "engine/action.h"
#include "engine/label.h"

namespace elbow {

namespace {

using surgery::Make;
using surgery::Place;
using P = Pic;
using M = Motion;

// The last two numbers of a Place are an offset from its x and y, so a picture placed with at
// stands where it belongs from the start, while up and left add a waiting distance.
constexpr Place at(float x, float y) { return {x, y, 0, 0}; }
// Waits 1000 above its place (the offset is added after the layout scale).
constexpr Place up(float x, float y) { return {x, y, 0, 1000}; }
// Waits 1000 left of its place.
constexpr Place left(float x, float y) { return {x, y, -1000, 0}; }

// Same z as the timer popup's row. The labels are made after the pictures and are not children of
// the popup, so they need a z of their own to show above its backdrop.
constexpr int kLabelZ = 15;
constexpr float kLabelFontSize = 28;

// Every node gets a plain scale of 1, the centre anchor and full opacity
// unless its row says otherwise; unplaced ones stay at the origin.
constexpr PictureRow made(Pic role, const char* file, Make make) {
    // These defaults come first in the chain so that a row's later calls replace them: a sensor
    // row ending in plainScale(4) gets 4, not 1.
    return surgery::pictureRow<PictureRow>(role, file, make).plainScale(1).anchor(0.5f, 0.5f).opacity(255);
}
constexpr PictureRow picture(Pic role, const char* file) { return made(role, file, Make::Picture); }
constexpr PictureRow particles(Pic role, const char* file) { return made(role, file, Make::Particles).endless(); }
// The progress meter fills upwards from empty.
constexpr PictureRow meter(Pic role, const char* file) {
    // A change rate of 0 across and 1 up lets just the height follow the percentage, and the
    // midpoint's y of 0 keeps the bottom edge fixed while the top rises.
    return made(role, file, Make::Bar).midpoint(1, 0).changeRate(0, 1);
}
// Has no file because the layer just carries other pictures. The popup's backdrop and clock name
// it as their parent, so moving or scaling the layer moves or scales them too.
constexpr PictureRow layer(Pic role) { return made(role, "", Make::Layer); }
// Hidden until the timer pops up.
constexpr PictureRow timerLabel(Pic role) {
    // Make::Own leaves the making of the node to the makeOwn hook, which is makeTimerLabel here.
    // The row skips made(), so the shared plain scale, anchor and opacity are not set on it.
    return surgery::pictureRow<PictureRow>(role, "", Make::Own).scaled(1).z(kLabelZ).hidden();
}

// A run of like pictures made from one row, numbered from 1: the file's "%d"
// takes the number, and the pictures take the run's places one each, or all
// the row's own place.
struct PictureRun {
    // Carries the role of the run's first picture; writeOut works out the others from it.
    PictureRow row;
    int count = 1;
    // Null means that each picture keeps the row's own place. Otherwise it points at count places
    // in a constant array, which is not copied and so must outlive the run.
    const Place* places = nullptr;
    // Left implicit on purpose of use: it lets a plain row stand in kRuns beside the runs, as a
    // run of one.
    constexpr PictureRun(const PictureRow& r) : row(r) {}  // a single picture
    constexpr PictureRun(const PictureRow& r, int n, const Place* p) : row(r), count(n), places(p) {}
};
// For like pictures that share one place, such as the two steel bones, which both wait above (146,
// 132), or that have no place yet, such as the two bandages.
constexpr PictureRun run(const PictureRow& row, int count) { return {row, count, nullptr}; }
// Takes the count from the array's length, so places and pictures can't disagree. Adding a place
// adds a picture and shifts the later roles, which stops the build until Pic has a role for it.
template <std::size_t N>
constexpr PictureRun run(const PictureRow& row, const Place (&places)[N]) {
    return {row, static_cast<int>(N), places};
}

// Places of the runs that give one per picture, in number order.
constexpr Place kGadgets[] = {at(453, 384), at(284, 576), at(519, 717)};
// The 19 places match Drop1 to Drop19, and startDrips counts to 19 as well, so a change in length
// has to be made in all three.
constexpr Place kDrops[] = {at(335, 694), at(383, 662), at(434, 683), at(291, 641), at(347, 602), at(298, 547),
                            at(362, 522), at(291, 490), at(341, 457), at(316, 410), at(377, 388), at(428, 441),
                            at(431, 519), at(437, 583), at(495, 498), at(458, 382), at(490, 594), at(499, 428),
                            at(404, 334)};
// Each bone's clip shadow in the next array lies within one unit of the bone's place, in the same
// order, so the two arrays should be changed together.
constexpr Place kOldBones[] = {at(436, 501), at(347, 495)};
constexpr Place kClipShadows[] = {at(435, 500), at(347, 496)};
// Runs straight down the line x = 385, with stitch 1 at the top (y 765) and stitch 9 at the bottom
// (y 285), about 60 apart.
constexpr Place kStitches[] = {at(385, 765), at(385, 703), at(385, 645), at(385, 585), at(385, 525), at(385, 465),
                               at(385, 405), at(385, 345), at(385, 285)};
constexpr Place kBandagePanels[] = {up(104, 132), up(191, 132)};
// Goes once round the glove patch's outline: from the upper left along the top, down the right
// side, back along the bottom and up the left side to just below the start.
constexpr Place kGloveStitches[] = {at(176, 832), at(269, 848), at(379, 857), at(499, 849), at(573, 783),
                                    at(562, 684), at(556, 596), at(555, 503), at(565, 404), at(565, 292),
                                    at(557, 188), at(437, 169), at(308, 173), at(195, 185), at(188, 283),
                                    at(201, 382), at(233, 485), at(236, 574), at(207, 673), at(188, 758)};
// There are four shadows, one per new gadget, but the sensors below number three, in line with
// NewGadgetSensor1 to NewGadgetSensor3.
constexpr Place kGadgetShadows[] = {at(392, 582), at(387, 565), at(394, 581), at(394, 583)};
constexpr Place kGadgetSensors[] = {at(393, 581), at(401, 641), at(405, 576)};

// Entries must stand in the order of Pic, and a child after its parent; the checks below stop the
// build otherwise. A place given with in() is relative to that parent, so the nozzle and spray
// tools travel with the robot. Hidden sensor pictures can still be tested by boxesMeet and its
// like, which read bounding boxes, and their plain scale sets how large that box is. To add a
// picture, add its role to Pic at the matching point.
constexpr PictureRun kRuns[] = {
    picture(P::Background, "backgroundtirsa.png").at(384, 512),
    picture(P::CharacterHand, "character_handtirsa.png").at(367, 512),
    run(picture(P::BrokenGadget1, "broken_gadget_%dtirsa.png"), kGadgets),
    run(picture(P::BrokenGadgetSensor1, "CloseNormaltirsa.png").plainScale(4).hidden(), kGadgets),
    picture(P::FingerSensor, "CloseNormaltirsa.png").plainScale(2).hidden(),
    picture(P::CentreSensor, "CloseNormaltirsa.png").at(388, 530).plainScale(3, 6).hidden(),
    picture(P::Dustbin, "dustbintirsa.png").at(left(188, 178)).z(2),
    picture(P::Hand, "handtirsa.png").at(651, 705).z(50).hidden(),
    picture(P::SprayTargetSensor, "CloseNormaltirsa.png").at(389, 516).hidden(),
    picture(P::BinMouthSensor, "CloseNormaltirsa.png").at(259, 268).hidden(),
    picture(P::Carrier, "tool_1tirsa.png").at(up(148, 271)).z(5).moving(M::CarrierFrames),
    picture(P::ToolPlate, "tool-platetirsa.png").at(151, 129).z(5).hidden(),
    picture(P::SprayRobot, "spray_tool_robbottirsa.png").at(up(148, 271)).z(2).moving(M::RobotFrames),
    picture(P::MarkerPanel, "markerpaneltirsa.png").at(up(146, 132)).z(6),
    picture(P::MarkerUse, "markerusetirsa.png").at(225, 228).z(6).hidden(),
    picture(P::GlovesMarkerLine, "gloves-marker-linetirsa.png").at(380, 520).hidden(),
    picture(P::GlovesCut, "gloves_cuttirsa.png").at(367, 512).hidden(),
    picture(P::CutterPanel, "cutter-tool-paneltirsa.png").at(up(146, 132)).z(6),
    picture(P::CutterUse, "cutter-tool_usetirsa.png").at(225, 228).z(6).hidden(),
    picture(P::Injury, "injurytirsa.png").at(395, 527).hidden(),
    picture(P::WaterNozzle, "water-toolusetirsa.png").in(P::SprayRobot).at(100, 10).z(5).hidden(),
    picture(P::TipSensor, "CloseNormaltirsa.png").hidden(),
    picture(P::WoundSensor, "CloseNormaltirsa.png").at(394, 504).hidden(),
    particles(P::CanShower, "can_shower.plist").in(P::WaterNozzle).at(20, 25).turned(290).hidden(),
    run(picture(P::Drop1, "droptirsa.png").z(1).hidden(), kDrops),
    picture(P::NapkinPanel, "nepkin_paneltirsa.png").at(up(146, 132)).z(6),
    picture(P::NapkinUse, "nepkin_usetirsa.png").at(225, 228).z(6).hidden(),
    picture(P::InjectionPanel, "injection_paneltirsa.png").at(up(146, 132)).z(6),
    picture(P::InjectionUse, "useinjection-1tirsa.png").at(225, 228).z(6).hidden(),
    picture(P::ProgressBack, "progress_back.png").at(98, 679).hidden(),
    meter(P::ProgressBar, "progress_front.png").in(P::ProgressBack).at(20, 23).anchor(0, 0),
    picture(P::SprayPanel, "spray_paneltirsa.png").in(P::SprayRobot).at(100, 10).z(6).hidden(),
    picture(P::SprayUse, "spray_use_2tirsa.png").in(P::SprayRobot).at(100, 10).z(6).hidden(),
    particles(P::WaterPouring, "waterPouring.plist").in(P::SprayRobot).at(100, -45).z(5).turned(290).hidden(),
    picture(P::Liquid1, "liquid1tirsa.png").at(388, 531).plainScale(0),
    picture(P::Liquid2, "liquid2tirsa.png").at(388, 531).opacity(0),
    picture(P::SkinCottonPanel, "skininjury_cottonpaneltirsa.png").at(up(146, 132)).z(6),
    picture(P::SkinCottonUse, "skininjury_cottonusetirsa.png").at(302, 133).z(6).hidden(),
    picture(P::MarkerLine, "marker_linetirsa.png").at(374, 789).z(5).plainScale(1, 0).anchor(0.5f, 1),
    picture(P::SurgeryBone, "surgerybonetirsa.png").at(386, 517).plainScale(0.1f, 1).hidden(),
    picture(P::ClampClose, "clamp_closetirsa.png").at(up(382, 794)).anchor(0.5f, 0.1f),
    picture(P::ClampRemote, "clampremottirsa.png").at(up(158, 749)),
    picture(P::ClampButton, "clampbtntirsa.png").at(up(110, 758)),
    run(picture(P::OldBone1, "oldbone_%dtirsa.png").z(3).plainScale(0.1f, 1).hidden(), kOldBones),
    run(picture(P::SteelBone1, "newbone_steel%dtirsa.png").at(up(146, 132)).z(6).hidden(), 2),
    run(picture(P::ClipShadow1, "clip_shadow%dtirsa.png").z(3).hidden(), kClipShadows),
    picture(P::Clip1, "clip1tirsa.png").at(up(133, 132)).z(6).turned(50),
    picture(P::Clip2, "clip2tirsa.png").at(up(169, 117)).z(6).turned(100),
    picture(P::HandStitchPanel, "handstitchestool_paneltirsa.png").at(up(146, 132)).z(6),
    picture(P::Close4, "close_4.png").at(386, 517).hidden(),
    run(picture(P::Stitches1, "stitches1tirsa.png").hidden(), kStitches),
    picture(P::HandStitchTool, "handstitchestool1tirsa.png").at(302, 133).z(6).hidden(),
    picture(P::HandStitchNeedle, "handstitchestool2tirsa.png").in(P::HandStitchTool).at(105, 243)
        .anchor(0.5f, 1).turned(15),
    picture(P::StitchCottonPanel, "stitchescotton-paneltirsa.png").at(up(146, 132)).z(6),
    picture(P::StitchCottonUse, "stitchescotton_usetirsa.png").at(302, 133).z(6).hidden(),
    run(picture(P::BandagePanel1, "cottonbandage_panel%dtirsa.png").z(6), kBandagePanels),
    run(picture(P::Bandage1, "cotton-bandage%dtirsa.png").z(6).hidden(), 2),
    picture(P::GlovePatchPanel, "gloves_cut_part-paneltirsa.png").at(up(146, 132)).z(61),
    picture(P::GlovePatch, "gloves_cut_parttirsa.png").z(3).hidden(),
    picture(P::SewingToolPanel, "gloves-stitches-tool-paneltirsa.png").at(up(146, 132)).z(6),
    picture(P::SewingTool, "gloves-stitches-tooltirsa.png").at(367, 512).z(6).anchor(0, 1).hidden(),
    run(picture(P::GloveStitches1, "gloves_stitchestirsa.png").z(3).hidden(), kGloveStitches),
    run(picture(P::NewGadgetPanel1, "new_gadget_panel_%dtirsa.png").at(up(146, 171)).z(6), 4),
    run(picture(P::NewGadgetShadow1, "new_gadget_shadow%dtirsa.png").z(3).hidden(), kGadgetShadows),
    run(picture(P::NewGadget1, "new_gadget_%dtirsa.png").z(2).hidden(), 4),
    run(picture(P::NewGadgetSensor1, "CloseNormaltirsa.png").hidden(), kGadgetSensors),
    picture(P::NextButton, "next_btn.png").at(663, 81).z(12).scaled(1).hidden().moving(M::NextPulse),
    picture(P::MoreGamesButton, "more_games_btn.png").at(685, 949).z(12).scaled(1),
    picture(P::LevelButton, "level_btn.png").at(543, 949).z(12).scaled(1),
    picture(P::CircleRing1, "circle_ring.png").at(398, 302).z(1).plainScale(0.8f).hidden().moving(M::RingPulse),
    picture(P::CircleRing2, "circle_ring.png").at(191, 834).z(3).plainScale(0.8f).hidden().moving(M::RingPulse),
    picture(P::CircleRing3, "circle_ring.png").at(374, 786).z(3).plainScale(0.8f).hidden().moving(M::RingPulse),
    picture(P::CircleRing4, "circle_ring.png").at(374, 786).z(1).plainScale(1).hidden().moving(M::BigRingPulse),
    layer(P::TimerPopup).at(1200, 0).z(15).plainScale(0),
    picture(P::BlackBackdrop, "black-color-bgtirsa.png").in(P::TimerPopup).at(384, 512),
    picture(P::Clock, "clocktirsa.png").in(P::TimerPopup).at(382, 850),
    timerLabel(P::TimerColon).at(386, 850),
    timerLabel(P::TimerDigit1).at(428, 850),  // shows the count
    timerLabel(P::TimerDigit2).at(12222, 122122, 0, -30),  // waits far off-screen
    timerLabel(P::TimerDigit3).at(364, 850),
    timerLabel(P::TimerDigit4).at(328, 850),
};

// Each run starts at the role after the previous run's last picture, and
// every role is made.
constexpr bool runsFollowRoles() {
    // Holds the role number the next entry must start at. Background is 0 and CharacterHand 1, so
    // BrokenGadget1 must be 2; its run of 3 moves the number to 5, which is BrokenGadgetSensor1.
    int next = 0;
    for (const PictureRun& r : kRuns) {
        if (static_cast<int>(r.row.role) != next) return false;
        next += r.count;
    }
    // The loop can't notice roles left over at the end, so the total is compared with the number
    // of roles.
    return next == kPicCount;
}
static_assert(runsFollowRoles(), "picture rows must follow the order of Pic");

// Every parent is made before the rows that name it.
constexpr bool parentsComeFirst() {
    // Counts the pictures made by earlier entries. As roles are numbered in making order, a role
    // below this count already exists: at WaterNozzle the count is 24 and its parent SprayRobot is
    // 16, so it passes.
    int made = 0;
    for (const PictureRun& r : kRuns) {
        // Pic::Count marks a row without a parent. The test uses >= so that a row naming itself,
        // or a picture of its own run, is refused too.
        if (r.row.parent != Pic::Count && static_cast<int>(r.row.parent) >= made) return false;
        made += r.count;
    }
    return true;
}
static_assert(parentsComeFirst(), "a parent's row must come before its children");

// Turns each run into count rows and appends them in order, so rows[i] has role number i. The file
// names it builds are stored in the caller's deque, which must live as long as the rows because
// they keep bare pointers into it.
std::vector<PictureRow> writeOut(std::deque<std::string>& files) {
    std::vector<PictureRow> rows;
    for (const PictureRun& r : kRuns) {
        for (int k = 1; k <= r.count; ++k) {
            // Works on a copy, since the table is constant. Numbers start at 1 and array indexes
            // at 0, hence k - 1.
            PictureRow row = r.places ? r.row.at(r.places[k - 1]) : r.row;
            row.role = nth(r.row.role, k);
            // Picture 2 of the broken gadgets becomes "broken_gadget_2tirsa.png". A name without
            // "%d", as for the drops, keeps pointing at its literal, which lasts for the whole
            // program.
            if (std::strstr(row.look.file, "%d")) {
                // Room for 63 characters and the closing zero; snprintf would cut a longer name
                // short.
                char name[64];
                std::snprintf(name, sizeof name, row.look.file, k);
                files.emplace_back(name);
                // The pointer is taken from the stored string, not from name, which is gone after
                // this block. Appending to a deque leaves its earlier elements where they are; a
                // vector could move them, and short strings keep their characters inside the
                // object.
                row.look.file = files.back().c_str();
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// What differs between the labels; font, size and alignment are the same for all five and are set
// in makeTimerLabel.
struct LabelText {
    const char* text;
    eng::Color4B colour;
};
constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};
// By role from TimerColon on.
constexpr std::array<LabelText, kLabelCount> kLabels{{
    {":", kBlack}, {"0", kBlue}, {"0", kBlue}, {"0", kBlue}, {"0", kBlue},
}};

}  // namespace

const std::vector<PictureRow>& pictureTable() {
    // Declared before rows because writeOut fills it while rows is being set up. Statics are
    // destroyed in reverse order, so the names also outlast the rows that point to them.
    static std::deque<std::string> files;  // the runs' numbered names; a deque keeps them in place
    static const std::vector<PictureRow> rows = writeOut(files);
    return rows;
}

// Takes just the roles TimerColon to TimerDigit4, as the role's distance from TimerColon is the
// index into kLabels: TimerDigit3 gives 3. Position, z and visibility are not set here; they are
// in the row.
eng::NodePtr makeTimerLabel(const PictureRow& row) {
    const LabelText& text =
        kLabels[static_cast<std::size_t>(static_cast<int>(row.role) - static_cast<int>(Pic::TimerColon))];
    auto label = eng::Label::createWithTTF(text.text, "Marker Felt.ttf", kLabelFontSize, eng::Size(),
                                           eng::HAlign::Center, eng::VAlign::Top);
    label->setTextColor(text.colour);
    return label;
}

// Starts actions that repeat until stopped. A new Motion needs a case here, or its rows stand
// still without any error.
void startMotion(eng::Node* picture, const PictureRow& row) {
    using namespace eng;
    switch (row.motion) {
    case Motion::None:
        return;
    case Motion::CarrierFrames:
        // Each round begins with show() and ends with hide(), so setting the picture invisible
        // lasts only until the next round; the action has to be stopped to keep it hidden.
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
        // The second scale, 0.8, is also the set-up scale of the three rings that use this motion,
        // so each round starts from the size where the first began. The big ring does the same
        // with 1.
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 0.8f))));
        return;
    case Motion::BigRingPulse:
        picture->runAction(repeatForever(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1))));
        return;
    }
}

}  // namespace elbow
