/*
 * Runs an intro laid out on one clock: init builds the pictures from kRows, then startIntro gives
 * them action sequences whose delays all count from that moment, with no sequence waiting for
 * another. They stay in step only because their delays and durations add up, so a change to one
 * time can call for changes in other sequences. Two one-shot timers add the title's fade and the
 * lights at 10.5 s. playState_ links the intro to input: the robot's last action sets it to 1, and
 * only then does onTouchBegan accept the play button.
 */
#include "screens/main_screen.h"

#include "app/game_app.h"
#include "app/layout.h"
#include "app/orbisk.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/touch.h"
#include "screens/level_screen.h"
#include "screens/picture_table.h"
#include "screens/touch_point.h"

namespace {

void play(const char* file) { eng::Director::getInstance()->audio().playEffect(file); }

// The action keeps the bare pointer until it runs, so the name must outlive the sequence; the
// string literals passed here do.
eng::ActionPtr playing(const char* file) {
    return eng::callFunc([file] { play(file); });
}

// Takes design coordinates. Methods that also import eng see both moveTo functions, and the
// argument count decides: three floats pick this one, a time and a Vec2 the engine's.
eng::ActionPtr moveTo(float seconds, float x, float y) { return eng::moveTo(seconds, layout::point(x, y)); }

ScaleSpec uniform(float k) { return uniformScale(k); }
ScaleSpec axes(float kx, float ky) { return axisScale(kx, ky); }

}  // namespace

// Drawing order is the order of the rows.
const PictureRow<mainScreen> mainScreen::kRows[] = {
    {"mainscreen_bg_dovel.png", nullptr, {384, 512}, uniform(1), kShown, 255, 0, &mainScreen::background_, nullptr},
    {"tittle_right_ani_dovel.png", nullptr, {680, 895}, uniform(1), kHidden, 255, 0, &mainScreen::titleRight_, nullptr},
    {"tittle_left_ani_dovel.png", nullptr, {50, 835}, uniform(1), kHidden, 255, 0, &mainScreen::titleLeft_, nullptr},
    {"tittle_dovel.png", nullptr, {365, 855}, uniform(1), kShown, 0, 0, &mainScreen::title_, nullptr},
    {"ufo_close_dovel.png", nullptr, {1200, 850}, uniform(1), kShown, 255, 0, &mainScreen::ufoClosed_, nullptr},
    {"ufo_open_dovel.png", nullptr, {384, 850}, uniform(1), kHidden, 255, 0, &mainScreen::ufoOpen_, nullptr},
    {"ufo_light_dovel.png", nullptr, {412, 450}, uniform(1), kHidden, 255, 0, &mainScreen::beam_, nullptr},
    {"8_dovel.png", nullptr, {400, 660}, axes(0.8f, 0.5f), kHidden, 255, 0, &mainScreen::beamedHero1_, nullptr},
    {"hero_1.json", "hero_1.atlas", {384, 90}, axes(1.0f, 0.8f), kHidden, 255, 0, nullptr, &mainScreen::hero1_},
    {"3_dovel.png", nullptr, {400, 660}, axes(0.8f, 0.5f), kHidden, 255, 0, &mainScreen::beamedHero2_, nullptr},
    {"super_girl.json", "super_girl.atlas", {384, 90}, axes(0.8f, 0.7f), kHidden, 255, 0, nullptr, &mainScreen::hero2_},
    {"4_dovel.png", nullptr, {400, 660}, axes(0.8f, 0.5f), kHidden, 255, 0, &mainScreen::beamedHero3_, nullptr},
    {"hero_2.json", "hero_2.atlas", {384, 90}, axes(0.8f, 0.7f), kHidden, 255, 0, nullptr, &mainScreen::hero3_},
    {"yellow_light_dovel.png", nullptr, {136, 271}, uniform(1), kHidden, 255, 0, &mainScreen::light1_, nullptr},
    {"white_light_dovel.png", nullptr, {622, 308}, uniform(1), kHidden, 255, 0, &mainScreen::light2_, nullptr},
    {"2.2_dovel.png", nullptr, {180, 168}, uniform(1), kHidden, 255, 0, &mainScreen::light3_, nullptr},
    {"1.1_dovel.png", nullptr, {598, 403}, uniform(1), kHidden, 255, 0, &mainScreen::light4_, nullptr},
    {"3.1_dovel.png", nullptr, {387, 260}, uniform(1), kHidden, 255, 0, &mainScreen::light5_, nullptr},
    {"spray_tool_robbot_dovel.png", nullptr, {375, 1200}, uniform(1), kShown, 255, 0, &mainScreen::robot_, nullptr},
    {"play_button_dovel.png", nullptr, {371, 1087}, uniform(0.75f), kShown, 255, 0, &mainScreen::carriedPlay_, nullptr},
    {"play_button_ani_dovel.png", nullptr, {375, 110}, uniform(1), kHidden, 255, 0, &mainScreen::playGlow_, nullptr},
    {"play_button_dovel.png", nullptr, {375, 110}, uniform(1), kHidden, 255, 0, &mainScreen::play_, nullptr},
    {"more_games_btn.png", nullptr, {689.999023f, 692.281616f}, uniform(1), kShown, 255, 15, &mainScreen::moreGames_, nullptr},
};

std::shared_ptr<eng::Scene> mainScreen::createScene() { return eng::makeSceneWith<mainScreen>(); }

bool mainScreen::init() {
    if (!eng::Layer::init()) return false;
    GameApp::startBannerPoll(this);
    buildPictures();
    // startIntro and listen rely on the member pointers that buildPictures fills, so it has to run
    // first.
    startIntro();
    listen();
    return true;
}

// The layer is passed twice: as the owner whose members receive the pointers and as the parent of
// the nodes. Each row must name the member for its kind, sprite or skeleton, because the loop
// writes through it without a test.
void mainScreen::buildPictures() { addPictures(*this, *this, kRows); }

void mainScreen::startIntro() {
    using namespace eng;
    title_->runAction(repeatForever(easeElasticIn(scaleTo(1, 1.0f), 0.3f)));
    // A jump by (0, 0) ends where it began, so the endless 10-unit dips do not make the title
    // drift.
    title_->runAction(repeatForever(sequence(spawn(scaleTo(1, 0.9f), jumpBy(1, Vec2(0, 0), -10, 1)),
                                             spawn(scaleTo(1, 1.0f), jumpBy(1, Vec2(0, 0), -10, 1)))));
    scheduleOnce([this] { titleMove(0); }, 10.5f, "titleMove");

    // The closed UFO arrives at 1.5 s and leaves from 9 s to 10 s. The open one, drawn over it,
    // shows from 2 s to 8.5 s, and the beam from 2.5 s to 8 s, so each lies within the span of the
    // one before.
    ufoClosed_->runAction(sequence(delay(0.5f), playing("ufo.mp3"), moveTo(1, 384, 850), delay(7.5f),
                                   playing("ufo.mp3"), moveTo(1, 1200, 850)));
    ufoOpen_->runAction(sequence(delay(2), show(), delay(6.5f), hide()));
    beam_->runAction(sequence(delay(2.5f), show(), delay(5.5f), hide()));
    titleRight_->runAction(sequence(delay(10), show()));
    titleLeft_->runAction(sequence(delay(10), show()));
    startHeroes();
    scheduleOnce([this] { lightAnimation(0); }, 10.5f, "lightAnimation");
    startRobotAndPlay();
}

void mainScreen::startHeroes() {
    using namespace eng;
    const struct {
        Sprite* beamed;
        SkeletonNode* hero;
        float beamAt;
        Vec2 stand;
    } heroes[] = {
        {beamedHero1_, hero1_, 3.0f, {125, 60}},
        {beamedHero2_, hero2_, 4.5f, {380, 215}},
        {beamedHero3_, hero3_, 6.0f, {615, 40}},
    };
    for (const auto& h : heroes) {
        // For the first hero, the still picture appears at 3 s and slides down the beam until 3.5
        // s, when the skeleton takes over. That waits until 4 s and reaches its stand at 4.5 s,
        // just as the second hero appears. The third stands at 7.5 s, before the beam goes out at
        // 8 s.
        h.beamed->runAction(
            sequence(delay(h.beamAt), show(), playing("FX084.mp3"), moveTo(0.5f, 400, 250), hide()));
        h.hero->runAction(sequence(delay(h.beamAt + 0.5f), show(), delay(0.5f), moveTo(0.5f, h.stand.x, h.stand.y)));
    }
}

void mainScreen::startRobotAndPlay() {
    using namespace eng;
    Animation frames;
    frames.frames = {"spray_tool_robbot_dovel.png", "spray_tool_robbot_2_dovel.png"};
    frames.delayPerFrame = 0.1f;
    robot_->runAction(repeatForever(animate(frames)));
    // Down by 13.5 s, up again from 14 s and gone at 14.5 s, when the play button starts to accept
    // taps.
    robot_->runAction(sequence(delay(13), playing("tool_come.mp3"), moveTo(0.5f, 375, 300), delay(0.5f),
                               playing("tool_come.mp3"), moveTo(0.5f, 375, 1200),
                               callFunc([this] { playState_ = 1; })));
    // Falls 900 units in the same half second as the robot, so the two travel together. It is
    // hidden at 14 s, the moment the real button and its glow appear, and returns to the top
    // unseen.
    carriedPlay_->runAction(sequence(delay(13), moveTo(0.5f, 371, 187), delay(0.5f), hide(), moveTo(0.5f, 371, 1087)));
    playGlow_->runAction(sequence(delay(14), show()));
    play_->runAction(sequence(delay(14), show()));
    // Runs beside the sequence that shows the button, so the pulse is already going while the
    // button is hidden.
    play_->runAction(repeatForever(
        sequence(easeElasticIn(scaleTo(0.5f, 0.9f), 0.3f), easeElasticOut(scaleTo(0.5f, 1.0f), 0.3f))));
}

void mainScreen::titleMove(float) {
    schedule([this] { titleShow(0.01f); }, 0.01f, "titleShow");
}

void mainScreen::titleShow(float) {
    // Starting from opacity 0, 250 ticks lead to 250 and the next one sets 255 and stops the
    // timer: nominally about 2.5 s. Stopping here also keeps the 8-bit value from wrapping past
    // 255.
    if (title_->getOpacity() > 249) {
        title_->setOpacity(255);
        unschedule("titleShow");
        return;
    }
    title_->setOpacity(static_cast<uint8_t>(title_->getOpacity() + 1));
}

void mainScreen::lightAnimation(float) {
    using namespace eng;
    // Each cycle is 2 s lit and 1 s dark, so the first runs from 10.5 s to 13.5 s.
    for (Sprite* light : {light1_, light2_, light3_, light4_, light5_})
        light->runAction(repeatForever(sequence(show(), delay(2), hide(), delay(1))));
}

void mainScreen::listen() {
    addTouchListener(screens::touchPointListener(*this, touchPoint_, screens::kShareTouches,
                                                 [this](eng::Vec2 p) { onTouchBegan(p); }));

    auto keys = eng::KeyListener::create();
    keys->onKeyReleased = [](eng::KeyCode) { eng::Director::getInstance()->end(); };
    addKeyListener(keys);
}

void mainScreen::onTouchBegan(eng::Vec2 point) {
    // The button is visible from 14 s but ignored until playState_ is 1 at 14.5 s. Moving on to 2
    // keeps a second tap from opening another level screen.
    if (play_->getBoundingBox().containsPoint(point) && playState_ == 1) {
        playState_ = 2;
        play("Xbutton.mp3");
        eng::Director::getInstance()->replaceScene(levelScreen::createScene());
    }
    // This button does not depend on playState_, so it also answers during the intro.
    if (moreGames_->getBoundingBox().containsPoint(point) && moreGames_->getOpacity() == 255 &&
        moreGames_->isVisible()) {
        play("button_tap_new.mp3");
        Orbisk::showMoreApps();
    }
}
