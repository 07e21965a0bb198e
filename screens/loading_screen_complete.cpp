/*
 * Fills a bar on a timer and then hands over to the level's story. init puts up the rectangle
 * banner, builds the pictures and starts a chain of timers in which each link schedules the next:
 * a start delay, the repeating tick, then Open_Level, which changes the advertisements and
 * replaces the scene. The bar counts ticks and measures no real loading. The more-games button
 * works beside this chain and does not stop it.
 */
#include "screens/loading_screen_complete.h"

#include "app/globals.h"
#include "app/layout.h"
#include "app/levels.h"
#include "app/orbisk.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/touch.h"
#include "screens/level_story.h"
#include "screens/touch_point.h"

namespace {

constexpr float kBarStep = 3;  // the meter clamps the last step to 100

eng::Animation frames(std::vector<std::string> files, float perFrame) {
    eng::Animation a;
    a.frames = std::move(files);
    a.delayPerFrame = perFrame;
    return a;
}

}  // namespace

std::shared_ptr<eng::Scene> loading_screen_complete::createScene() {
    auto scene = eng::Scene::create();
    if (auto view = create()) scene->addChild(view);
    return scene;
}

std::shared_ptr<loading_screen_complete> loading_screen_complete::create() {
    return eng::makeNode<loading_screen_complete>();
}

bool loading_screen_complete::init() {
    if (!eng::Layer::init()) return false;
    Orbisk::hideBannerAds();
    Orbisk::showRectangleBanner(Orbisk::kRectangleBannerPosition1);
    // The pictures come before the timer and the listener, since progress_done and onTouchBegan
    // use bar_ and moreGames_ without a null test.
    buildPictures();
    scheduleOnce([this] { progressbar_fill_start(0.7f); }, 0.7f, "progressbar_fill_start");
    listen();
    return true;
}

void loading_screen_complete::buildPictures() {
    using namespace eng;
    const float fx = layout::factorX(), fy = layout::factorY(), f = layout::scale();
    auto add = [this, fx, fy](std::shared_ptr<Node> node, float x, float y) {
        node->setPosition(layout::point(x, y));
        node->setScale(fx, fy);
        addChild(node, 0);
    };

    auto background = Sprite::create("loading_bg.png");
    add(background, 384, 512);
    background_ = background.get();

    auto robot = Sprite::create("loading_robot_1.png");
    add(robot, 395.999176f, 412.845154f);
    robot->runAction(repeatForever(animate(frames({"loading_robot_1.png", "loading_robot_2.png"}, 0.1f))));
    robot_ = robot.get();

    auto more = Sprite::create("more_games_btn.png");
    add(more, 74, 60);
    // The pulse sets one factor for both axes, so it works from f and replaces the separate fx and
    // fy given by add.
    more->runAction(repeatForever(sequence(scaleTo(0.5f, 0.9f * f), scaleTo(0.5f, f))));
    moreGames_ = more.get();

    auto bar = ProgressBar::create("loading_progress_fill.png");
    // With this anchor, the place passed to add is the bar's top left corner, not its centre.
    bar->setAnchorPoint(Vec2(0, 1));
    add(bar, 265, 195);
    bar->setMidpoint(Vec2(0, 1));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(0);
    bar_ = bar.get();

    auto text = Sprite::create("Loading_1.png");
    add(text, 389, 75);
    text->runAction(repeatForever(animate(frames({"Loading_1.png", "Loading_2.png", "Loading_3.png"}, 0.2f))));
    loadingText_ = text.get();
}

void loading_screen_complete::listen() {
    addTouchListener(screens::touchPointListener(*this, touchPoint_, screens::kSwallowTouches,
                                                 [this](eng::Vec2 p) { onTouchBegan(p); }));
}

void loading_screen_complete::progressbar_fill_start(float) {
    schedule([this] { progress_done(0.1f); }, 0.1f, "progress_done");
}

void loading_screen_complete::progress_done(float) {
    // From 0, 33 ticks reach 99 and the 34th reaches 100. The 35th finds the bar full, stops the
    // timer and books Open_Level, which is therefore booked once.
    if (bar_->getPercentage() < 100) {
        bar_->setPercentage(bar_->getPercentage() + kBarStep);
        return;
    }
    unschedule("progress_done");
    scheduleOnce([this] { Open_Level(0.5f); }, 0.5f, "Open_Level");
}

void loading_screen_complete::Open_Level(float) {
    // With whichHero at 0 the rectangle banner stays up and no further timer is booked, so this
    // screen remains.
    if (whichHero == 0) return;
    Orbisk::hideRectangleBanner();
    Orbisk::showInterstitialAds();
    Orbisk::showBannerAdsTop();
    if (levels::isLevel(whichHero)) eng::Director::getInstance()->replaceScene(levelStory::createScene());
}

// Visibility and opacity are not looked at.
void loading_screen_complete::onTouchBegan(eng::Vec2 point) {
    if (!moreGames_->getBoundingBox().containsPoint(point)) return;
    eng::Audio& audio = eng::Director::getInstance()->audio();
    // Effects are stopped before the tap sound starts; the other way round the tap would be cut
    // off too.
    audio.stopAllEffects();
    audio.playEffect("button_tap.mp3");
    moreGames_->runAction(eng::sequence(eng::scaleTo(0.1f, 0.9f), eng::scaleTo(0.1f, 1.0f)));
    Orbisk::showMoreApps();
}
