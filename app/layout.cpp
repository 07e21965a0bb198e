/*
 * Measures the window's shorter side against 768 and its longer side against 1024, asking the
 * director afresh on each call; a square window uses 1024 for both.
 */
#include "app/layout.h"

#include "engine/director.h"

namespace layout {

float factorX() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return win.width / (win.width < win.height ? 768.0f : 1024.0f);
}

float factorY() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return win.height / (win.width > win.height ? 768.0f : 1024.0f);
}

eng::Vec2 point(float x, float y) { return {x * factorX(), y * factorY()}; }

float scale(float k) { return k * (factorX() + factorY()) * 0.5f; }

}  // namespace layout
