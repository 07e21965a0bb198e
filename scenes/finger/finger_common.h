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

// The drag hints of the hint hand (HandOneWay), by their row in kHandPaths.
enum DragHintId : int {
    kHintOldGloveIntoBin = 0,
    kHintWater = 1,
    kHintTowel = 2,
    kHintOntoLiquid = 3,  // the ointment, the cotton on the liquid
    kHintCottonOnBlood = 4,
    kHintClampRemote = 5,
    kHintCottonOnDirt = 6,
    kHintScissors = 7,
    kHintStapler = 8,
    kHintCreamScanner = 9,  // the cream, the scanner
    kHintFingerPart1 = 10,
    kHintFingerPart2 = 11,
    kHintFingerPart3 = 12,
    // The new glove's: it ends on the glove's place, where the glove's centre
    // has to be brought (the dirt spots' hint ends beside it).
    kNewGloveHint = 13,
};

// The tap pointers' hints (arrowCome).
enum TapHintId : int {
    kTapOldGlovePeel = 1,
    kTapJoints = 3,  // three pointers at once
    kTapNewGlove = 5,
    kTapStaples = 8,
};
// The tap pointer the single tap hints use (arrowHide's number).
constexpr int kFirstTapPointer = 1;

inline eng::ActionPtr tagged(eng::ActionPtr action, int tag) {
    action->setTag(tag);
    return action;
}

// Stops every action of node tagged tag.
inline void stopTagged(eng::Node* node, int tag) {
    while (node->getActionByTag(tag)) node->stopActionByTag(tag);
}

}  // namespace finger
