// Runs every node's actions, one step a frame, in the order they were started.
// Owned by the director. Actions started during a step (also from call-backs)
// take their first step in the next frame. Removing a node's actions during a
// step is safe; removed actions never run again and their call-backs never fire.
#pragma once

#include <memory>
#include <vector>

#include "engine/action.h"

namespace eng {

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    Action* add(Node* target, ActionPtr action);
    void removeAllFromTarget(Node* target);
    void remove(Action* action);
    void removeByTag(Node* target, int tag);
    Action* getByTag(const Node* target, int tag) const;
    int runningCount(const Node* target) const;
    int totalRunning() const;
    // Marks the start of a frame: actions started from here on (by input or
    // timers of this frame) take their first step in the next frame's update.
    void beginFrame();
    // One frame: steps every running action that was started before this call
    // (and before beginFrame, when the frame called it).
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
