// The tools that share the common pick-up, hold and tool return: thumbnail,
// tool in hand, the state that drives them, the hint restarted by a return,
// and what a held move tests (a tip sensor at an offset from the finger, or
// the tool's own box) against which target.
#pragma once

#include <array>

#include "scenes/common/place.h"
#include "scenes/shoulder/shoulder_offers.h"
#include "scenes/shoulder/shoulder_pictures.h"
#include "scenes/shoulder/shoulder_state.h"

namespace shoulder {

enum class Tool { FirstScissors, SecondScissors, Marker, Scalpel, Remote, Tweezer, Gadget, Stapler, Sew };

struct ToolRow {
    Tool tool;
    Pic thumbnail, inHand;
    int State::*state;
    int ready, held;
    HintId hint;     // hint path of the offer, restarted 0.5 s after a return
    Pic tip;         // Pic::Count: the tool's own box is tested
    float tipDx, tipDy;
    Pic target;
};

constexpr Pic kOwnBox = Pic::Count;

inline constexpr std::array<ToolRow, 9> kTools = {{
    // The wound's own sensor (a shared picture five times over) covers the
    // whole screen: the scissors rub the wound the player sees.
    {Tool::FirstScissors, Pic::ScissorsThumb, Pic::Scissors, &State::scissorsState, kReady, kHeld, kHintOntoWound,
     Pic::ScissorsTipSensor, -122, 12, Pic::ZoomInjury},
    {Tool::SecondScissors, Pic::ScissorsThumb, Pic::Scissors, &State::scissorsState, kScissorsSecondReady,
     kScissorsSecondHeld, kHintOntoWound, Pic::ScissorsTipSensor, -122, 12, Pic::Liquid},
    {Tool::Marker, Pic::MarkerThumb, Pic::Marker, &State::markerState, kReady, kHeld, kHintOntoLineStart,
     Pic::MarkerTipSensor, -78, 203, Pic::LineStartSensor},
    {Tool::Scalpel, Pic::ScalpelThumb, Pic::Scalpel, &State::scalpelState, kReady, kHeld, kHintOntoLineStart,
     Pic::ScalpelTipSensor, -65, 138, Pic::LineStartSensor},
    {Tool::Remote, Pic::RemoteThumb, Pic::Remote, &State::remoteState, kReady, kHeld, kHintRemoteOntoPlace,
     kOwnBox, 0, 0, Pic::RemoteSensor},
    // The bone's sensor lies below the bone and grips it from 150 under it:
    // the tweezer grips the cracked bone the player sees.
    {Tool::Tweezer, Pic::TweezerThumb, Pic::Tweezer, &State::tweezerState, kReady, kHeld, kHintOntoBone,
     Pic::TweezerTipSensor, -36, 104, Pic::CrackedBone},
    {Tool::Gadget, Pic::GadgetThumb, Pic::Gadget, &State::gadgetState, kReady, kHeld, kHintOntoBone, kOwnBox, 0, 0,
     Pic::GadgetSensor},
    {Tool::Stapler, Pic::StaplerThumb, Pic::Stapler, &State::staplerState, kReady, kHeld, kHintStaplerOntoWound,
     Pic::StaplerTipSensor, -54, 91, Pic::StaplerSensor},
    {Tool::Sew, Pic::SewThumb, Pic::Sew, &State::sewState, kReady, kHeld, kHintSewOntoRing,
     Pic::SewTipSensor, -127, 139, Pic::SewSensor},
}};

constexpr const ToolRow& toolRow(Tool tool) { return kTools[static_cast<size_t>(tool)]; }

// An auto path of the marker or the scalpel: once its tip meets the line's
// start the tool jumps to `start`, draws to `end` in 2 s, goes back to the
// return point and hides, while its meter fills.
struct AutoPath {
    Pic tool, meter;
    const char* sound;
    surgery::Place start, end;
};

// The tool plate's places.
inline constexpr float kPlateInX = 204, kPlateOutX = -204, kPlateY = 75;

}  // namespace shoulder

namespace shoulder {
// The spray robot's glides (its descent and its return); a pick-up stops them
// and leaves its endless frame animation running.
inline constexpr int kRobotGlideTag = 4002;
// The action of a thumbnail that shows it again after a return; a pick-up
// stops it so that the thumbnail of a held tool stays hidden.
inline constexpr int kShowAgainTag = 4001;
}  // namespace shoulder
