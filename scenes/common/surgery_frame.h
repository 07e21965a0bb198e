// The frame every surgery scene shares: the banner poll, the back key that
// opens the exit popup while open_check is 0, and the level and more-games
// buttons at the top.
#pragma once

#include <string>

#include "engine/node.h"

namespace surgery {

// Banner squeeze now, then every second (an action of the view).
void startBannerPoll(eng::Node* view);
// The back key (and the level button): only while open_check is 0, pause all
// effects and the music, pause all timers and actions, add a new exit popup to
// the view at z-order 100. Does nothing while the popup is open. The touch in
// progress is held from the scene until the popup's "no" cancels it there.
void openExitPopup(eng::Node* view);
// True while an exit popup is open: a touch began that opened it (the level
// button) does nothing more in the scene.
bool popupOpen();
// Registers a key listener on view whose key-released opens the exit popup;
// levelButton (when given) is the button a popup lets the player tap.
void installBackKey(eng::Node* view, eng::Node* levelButton = nullptr);
// The level button's tap: "button_tap_new.mp3", then as the back key.
void levelButtonTapped(eng::Node* view);
// The more-games button's tap: a tap sound, then Orbisk::showMoreApps.
void moreGamesTapped(const char* tapSound = "button_tap_new.mp3");

}  // namespace surgery
