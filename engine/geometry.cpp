// Inversion and box mapping of the affine transform.
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

Affine Affine::inverted() const {
    const float det = a * d - b * c;
    Affine inv;
    if (det != 0 && std::isfinite(1 / det)) {
        const float k = 1 / det;
        inv.a = d * k;
        inv.b = -b * k;
        inv.c = -c * k;
        inv.d = a * k;
    } else {
        // Singular (a scale of 0): the pseudo-inverse keeps conversions finite
        // and still exact on the axis that was not collapsed.
        const float n = a * a + b * b + c * c + d * d;
        if (n > 0 && std::isfinite(n)) {
            inv.a = a / n;
            inv.b = c / n;
            inv.c = b / n;
            inv.d = d / n;
        } else {
            inv.a = inv.b = inv.c = inv.d = 0;
        }
    }
    inv.tx = -(inv.a * tx + inv.c * ty);
    inv.ty = -(inv.b * tx + inv.d * ty);
    return inv;
}

Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                             apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace eng
