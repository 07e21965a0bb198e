/*
 * Opens the exit popup over a frozen game, from a key release or from the level button. Both ways
 * meet in one function, which checks open_check, stops sound and director, and then asks
 * navigation for the popup. The level button is passed on through its node name: installing the
 * back key sets the name, and opening the popup looks it up in the view's tree.
 */
#include "scenes/common/surgery_frame.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "app/navigation.h"
#include "app/orbisk.h"
#include "engine/director.h"

namespace surgery {

namespace {

// The name that marks a scene's level button for the popup.
constexpr const char* kLevelButtonName = "surgery level button";

// Depth first, the node itself before its children: the first match wins, and null comes back when
// no node bears the name.
eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (const eng::NodePtr& child : node->getChildren())
        if (eng::Node* found = findNamed(child.get(), name)) return found;
    return nullptr;
}

void pauseGame(eng::Director* director) {
    director->audio().pauseAllEffects();
    director->audio().pauseBackgroundMusic();
    director->pause();
}

void resumeGame(eng::Director* director) {
    director->audio().resumeAllEffects();
    director->audio().resumeBackgroundMusic();
    director->resume();
}

}  // namespace

void startBannerPoll(eng::Node* view) { GameApp::startBannerPoll(view); }

void openExitPopup(eng::Node* view) {
    if (open_check != 0 || !view) return;
    eng::Director* director = eng::Director::getInstance();
    pauseGame(director);
    eng::NodePtr popup = navigation::makeExitPopup(findNamed(view, kLevelButtonName));
    if (!popup) {
        // Nothing could close a popup that was never shown: do not stay frozen.
        resumeGame(director);
        return;
    }
    // The finger already down drives the scene no more until "no".
    director->touches().holdTouchInProgress();
    view->addChild(popup, 100);
}

bool popupOpen() { return open_check != 0; }

void installBackKey(eng::Node* view, eng::Node* levelButton) {
    if (levelButton) levelButton->setName(kLevelButtonName);
    auto keys = eng::KeyListener::create();
    // The key code is ignored, so a release of whichever key reaches the listener opens the popup.
    // view is kept as a raw pointer and must outlive the listener.
    keys->onKeyReleased = [view](eng::KeyCode) { openExitPopup(view); };
    view->addKeyListener(keys);
}

void levelButtonTapped(eng::Node* view) {
    eng::Director::getInstance()->audio().playEffect("button_tap_new.mp3");
    openExitPopup(view);
}

void moreGamesTapped(const char* tapSound) {
    eng::Director::getInstance()->audio().playEffect(tapSound);
    Orbisk::showMoreApps();
}

}  // namespace surgery
