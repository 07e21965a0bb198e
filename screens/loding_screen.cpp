/*
 * Plays the opening as one chain: the title's flip ends in a callback that starts the meter's
 * tick, and the tick that finds the meter full slides in the two buttons. Places are written for a
 * 768 by 1024 design and multiplied by sx_ and sy_, which init must set before it adds a picture.
 * The buttons have no enabled flag; they are parked beyond the right edge of the design until the
 * slide. Play replaces the scene with the main screen, while more-games leaves it in place.
 */
#include "screens/loding_screen.h"

#include "app/game_app.h"
#include "app/orbisk.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/touch.h"
#include "screens/main_screen.h"
#include "screens/touch_point.h"

namespace {

constexpr const char* kTapSound = "button_touch.mp3";
constexpr float kMeterStep = 2;

}  // namespace

std::shared_ptr<eng::Scene> lodingscreen::createScene() {
    auto scene = eng::Scene::create();
    if (auto view = create()) scene->addChild(view);
    return scene;
}

std::shared_ptr<lodingscreen> lodingscreen::create() { return eng::makeNode<lodingscreen>(); }

bool lodingscreen::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    winWidth_ = win.width;
    winHeight_ = win.height;
    // A 1536 by 2048 window gives 2 for both factors, so the design point (657, 405) lands at
    // (1314, 810).
    sy_ = winHeight_ / 1024;
    sx_ = winWidth_ / 768;

    GameApp::startBannerPoll(this);

    background_ = addPicture("Loading_Screen_Portrait_BG.png", {384, 512});

    auto meter = eng::ProgressBar::create("Loading_Screen_Portrait_Pic.png");
    meter->setPosition(1 * sx_, 465 * sy_);
    meter->setAnchorPoint(eng::Vec2(0, 0.5f));
    meter->setVisible(false);
    meter->setScale(sx_, sy_);
    meter->setMidpoint(eng::Vec2(1, -1));  // clamped by the meter to (1, 0)
    meter->setBarChangeRate(eng::Vec2(0, 1));
    meter->setPercentage(0);
    addChild(meter, 0);
    meter_ = meter.get();

    title_ = addPicture("Loading_Screen_Portrait_Tittle.png", {547, 735});
    // Only the x scale changes: from 0 to full, back to 0 and to full again. With the 1 s delay
    // that makes 2.5 s before the callback schedules the meter's tick.
    title_->setScale(0, sy_);
    title_->runAction(eng::sequence(eng::delay(1), eng::scaleTo(0.5f, sx_, sy_), eng::scaleTo(0.5f, 0, sy_),
                                    eng::scaleTo(0.5f, sx_, sy_),
                                    eng::callFunc([this] { progressbar_fill_start(); })));

    moreGames_ = addPicture("Loading_Screen_More_Games_Button.png", {1500, 120});
    // The pulse takes one factor for both axes, so it uses the mean of the two and replaces the
    // per-axis scale set by addPicture.
    const float mean = (sx_ + sy_) / 2;
    moreGames_->runAction(
        eng::repeatForever(eng::sequence(eng::scaleTo(0.5f, 1.02f * mean), eng::scaleTo(0.5f, mean))));

    play_ = addPicture("Loading_Screen_Play_Button.png", {1220, 200});

    auto listener = eng::TouchListener::create();
    // Touches are not swallowed, and the handler answers true whether or not a button was hit.
    listener->swallowTouches = false;
    listener->onTouchBegan = [this](const eng::Touch& t) { return onTouchBegan(screens::designPoint(t)); };
    listener->onTouchMoved = [](const eng::Touch&) {};
    listener->onTouchEnded = [](const eng::Touch&) {};
    addTouchListener(listener);
    return true;
}

eng::Sprite* lodingscreen::addPicture(const char* file, eng::Vec2 designPlace) {
    auto sprite = eng::Sprite::create(file);
    sprite->setPosition(designPlace.x * sx_, designPlace.y * sy_);
    sprite->setScale(sx_, sy_);
    addChild(sprite, 0);
    // The raw pointer stays usable because the layer holds the sprite as its child.
    return sprite.get();
}

void lodingscreen::progressbar_fill_start() {
    schedule([this] { progress_done(0.1f); }, 0.1f, "progress_done");
}

void lodingscreen::progress_done(float) {
    meter_->setVisible(true);
    // 50 ticks of 2 reach 100; the 51st, about 5.1 s after the timer starts, stops it and starts
    // the slide, so the buttons get their moves once.
    if (meter_->getPercentage() < 100) {
        meter_->setPercentage(meter_->getPercentage() + kMeterStep);
        return;
    }
    unschedule("progress_done");
    moreGames_->runAction(eng::easeBackOut(eng::moveTo(1, eng::Vec2(657 * sx_, 228 * sy_))));
    play_->runAction(eng::easeBackOut(eng::moveTo(1, eng::Vec2(657 * sx_, 405 * sy_))));
}

// The point is in design space, not in the (possibly squeezed) layer: the hit
// areas stay where the unsqueezed buttons would be.
bool lodingscreen::onTouchBegan(eng::Vec2 point) {
    eng::Audio& audio = eng::Director::getInstance()->audio();
    if (play_->getBoundingBox().containsPoint(point)) {
        Orbisk::ShowAlertAD();
        audio.playEffect(kTapSound);
        eng::Director::getInstance()->replaceScene(mainScreen::createScene());
    }
    if (moreGames_->getBoundingBox().containsPoint(point)) {
        audio.playEffect(kTapSound);
        Orbisk::showMoreApps();
    }
    return true;
}
