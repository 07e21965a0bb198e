// The shoulder surgery's offer tables: what each stage's offer brings, what a
// finished step sends away, the hint hand's paths and the tap pointer's points
// (design points).
#pragma once

#include <array>

#include "scenes/common/place.h"
#include "scenes/shoulder/shoulder_pictures.h"

namespace shoulder {

// The hint hand's paths (HandOneWay), by their number in kHintPaths.
enum HintId : int {
    kHintOntoWound = 1,
    kHintOntoLineStart = 2,  // the marker and the scalpel
    kHintRemoteOntoPlace = 3,
    kHintOntoBone = 4,       // the tweezer and the gadget
    kHintStaplerOntoWound = 5,
    kHintSewOntoRing = 6,
    kHintHandPart1 = 7,
    kHintHandPart2 = 8,
    kHintHandPart3 = 9,
    kSprayHint = 10,  // the spray robot's own (its tip is far below the finger)
};

// The tap pointer's hints (arrowCome); 3 shows nothing.
enum TapHintId : int {
    kTapStartMarker = 1,
    kTapClamp = 2,
    kTapDustbin = 4,
    kTapStapler = 5,
    kTapSew = 6,
};
// The tap pointer every tap hint uses (arrowHide's number).
inline constexpr int kTapPointer = 1;

// What plateCome brings at a stage (the carrier comes at every stage but the
// spray robot's). Stage 11's hand parts are brought by their own loop.
struct OfferRow {
    int stage;
    Pic comes;
    surgery::Place to;
    HintId hint;
    bool fromAbove;  // placed back above the screen first (the scissors' second offer)
};
inline constexpr std::array<OfferRow, 10> kOffers = {{
    {1, Pic::ScissorsThumb, {197, 80}, kHintOntoWound, false},
    {2, Pic::SprayRobot, {202, 216}, kSprayHint, false},
    {3, Pic::ScissorsThumb, {197, 80}, kHintOntoWound, true},
    {4, Pic::MarkerThumb, {197, 80}, kHintOntoLineStart, false},
    {5, Pic::ScalpelThumb, {197, 80}, kHintOntoLineStart, false},
    {6, Pic::RemoteThumb, {197, 80}, kHintRemoteOntoPlace, false},
    {7, Pic::TweezerThumb, {197, 80}, kHintOntoBone, false},
    {8, Pic::GadgetThumb, {197, 80}, kHintOntoBone, false},
    {9, Pic::StaplerThumb, {197, 80}, kHintStaplerOntoWound, false},
    {10, Pic::SewThumb, {197, 80}, kHintSewOntoRing, false},
}};

// What plateToolBack sends away at a stage (the stage the finished step set).
enum class ExitExtra { None, ParkScissorsThumb, HideLine, DustbinSound };
struct ExitMove {
    Pic what;
    surgery::Place to;
};
struct ExitRow {
    int stage;
    std::array<ExitMove, 3> moves;
    int moveCount;
    bool meterOut, plateOut;
    ExitExtra extra;
    float nextOffer;
};
inline constexpr surgery::Place kThumbOut{-197, 80};
inline constexpr std::array<ExitRow, 9> kExits = {{
    {2, {{{Pic::ScissorsThumb, kThumbOut}}}, 1, true, true, ExitExtra::None, 1},
    {3, {{{Pic::SprayRobot, {-202, 216}}}}, 1, false, false, ExitExtra::None, 1},
    {4, {{{Pic::ScissorsThumb, kThumbOut}}}, 1, true, true, ExitExtra::ParkScissorsThumb, 1},
    {5, {{{Pic::MarkerThumb, kThumbOut}}}, 1, false, true, ExitExtra::None, 1.2f},
    {6, {{{Pic::ScalpelThumb, kThumbOut}}}, 1, false, true, ExitExtra::HideLine, 1},
    {7, {{{Pic::Remote, {1200, 605}}, {Pic::Knob, {1200, 605}}}}, 2, false, false, ExitExtra::None, 1},
    {8,
     {{{Pic::DustbinBack, {-148, 164}}, {Pic::DustbinFront, {-148, 164}}, {Pic::Tweezer, kThumbOut}}},
     3, false, false, ExitExtra::DustbinSound, 1},
    {10, {{{Pic::StaplerThumb, kThumbOut}}}, 1, false, true, ExitExtra::None, 1},
    {11, {{{Pic::SewThumb, kThumbOut}}}, 1, false, true, ExitExtra::None, 1},
}};

// Hint paths 1..10 of the hint hand (index k - 1, k a HintId). Where the tool's tip is
// far from the finger (spray, stapler, sewing machine) the hand's fingertip
// ends where the finger puts the tip on the target.
struct HintPath {
    surgery::Place from, to;
};
inline constexpr std::array<HintPath, 10> kHintPaths = {{
    {{276, 80}, {397, 617}},  // a tool onto the wound
    {{276, 80}, {449, 685}},  // marker and scalpel onto the line's start
    {{276, 80}, {666, 610}},  // the remote onto its place
    {{276, 80}, {401, 547}},  // tweezer and gadget onto the bone
    {{276, 80}, {504, 631}},  // the stapler onto the wound
    {{276, 80}, {616, 652}},  // the sewing machine onto its ring
    {{276, 80}, {341, 352}},  // the first hand part
    {{292, 82}, {302, 202}},  // the second hand part
    {{292, 82}, {287, 116}},  // the third hand part
    {{290, 216}, {389, 822}}, // the spray robot onto the wound
}};

// The tap points.
inline constexpr surgery::Place kTapPoint1{317, 287}, kTapPoint2{352, 374}, kTapPoint3{350, 254},
    kTapPoint4{511, 627}, kTapPoint5{500, 599}, kTapPoint6{660, 590}, kTapPoint7{649, 480};

}  // namespace shoulder
