// How the surgery scenes reach the menu screens: through the app, so that no
// scene names a screen class.
#pragma once

#include "engine/node.h"

namespace navigation {

// Replaces the running scene by the completion screen between two levels.
void showCompletionScreen();
// A new exit popup, not yet added anywhere, that answers taps on levelButton
// (may be null) itself; nullptr when it could not be built.
eng::NodePtr makeExitPopup(eng::Node* levelButton);

}  // namespace navigation
