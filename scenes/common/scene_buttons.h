// The buttons at the top of every surgery (level, more games) and the next
// button of its end, tested first at every touch began by their boxes (no
// visibility test); a hit does not end the touch's routing. The next button
// sets the level that follows and opens the completion screen.
#pragma once

#include "engine/geometry.h"
#include "engine/node.h"
#include "scenes/common/place.h"

namespace surgery {

struct SceneButtons {
    eng::Node* moreGames = nullptr;
    eng::Node* next = nullptr;
    eng::Node* level = nullptr;
    int nextHero = 0;  // whichHero set by the next button
    const char* tapSound = "button_tap_new.mp3";
};

// More games, next, level, in this order; each whose box contains point acts.
void routeSceneButtons(eng::Node* view, const SceneButtons& buttons, eng::Vec2 point);
// The variant that answers only shown, fully opaque buttons, tested in the
// order next, more games, level; each that answers acts.
void routeShownSceneButtons(eng::Node* view, const SceneButtons& buttons, eng::Vec2 point);
// The next button's tap: tap sound, whichHero, the completion screen.
void nextButtonTapped(const SceneButtons& buttons);
// The next button's arrival: it waits, then moves to `to` with a back-out
// easing; beside that it pulses forever from now on (0.9 and back, 1 s each).
void bringNextButton(eng::Node* next, float wait, Place to, float moveSeconds = 0.5f);

}  // namespace surgery
