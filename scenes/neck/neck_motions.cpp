/*
 * Builds the scene's small timed motions as engine action sequences and either starts them on a
 * node or hands them back. The endless ones do not end by themselves: stopHide, stopHideMove and
 * ringPulse clear them, because each first stops all the node's actions. pulse, loopHint and popIn
 * stop nothing, so a second call on the same node runs beside the first.
 */
#include "scenes/neck/neck_motions.h"

#include <vector>

#include "app/layout.h"
#include "engine/director.h"

namespace neck {

void loopHint(eng::Node* node, std::initializer_list<HintStep> steps) {
    std::vector<eng::ActionPtr> actions;
    for (const HintStep& step : steps) {
        switch (step.op) {
        case HintStep::Wait: actions.push_back(eng::delay(step.seconds)); break;
        case HintStep::Show: actions.push_back(eng::show()); break;
        case HintStep::Hide: actions.push_back(eng::hide()); break;
        case HintStep::Move: actions.push_back(eng::moveTo(step.seconds, layout::point(step.x, step.y))); break;
        }
    }
    node->runAction(eng::repeatForever(eng::sequence(std::move(actions))));
}

void pulse(eng::Node* node, float d, float f) {
    node->runAction(eng::repeatForever(eng::sequence(eng::delay(d), eng::show(), eng::scaleTo(0.5f, layout::scale()),
                                                     eng::scaleTo(0.5f, layout::scale(f)))));
}

void ringPulse(eng::Node* node) {
    node->stopAllActions();
    node->runAction(eng::repeatForever(eng::sequence(eng::delay(1.5f), eng::show(),
                                                     eng::scaleTo(0.5f, layout::scale(1.7f)),
                                                     eng::scaleTo(0.5f, layout::scale(1.5f)))));
}

void popIn(eng::Node* node, float d, float f) {
    node->runAction(eng::sequence(
        eng::delay(d), eng::show(),
        eng::easeBackOut(eng::scaleTo(f, f * layout::factorY()))));
}

eng::ActionPtr parkAction() { return eng::sequence(eng::hide(), eng::moveTo(0.001f, layout::point(1000, 123))); }

void stopHideMove(eng::Node* node, float x, float y) {
    // Stopping comes first: a running loop would show the node again, and stopping later would
    // also cancel the move started below.
    node->stopAllActions();
    node->setVisible(false);
    node->runAction(eng::moveTo(0.01f, layout::point(x, y)));
}

void stopHide(eng::Node* node) {
    node->stopAllActions();
    node->setVisible(false);
}

unsigned play(const char* file, bool loop) { return eng::Director::getInstance()->audio().playEffect(file, loop); }

eng::ActionPtr playAction(const char* file) {
    // Only the pointer is captured, so the text must outlive the action; a string literal does.
    return eng::callFunc([file] { play(file); });
}

}  // namespace neck
