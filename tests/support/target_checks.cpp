/*
 * Works out points in and around a target's box, moves the finger that is down, and watches a hint
 * hand frame by frame. The movers and watchers act on the player they are given, so each call
 * advances the test's game, and the hint watchers stop at a frame limit computed from their
 * seconds.
 */
#include "tests/support/target_checks.h"

#include "engine/director.h"

namespace testsupport {

eng::Vec2 centreOf(const eng::Rect& box) { return {box.midX(), box.midY()}; }

eng::Vec2 pointInside(const eng::Rect& box, eng::Vec2 dir, float fraction) {
    // Scaling the half size makes the fraction relative to the box: with x from 0 to 100, dir.x 1
    // and fraction 0.8 give 50 + 50 * 0.8 = 90.
    const eng::Vec2 half{box.size.width / 2, box.size.height / 2};
    return centreOf(box) + eng::Vec2(dir.x * half.x, dir.y * half.y) * fraction;
}

eng::Vec2 pointOutside(const eng::Rect& box, eng::Vec2 dir, float distance) {
    eng::Vec2 p = centreOf(box);
    if (dir.x > 0) p.x = box.maxX() + distance;
    if (dir.x < 0) p.x = box.minX() - distance;
    if (dir.y > 0) p.y = box.maxY() + distance;
    if (dir.y < 0) p.y = box.minY() - distance;
    return p;
}

bool bringOnto(WalkthroughPlayer& game, eng::Vec2 point, const sim::SensorProbe& sensor, int moves) {
    sim::glide(game.session(), point, sensor, moves);
    // The check follows the glide, so the moves have been made even when the result is false.
    const eng::Vec2 finger = game.session().finger();
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    return finger.x >= 0 && finger.x <= screen.width && finger.y >= 0 && finger.y <= screen.height;
}

void smallMoves(WalkthroughPlayer& game) {
    // Read once, so the steps are offsets from the starting point and don't add up; the finger
    // ends 25 to its left.
    const eng::Vec2 at = game.session().finger();
    for (eng::Vec2 step : {eng::Vec2(25, 0), eng::Vec2(25, 25), eng::Vec2(0, 25), eng::Vec2(-25, 0)})
        game.move(at + step);
}

std::optional<eng::Vec2> hintRest(WalkthroughPlayer& game, const eng::Node* hand, double seconds) {
    // Far off any screen, so the first shown frame can't pass for a repeat.
    eng::Vec2 last{-1e9f, -1e9f};
    int still = 0;
    for (int frame = sim::framesFor(seconds); frame > 0; --frame) {
        game.frames(1);
        if (!hand->isVisible()) {
            still = 0;
            continue;
        }
        const eng::Vec2 p = hand->getPosition();
        still = p == last ? still + 1 : 0;
        last = p;
        // Ten repeats in a row are needed; a change of position or a hidden frame sets the count
        // back to 0.
        if (still == 10) return p;
    }
    return std::nullopt;
}

std::optional<eng::Vec2> hintLanding(WalkthroughPlayer& game, const eng::Node* hand, double seconds) {
    std::optional<eng::Vec2> lowest;
    for (int frame = sim::framesFor(seconds); frame > 0; --frame) {
        game.frames(1);
        if (!hand->isVisible()) continue;
        const eng::Vec2 p = hand->getPosition();
        // Smaller y is lower; on a tie the earlier position stays.
        if (!lowest || p.y < lowest->y) lowest = p;
    }
    return lowest;
}

}  // namespace testsupport
