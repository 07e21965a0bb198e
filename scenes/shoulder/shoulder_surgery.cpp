// Set-up of the shoulder surgery: banner poll, tag, the picture table, the
// start marker's pointer and the input listeners; and the helpers and common
// tool moves the step files share.
#include "scenes/common/scene_touch.h"
#include "scenes/shoulder/shoulder_surgery.h"

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/shoulder/shoulder_tools.h"

using namespace shoulder;
using namespace eng;

namespace {

constexpr int kSceneTag = 400;

}  // namespace

std::shared_ptr<Scene> Shoulder_Surgery::createScene() { return makeSceneWith<Shoulder_Surgery>(); }

bool Shoulder_Surgery::init() {
    if (!Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    // The pictures must exist before the steps below: until the table is built, pics_ holds only
    // null pointers, and the back key is handed the level button from it.
    buildPictures();
    arrowCome(kTapStartMarker);  // the start marker's pointer
    Director::getInstance()->audio().preloadEffect("12_popup_open.mp3");
    installTouchListener();
    surgery::installBackKey(this, picture(shoulder::Pic::LevelButton));
    return true;
}

void Shoulder_Surgery::buildPictures() { surgery::buildPictureTable(this, pictureTable(), pics_); }

void Shoulder_Surgery::installTouchListener() {
    surgery::installTouchHandlers(
        this, [this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
        [this](const Touch& t) { onTouchEnded(t); }, surgery::Swallowing::On);
}

// --- helpers -------------------------------------------------------------------------------

ProgressBar* Shoulder_Surgery::meter(Pic role) const {
    // Null when the role's picture is not a progress bar, so a wrong role shows up here as a null
    // pointer.
    return dynamic_cast<ProgressBar*>(pics_[static_cast<size_t>(role)]);
}

Sprite* Shoulder_Surgery::sprite(Pic role) const { return dynamic_cast<Sprite*>(node(role)); }

void Shoulder_Surgery::readTouch(const Touch& touch) { s_.touchPoint = surgery::touchPointIn(this, touch); }

// Tests the point stored by the last readTouch, so that must run first. Visibility plays no part:
// a hidden thumbnail still counts as hit, which is why pickUpTools checks the tool's state as
// well.
bool Shoulder_Surgery::hits(Pic role) const { return node(role)->getBoundingBox().containsPoint(s_.touchPoint); }

bool Shoulder_Surgery::meets(Pic a, Pic b) const {
    return node(a)->getBoundingBox().intersectsRect(node(b)->getBoundingBox());
}

void Shoulder_Surgery::after(float seconds, const std::string& key, std::function<void()> fn) {
    scheduleOnce(std::move(fn), seconds, key);
}

void Shoulder_Surgery::scheduleOffer(float seconds) {
    after(seconds, "plateCome", [this] { plateCome(0); });
}

void Shoulder_Surgery::schedulePlateToolBack(float seconds) {
    after(seconds, "plateToolBack", [this] { plateToolBack(0); });
}

void Shoulder_Surgery::schedulePraise(float seconds) {
    after(seconds, "appreciationSound", [this] { appreciationSound(0); });
}

void Shoulder_Surgery::burstAt(float x, float y) { genralParticle(layout::point(x, y), 0); }

void Shoulder_Surgery::parkHintHand() { surgery::parkHint(node(Pic::HintHand)); }

void Shoulder_Surgery::showThumbnailAfter(Pic thumbnail, float seconds) {
    Node* thumb = node(thumbnail);
    // Drops a showing still pending from an earlier return, so one timer at most runs per
    // thumbnail. The tag set below lets pickUp find it.
    thumb->stopActionByTag(kShowAgainTag);
    Action* again = thumb->runAction(sequence(delay(seconds), show()));
    again->setTag(kShowAgainTag);
}

void Shoulder_Surgery::sendHome(Pic inHand, float seconds) {
    // The glide ends where the finger took the tool, and hiding comes last so that the whole way
    // back is seen.
    node(inHand)->runAction(sequence(moveTo(seconds, s_.returnPoint), hide()));
}

void Shoulder_Surgery::lowerOpacity(Pic role) {
    Node* n = node(role);
    // At 0 the subtraction would give -1, which the cast turns into 255 and the faded picture
    // would be fully opaque again. With the guard, 1 becomes 0 and stays there.
    if (n->getOpacity() > 0) n->setOpacity(static_cast<uint8_t>(n->getOpacity() - 1));
}

// --- the common pick-up, hold and tool return ---------------------------------------------

void Shoulder_Surgery::pickUp(const ToolRow& tool) {
    Director::getInstance()->audio().playEffect("button_tap_new.mp3");
    // The row names the state field to write, so both scissors rows share scissorsState: the first
    // rub goes from 0 to 1, the second from 2 to 3. The new value decides which block of
    // onTouchMoved runs next.
    s_.*tool.state = tool.held;
    Node* thumb = node(tool.thumbnail);
    // A tool taken again within 0.5 s of its return still has a showing pending, which would bring
    // the thumbnail back beside the tool in hand.
    thumb->stopActionByTag(kShowAgainTag);
    thumb->setVisible(false);
    Node* held = node(tool.inHand);
    held->stopAllActions();  // a return glide still running would hide the tool in hand
    held->setVisible(true);
    held->setPosition(s_.touchPoint);
    s_.returnPoint = s_.touchPoint;
    after(0.2f, "plateBack", [this] { plateBack(0); });
    node(Pic::ToolPlate)->runAction(moveTo(0.5f, layout::point(kPlateInX, kPlateY)));
}

bool Shoulder_Surgery::hold(const ToolRow& tool) {
    node(tool.inHand)->setPosition(s_.touchPoint);
    parkHintHand();
    // The remote and the gadget have no tip sensor. This return must stay ahead of the lines
    // below, since Pic::Count is one past the last picture and no valid index.
    if (tool.tip == kOwnBox) return meets(tool.inHand, tool.target);
    node(tool.tip)->setPosition(s_.touchPoint + surgery::scaledOffset(tool.tipDx, tool.tipDy));
    return meets(tool.tip, tool.target);
}

void Shoulder_Surgery::toolReturn(const ToolRow& tool) {
    // Back to the row's own ready value, not to zero: the second rub falls from 3 to 2, so the
    // first rub is not offered again.
    s_.*tool.state = tool.ready;
    Director::getInstance()->audio().playEffect("tool_back_to_place.mp3");
    sendHome(tool.inHand);
    showThumbnailAfter(tool.thumbnail, 0.5f);
    HandOneWay(tool.hint, 0.5f);
}
