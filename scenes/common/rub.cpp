/*
 * Drives a progress meter whose backing and bar move together, and spaces out a tool's sound.
 */
#include "scenes/common/rub.h"

#include "engine/action.h"
#include "engine/director.h"

namespace surgery {

void RubMeter::slideIn(Place at, float seconds) const {
    back_->runAction(eng::moveTo(seconds, at.laidOut()));
    bar_->runAction(eng::moveTo(seconds, at.laidOut()));
}

void RubMeter::slideOut(Place to, float wait, float seconds) const {
    back_->runAction(eng::sequence(eng::delay(wait), eng::moveTo(seconds, to.laidOut())));
    bar_->runAction(eng::sequence(eng::delay(wait), eng::moveTo(seconds, to.laidOut())));
}

void RubMeter::resetIfFull() const {
    if (bar_->getPercentage() == 100) bar_->setPercentage(0);
}

// The limit is tested before adding: at 98 with step 3 and limit 99, the bar is asked for 101 and
// the call returns true.
bool RubMeter::advance(float step, float limit) const {
    if (bar_->getPercentage() > limit) return false;
    bar_->setPercentage(bar_->getPercentage() + step);
    return true;
}

unsigned playThrottled(eng::Node* tool, const char* file, float hold) {
    // The delay run on the tool is the throttle, so any other action running on it also mutes the
    // sound and gives 0.
    if (tool->getNumberOfRunningActions() != 0) return 0;
    const unsigned id = eng::Director::getInstance()->audio().playEffect(file);
    tool->runAction(eng::delay(hold));
    return id;
}

}  // namespace surgery
