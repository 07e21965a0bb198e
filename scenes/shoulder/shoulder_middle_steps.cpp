// The middle of the shoulder surgery: the marker draws the cut line and the
// scalpel cuts along it (each an auto path once its tip meets the line's
// start), the clamp remote is set down and its knob slid along its track to
// open the clamp, and the tweezer lifts the cracked bone into the dustbin.
#include <algorithm>

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/shoulder/shoulder_offers.h"
#include "scenes/shoulder/shoulder_surgery.h"

using namespace shoulder;
using namespace eng;

namespace {

Audio& audio() { return Director::getInstance()->audio(); }

constexpr AutoPath kMarkerPath{Pic::Marker, Pic::Line, "paper-rip.mp3", {431, 485}, {391, 321}};
constexpr AutoPath kScalpelPath{Pic::Scalpel, Pic::Cut, "maker_knife_cut.mp3", {413, 553}, {376, 385}};

// The knob's track (design x) and its line.
constexpr float kTrackStart = 521, kTrackEnd = 640, kTrackY = 615;
// The knob's end sensor (a shared 200-wide picture) is met a third of the way
// along; the clamp opens only in the track's last tenth, where it always is.
constexpr float kKnobOpensAt = kTrackEnd - (kTrackEnd - kTrackStart) / 10;

}  // namespace

void Shoulder_Surgery::holdMarker() {
    if (!hold(toolRow(Tool::Marker))) return;
    s_.markerState = kDone;
    runAutoPath(kMarkerPath);
    s_.stage = kScalpelStage;
    showThumbnailAfter(Pic::MarkerThumb, 2.5f);
    schedulePlateToolBack(2.5f);
    schedulePraise(1.5f);
}

void Shoulder_Surgery::holdScalpel() {
    if (!hold(toolRow(Tool::Scalpel))) return;
    s_.scalpelState = kDone;
    runAutoPath(kScalpelPath);
    s_.stage = kClampStage;
    showThumbnailAfter(Pic::ScalpelThumb, 2.5f);
    schedulePlateToolBack(3);
    schedulePraise(2);
}

void Shoulder_Surgery::runAutoPath(const AutoPath& path) {
    audio().playEffect(path.sound);
    Node* held = node(path.tool);
    held->setPosition(path.start.laidOut());
    held->runAction(sequence(moveTo(2, path.end.laidOut()), moveTo(0.5f, s_.returnPoint), hide()));
    node(path.meter)->runAction(sequence(progressTo(2, 100), callFunc([this] { burstAt(338, 609); })));
}

// --- clamp remote and knob ---------------------------------------------------------------------

void Shoulder_Surgery::holdRemote() {
    if (!hold(toolRow(Tool::Remote))) return;
    node(Pic::Remote)->setPosition(layout::point(576, 605));
    burstAt(576, 605);
    node(Pic::ToolPlate)->runAction(moveTo(1, layout::point(kPlateOutX, kPlateY)));
    node(Pic::RemoteButton)->setVisible(false);
    node(Pic::Knob)->setVisible(true);
    node(Pic::Clamp)->runAction(moveTo(0.5f, layout::point(246, 244)));
    s_.remoteState = kRemotePlaced;
    after(1, "knobReady", [this] { s_.remoteState = kKnobDraggable; });
    node(Pic::HintArrow)
        ->runAction(repeatForever(sequence(delay(1), show(), moveTo(1, layout::point(653, 615)), delay(0.2f),
                                           hide(), moveTo(1, layout::point(568, 616)))));
}

void Shoulder_Surgery::dragKnob() {
    Node* arrow = node(Pic::HintArrow);
    arrow->stopAllActions();
    arrow->setVisible(false);
    Node* knob = node(Pic::Knob);
    Vec2 p = s_.touchPoint;
    const float fx = layout::factorX(), fy = layout::factorY();
    if (p.x < (kTrackStart + 1) * fx) p.x = kTrackStart * fx;
    if (p.x > (kTrackEnd + 1) * fx) p.x = kTrackEnd * fx;
    if (p.y != (kTrackY + 1) * fy) p.y = kTrackY * fy;
    knob->setPosition(p);
    if (p.x >= kKnobOpensAt * fx) openClamp();
}

void Shoulder_Surgery::openClamp() {
    audio().playEffect("12_popup_open.mp3");
    Sprite* clamp = sprite(Pic::Clamp);
    clamp->setTexture("plix_clamp_open_pardo.png");
    clamp->setPosition(layout::point(216, 174));
    node(Pic::Cut)->setVisible(false);
    node(Pic::OpenedWound)->setVisible(true);
    node(Pic::CrackedBone)->setVisible(true);
    s_.remoteState = kClampOpen;
    s_.stage = kTweezerStage;
    schedulePlateToolBack(1);
    schedulePraise(0.5f);
}

// --- tweezer and dustbin -----------------------------------------------------------------------

void Shoulder_Surgery::holdTweezer() {
    if (!hold(toolRow(Tool::Tweezer))) return;
    s_.tweezerState = kTweezerHoldsBone;
    audio().playEffect("put_sfx.mp3");
    node(Pic::CrackedBone)->setVisible(false);
    node(Pic::BoneTop)->setVisible(true);
    sprite(Pic::Tweezer)->setTexture("plix_tweezer_3_pardo.png");
    burstAt(311, 559);
    const Vec2 binIn = layout::point(148, 164);
    node(Pic::DustbinBack)->runAction(
        spawn(moveTo(1, binIn), callFunc([] { audio().playEffect("tool_back.mp3"); })));
    node(Pic::DustbinFront)->runAction(moveTo(1, binIn));
    // The dustbin hint runs on the pointer itself: a toss before it shows cancels it.
    Node* pointer = node(Pic::TapPointer1);
    pointer->runAction(sequence(delay(0.9f), callFunc([this] { arrowCome(kTapDustbin); })));
    node(Pic::ToolPlate)->runAction(moveTo(1, layout::point(kPlateOutX, kPlateY)));
}

void Shoulder_Surgery::carryBone() {
    node(Pic::Tweezer)->setPosition(s_.touchPoint);
    if (!meets(Pic::Tweezer, Pic::DustbinBack)) return;
    sprite(Pic::Tweezer)->setTexture("plix_tweezer_1_pardo.png");
    arrowHide(kTapPointer);
    Node* bone = node(Pic::DustbinBone);
    bone->setVisible(true);
    bone->runAction(sequence(jumpTo(0.5f, layout::point(206, 269), 20, 1),
                             spawn(rotateBy(1, 360), moveTo(1, layout::point(205, 116)), scaleTo(1, 0.5f),
                                   callFunc([] { audio().playEffect("item_dust 11.mp3"); })),
                             hide()));
    s_.tweezerState = kTweezerDone;
    s_.stage = kGadgetStage;
    schedulePlateToolBack(1.5f);
    schedulePraise(1);
}
