// The neck surgery's timed motions: hint loops written as rows of steps, the
// pulses of pointers and target rings, the pop-in of a panel, parking, and
// the sounds. Points are design points, laid out when the motion is made.
#pragma once

#include <initializer_list>

#include "engine/action.h"
#include "engine/node.h"

namespace neck {

struct HintStep {
    enum Op { Wait, Show, Hide, Move } op;
    float seconds = 0;
    float x = 0, y = 0;
};
constexpr HintStep wait(float s) { return {HintStep::Wait, s, 0, 0}; }
constexpr HintStep moveTo(float x, float y, float s) { return {HintStep::Move, s, x, y}; }
constexpr HintStep kShow{HintStep::Show, 0, 0, 0};
constexpr HintStep kHide{HintStep::Hide, 0, 0, 0};

// Where the two syringe hints end: the finger that puts the needle's tip on
// the middle blister, on the glass plate's sensor (the tips sit 115 x 130 and
// 113 x 134 below left of the finger).
constexpr float kSyringeHintEndX = 522, kSyringeHintEndY = 420;
constexpr float kLabHintEndX = 634, kLabHintEndY = 331;

// Runs the steps on node forever, beside whatever it runs.
void loopHint(eng::Node* node, std::initializer_list<HintStep> steps);

// Forever: wait d s, show, scale to s in 0.5 s, scale to f x s in 0.5 s.
void pulse(eng::Node* node, float d, float f);
// A target ring: its earlier pulse stops first, then forever: wait 1.5 s,
// show, scale to 1.7 x s in 0.5 s, to 1.5 x s in 0.5 s.
void ringPulse(eng::Node* node);
// Wait d s, show, then scale to f times the vertical factor (both axes) in
// f s with a back-out ease.
void popIn(eng::Node* node, float d, float f);
// Hide, then to (1000, 123) in 0.001 s.
eng::ActionPtr parkAction();
// Stops, hides, then moves to the design point in 0.01 s.
void stopHideMove(eng::Node* node, float x, float y);
// Stops the node's actions and hides it.
void stopHide(eng::Node* node);

// An effect once (or looped); returns its id.
unsigned play(const char* file, bool loop = false);
eng::ActionPtr playAction(const char* file);

}  // namespace neck
