/*
 * Takes a tool out of the hand, either by a single trip back or by a timed exit of tool, thumbnail
 * and plate, whose three separate actions keep step only through their delays.
 */
#include "scenes/common/tool_return.h"

#include <vector>

#include "engine/action.h"
#include "engine/director.h"

namespace surgery {

eng::Action* returnTool(eng::Node* held, eng::Vec2 to, std::function<void()> atEnd, const ReturnTrip& trip) {
    if (trip.sound) eng::Director::getInstance()->audio().playEffect(trip.sound);
    std::vector<eng::ActionPtr> steps;
    // The order matters: hiding and atEnd come after the move, so atEnd finds the tool in place.
    steps.push_back(trip.seconds > 0 ? eng::moveTo(trip.seconds, to) : eng::place(to));
    if (trip.hideAtEnd) steps.push_back(eng::hide());
    if (atEnd) steps.push_back(eng::callFunc(std::move(atEnd)));
    return held->runAction(eng::sequence(std::move(steps)));
}

void plateToolExit(const ToolExit& exit, std::function<void()> plateDone) {
    exit.inHand->runAction(eng::sequence(eng::delay(0.1f), eng::moveTo(0.3f, exit.returnPosition),
                                         eng::hide()));
    if (exit.sound) eng::Director::getInstance()->audio().playEffect(exit.sound);
    // Only x is laid out here; the y already is, and must not be converted twice.
    const eng::Vec2 thumbOut{layout::point(exit.thumbnailExitX, 0).x, exit.returnPosition.y};
    // The tool hides at 0.1 + 0.3 = 0.4 s, just as the thumbnail shows; thumbnail and plate then
    // leave together at 0.5 s and arrive at 1.5 s.
    exit.thumbnail->runAction(eng::sequence(eng::delay(0.4f), eng::show(), eng::delay(0.1f),
                                            eng::moveTo(1, thumbOut)));
    std::vector<eng::ActionPtr> plate;
    plate.push_back(eng::delay(0.5f));
    plate.push_back(eng::moveTo(1, exit.plateExit.laidOut()));
    if (plateDone) plate.push_back(eng::callFunc(std::move(plateDone)));
    exit.plate->runAction(eng::sequence(std::move(plate)));
}

}  // namespace surgery
