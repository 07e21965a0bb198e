/*
 * Lays out a modal layer from four buttons and a message, placed by coordinates of a 768 by 1024
 * design stretched to the window, and turns presses on them into leaving or resuming. init builds
 * the pieces, then wires their callbacks, then lifts them over the scene. The answers yes and no
 * both close the popup by clearing open_ and the shared open_check before they undo the pause.
 * After no, the layer stays in the tree with its pieces moved away, so open_ is what tells the
 * level tap listener to stay quiet.
 */
#include "screens/exit_popup.h"

#include "app/globals.h"
#include "app/orbisk.h"
#include "engine/director.h"
#include "engine/touch.h"
#include "screens/level_screen.h"
#include "screens/touch_point.h"

namespace {

// Every y below is lowered by this many window units, after the layout factor.
constexpr float kDrop = 90;
// Far outside the window, so a piece moved here is neither seen nor touched, while its pointer
// stays good.
const eng::Vec2 kParked(10000, 10000);
// Above the raised pictures of any scene (they use global z up to 1).
constexpr float kAboveEveryScene = 100;

}  // namespace

std::shared_ptr<Exit_PopUp_Ad_View> Exit_PopUp_Ad_View::create() { return eng::makeNode<Exit_PopUp_Ad_View>(); }

bool Exit_PopUp_Ad_View::init() {
    if (!eng::Layer::init()) return false;
    setKeyboardEnabled(true);
    setTouchEnabled(true);

    // On a window of 1536 by 2048 both factors are 2, so the yes button lands near x 264 and y 340
    // - 90 = 250; the drop itself is not scaled.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    winWidth_ = win.width;
    winHeight_ = win.height;
    sx_ = winWidth_ / 768;
    sy_ = winHeight_ / 1024;

    open_check = 1;
    Orbisk::hideIconAd();
    Orbisk::hideBannerAds();
    Orbisk::showRectangleBanner(Orbisk::kRectangleBannerPosition1);

    // Added before the message and the other buttons: with equal z the later ones lie above it and
    // get their touches first.
    catcher_ = addButton("exit_popup_tranperent_bg.png", {winWidth_ / 2, winHeight_ / 2});
    auto message = eng::Sprite::create("all-changes-will-be-lost.png");
    message->setPosition(382.999146f * sx_, 323.000122f * sy_ - kDrop);
    message->setScale(sx_, sy_);
    addChild(message, 0);
    message_ = message.get();
    yes_ = addButton("yes.png", {131.999313f * sx_, 170.000183f * sy_ - kDrop});
    no_ = addButton("no.png", {635.999023f * sx_, 170.000183f * sy_ - kDrop});
    more_ = addButton("exit_moregames.png", {386.999176f * sx_, 170.000183f * sy_ - kDrop});

    catcher_->addTouchEventListener([this](eng::Button* b, eng::TouchPhase ph) { touchEvent(b, ph); });
    yes_->addTouchEventListener([this](eng::Button* b, eng::TouchPhase ph) { Yes_touchEvent(b, ph); });
    no_->addTouchEventListener([this](eng::Button* b, eng::TouchPhase ph) { No_touchEvent(b, ph); });
    more_->addTouchEventListener([this](eng::Button* b, eng::TouchPhase ph) { More_touchEvent(b, ph); });

    listenForTouches();
    listenForLevelTaps();
    setGlobalZOrder(kAboveEveryScene);
    // Must follow the last addChild, since it walks the children present now; the tap node from
    // listenForLevelTaps is among them.
    for (const eng::NodePtr& piece : getChildren()) piece->setGlobalZOrder(kAboveEveryScene);
    return true;
}

// One picture serves both button states. The child list owns the button, so the returned pointer
// is good while the button stays a child.
eng::Button* Exit_PopUp_Ad_View::addButton(const char* file, eng::Vec2 place) {
    auto button = eng::Button::create(file, file);
    button->setPosition(place);
    button->setScale(1);
    addChild(button, 0);
    return button.get();
}

void Exit_PopUp_Ad_View::listenForTouches() {
    addTouchListener(screens::touchPointListener(*this, touchPoint_, screens::kShareTouches));
}

// Held weakly, so the popup does not keep the scene's button alive. Until this is called level_ is
// empty and no touch counts as a level tap.
void Exit_PopUp_Ad_View::answerLevelButton(std::weak_ptr<eng::Node> level) { level_ = std::move(level); }

// A node of its own above the catcher, so the level button is heard first.
void Exit_PopUp_Ad_View::listenForLevelTaps() {
    auto hole = std::make_shared<eng::Node>();
    auto listener = eng::TouchListener::create();
    // A touch on the level button is claimed here and goes no further; returning false below
    // leaves it to the catcher.
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const eng::Touch& t) {
        if (!onLevelButton(t)) return false;
        // Heard at once, while the scene's own sounds stay paused.
        eng::Audio& audio = eng::Director::getInstance()->audio();
        audio.resumeEffect(audio.playEffect("button_tap_new.mp3"));
        return true;
    };
    hole->addTouchListener(listener);
    addChild(hole, 0);
}

// The bounding box is in the space of the button's parent, so the touch is converted there first;
// a button that is gone or detached gives false.
bool Exit_PopUp_Ad_View::onLevelButton(const eng::Touch& touch) const {
    const std::shared_ptr<eng::Node> level = level_.lock();
    if (!level || !level->getParent() || !open_) return false;
    const eng::Vec2 point = level->getParent()->convertToNodeSpace(screens::designPoint(touch));
    return level->getBoundingBox().containsPoint(point);
}

// Acts on the press itself and ignores the later phases, so one touch leaves once.
void Exit_PopUp_Ad_View::Yes_touchEvent(eng::Button*, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Began) return;
    eng::Director* director = eng::Director::getInstance();
    open_check = 0;
    open_ = false;
    // Stopped before the resume, so nothing of the surgery's sounds comes back.
    director->audio().stopAllEffects();
    director->resume();
    Orbisk::showBannerAdsTop();
    Orbisk::hideRectangleBanner();
    director->audio().resumeAllEffects();
    director->audio().resumeBackgroundMusic();
    director->replaceScene(levelScreen::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent(eng::Button*, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Began) return;
    eng::Director* director = eng::Director::getInstance();
    open_check = 0;
    open_ = false;
    director->audio().resumeAllEffects();
    director->audio().resumeBackgroundMusic();
    director->resume();
    Orbisk::showBannerAdsTop();
    Orbisk::hideRectangleBanner();
    parkPieces();
    // Only now, with sound and actions back, may a tool held when the popup
    // opened go back to its plate.
    director->touches().cancelHeldTouch();
}

// Leaves open_ and open_check as they are: the popup stays up and the game stays paused.
void Exit_PopUp_Ad_View::More_touchEvent(eng::Button*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Began) Orbisk::showMoreApps();
}

// The catcher only holds touches back from the scene below.
void Exit_PopUp_Ad_View::touchEvent(eng::Button*, eng::TouchPhase) {}

// The tap node keeps its place, as open_ already silences it. The casts give the list one element
// type.
void Exit_PopUp_Ad_View::parkPieces() {
    for (eng::Node* piece : {static_cast<eng::Node*>(catcher_), static_cast<eng::Node*>(yes_),
                             static_cast<eng::Node*>(no_), static_cast<eng::Node*>(more_),
                             static_cast<eng::Node*>(message_)})
        piece->setPosition(kParked);
}
