// Small helpers the stomach surgery's step files share: laid-out points and
// sound effects by file name.
#pragma once

#include "app/layout.h"
#include "engine/director.h"
#include "scenes/stomach/stomach_offers.h"

namespace stomach {

// A design point laid out for the running window.
inline eng::Vec2 P(float x, float y) { return layout::point(x, y); }

// Plays an effect once (or looped) at pitch 1, pan 0, gain 1; returns its id.
inline unsigned playSound(const char* file, bool loop = false) {
    return eng::Director::getInstance()->audio().playEffect(file, loop);
}

inline void stopAllSounds() { eng::Director::getInstance()->audio().stopAllEffects(); }

// Where a tool in hand flies back to, and where the hint hand is parked.
inline eng::Vec2 returnPoint() { return P(146, 132); }
inline eng::Vec2 parkingPoint() { return {2000, 2000}; }

}  // namespace stomach
