/*
 * Plays the story before a treatment as timed steps steered by storyState_: 0 waits for the panel
 * button, 1 follows its press, 2 lets the skip button answer and 3 means leaving. init builds the
 * screen and the popup in full, the popup at scale 0, and then fits both to whichHero. Pressing
 * the panel button lights the monitor piece by piece, and doctorTreatment opens the popup and
 * times its speech bubbles. The looping beep started by init is stopped through effectId_.
 */
#include "screens/level_story.h"

#include <cstdio>

#include "app/game_app.h"
#include "app/globals.h"
#include "app/levels.h"
#include "app/orbisk.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/touch.h"
#include "screens/touch_point.h"

namespace {

// Left ends of the three lines, 20 design units apart from the top down; the labels of all levels
// share these places.
const eng::Vec2 kComplaintPlaces[story::kComplaintLines] = {{398, 375}, {398, 355}, {398, 335}};
// Indexed by phase, then line: the first pair lies over bubble1_, the second over bubble2_.
const eng::Vec2 kDialoguePlaces[story::kDialoguePhases][story::kDialogueLines] = {
    {{20, 800}, {20, 740}},
    {{305, 890}, {305, 830}},
};
// The heroes all stand here, which works because they start hidden and showCurrentPatient shows
// one.
const eng::Vec2 kHeroPlace(620, 245);

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kRed{255, 0, 0, 255};

void play(const char* file) { eng::Director::getInstance()->audio().playEffect(file); }

// Makes a label that is in place but unseen. The parent owns it, so the returned pointer is good
// while the label stays a child.
eng::LetterLabel* addLabel(eng::Node& parent, const char* text, float fontSize, eng::Color4B colour,
                           eng::Vec2 place) {
    auto label = eng::LetterLabel::createWithTTF(text, "arial.ttf", fontSize, eng::Size(), eng::HAlign::Left,
                                                 eng::VAlign::Top);
    // Anchored at the left middle, so lines of different length begin at the same x.
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    parent.addChild(label);
    label->setPosition(layout::point(place));
    label->setTextColor(colour);
    label->setBold(true);
    label->setOpacity(0);
    // Letters carry their own opacity: every one starts transparent, so no
    // letter shows before the typewriter reaches it.
    for (int i = 0; i < label->letterCount(); ++i) label->getLetter(i)->setOpacity(0);
    return label.get();
}

}  // namespace

// Drawing order is the order of the rows.
const PictureRow<levelStory> levelStory::kScreenRows[] = {
    {"level_screen_bg_dovel.png", nullptr, {384, 512}, uniformScale(1), kShown, 255, 0, &levelStory::background_, nullptr},
    {"doctor.json", "doctor.atlas", {210, 290}, axisScale(0.8f, 0.7f), kShown, 255, 0, nullptr, &levelStory::panelDoctor_},
    {"button_1_dovel.png", nullptr, {144, 309}, uniformScale(1), kShown, 255, 0, &levelStory::panelButton_, nullptr},
    {"button_2_dovel.png", nullptr, {144, 309}, uniformScale(1), kHidden, 255, 0, &levelStory::pressedButton_, nullptr},
    {"Hint_arrow_dovel.png", nullptr, {80, 395}, uniformScale(1), kShown, 255, 0, &levelStory::hintArrow_, nullptr},
    {"siren_light_dovel.png", nullptr, {215, 156}, uniformScale(1), kShown, 255, 0, &levelStory::siren_, nullptr},
    {"green_light_dovel.png", nullptr, {122, 182}, uniformScale(1), kShown, 255, 0, &levelStory::greenLight_, nullptr},
    {"screen_dovel.png", nullptr, {560, 575}, uniformScale(1), kHidden, 255, 0, &levelStory::monitor_, nullptr},
    {"screen_light_dovel.png", nullptr, {295, 640}, uniformScale(1), kHidden, 255, 0, &levelStory::monitorLight_, nullptr},
    {"screen_panel_dovel.png", nullptr, {560, 355}, uniformScale(1), kHidden, 255, 0, &levelStory::monitorPanel_, nullptr},
    {"1_dovel.png", nullptr, {562, 622}, uniformScale(1), kHidden, 255, 0, &levelStory::patient_, nullptr},
};

// In the popup, after its background and the ten heroes.
const PictureRow<levelStory> levelStory::kPopupRows[] = {
    {"doctor.json", "doctor.atlas", {170, 110}, uniformScale(1), kShown, 255, 0, nullptr, &levelStory::popupDoctor_},
    {"story-popup_dovel.png", nullptr, {250, 735}, uniformScale(1), kHidden, 255, 0, &levelStory::bubble1_, nullptr},
    {"story-popup_dovel.png", nullptr, {510, 825}, uniformScale(1), kHidden, 255, 0, &levelStory::bubble2_, nullptr},
    {"skip_btn_dovel.png", nullptr, {690, 120}, uniformScale(0.75f), kShown, 255, 0, &levelStory::skip_, nullptr},
};

std::shared_ptr<eng::Scene> levelStory::createScene() { return eng::makeSceneWith<levelStory>(); }

// The popup is built after the screen, so it draws over it.
bool levelStory::init() {
    if (!eng::Layer::init()) return false;
    GameApp::startBannerPoll(this);
    setTag(kTag);
    buildScreen();
    buildPopup();

    auto more = eng::Sprite::create("more_games_btn.png");
    more->setPosition(layout::point(685, 949));
    more->setScale(layout::scale());
    // With z 15 this button lies above the popup too, which is added without a z of its own.
    addChild(more, 15);
    moreGames_ = more.get();

    // Needs patient_ from buildScreen and heroes_ from buildPopup, so it follows both.
    showCurrentPatient();
    // Loops until stopped, so the id is kept for pressPanelButton and skip to end this sound
    // alone.
    effectId_ = eng::Director::getInstance()->audio().playEffect("beep.mp3", true, 1, 0, 1);
    listen();
    return true;
}

void levelStory::buildScreen() {
    using namespace eng;
    // Fills the member pointers named in the rows, so it has to run before the arrow and the siren
    // are used.
    addPictures(*this, *this, kScreenRows);
    // A jump with no displacement lands where it began, so the endless hops of height 10 do not
    // drift.
    hintArrow_->runAction(repeatForever(jumpBy(0.5f, Vec2(0, 0), 10, 1)));
    siren_->runAction(repeatForever(sequence(show(), delay(0.5f), hide(), delay(0.5f))));
    // Comes after the pictures, so the text draws over the monitor panel.
    buildComplaintLabels();
}

// Every level has three labels, also where a line is empty.
void levelStory::buildComplaintLabels() {
    // Sized once before the labels are stored; level and line count from 1, their indexes from 0.
    complaint_.resize(levels::count());
    for (int level = 1; level <= levels::count(); ++level)
        for (int line = 1; line <= story::kComplaintLines; ++line)
            complaint_[level - 1][line - 1] =
                addLabel(*this, story::complaintLine(level, line), 20, kWhite, kComplaintPlaces[line - 1]);
}

void levelStory::buildPopup() {
    using namespace eng;
    auto popup = Layer::create();
    addChild(popup);
    // At scale 0 nothing of the popup shows, so it can be built ahead and opened by a single
    // setScale.
    popup->setScale(0);
    popup_ = popup.get();

    auto background = Sprite::create("story-bg_dovel.png");
    background->setPosition(layout::point(384, 512));
    background->setScale(layout::scale());
    popup_->addChild(background);
    popupBackground_ = background.get();

    // The heroes go in before the popup rows, so the doctor, the bubbles and the skip button draw
    // over them.
    heroes_.resize(levels::count());
    for (int level = 1; level <= levels::count(); ++level) {
        // Used without a test, so the story table must have a skeleton for every level up to
        // levels::count().
        const story::HeroSkeleton* hero = story::heroSkeleton(level);
        auto node = makeSkeleton(hero->skeleton, hero->atlas);
        node->setPosition(layout::point(kHeroPlace));
        node->setVisible(false);
        popup_->addChild(node);
        heroes_[level - 1] = node.get();
    }
    for (int level = 1; level <= levels::count(); ++level)
        heroes_[level - 1]->setScale(layout::scale(story::heroSkeleton(level)->scale));

    addPictures(*this, *popup_, kPopupRows);
    // These scales are absolute: the button first goes from its row's scale to 0.9 and from then
    // on swings between 0.9 and 1. Its touch box swings with it.
    skip_->runAction(repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.0f))));

    for (int phase = 1; phase <= story::kDialoguePhases; ++phase)
        for (int line = 1; line <= story::kDialogueLines; ++line)
            dialogue_[phase - 1][line - 1] =
                addLabel(*popup_, story::dialogueLine(phase, line), 50, kRed, kDialoguePlaces[phase - 1][line - 1]);
}

// A level outside the table keeps the first picture and shows no hero.
void levelStory::showCurrentPatient() {
    // The level number comes from a global, and this test keeps the heroes_ index below within
    // range.
    if (!levels::isLevel(whichHero)) return;
    char file[32];
    std::snprintf(file, sizeof file, "%d_dovel.png", whichHero);
    // For whichHero 3 this loads "3_dovel.png". The picture stays hidden until pressPanelButton
    // brings it up.
    patient_->setTexture(file);
    heroes_[whichHero - 1]->setVisible(true);
}

void levelStory::listen() {
    addTouchListener(screens::touchPointListener(*this, touchPoint_, screens::kShareTouches,
                                                 [this](eng::Vec2 p) { onTouchBegan(p); }));
}

// Three independent tests; the boxes are tested whether shown or not.
void levelStory::onTouchBegan(eng::Vec2 point) {
    if (moreGames_->getBoundingBox().containsPoint(point) && moreGames_->getOpacity() == 255 &&
        moreGames_->isVisible()) {
        play("button_tap_new.mp3");
        Orbisk::showMoreApps();
    }
    // The skip button's box is in the popup's space, which matches the
    // screen's once the popup has scale 1.
    if (skip_->getBoundingBox().containsPoint(point) && storyState_ == 2) skip();
    // Once pressed, the button is hidden but its box still matches, so it is the state that blocks
    // a second press. A touch that has just run skip finds state 3 here.
    if (panelButton_->getBoundingBox().containsPoint(point) && storyState_ == 0) pressPanelButton();
}

void levelStory::skip() {
    eng::Director* director = eng::Director::getInstance();
    Orbisk::hideRectangleBanner();
    Orbisk::showInterstitialAds();
    Orbisk::showBannerAdsTop();
    director->audio().stopEffect(effectId_);
    play("Xbutton.mp3");
    // Set before the scene is replaced, so another touch meanwhile starts neither skip nor the
    // panel button.
    storyState_ = 3;
    // Outside the table level() gives null, and no scene is opened.
    if (const levels::Level* level = levels::level(whichHero)) director->replaceScene(level->createScene());
}

// The steps start together with growing delays: light at 0.5 seconds, monitor at 1, panel at 1.5,
// patient at 2. Method follows at 2.5, half a second after the last picture, so a change to one
// delay has to keep this order.
void levelStory::pressPanelButton() {
    using namespace eng;
    Director::getInstance()->audio().stopEffect(effectId_);
    play("Xbutton.mp3");
    storyState_ = 1;
    hintArrow_->setVisible(false);
    // Must stop before the hiding below, or the endless blink would show the siren again.
    siren_->stopAllActions();
    siren_->setVisible(false);
    panelButton_->setVisible(false);
    pressedButton_->setVisible(true);
    monitorLight_->runAction(sequence(delay(0.5f), show()));
    monitor_->runAction(sequence(delay(1.0f), show()));
    monitorPanel_->runAction(sequence(delay(1.5f), show()));
    patient_->runAction(sequence(delay(2.0f), show()));
    once(2.5f, "Method", &levelStory::Method);
}

// Opens the popup and lays out both phases from this moment; the float that the timer passes is
// not needed.
void levelStory::doctorTreatment(float) {
    using namespace eng;
    dialoguePhase_ = 1;
    popup_->setScale(layout::scale());
    // Shown from 1 to 4 seconds, as 1 + 3 = 4, and the labels of the first phase are hidden at 4
    // as well.
    bubble1_->runAction(sequence(delay(1), show(), delay(3), hide()));
    for (LetterLabel* label : dialogue_[0]) label->runAction(sequence(delay(4), hide()));
    // Starts as the first bubble appears.
    once(1, "storyMethod", &levelStory::storyMethod);
    // Opens half a second after the first bubble has gone and closes at 4.5 + 2.5 = 7, together
    // with the labels of its phase.
    bubble2_->runAction(sequence(delay(4.5f), show(), delay(2.5f), hide()));
    for (LetterLabel* label : dialogue_[1]) label->runAction(sequence(delay(7), hide()));
}

// Wraps a member function as a repeating timer under the given key. The tick receives the nominal
// interval, not the time that really passed.
void levelStory::every(float seconds, const char* key, void (levelStory::*tick)(float)) {
    schedule([this, tick, seconds] { (this->*tick)(seconds); }, seconds, key);
}

// Runs the function a single time after the delay and hands it that delay: storyMethod, started
// above with 1, receives 1.
void levelStory::once(float seconds, const char* key, void (levelStory::*fn)(float)) {
    scheduleOnce([this, fn, seconds] { (this->*fn)(seconds); }, seconds, key);
}
