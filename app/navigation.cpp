/*
 * Joins the surgery scenes to the completion screen and the exit popup.
 */
#include "app/navigation.h"

#include "engine/director.h"
#include "screens/exit_popup.h"
#include "screens/loading_screen_complete.h"

namespace navigation {

void showCompletionScreen() { eng::Director::getInstance()->replaceScene(loading_screen_complete::createScene()); }

eng::NodePtr makeExitPopup(eng::Node* levelButton) {
    auto popup = Exit_PopUp_Ad_View::create();
    // The button is passed as a weak reference, which does not keep it alive.
    if (popup && levelButton) popup->answerLevelButton(levelButton->weak_from_this());
    return popup;
}

}  // namespace navigation
