// Set-up of the elbow surgery: banner poll, tag, the picture table, the
// popup's labels, the drips, the input listeners and the first offer; and the
// small moves every step shares.
#include "scenes/common/scene_touch.h"
#include "scenes/elbow/elbow_surgery.h"

#include "engine/action.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/common/place.h"
#include "scenes/elbow/elbow_common.h"

using namespace elbow;
using namespace eng;

namespace {
constexpr int kSceneTag = 200;
constexpr float kDripFall = 50;  // added after the layout scale
}  // namespace

std::shared_ptr<Scene> VelmoArm::createScene() { return makeSceneWith<VelmoArm>(); }

// buildPictures has to come before the drips and the back key, which look up pictures it makes.
// The first tool is offered last, when touch handling is in place.
bool VelmoArm::init() {
    if (!Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    timerCount_ = 0;
    buildPictures();
    handoneway(kHintGadget1IntoBin);
    startDrips();
    bandageIndex_ = 1;
    installTouchListener();
    surgery::installBackKey(this, picture(elbow::Pic::LevelButton));
    toolIn(kOfferDustbin);
    return true;
}

// Fills pics_ by role, then copies the five timer labels into labels_, with the colon at 0 and
// digit k at k. The cast to Label holds because makeTimerLabel makes those nodes.
void VelmoArm::buildPictures() {
    surgery::PictureHooks<PictureRow> hooks;
    hooks.makeOwn = makeTimerLabel;
    hooks.startMotion = startMotion;
    const std::vector<PictureRow>& rows = pictureTable();
    surgery::buildPictureTable(this, rows.data(), rows.size(), pics_, hooks);
    for (int i = 0; i < kLabelCount; ++i)
        labels_[static_cast<size_t>(i)] = static_cast<Label*>(pics_[static_cast<size_t>(Pic::TimerColon) + i]);
}

// Every drop falls 50 below its set-up point while fading out, waits, and is
// put back 50 up at full opacity, forever.
void VelmoArm::startDrips() {
    for (int k = 1; k <= 19; ++k) startDrip(k);
}

// The bottom is worked out once and moveTo goes to that fixed point, so adding the fall back
// returns the drop to its start without drift: at y 694 it falls to 644 and goes back to 694. A
// round takes 1.3 seconds. The action runs on the drop itself, so the captured pointer is valid
// whenever the call-back runs.
void VelmoArm::startDrip(int k) {
    Sprite* drop = pic(Pic::Drop1, k);
    const Vec2 bottom = drop->getPosition() - Vec2(0, kDripFall);
    drop->runAction(repeatForever(sequence(spawn(moveTo(1, bottom), fadeTo(1, 0)), delay(0.3f), callFunc([drop] {
        drop->setPosition(drop->getPosition() + Vec2(0, kDripFall));
        drop->setOpacity(255);
    }))));
}

void VelmoArm::installTouchListener() {
    surgery::installTouchHandlers(
        this, [this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
        [this](const Touch& t) { onTouchEnded(t); }, surgery::Swallowing::On);
}

// --- helpers the steps share ---------------------------------------------------------

Sprite* VelmoArm::sprite(Pic role) const { return dynamic_cast<Sprite*>(picture(role)); }

eng::ProgressBar* VelmoArm::progressBar() const { return dynamic_cast<eng::ProgressBar*>(picture(Pic::ProgressBar)); }

// Call before placeTip, which works from the stored touchPoint_.
void VelmoArm::readTouch(const Touch& touch) { touchPoint_ = surgery::touchPointIn(this, touch); }

void VelmoArm::parkHint() { surgery::parkHint(picture(Pic::Hand)); }

void VelmoArm::placeTip(float dx, float dy) {
    picture(Pic::TipSensor)->setPosition(touchPoint_ + surgery::scaledOffset(dx, dy));
}

// A bounding box is given in the parent's coordinates, so the result means something only for
// pictures under the same parent.
bool VelmoArm::boxesMeet(Pic a, Pic b) const {
    return picture(a)->getBoundingBox().intersectsRect(picture(b)->getBoundingBox());
}

// Tests just the tool's position, not its box, so a tool that merely overlaps the target's edge
// does not count.
bool VelmoArm::standsOn(Pic tool, Pic target) const {
    return picture(target)->getBoundingBox().containsPoint(picture(tool)->getPosition());
}

bool VelmoArm::boxHolds(Pic a, Vec2 designPoint) const {
    return picture(a)->getBoundingBox().containsPoint(designPoint);
}

// particleTouch must run first, as it points okicon_ at the new burst; otherwise an earlier one
// would be moved.
void VelmoArm::burstAt(Vec2 where) {
    particleTouch();
    okicon_->setPosition(where);
}

void VelmoArm::after(float seconds, std::function<void()> fn) { surgery::afterDelay(this, seconds, std::move(fn)); }

void VelmoArm::slidePlateOut(float wait) {
    Node* plate = picture(Pic::ToolPlate);
    // The slide's end is taken from where the plate stands when it starts.
    auto slideFromHere = [plate] {
        return sequence(easeBackInOut(moveTo(1, plate->getPosition() - Vec2(1000, 0))), hide());
    };
    if (wait <= 0) {
        plate->runAction(slideFromHere());
        return;
    }
    // slideFromHere is called inside the call-back, so the plate's position is read after the wait
    // and a move made meanwhile is taken into account.
    plate->runAction(sequence(delay(wait), callFunc([plate, slideFromHere] { plate->runAction(slideFromHere()); })));
}

// Plays the sound at most once per hold seconds for a host. A tagged delay on the host serves as
// the timer: while it runs, calls return 0 without playing. Gates with different tags don't block
// each other on one host, and stopping the host's actions opens the gate early.
unsigned SoundGate::play(Node* host) const {
    if (host->getActionByTag(tag)) return 0;
    const unsigned id = playSound(file);
    auto pause = delay(hold);
    pause->setTag(tag);
    host->runAction(std::move(pause));
    return id;
}
