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
const eng::Vec2 kParked(10000, 10000);

}  // namespace

std::shared_ptr<Exit_PopUp_Ad_View> Exit_PopUp_Ad_View::create() { return eng::makeNode<Exit_PopUp_Ad_View>(); }

bool Exit_PopUp_Ad_View::init() {
    if (!eng::Layer::init()) return false;
    setKeyboardEnabled(true);
    setTouchEnabled(true);

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    winWidth_ = win.width;
    winHeight_ = win.height;
    sx_ = winWidth_ / 768;
    sy_ = winHeight_ / 1024;

    open_check = 1;
    Orbisk::hideIconAd();
    Orbisk::hideBannerAds();
    Orbisk::showRectangleBanner(Orbisk::kRectangleBannerPosition1);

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
    return true;
}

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

void Exit_PopUp_Ad_View::Yes_touchEvent(eng::Button*, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Began) return;
    eng::Director* director = eng::Director::getInstance();
    open_check = 0;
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
    director->audio().resumeAllEffects();
    director->audio().resumeBackgroundMusic();
    director->resume();
    Orbisk::showBannerAdsTop();
    Orbisk::hideRectangleBanner();
    parkPieces();
}

void Exit_PopUp_Ad_View::More_touchEvent(eng::Button*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Began) Orbisk::showMoreApps();
}

// The catcher only holds touches back from the scene below.
void Exit_PopUp_Ad_View::touchEvent(eng::Button*, eng::TouchPhase) {}

void Exit_PopUp_Ad_View::parkPieces() {
    for (eng::Node* piece : {static_cast<eng::Node*>(catcher_), static_cast<eng::Node*>(yes_),
                             static_cast<eng::Node*>(no_), static_cast<eng::Node*>(more_),
                             static_cast<eng::Node*>(message_)})
        piece->setPosition(kParked);
}
