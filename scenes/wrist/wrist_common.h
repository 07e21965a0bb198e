// Small helpers the wrist surgery's step files share: laid-out points and
// sound effects by file name.
#pragma once

#include "app/layout.h"
#include "engine/director.h"

namespace wrist {

// A design point laid out for the running window.
inline eng::Vec2 P(float x, float y) { return layout::point(x, y); }
// A design point raised by 1000 (not scaled): above the screen.
inline eng::Vec2 raised(float x, float y) { return P(x, y) + eng::Vec2(0, 1000); }
// An offset from the touch point, scaled per axis.
inline eng::Vec2 offset(float dx, float dy) { return {dx * layout::factorX(), dy * layout::factorY()}; }

// Plays an effect once (or looped) at pitch 1, pan 0, gain 1; returns its id.
inline unsigned playSound(const char* file, bool loop = false) {
    return eng::Director::getInstance()->audio().playEffect(file, loop);
}

inline void stopAllSounds() { eng::Director::getInstance()->audio().stopAllEffects(); }

// Where the dustbin stands once it is in.
inline eng::Vec2 binPlace() { return P(50, 147); }

// Where the hint hand is parked.
inline eng::Vec2 parkingPoint() { return {2000, 2000}; }

}  // namespace wrist
