#include "tools/clinic-sim/gestures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/clinic-sim/picture_ref.h"

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;

eng::Vec2 lerp(eng::Vec2 a, eng::Vec2 b, float t) { return a + (b - a) * t; }

// Moves the finger that is down from where it is to `to`, one move a frame.
// Returns the point the finger was aimed at (false when the game ended).
bool carry(Session& s, eng::Vec2 to, const SensorProbe& sensor, int frames, eng::Vec2& aimed) {
    eng::Vec2 from = s.finger();
    aimed = to;
    if (sensor) {
        s.touchMove(from);
        if (!s.advance()) return false;
        if (std::optional<eng::Vec2> centre = sensor()) aimed = to - (*centre - from);
    }
    int moves = std::max(1, frames);
    for (int i = 1; i <= moves; ++i) {
        s.touchMove(lerp(from, aimed, static_cast<float>(i) / static_cast<float>(moves)));
        if (!s.advance()) return false;
    }
    return true;
}

}  // namespace

int framesFor(double seconds) { return static_cast<int>(std::llround(seconds * 60.0)); }

void tap(Session& s, eng::Vec2 p) {
    s.touchDown(p);
    s.touchUp(p);
    s.advance();
}

void drag(Session& s, eng::Vec2 from, eng::Vec2 to, const SensorProbe& sensor, int frames) {
    s.touchDown(from);
    if (!s.advance()) return;
    eng::Vec2 aimed;
    if (!carry(s, to, sensor, frames, aimed)) return;
    s.touchUp(aimed);
    s.advance();
}

void glide(Session& s, eng::Vec2 to, const SensorProbe& sensor, int frames) {
    eng::Vec2 aimed;
    carry(s, to, sensor, frames, aimed);
}

void rub(Session& s, eng::Vec2 from, eng::Vec2 to, const SensorProbe& sensor, int dragFrames, int rubFrames) {
    s.touchDown(from);
    if (!s.advance()) return;
    eng::Vec2 centre;
    if (!carry(s, to, sensor, dragFrames, centre)) return;
    const double step = 2 * kPi / kFramesPerRubCircle;
    for (int i = 1; i <= rubFrames; ++i) {
        double angle = step * i;
        eng::Vec2 p = centre + eng::Vec2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))) * kRubRadius;
        s.touchMove(p);
        if (!s.advance()) return;
    }
    s.touchUp(s.finger());
    s.advance();
}

// The lowest match is looked for again every frame (a lower item may have
// appeared); the nodes showing the picture are found again only after a tree
// edit or a change of what a node shows. A match off the screen (an item
// leaving it) is not one a finger can follow.
void follow(Session& s, const std::string& file, eng::Vec2 shift, int frames) {
    DrawingOrderCache order;
    const auto touchable = [&](eng::Vec2 p) { return onScreen(s, p + shift); };
    for (int i = 0; i < frames; ++i) {
        const ShownMatch match = lowestShownAmong(s.scene(), order.showing(s.scene(), file), touchable);
        if (match.node) s.touchMove(match.point + shift);
        if (!s.advance()) return;
    }
}

bool onScreen(const Session& s, eng::Vec2 p) {
    const eng::Size size = s.designSize();
    return eng::Rect(0, 0, size.width, size.height).containsPoint(p);
}

std::string describePoint(eng::Vec2 p) {
    auto number = [](float v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
        std::string out = text;
        if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
        return out == "-0" ? std::string("0") : out;
    };
    return "(" + number(p.x) + ", " + number(p.y) + ")";
}

}  // namespace sim
