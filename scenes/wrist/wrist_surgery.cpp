// Set-up of the wrist surgery: banner poll, tag, the picture table with the
// progress meter and the timer popup, the first hint and offer, and the input
// listeners; and the small moves every step shares.
#include "scenes/common/scene_touch.h"
#include "scenes/wrist/wrist_surgery.h"

#include "engine/action.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/wrist/wrist_common.h"

using namespace wrist;
using namespace eng;

namespace {
constexpr int kSceneTag = 600;
}  // namespace

std::shared_ptr<Scene> WristSurgery::createScene() { return makeSceneWith<WristSurgery>(); }

// The pictures must exist before the later steps: picture() reads nodes_, which holds null
// pointers until buildPictures() has filled it, and the back key is handed the level button from
// there.
bool WristSurgery::init() {
    if (!Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    timerCount_ = 0;
    buildPictures();
    handoneway(kHintShieldPart1IntoBin);
    toolIN(kOfferDustbin);
    installTouchListener();
    surgery::installBackKey(this, picture(wrist::Pic::LevelButton));
    return true;
}

void WristSurgery::buildPictures() {
    surgery::PictureHooks<PictureRow> hooks;
    hooks.makeOwn = makeTimerLabel;
    hooks.startMotion = startMotion;
    surgery::buildPictureTable(this, pictureTable(), nodes_, hooks);
    // These casts are unchecked, so the table rows for Meter and TimerHolder must really build a
    // ProgressBar and a Layer.
    meter_ = static_cast<ProgressBar*>(nodes_[static_cast<size_t>(Pic::Meter)]);
    timerHolder_ = static_cast<Layer*>(nodes_[static_cast<size_t>(Pic::TimerHolder)]);
    // Relies on the timer labels having consecutive Pic values from TimerColon on; a role inserted
    // between them would put the wrong node into timerLabels_.
    for (int i = 0; i < kTimerLabelCount; ++i)
        timerLabels_[static_cast<size_t>(i)] = static_cast<Label*>(nodes_[static_cast<size_t>(Pic::TimerColon) + i]);
}

void WristSurgery::installTouchListener() {
    surgery::installTouchHandlers(
        this, [this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
        [this](const Touch& t) { onTouchEnded(t); }, surgery::Swallowing::On);
}

// --- moves the steps share ---------------------------------------------------------

bool WristSurgery::touched(Pic role) const { return pic(role)->getBoundingBox().containsPoint(touchPoint_); }

bool WristSurgery::onPicture(Pic role, Vec2 point) const { return pic(role)->getBoundingBox().containsPoint(point); }

bool WristSurgery::inBin(Vec2 point) const {
    const Sprite* bin = pic(Pic::Dustbin);
    Rect box = bin->getBoundingBox();
    // Moves the box from where the bin is now to where it stands when in. With the bin still 300
    // units left of its place, the box shifts 300 to the right and keeps its size.
    box.origin = box.origin + (binPlace() - bin->getPosition());
    return box.containsPoint(point);
}

bool WristSurgery::meets(Pic a, Pic b) const {
    return pic(a)->getBoundingBox().intersectsRect(pic(b)->getBoundingBox());
}

void WristSurgery::parkHint() { surgery::parkHint(pic(Pic::HintHand)); }

// Works from the current touchPoint_, so a drag step calls it before meets(); otherwise the test
// would use the sensor's spot from the previous move.
void WristSurgery::placeTip(float dx, float dy) { pic(Pic::TipSensor)->setPosition(touchPoint_ + offset(dx, dy)); }

void WristSurgery::burstAt(Vec2 where) {
    // Must come first: it makes the burst that burst_ then points to, and burst_ is null until the
    // first one.
    particleTouch();
    burst_->setPosition(where);
}

void WristSurgery::after(float seconds, std::function<void()> fn) { surgery::afterDelay(this, seconds, std::move(fn)); }

// The hop takes 0.5 s and the turn another 0.5 s, with the shrink running beside it. With
// shrinkSeconds 0.5 and no pause, landed runs 1 s after the call, as the last step of the piece's
// own sequence. The caller must change the stage itself if the piece is not to be dragged
// meanwhile.
void WristSurgery::tossIntoBin(Sprite* piece, Vec2 start, Vec2 rim, float shrinkSeconds, float pause,
                               std::function<void()> landed) {
    piece->setPosition(start);
    std::vector<ActionPtr> steps;
    steps.push_back(jumpTo(0.5f, rim, 20, 1));
    steps.push_back(spawn(moveTo(0.5f, P(124, 202)), rotateBy(0.5f, 360), scaleTo(shrinkSeconds, 0)));
    if (pause > 0) steps.push_back(delay(pause));
    steps.push_back(callFunc(std::move(landed)));
    piece->runAction(sequence(std::move(steps)));
}

void WristSurgery::slideLeft(Node* node, bool hideAfter) const {
    // The target is fixed from the position at the call: a node at x 388 ends at -612. Without
    // hideAfter it stays visible there, merely moved away.
    ActionPtr slide = easeBackInOut(moveTo(1, node->getPosition() - Vec2(1000, 0)));
    node->runAction(hideAfter ? sequence(std::move(slide), hide()) : std::move(slide));
}
