// The rub step's meter: a bar over its back picture that slides in for a rub,
// advances a little on every contact move, is filled and slides out when the
// step ends, and starts again from 0 only when the next rub tool is picked up
// while it shows exactly 100 (a released, unfinished rub keeps its percentage).
// Also the throttled rub sound: replayed only once the tool's wait has run out.
#pragma once

#include "engine/node.h"
#include "engine/progress_bar.h"
#include "scenes/common/place.h"

namespace surgery {

class RubMeter {
public:
    void attach(eng::Node* back, eng::ProgressBar* bar) { back_ = back; bar_ = bar; }
    // Back picture and bar each move to `at` in seconds.
    void slideIn(Place at, float seconds) const;
    // Each waits, then moves to `to` in seconds.
    void slideOut(Place to, float wait, float seconds) const;
    // 0 if the bar shows exactly 100 (a finished rub); otherwise unchanged.
    void resetIfFull() const;
    // Adds step while the percentage is at most limit; true when it did.
    bool advance(float step, float limit) const;
    float percentage() const { return bar_->getPercentage(); }
    void fill() const { bar_->setPercentage(100); }
    eng::ProgressBar* bar() const { return bar_; }
    eng::Node* back() const { return back_; }

private:
    eng::Node* back_ = nullptr;
    eng::ProgressBar* bar_ = nullptr;
};

// Plays file once if tool runs no action, and then gives tool a wait of hold
// seconds as its only action, so the sound restarts at most every hold
// seconds. Returns the effect id, or 0 when it did not play.
unsigned playThrottled(eng::Node* tool, const char* file, float hold);

}  // namespace surgery
