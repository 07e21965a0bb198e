/*
 * Brings touches into a view's space, wires a scene's three handlers to a listener, and keeps one
 * finger in charge from its first touch until it lifts.
 */
#include "scenes/common/scene_touch.h"

#include "engine/director.h"

namespace surgery {

eng::Vec2 touchPointIn(const eng::Node* view, const eng::Touch& touch) {
    const eng::Vec2 world = eng::Director::getInstance()->convertToGL(touch.getLocationInView());
    return view->convertToNodeSpace(world);
}

void installTouchHandlers(eng::Node* view, std::function<bool(const eng::Touch&)> began,
                          std::function<void(const eng::Touch&)> moved,
                          std::function<void(const eng::Touch&)> ended, Swallowing swallowing) {
    auto listener = eng::TouchListener::create();
    listener->swallowTouches = swallowing == Swallowing::On;
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    // Copied here before the move below, which may leave ended empty.
    listener->onTouchCancelled = ended;
    listener->onTouchEnded = std::move(ended);
    view->addTouchListener(listener);
}

bool OneFinger::begin(const eng::Touch& t) {
    // With finger 0 down, begin refuses finger 1 but accepts 0 again; id_ counts only while down_
    // is true.
    if (down_ && t.id != id_) return false;
    down_ = true;
    id_ = t.id;
    return true;
}

bool OneFinger::end(const eng::Touch& t) {
    if (!owns(t)) return false;
    down_ = false;
    return true;
}

}  // namespace surgery
