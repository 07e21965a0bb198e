// Push buttons: a swallowing touch listener on the button itself.
#include "engine/button.h"

#include "engine/touch.h"

namespace eng {

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed) {
    auto button = std::make_shared<Button>();
    button->normal_ = normal;
    button->pressedFile_ = pressed;
    button->setTexture(normal);
    button->installListener();
    return button;
}

namespace {

// Whether the touch falls in the button's box, both in its parent's space.
bool touchInside(const Node& button, const Touch& touch) {
    const Node* parent = button.getParent();
    const Vec2 p = parent ? parent->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
    return button.getBoundingBox().containsPoint(p);
}

}  // namespace

void Button::installListener() {
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    // The listener belongs to this button, so it never outlives it; the
    // call-back may still release the button, hence the local hold below.
    auto notify = [this](TouchPhase phase) {
        std::shared_ptr<Node> hold = weak_from_this().lock();
        Callback cb = callback_;
        if (cb) cb(this, phase);
    };
    listener->onTouchBegan = [this, notify](const Touch& touch) {
        if (!enabled_ || !isVisibleInTree() || !touchInside(*this, touch)) return false;
        pressed_ = true;
        if (!pressedFile_.empty()) setTexture(pressedFile_);
        notify(TouchPhase::Began);
        return true;
    };
    listener->onTouchMoved = [notify](const Touch&) { notify(TouchPhase::Moved); };
    auto release = [this, notify](const Touch& touch, bool cancelled) {
        pressed_ = false;
        if (!pressedFile_.empty()) setTexture(normal_);
        notify(!cancelled && touchInside(*this, touch) ? TouchPhase::Ended : TouchPhase::Cancelled);
    };
    listener->onTouchEnded = [release](const Touch& touch) { release(touch, false); };
    listener->onTouchCancelled = [release](const Touch& touch) { release(touch, true); };
    addTouchListener(listener);
}

}  // namespace eng
