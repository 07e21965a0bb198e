/*
 * Builds both pages at once from one set of stands and lights, and switches between them by
 * scaling patients between 0 and 1 and moving the furniture of slot 5. Touches pass through
 * onTouchBegan, where page_, busy_ and leaving_ decide what may answer. A switch raises busy_, and
 * the growing patients lower it through pageShown when they reach full size. A pick stores the
 * patient in whichHero and replaces the scene.
 */
#include "screens/level_screen.h"

#include <cstdio>

#include "app/game_app.h"
#include "app/globals.h"
#include "app/layout.h"
#include "app/levels.h"
#include "app/orbisk.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/touch.h"
#include "screens/level_story.h"
#include "screens/main_screen.h"
#include "screens/touch_point.h"

namespace {

// Design coordinates of one slot. The helpers below take a pointer to one of these members, so the
// same code places patients, stands and lights.
struct Slot {
    eng::Vec2 patient, stand, light;
};

// The first page leaves slot 4 empty (its level is not offered) and slot 5
// sits this much further left; its first-page x is written in window units,
// only this shift being scaled.
constexpr float kSlot5Shift = 145;
// Indexes from zero, while the level table counts places from one: its place 4 is index 3.
constexpr int kSlot4 = 3, kSlot5 = 4;

// Second-page places; slot 5's first-page places are shifted left.
const Slot kSlots[levelScreen::kSlots] = {
    {{116.399345f, 521.915466f}, {113.999329f, 438.985962f}, {109, 626}},
    {{381.599182f, 600.338074f}, {385.199188f, 489.464813f}, {382, 675}},
    {{657.59906f, 512}, {667.199036f, 426.366241f}, {661, 612}},
    {{239.999268f, 212.73259f}, {241.199249f, 127.098778f}, {238, 314}},
    {{513.599121f, 210.929733f}, {519.599121f, 129.802994f}, {515, 316}},
};

// With factorX() at 2, the patient of slot 5 stands at x 513.6 - 290 = 223.6 on the first page;
// the y still comes from layout::point. The other slots have the same place on both pages.
eng::Vec2 firstPage(int slot, eng::Vec2 Slot::*which) {
    const eng::Vec2 design = kSlots[slot].*which;
    const eng::Vec2 p = layout::point(design);
    return slot == kSlot5 ? eng::Vec2(design.x - kSlot5Shift * layout::factorX(), p.y) : p;
}

eng::Vec2 secondPage(int slot, eng::Vec2 Slot::*which) { return layout::point(kSlots[slot].*which); }

// Expects a number from 1 to levels::count(), because the pointer from the table is used as it
// comes.
bool onFirstPage(int patient) { return levels::level(patient)->slot.page == 1; }

void play(const char* file) { eng::Director::getInstance()->audio().playEffect(file); }

}  // namespace

std::shared_ptr<eng::Scene> levelScreen::createScene() { return eng::makeSceneWith<levelScreen>(); }

// The pictures must exist before the entrance runs actions on them and before touches test their
// boxes.
bool levelScreen::init() {
    if (!eng::Layer::init()) return false;
    GameApp::startBannerPoll(this);
    buildPictures();
    startEntrance();
    listen();
    return true;
}

void levelScreen::buildPictures() {
    auto add = [this](const std::string& file, eng::Vec2 place, float scale, int z = 0) {
        auto sprite = eng::Sprite::create(file);
        sprite->setPosition(place);
        sprite->setScale(scale);
        addChild(sprite, z);
        return sprite.get();
    };
    background_ = add("level_selection_bg_dovel.png", layout::point(384, 512), layout::scale());
    // Inside the class kSlots is the count 5, which hides the table of the same name above.
    // Pictures of equal z draw in the order they are added, so the patients come out over both
    // stands.
    for (int s = 0; s < kSlots; ++s)
        backStands_[s] = add("level_stand_back_dovel.png", firstPage(s, &Slot::stand), layout::scale());
    for (int s = 0; s < kSlots; ++s)
        frontStands_[s] = add("level_stand_front_dovel.png", firstPage(s, &Slot::stand), layout::scale());
    // Hidden and not left out, so that showSecondPage has pictures to show in this slot.
    backStands_[kSlot4]->setVisible(false);
    frontStands_[kSlot4]->setVisible(false);

    patients_.resize(levels::count());
    for (int k = 1; k <= levels::count(); ++k) {
        const int slot = levels::level(k)->slot.place - 1;
        const eng::Vec2 place =
            onFirstPage(k) ? firstPage(slot, &Slot::patient) : secondPage(slot, &Slot::patient);
        // The fixed text takes 20 characters and the closing zero one, which leaves 11 for the
        // number, enough for any 32-bit int.
        char file[32];
        std::snprintf(file, sizeof file, "charecter_%d_dovel.png", k);
        // Starts at scale 0, with its anchor moved to the bottom middle, so the patient grows
        // upwards from the stand.
        eng::Sprite* patient = add(file, place, 0);
        patient->setAnchorPoint(eng::Vec2(0.5f, 0));
        patients_[k - 1] = patient;
    }
    // The entrance and the page switches scale these patients too, so it is the hidden flag and
    // the far place that keep them out of sight and out of reach.
    for (int k = 1; k <= levels::count(); ++k) {
        if (levels::level(k)->offered) continue;
        patients_[k - 1]->setVisible(false);
        patients_[k - 1]->setPosition(5000, 5000);
    }

    for (int s = 0; s < kSlots; ++s) {
        lights_[s] = add("level_charecter_light_dovel.png", firstPage(s, &Slot::light), layout::scale());
        lights_[s]->setVisible(false);
    }
    next_ = add("next_btn_dovel.png", layout::point(690, 120), layout::scale(0.75f));
    previous_ = add("privious_btn_dovel.png", layout::point(80, 120), layout::scale(0.75f));
    previous_->setVisible(false);
    moreGames_ = add("more_games_btn.png", layout::point(685, 949), layout::scale(), 15);
}

// Does not set the busy flag: the page buttons and picks work at once.
void levelScreen::startEntrance() {
    using namespace eng;
    // Lights come on after half a second, just as the patients begin to grow; these are full size
    // at 1.5 seconds. Slot 4 has no stand on this page and so gets no light.
    for (int s = 0; s < kSlots; ++s)
        if (s != kSlot4) lights_[s]->runAction(sequence(delay(0.5f), show()));
    for (int k = 1; k <= levels::count(); ++k)
        if (onFirstPage(k)) patients_[k - 1]->runAction(sequence(delay(0.5f), scaleTo(1, 1.0f)));
}

void levelScreen::listen() {
    addTouchListener(screens::touchPointListener(*this, touchPoint_, screens::kShareTouches,
                                                 [this](eng::Vec2 p) { onTouchBegan(p); }));

    auto keys = eng::KeyListener::create();
    // The key code is ignored, so the answer is the same whichever key is released.
    keys->onKeyReleased = [](eng::KeyCode) {
        eng::Director::getInstance()->replaceScene(mainScreen::createScene());
    };
    addKeyListener(keys);
}

void levelScreen::onTouchBegan(eng::Vec2 point) {
    if (moreGames_->getBoundingBox().containsPoint(point) && moreGames_->getOpacity() == 255 &&
        moreGames_->isVisible()) {
        play("button_tap_new.mp3");
        Orbisk::showMoreApps();
    }
    // The hidden page button is kept dead by the page number, not its visibility.
    if (next_->getBoundingBox().containsPoint(point) && page_ == 0 && busy_ == 0) showSecondPage();
    // A touch that has just started showSecondPage also gets here, but busy_ is then 1 and page_
    // still 0, so it cannot turn back at once.
    if (previous_->getBoundingBox().containsPoint(point) && page_ == 1 && busy_ == 0) showFirstPage();
    // pageShown clears busy_ but nothing clears leaving_, so a second pick cannot follow the
    // first.
    if (leaving_ == 1) return;
    // Patients of the page not on show have scale 0: their boxes are empty.
    for (int k = 1; k <= levels::count(); ++k) {
        eng::Sprite* patient = patients_[k - 1];
        if (patient->getBoundingBox().containsPoint(point) && busy_ == 0 && patient->isVisible()) {
            pick(k);
            return;
        }
    }
}

// Lights are dark from 0.5 to 1 second. Slot 5 is moved at the start of that gap, and the new
// patients begin to grow at its end.
void levelScreen::blinkLights(bool emptySlotToo) {
    using namespace eng;
    for (int s = 0; s < kSlots; ++s)
        if (emptySlotToo || s != kSlot4) lights_[s]->runAction(sequence(delay(0.5f), hide(), delay(0.5f), show()));
}

// A switch during the entrance must not let the entrance grow the patients it
// shrinks: only the shown page's patients may be picked.
void levelScreen::stopPatients() {
    // Has to come before the switch starts its own scaling, which it would otherwise cancel.
    for (eng::Sprite* patient : patients_) patient->stopAllActions();
}

// Runs once for each patient of the incoming page; the repeats set the same values. This is what
// ends a switch, so a page without patients would leave busy_ at 1.
void levelScreen::pageShown(int page) {
    page_ = page;
    busy_ = 0;
}

// Old patients shrink until 0.5 seconds, when the furniture changes; new ones grow from 1 to 2
// seconds, and then page_ becomes 1.
void levelScreen::showSecondPage() {
    using namespace eng;
    busy_ = 1;
    play("Xbutton.mp3");
    runAction(sequence(delay(0.5f), callFunc([this] {
                           lights_[kSlot4]->setVisible(false);
                           backStands_[kSlot4]->setVisible(true);
                           frontStands_[kSlot4]->setVisible(true);
                           backStands_[kSlot5]->setPosition(secondPage(kSlot5, &Slot::stand));
                           frontStands_[kSlot5]->setPosition(secondPage(kSlot5, &Slot::stand));
                           lights_[kSlot5]->setPosition(secondPage(kSlot5, &Slot::light));
                       })));
    blinkLights(true);
    stopPatients();
    for (int k = 1; k <= levels::count(); ++k)
        if (onFirstPage(k)) patients_[k - 1]->runAction(scaleTo(0.5f, 0));
    for (int k = 1; k <= levels::count(); ++k)
        if (!onFirstPage(k))
            patients_[k - 1]->runAction(sequence(delay(1), scaleTo(1, 1.0f), callFunc([this] { pageShown(1); })));
    // The buttons change at once, but the previous button answers only after pageShown has set
    // page_ to 1.
    next_->setVisible(false);
    previous_->setVisible(true);
}

void levelScreen::showFirstPage() {
    using namespace eng;
    // Slot 4 is cleared at once, and blinkLights(false) below passes it over, as its closing
    // show() would light the empty slot again.
    lights_[kSlot4]->setVisible(false);
    backStands_[kSlot4]->setVisible(false);
    frontStands_[kSlot4]->setVisible(false);
    runAction(sequence(delay(0.5f), callFunc([this] {
                           backStands_[kSlot5]->setPosition(firstPage(kSlot5, &Slot::stand));
                           frontStands_[kSlot5]->setPosition(firstPage(kSlot5, &Slot::stand));
                           lights_[kSlot5]->setPosition(firstPage(kSlot5, &Slot::light));
                       })));
    busy_ = 1;
    play("Xbutton.mp3");
    blinkLights(false);
    stopPatients();
    for (int k = 1; k <= levels::count(); ++k)
        if (onFirstPage(k))
            patients_[k - 1]->runAction(sequence(delay(1), scaleTo(1, 1.0f), callFunc([this] { pageShown(0); })));
    for (int k = 1; k <= levels::count(); ++k)
        if (!onFirstPage(k)) patients_[k - 1]->runAction(scaleTo(0.5f, 0));
    previous_->setVisible(false);
    next_->setVisible(true);
}

void levelScreen::pick(int patient) {
    Orbisk::hideRectangleBanner();
    Orbisk::showInterstitialAds();
    Orbisk::showBannerAdsTop();
    play("Xbutton.mp3");
    leaving_ = 1;
    busy_ = 1;
    // Matches neither page button's test, so both are dead from here on.
    page_ = 2;
    // Must be set before createScene, because the story screen reads it while it is being built.
    whichHero = patient;
    eng::Director::getInstance()->replaceScene(levelStory::createScene());
}
