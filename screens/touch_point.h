// Where a touch lands in a layer's own coordinates: the view location turned
// into design space and then into the layer's space, so a squeezed layer's
// hit tests still match what it draws.
#pragma once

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

}  // namespace screens
