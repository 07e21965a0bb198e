// Small pieces the arm surgery's step files share: the audio engine, a laid
// out design point, a sound as an action and a scale per layout axis.
#pragma once

#include "app/layout.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"

namespace arm {

inline eng::Audio& audio() { return eng::Director::getInstance()->audio(); }
inline eng::Vec2 P(float x, float y) { return layout::point(x, y); }
inline eng::ActionPtr sound(const char* file) {
    return eng::callFunc([file] { audio().playEffect(file); });
}
inline eng::ActionPtr scaleToAxes(float seconds, float sx, float sy) {
    return eng::scaleTo(seconds, sx * layout::factorX(), sy * layout::factorY());
}

}  // namespace arm
