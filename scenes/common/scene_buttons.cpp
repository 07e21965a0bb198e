/*
 * Turns a touch point into button taps: one router goes by the boxes alone, the other also wants
 * the button visible and at opacity 255. The tests do not exclude each other, so a touch where
 * boxes overlap runs each matching tap in turn.
 */
#include "scenes/common/scene_buttons.h"

#include "app/globals.h"
#include "app/navigation.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/surgery_frame.h"

namespace surgery {
namespace {

// A null button is never hit, so a scene may leave out one it lacks.
bool hit(const eng::Node* button, eng::Vec2 point) {
    return button && button->getBoundingBox().containsPoint(point);
}

bool answers(const eng::Node* button, eng::Vec2 point) {
    return hit(button, point) && button->getOpacity() == 255 && button->isVisible();
}

}  // namespace

void routeShownSceneButtons(eng::Node* view, const SceneButtons& buttons, eng::Vec2 point) {
    if (answers(buttons.next, point)) nextButtonTapped(buttons);
    if (answers(buttons.moreGames, point)) moreGamesTapped(buttons.tapSound);
    if (answers(buttons.level, point)) levelButtonTapped(view);
}

void routeSceneButtons(eng::Node* view, const SceneButtons& buttons, eng::Vec2 point) {
    if (hit(buttons.moreGames, point)) moreGamesTapped(buttons.tapSound);
    if (hit(buttons.next, point)) nextButtonTapped(buttons);
    if (hit(buttons.level, point)) levelButtonTapped(view);
}

void nextButtonTapped(const SceneButtons& buttons) {
    eng::Director::getInstance()->audio().playEffect(buttons.tapSound);
    // Set before the screen opens, so code run by that call already finds the new value.
    whichHero = buttons.nextHero;
    navigation::showCompletionScreen();
}

void bringNextButton(eng::Node* next, float wait, Place to, float moveSeconds) {
    // Two actions side by side: the pulse does not wait for the move.
    next->runAction(eng::sequence(eng::delay(wait), eng::easeBackOut(eng::moveTo(moveSeconds, to.laidOut()))));
    next->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(1, 0.9f), eng::scaleTo(1, 1.0f))));
}

}  // namespace surgery
