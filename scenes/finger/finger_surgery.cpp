// Set-up of the finger surgery: banner poll, tag, the picture table, the tap
// points, the first tap hint and the input listeners; and the small rules
// every step shares (hit tests, the rub sound gate, the meter, bursts).
#include "scenes/common/scene_touch.h"
#include "scenes/finger/finger_surgery.h"

#include <string>

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/common/praise.h"
#include "scenes/common/rub.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/finger/finger_common.h"

using namespace finger;

namespace {

constexpr int kSceneTag = 1200;
constexpr float kClockFontSize = 40;
// Shortest gap in seconds between two rub sounds, however often the rubbing finger reports a move.
constexpr float kRubPause = 0.65f;

// Tap-pointer places P1..P14.
constexpr float kTapPoints[14][2] = {
    {598, 141}, {605, 307}, {660, 489}, {545, 571}, {734, 431}, {468, 614}, {240, 581},
    {577, 383}, {512, 425}, {568, 484}, {529, 587}, {536, 546}, {660, 489}, {605, 307},
};

// The clock's labels: blue, left-aligned, in the clock's font.
eng::NodePtr makeClockLabel(const PictureRow& row) {
    // For these rows the file field holds the text to show, not a file name.
    auto label = eng::Label::createWithTTF(row.look.file, "Marker Felt.ttf", kClockFontSize, eng::Size(),
                                           eng::HAlign::Left, eng::VAlign::Top);
    label->setTextColor({0, 0, 255, 255});
    return label;
}

}  // namespace

std::shared_ptr<eng::Scene> Finger_Surgery::createScene() { return eng::makeSceneWith<Finger_Surgery>(); }

// The order matters: the pointers in pics_ are null until buildPictures() has run, and both the
// first hint and the back key need nodes from it. The hint also needs the tap points, so they are
// written before it. Touches are accepted only after all of this is in place.
bool Finger_Surgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    stepCount_ = 0;
    clockUnits_ = clockTens_ = 0;
    buildPictures();
    writeTapPoints();
    arrowCome(kTapOldGlovePeel);
    installTouchListener();
    surgery::installBackKey(this, picture(finger::Pic::LevelBtn));
    return true;
}

void Finger_Surgery::buildPictures() {
    surgery::PictureHooks<PictureRow> hooks;
    hooks.makeOwn = makeClockLabel;
    surgery::buildPictureTable(this, pictureTable(), pics_, hooks);
    // Must follow the table build, which creates the two nodes handed over here.
    meter_.attach(pic(Pic::ProgressBack), progressBar());
    // Sets the first staple apart from the other seven, which keep the table's 254.
    pic(Pic::Stiching1)->setOpacity(255);
    // Turning or scaling now pivots on the middle of the handle's right edge, and the place in its
    // row refers to that point.
    pic(Pic::SteplerHandle)->setAnchorPoint({1, 0.5f});

    // The rub sound's pause runs on a node of its own, so that no other
    // action of the scene layer (the banner poll) holds the gate shut.
    auto gate = std::make_shared<eng::Node>();
    addChild(gate);
    // A plain pointer without ownership: it stays valid because the layer keeps the gate as its
    // child.
    rubGate_ = gate.get();
}

void Finger_Surgery::writeTapPoints() {
    // Shifts the index by one, so that {598, 141} becomes point 1 and callers can count from 1.
    for (size_t i = 0; i < 14; ++i) tapPoints_[i + 1] = P(kTapPoints[i][0], kTapPoints[i][1]);
}

void Finger_Surgery::installTouchListener() {
    surgery::installTouchHandlers(
        this, [this](const eng::Touch& t) { return onTouchBegan(t); }, [this](const eng::Touch& t) { onTouchMoved(t); },
        [this](const eng::Touch& t) { onTouchEnded(t); }, surgery::Swallowing::On);
}

// --- read-outs ------------------------------------------------------------------------

eng::Sprite* Finger_Surgery::sprite(Pic role) const { return dynamic_cast<eng::Sprite*>(pic(role)); }

eng::ProgressBar* Finger_Surgery::progressBar() const {
    // Unchecked, unlike sprite() and label(), which return null for a node of another kind. The
    // row of this role must therefore stay a Make::Bar.
    return static_cast<eng::ProgressBar*>(pic(Pic::ProgressBar));
}

eng::Label* Finger_Surgery::label(Pic role) const { return dynamic_cast<eng::Label*>(pic(role)); }

// --- rules the steps share -------------------------------------------------------------

void Finger_Surgery::parkHintHand() { surgery::parkHint(pic(Pic::HandPointer)); }

void Finger_Surgery::placeSensor(Pic sensor, float dx, float dy) {
    // Measured from the last touch point, so touchPoint_ must be up to date before a sensor is
    // placed and tested.
    pic(sensor)->setPosition(touchPoint_ + surgery::scaledOffset(dx, dy));
}

bool Finger_Surgery::meets(Pic a, Pic b) const { return meets(pic(a)->getBoundingBox(), b); }

bool Finger_Surgery::meets(const eng::Rect& box, Pic b) const {
    return box.intersectsRect(pic(b)->getBoundingBox());
}

bool Finger_Surgery::contains(Pic p) const { return pic(p)->getBoundingBox().containsPoint(touchPoint_); }

void Finger_Surgery::rubSound(const char* file) {
    const unsigned id = surgery::playThrottled(rubGate_, file, kRubPause);
    // An id of 0 means the pause is still running and nothing was played. The earlier id is kept
    // then, so stopRubSound() can still stop the sound that is playing.
    if (id != 0) rubSoundId_ = id;
}

void Finger_Surgery::stopRubSound() { eng::Director::getInstance()->audio().stopEffect(rubSoundId_); }

void Finger_Surgery::advanceBar(double increment) {
    eng::ProgressBar* bar = progressBar();
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + increment));
}

void Finger_Surgery::spotBurst(const char* file, eng::Vec2 at) {
    // The point is already laid out, so it goes into the plain half of the place; in the first
    // half it would be laid out twice. finishBurst() passes design coordinates and uses the first
    // half.
    stepParticle_ = surgery::addBurst(this, {file, surgery::Place{0, 0, at.x, at.y}});
    stepParticle_->setDuration(1);
    playSound("particaleEnd.mp3");
}

void Finger_Surgery::finishBurst() {
    finalParticle_ = surgery::addBurst(this, {"All_tool_final_pa.plist", {425, 405}});
    finalParticle_->setScale(layout::factorX(), layout::factorY());
    playSound("Qev_Full_Screen.mp3");
}

void Finger_Surgery::later(float seconds, std::function<void()> fn) { surgery::afterDelay(this, seconds, std::move(fn)); }

void Finger_Surgery::nextFrame(std::function<void()> fn) { runAction(eng::callFunc(std::move(fn))); }

void Finger_Surgery::praiseAfter(float seconds) {
    scheduleOnce([this] { appreciationSound(); }, seconds, "appreciationSound");
}

void Finger_Surgery::offerAfter(int offerStage, float seconds) {
    // The stage is part of the timer's name, giving "plateCome35" for stage 35, so offers of
    // different steps do not share a timer. stage_ stays unchanged until plateCome() runs.
    scheduleOnce([this, offerStage] { plateCome(offerStage); }, seconds, "plateCome" + std::to_string(offerStage));
}

void Finger_Surgery::toolBackAfter(int nextStage, float seconds) {
    // Set at once, not when the timer fires, so touches during the wait find no step to act on.
    // With nextStage 6 the stage is 100 until plateToolBack(6) has been called.
    stage_ = kSettling;
    scheduleOnce([this, nextStage] { plateToolBack(nextStage); }, seconds,
                 "plateToolBack" + std::to_string(nextStage));
}
