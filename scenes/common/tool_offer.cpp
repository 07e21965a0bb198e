/*
 * Moves the carrier, the thumbnail and the plate of a tool offer as engine actions that run on
 * after the call returns. The carrier's offer state ties its two trips together: coming down
 * clears it, and the first trip back sets it, which is what limits the sound to once per offer.
 */
#include "scenes/common/tool_offer.h"

#include <vector>

#include "engine/action.h"
#include "engine/director.h"

namespace surgery {

void ToolCarrier::come(std::function<void()> arrived) {
    offerState_ = 0;
    std::vector<eng::ActionPtr> steps;
    // Show must come before the move, or a hidden carrier would travel unseen.
    if (route_.showOnCome) steps.push_back(eng::show());
    steps.push_back(eng::moveTo(route_.seconds, route_.down.laidOut()));
    steps.push_back(eng::callFunc(std::move(arrived)));
    robot_->runAction(eng::sequence(std::move(steps)));
}

void ToolCarrier::playOfferSound() const {
    eng::Director::getInstance()->audio().playEffect(route_.sound);
}

void ToolCarrier::goBack() {
    // A repeated call in the same offer still starts the move, but silently.
    if (offerState_ == 0) {
        playOfferSound();
        offerState_ = 1;
    }
    if (route_.hideWhenUp)
        robot_->runAction(eng::sequence(eng::moveTo(route_.seconds, route_.up.laidOut()), eng::hide()));
    else
        robot_->runAction(eng::moveTo(route_.seconds, route_.up.laidOut()));
}

void slideThumbnail(eng::Node* thumbnail, eng::Vec2 platePoint, float seconds,
                    std::function<void()> arrived) {
    thumbnail->runAction(
        eng::sequence(eng::moveTo(seconds, platePoint), eng::callFunc(std::move(arrived))));
}

void slidePlate(eng::Node* plate, float wait, float seconds, eng::Vec2 to) {
    if (wait > 0)
        plate->runAction(eng::sequence(eng::delay(wait), eng::moveTo(seconds, to)));
    else
        plate->runAction(eng::moveTo(seconds, to));
}

}  // namespace surgery
