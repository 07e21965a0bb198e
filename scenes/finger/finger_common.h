// Small helpers the finger surgery's step files share: laid-out points, sound
// effects by file name, and the tag of the return trips that a new pick-up
// of the same tool cancels.
#pragma once

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"

namespace finger {

// A design point laid out for the running window.
inline eng::Vec2 P(float x, float y) { return layout::point(x, y); }

// Plays an effect once (or looped) at pitch 1, pan 0, gain 1; returns its id.
inline unsigned playSound(const char* file, bool loop = false) {
    return eng::Director::getInstance()->audio().playEffect(file, loop);
}

// Tag of a tool's or thumbnail's return trip (and its delayed hint).
constexpr int kReturnTag = 7001;
// Tag of the carrier's way down with its hint.
constexpr int kCarrierInTag = 7002;

// The new glove's drag hint: it ends on the glove's place, where the glove's
// centre has to be brought (the dirt spots' hint ends beside it).
constexpr int kNewGloveHint = 13;

inline eng::ActionPtr tagged(eng::ActionPtr action, int tag) {
    action->setTag(tag);
    return action;
}

// Stops every action of node tagged tag.
inline void stopTagged(eng::Node* node, int tag) {
    while (node->getActionByTag(tag)) node->stopActionByTag(tag);
}

}  // namespace finger
