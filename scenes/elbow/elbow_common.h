// Small helpers the elbow surgery's step files share: laid-out points, sound
// effects by file name, and the sound gate of its throttled sounds.
#pragma once

#include "app/layout.h"
#include "engine/director.h"
#include "engine/node.h"

namespace elbow {

// A design point laid out for the running window.
inline eng::Vec2 P(float x, float y) { return layout::point(x, y); }

// Plays an effect once (or looped) at pitch 1, pan 0, gain 1; returns its id.
inline unsigned playSound(const char* file, bool loop = false) {
    return eng::Director::getInstance()->audio().playEffect(file, loop);
}

inline void stopAllSounds() { eng::Director::getInstance()->audio().stopAllEffects(); }

// Where a tool in hand flies back to on the plate.
inline eng::Vec2 platePoint() { return P(146, 132); }

// A sound that plays at most every so many seconds. Its pause is a tagged
// wait of its own on the held picture, so the picture's other actions (a
// robot's frames, a flight) neither silence it nor are mistaken for it; it
// freezes with the game while the exit popup is open.
struct SoundGate {
    int tag;
    const char* file;
    float hold;
    // Plays the sound unless the gate's pause still runs on host.
    unsigned play(eng::Node* host) const;
};

}  // namespace elbow
