// Push buttons: a normal and a pressed picture and touch-phase call-backs. A
// shown button (itself and its parents visible) takes every touch that begins
// inside its own bounding box, topmost first in drawing order, and swallows it:
// no listener below sees that touch. It shows the pressed picture while held.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sprite.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Button : public Sprite {
public:
    using Callback = std::function<void(Button*, TouchPhase)>;
    // pressed may be "" (the normal picture stays).
    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "");
    std::string typeName() const override { return "Button"; }
    void addTouchEventListener(Callback cb) { callback_ = std::move(cb); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isPressed() const { return pressed_; }

private:
    void installListener();
    std::string normal_, pressedFile_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace eng
