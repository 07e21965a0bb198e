// Where a touch lands in a layer's own coordinates: the view location turned
// into design space and then into the layer's space, so a squeezed layer's
// hit tests still match what it draws. Also the menu screens' touch listener.
#pragma once

#include <functional>
#include <memory>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/touch.h"

namespace screens {

inline eng::Vec2 designPoint(const eng::Touch& touch) {
    return eng::Director::getInstance()->convertToGL(touch.getLocationInView());
}

inline eng::Vec2 layerPoint(const eng::Node& layer, const eng::Touch& touch) {
    return layer.convertToNodeSpace(designPoint(touch));
}

// Whether a screen's listener keeps its touches from the listeners below.
constexpr bool kSwallowTouches = true;
constexpr bool kShareTouches = false;

// A listener that keeps where the finger is, in the layer's space, in `point`
// on every phase; it claims each new touch and hands its point to `began`
// (when set). The layer must own the listener: it refers to layer and point.
inline std::shared_ptr<eng::TouchListener> touchPointListener(const eng::Node& layer, eng::Vec2& point, bool swallow,
                                                              std::function<void(eng::Vec2)> began = nullptr) {
    auto touches = eng::TouchListener::create();
    touches->swallowTouches = swallow;
    touches->onTouchBegan = [&layer, &point, began](const eng::Touch& t) {
        point = layerPoint(layer, t);
        if (began) began(point);
        return true;
    };
    auto keepPoint = [&layer, &point](const eng::Touch& t) { point = layerPoint(layer, t); };
    touches->onTouchMoved = keepPoint;
    touches->onTouchEnded = keepPoint;
    return touches;
}

}  // namespace screens
