// Set-up of the arm surgery: the banner poll, the tag, the picture table made by
// the common builder, the tap pointer's start wiggle, the listeners and the
// sounds; and the small moves the step files share.
#include "scenes/arm/arm_steps.h"
#include "scenes/arm/arm_surgery.h"

#include "app/layout.h"
#include "app/levels.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/hints.h"
#include "scenes/common/scene_touch.h"
#include "scenes/common/surgery_frame.h"

using arm::Pic;
using arm::P;
using arm::audio;
using namespace eng;

namespace {

constexpr int kSceneTag = 500;
// Marks moveCarrier()'s own action on the carrier. Stopping by this tag spares the carrier's other
// actions, which stopAllActions() would end too.
constexpr int kCarrierMoveTag = 1;

const char* const kPreloaded[] = {
    "taka_levena.mp3",  "marker.mp3",        "cheerNew.mp3",       "whoosh.mp3",
    "item_selection.mp3", "clean_floor.mp3", "tool_come.mp3",      "tool_back_to_place.mp3",
    "drop2_as.mp3",     "button_tap_new.mp3", "knife_sound_fish_3copy.mp3", "numberclick.mp3",
    "staplercopy.mp3",  "Qev_Full_Screen.mp3", "item_gone.mp3",
};


}  // namespace

std::shared_ptr<Scene> Armsurgery::createScene() { return makeSceneWith<Armsurgery>(); }

bool Armsurgery::init() {
    if (!Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    // Fills nodes_, so it has to come before the back key and the plucker's opacity below: both
    // look up pictures, and an entry is null until it is built.
    buildPictures();
    installTouchListener();
    surgery::installBackKey(this, picture(arm::Pic::LevelBtn));
    s_.clampPresses = 0;
    for (const char* file : kPreloaded) audio().preloadEffect(file);
    // Below 255 the plucker has not arrived: its pick-up waits for the power button.
    sprite(Pic::PlukerFront)->setOpacity(254);
    return true;
}

void Armsurgery::buildPictures() {
    surgery::PictureHooks<arm::PictureRow> hooks;
    // Rows with another motion start nothing here. startWiggle() finds the hand through nodes_, so
    // that entry has to be filled by the time the hook runs for it.
    hooks.startMotion = [this](Node*, const arm::PictureRow& row) {
        if (row.motion == arm::Motion::TapWiggle) startWiggle();
    };
    surgery::buildPictureTable(this, arm::kPictureTable, nodes_, hooks);
    buttons_.level = node(Pic::LevelBtn);
    buttons_.moreGames = node(Pic::MoreGamesBtn);
    buttons_.next = node(Pic::NextBtn);
    buttons_.nextHero = levels::followingScene("Armsurgery");
}

// From the first frame the tap pointer rocks on the power button's right
// side, where a tap on it presses the button.
void Armsurgery::startWiggle() {
    Node* hand = node(Pic::TapHand);
    // The rocking has no end of its own: 0.5 s to x 436, 0.5 s back to 423, and again. It runs as
    // an action of the hand, so stopAndHide(Pic::TapHand) ends it.
    hand->runAction(sequence(callFunc([hand] {
        hand->runAction(repeatForever(
            sequence(show(), moveTo(0.5f, P(436, 467)), moveTo(0.5f, P(423, 467)))));
    })));
}

void Armsurgery::installTouchListener() {
    surgery::installTouchHandlers(
        this, [this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
        [this](const Touch& t) { onTouchEnded(t); }, surgery::Swallowing::On);
}

// --- helpers the steps share -------------------------------------------------------------

Sprite* Armsurgery::sprite(Pic role) const { return static_cast<Sprite*>(node(role)); }

// The cast is unchecked, as in sprite(): role has to name a picture built as a progress bar, or
// using the result is undefined behaviour.
ProgressBar* Armsurgery::bar(Pic role) const { return static_cast<ProgressBar*>(node(role)); }

// Compares the point directly with the box, so it suits pictures placed directly on this layer;
// one that rides on another needs shownBoxHas(). Visibility isn't tested, and the clamp steps use
// that for their hidden button.
bool Armsurgery::boxHas(Pic role, Vec2 point) const { return node(role)->getBoundingBox().containsPoint(point); }

// A bounding box is given in the parent's space, so the point goes from the layer to the world and
// from there into the parent. The picture needs a parent; its visibility isn't tested here either.
bool Armsurgery::shownBoxHas(Pic role, Vec2 point) const {
    const eng::Node* parent = node(role)->getParent();
    return node(role)->getBoundingBox().containsPoint(parent->convertToNodeSpace(convertToWorldSpace(point)));
}

// Hiding alone wouldn't be enough, since a show() still waiting in a sequence would bring the
// picture back.
void Armsurgery::stopAndHide(Pic role) const {
    node(role)->stopAllActions();
    node(role)->setVisible(false);
}

// Reads the base's order once: with the base at 5 and by at 3, role gets 8. If the base is raised
// later, role doesn't follow, so call this again.
void Armsurgery::zAbove(Pic role, Pic base, int by) const {
    node(role)->setLocalZOrder(node(base)->getLocalZOrder() + by);
}

// Because it waits on the scene, stopAndHide() of a picture doesn't cancel fn. A late call has to
// cope with a stage that has moved on, as endBusy() does.
void Armsurgery::after(float seconds, std::function<void()> fn) { surgery::afterDelay(this, seconds, std::move(fn)); }

void Armsurgery::endBusy(int from, int to) {
    if (s_.stage == from) s_.stage = to;
}

// There is room for one pending arrival; a second call before arrived() replaces the first one's
// target.
void Armsurgery::awaitArrival(int next, int busy) {
    s_.arrivalStage = next;
    s_.arrivalBusy = busy;
    s_.stage = busy;
}

// Without a pending arrival this does nothing: arrivalBusy starts at -1, which is no stage, and
// after an arrival the stage has left the busy value.
void Armsurgery::arrived() { endBusy(s_.arrivalBusy, s_.arrivalStage); }

// Further calls are ignored until a step sets plateShown back to 0. The sound comes when the plate
// has settled, 0.6 s after the call.
void Armsurgery::slidePlateIn() {
    if (s_.plateShown != 0) return;
    s_.plateShown = 1;
    node(Pic::Plate2)->runAction(sequence(delay(0.3f), moveTo(0.3f, P(130, 129)),
                                          callFunc([] { audio().playEffect("tool_come.mp3"); })));
}

// With a wait of 1.3 the sound plays at 1.3 s if soundFirst is set, else at 1.6 s when the plate
// is gone. plateShown isn't touched here; the caller resets it.
void Armsurgery::slidePlateOut(float wait, bool soundFirst) {
    auto gone = [] { audio().playEffect("item_gone.mp3"); };
    if (soundFirst)
        node(Pic::Plate2)->runAction(sequence(delay(wait), callFunc(gone), moveTo(0.3f, P(-112, 129))));
    else
        node(Pic::Plate2)->runAction(sequence(delay(wait), moveTo(0.3f, P(-112, 129)), callFunc(gone)));
}

void Armsurgery::thumbnailOut(Pic thumbnail, float wait) {
    node(thumbnail)->runAction(sequence(delay(wait), show(), delay(0.2f), moveTo(0.3f, P(-112, 143))));
}

// The pick-up has to have set savedPosition before this is called. The tool is hidden at wait +
// 0.4 s, which callers use to time what follows.
void Armsurgery::toolHome(Pic tool, float wait) {
    node(tool)->runAction(sequence(delay(wait), moveTo(0.4f, s_.savedPosition), hide()));
}

// arrivedFn is part of the tagged sequence, so a new call made before the carrier gets there also
// drops the earlier call-back.
void Armsurgery::moveCarrier(float wait, float seconds, Vec2 to, std::function<void()> arrivedFn) {
    Node* carrier = node(Pic::Tool1);
    carrier->stopActionByTag(kCarrierMoveTag);  // two moves at once would add up
    std::vector<ActionPtr> steps;
    if (wait > 0) steps.push_back(delay(wait));
    steps.push_back(easeBackInOut(moveTo(seconds, to)));
    if (arrivedFn) steps.push_back(callFunc(std::move(arrivedFn)));
    ActionPtr move = sequence(std::move(steps));
    // The tag has to be set before runAction(), which is handed the pointer by std::move; move
    // isn't usable afterwards.
    move->setTag(kCarrierMoveTag);
    carrier->runAction(std::move(move));
}

// Call this after any stopAndHide() of the hand in the same step, or the hint is lost. With
// after() it would wait on the scene and outlive that stop.
void Armsurgery::panelHintLater(float seconds, int type) {
    surgery::afterDelay(node(Pic::PanelHand), seconds, [this, type] { panelHandCount(type); });
}

void Armsurgery::distHintLater(float seconds, int type) {
    surgery::afterDelay(node(Pic::DistHand), seconds, [this, type] { handDistCount(type); });
}
