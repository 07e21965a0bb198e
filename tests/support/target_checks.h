// What the target tables of the surgeries share: where a far miss lies, one
// move that brings a tool's tip (or the finger) onto a point, small moves
// after a pick-up, and where a hint hand stops.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "tests/support/walkthrough_player.h"
#include "tools/clinic-sim/gestures.h"

namespace testsupport {

eng::Vec2 centreOf(const eng::Rect& box);

// The point FRACTION of the way from BOX's centre to its edge along DIR (each
// axis -1, 0 or 1): 0.8 is just inside the edge.
eng::Vec2 pointInside(const eng::Rect& box, eng::Vec2 dir, float fraction);

// The point DISTANCE outside BOX along DIR (each axis -1, 0 or 1), level with
// the box's centre on an axis DIR leaves at 0.
eng::Vec2 pointOutside(const eng::Rect& box, eng::Vec2 dir, float distance);

// MOVES moves of the finger that is down (one: a flick), aimed so that
// SENSOR's centre (or, without a sensor, the finger) lands on POINT. False
// when the finger would have to leave the screen.
bool bringOnto(WalkthroughPlayer& game, eng::Vec2 point, const sim::SensorProbe& sensor, int moves = 1);

// Four moves of a hand's quarter width around the finger that is down.
void smallMoves(WalkthroughPlayer& game);

// Where HAND first stands still while shown for a sixth of a second (a drag
// hint's end, a pulsing pointer), playing at most SECONDS; nullopt if never.
std::optional<eng::Vec2> hintRest(WalkthroughPlayer& game, const eng::Node* hand, double seconds);

// The lowest place HAND takes while shown in SECONDS (where a bouncing
// pointer lands); nullopt if it never shows.
std::optional<eng::Vec2> hintLanding(WalkthroughPlayer& game, const eng::Node* hand, double seconds);

// The rows of a step table whose step shows a hint (`hinted`), and a row's
// name for GoogleTest, for tables of rows with a `name` and a `hinted` field.
template <class Case, std::size_t N>
std::vector<Case> hintedRows(const Case (&rows)[N]) {
    std::vector<Case> hinted;
    for (const Case& row : rows)
        if (row.hinted) hinted.push_back(row);
    return hinted;
}

struct RowName {
    template <class Param>
    std::string operator()(const Param& row) const {
        return row.param.name;
    }
};

}  // namespace testsupport
