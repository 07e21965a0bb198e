// A place as the scene tables write it: a design point converted with the
// layout scale, plus a plain offset added after the conversion ("a + d").
// With the exact-fit design resolution the conversion is the identity.
#pragma once

#include "app/layout.h"
#include "engine/geometry.h"

namespace surgery {

struct Place {
    float x = 0, y = 0;
    float dx = 0, dy = 0;  // plain, not scaled
    // The point for the running window, computed at each use.
    eng::Vec2 laidOut() const {
        const eng::Vec2 p = layout::point(x, y);
        return {p.x + dx, p.y + dy};
    }
};

// An offset added to a touch point or a tool position, scaled per axis.
inline eng::Vec2 scaledOffset(float dx, float dy) {
    return {dx * layout::factorX(), dy * layout::factorY()};
}

// The spot where scenes park a hint or a marker out of sight.
constexpr Place kParking{2000, 2000};

}  // namespace surgery
