/*
 * Turns the motion named in a picture row into an action for the set-up code to run on that
 * picture. endlessMotion chooses by the row's motion, and a germ row leads through germPath, which
 * pairs each move with a second action from alongside and loops the two halves.
 */
#include "scenes/hand/hand_motions.h"

#include "scenes/hand/hand_pictures.h"

namespace hand {
namespace {

constexpr float kHalf = 1;  // seconds of each half of a germ's path

eng::ActionPtr alongside(const GermPath& path, float value) {
    switch (path.along) {
    case GermPath::Hop:
        return eng::jumpBy(kHalf, {0, 0}, value, path.hops);
    case GermPath::Grow:
        return eng::scaleTo(kHalf, value);
    case GermPath::TurnTo:
        return eng::rotateTo(kHalf, value);
    case GermPath::TurnBy:
        break;
    }
    return eng::rotateBy(kHalf, value);
}

eng::ActionPtr germPath(const GermPath& path) {
    return eng::repeatForever(eng::sequence(
        eng::spawn(alongside(path, path.firstValue), eng::moveTo(kHalf, path.firstHalf.laidOut())),
        eng::spawn(alongside(path, path.secondValue), eng::moveTo(kHalf, path.secondHalf.laidOut()))));
}

}  // namespace

eng::ActionPtr endlessMotion(const PictureRow& row) {
    switch (row.motion) {
    case Motion::SpotPulse:
        return eng::repeatForever(eng::sequence(eng::scaleTo(0.5f, 0.0f), eng::scaleTo(1, 1.0f)));
    case Motion::RingTurn:
        return eng::repeatForever(eng::rotateBy(3, 360));
    case Motion::GermPath:
        // The argument counts from 1, so germ 5 reads kGermPaths[4]. An argument outside 1 to 5
        // gives nullptr, which the set-up hook skips.
        if (row.motionArg >= 1 && row.motionArg <= 5) return germPath(kGermPaths[row.motionArg - 1]);
        return nullptr;
    case Motion::None:
        break;
    }
    return nullptr;
}

}  // namespace hand
