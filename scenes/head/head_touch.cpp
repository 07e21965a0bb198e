// Touch routing of the head surgery. A touch that begins tests the scene
// buttons, then every pick-up block in order (all that match run); a move runs
// the drag block of every held tool in order; a release runs the tool return
// of every held tool. A pick-up is taken only from the offer in progress, once
// its tool has arrived, and only while that tool is ready; a released tool is
// ready again (its thumbnail back on the plate), so a drag that begins
// elsewhere moves nothing. One finger at a time drives the scene.
#include <array>

#include "scenes/common/surgery_frame.h"
#include "scenes/head/head_offers.h"
#include "scenes/head/head_surgery.h"

using head::Pic;
using namespace eng;

struct Head_Surgery::Routes {
    // A pick-up block: the box that must hold the finger, what else it needs,
    // and what it does.
    struct PickUp {
        Pic box;
        bool (*allowed)(const Head_Surgery&);
        void (*run)(Head_Surgery&);
    };

    // The offer in progress is `offer` and its tool has arrived.
    static bool arrived(const Head_Surgery& s, int offer) { return s.s_.offer == offer && s.s_.landed; }
    // As arrived, for a tool taken from its thumbnail, which must show.
    static bool onPlate(const Head_Surgery& s, int offer, Pic thumbnail) {
        return arrived(s, offer) && s.pic(thumbnail)->isVisible();
    }
    static int cutIndex(int offer) { return offer == head::kOfferCut1 ? 0 : offer == head::kOfferCut2 ? 1 : 2; }
    static bool isCutOffer(int offer) {
        return offer == head::kOfferCut1 || offer == head::kOfferCut2 || offer == head::kOfferCut3;
    }
    template <int K>
    static bool pieceReady(const Head_Surgery& s) {
        return onPlate(s, head::kOfferPiece1 + K - 1, head::nth(Pic::PieceThumb1, K)) &&
               s.s_.piece[K - 1] == head::kReady;
    }
    template <int K>
    static void takePiece(Head_Surgery& s) {
        s.pickUpPiece(K);
    }

    static constexpr std::array<PickUp, 14> kPickUps = {{
        {Pic::LaserThumb,
         [](const Head_Surgery& s) { return onPlate(s, head::kOfferLaser, Pic::LaserThumb) && s.s_.laser == 0; },
         [](Head_Surgery& s) { s.pickUpLaser(); }},
        {Pic::TweezersFront,
         [](const Head_Surgery& s) {
             return arrived(s, head::kOfferTweezers) &&
                    (s.s_.tweezers == head::kReady || s.s_.tweezers == head::kTweezersLeftBinned);
         },
         [](Head_Surgery& s) { s.pickUpTweezers(); }},
        {Pic::OintmentTube,
         [](const Head_Surgery& s) { return arrived(s, head::kOfferOintment) && s.s_.ointment == head::kReady; },
         [](Head_Surgery& s) { s.pickUpOintment(); }},
        {Pic::WipeThumb,
         [](const Head_Surgery& s) { return onPlate(s, head::kOfferWipe, Pic::WipeThumb) && s.s_.wipe == 0; },
         [](Head_Surgery& s) { s.pickUpWipe(); }},
        {Pic::MarkerThumb,
         [](const Head_Surgery& s) { return onPlate(s, head::kOfferMarker, Pic::MarkerThumb) && s.s_.marker == 0; },
         [](Head_Surgery& s) { s.pickUpMarker(); }},
        {Pic::PenThumb,
         [](const Head_Surgery& s) {
             return isCutOffer(s.s_.offer) && onPlate(s, s.s_.offer, Pic::PenThumb) &&
                    s.s_.cut[static_cast<size_t>(cutIndex(s.s_.offer))] == head::kReady;
         },
         [](Head_Surgery& s) { s.pickUpPen(); }},
        {Pic::BackSkin, [](const Head_Surgery& s) { return s.s_.cut[0] == head::kSkinTapAwaited; },
         [](Head_Surgery& s) { s.tapBackSkin(); }},
        {Pic::FlapThumb,
         [](const Head_Surgery& s) {
             const int offer = s.s_.offer;
             if (offer != head::kOfferFlaps1 && offer != head::kOfferFlaps2) return false;
             return onPlate(s, offer, Pic::FlapThumb) &&
                    s.s_.flap[offer == head::kOfferFlaps1 ? 0 : 1] == head::kReady;
         },
         [](Head_Surgery& s) { s.pickUpFlapTweezers(); }},
        {Pic::SprayCan,
         [](const Head_Surgery& s) { return arrived(s, head::kOfferSpray) && s.s_.spray == head::kReady; },
         [](Head_Surgery& s) { s.pickUpSpray(); }},
        {Pic::GadgetThumb,
         [](const Head_Surgery& s) { return onPlate(s, head::kOfferGadget, Pic::GadgetThumb) && s.s_.gadget == 0; },
         [](Head_Surgery& s) { s.pickUpGadget(); }},
        {Pic::PieceThumb1, pieceReady<1>, takePiece<1>},
        {Pic::PieceThumb2, pieceReady<2>, takePiece<2>},
        {Pic::PieceThumb3, pieceReady<3>, takePiece<3>},
        {Pic::PieceThumb4, pieceReady<4>, takePiece<4>},
    }};
};

// --- the three handlers ------------------------------------------------------------

bool Head_Surgery::onTouchBegan(const Touch& touch) {
    if (!finger_.begin(touch)) return false;
    touchPoint_ = surgery::touchPointIn(this, touch);
    tapButtons();
    runPickUps();
    return true;
}

void Head_Surgery::onTouchMoved(const Touch& touch) {
    if (!finger_.owns(touch)) return;
    touchPoint_ = surgery::touchPointIn(this, touch);
    runDrags();
}

void Head_Surgery::onTouchEnded(const Touch& touch) {
    if (!finger_.end(touch)) return;
    touchPoint_ = surgery::touchPointIn(this, touch);
    runReturns();
}

// --- touch began ---------------------------------------------------------------------

void Head_Surgery::tapButtons() {
    auto hit = [this](Pic button) { return pic(button)->getBoundingBox().containsPoint(touchPoint_); };
    if (hit(Pic::LevelButton)) surgery::levelButtonTapped(this);
    if (hit(Pic::MoreButton)) surgery::moreGamesTapped("button_tap_new.mp3");
    // The last scene of its kind: the next button only answers with its sound.
    if (hit(Pic::NextButton)) playSound("button_tap_new.mp3");
}

void Head_Surgery::runPickUps() {
    for (const Routes::PickUp& row : Routes::kPickUps)
        if (pic(row.box)->getBoundingBox().containsPoint(touchPoint_) && row.allowed(*this)) row.run(*this);
}

// --- touch moved ----------------------------------------------------------------------

void Head_Surgery::runDrags() {
    if (s_.laser == head::kHeld) dragLaser();
    if (s_.tweezers == head::kTweezersLeft) dragTweezers(0);
    if (s_.tweezers == head::kTweezersRight) dragTweezers(1);
    if (s_.ointment == head::kHeld) dragOintment();
    if (s_.wipe == head::kHeld) dragWipe();
    if (s_.marker == head::kHeld) dragMarker();
    if (s_.cut[0] == head::kHeld) dragPen(1);
    if (s_.cut[1] == head::kHeld) dragPen(2);
    if (s_.flap[0] == head::kHeld) dragFlapTweezers(1);
    if (s_.flap[0] == head::kFlapsCarried) carryFlaps(1);  // also straight after the grab
    if (s_.flap[1] == head::kHeld) dragFlapTweezers(2);
    if (s_.flap[1] == head::kFlapsCarried) carryFlaps(2);
    if (s_.spray == head::kHeld) dragSpray();
    if (s_.gadget == head::kHeld) dragGadget();
    if (s_.cut[2] == head::kHeld) dragPen(3);
    for (int k = 1; k <= 4; ++k)
        if (s_.piece[static_cast<size_t>(k - 1)] == head::kHeld) dragPiece(k);
}

// --- touch ended: the tool returns -----------------------------------------------------

void Head_Surgery::runReturns() {
    if (s_.laser == head::kHeld) returnLaser();
    if (s_.tweezers == head::kTweezersLeft) returnTweezers(0);
    if (s_.tweezers == head::kTweezersRight) returnTweezers(1);
    if (s_.ointment == head::kHeld) returnOintment();
    if (s_.wipe == head::kHeld) {
        s_.wipe = head::kReady;
        backToPlate(Pic::WipeInHand, Pic::WipeThumb);
        handoneway(head::kHintOntoWound);
    }
    if (s_.marker == head::kHeld) {
        s_.marker = head::kReady;
        backToPlate(Pic::MarkerInHand, Pic::MarkerThumb);
        handoneway(head::kHintOntoMarking);
    }
    if (s_.cutNumber >= 1 && s_.cutNumber <= 3) {
        bool held = false;
        for (int& cut : s_.cut)
            if (cut == head::kHeld) {
                cut = head::kReady;
                held = true;
            }
        if (held) {
            backToPlate(Pic::PenInHand, Pic::PenThumb);
            handoneway(head::kHintOntoMarking);
        }
    }
    if (s_.flapPass >= 1 && s_.flapPass <= 2) {
        for (int pass = 1; pass <= 2; ++pass)
            if (s_.flap[static_cast<size_t>(pass - 1)] == head::kHeld) returnFlapTweezers(pass);
    }
    if (s_.spray == head::kHeld) returnSpray();
    if (s_.gadget == head::kHeld) {
        s_.gadget = head::kReady;
        backToPlate(Pic::GadgetInHand, Pic::GadgetThumb);
        handoneway(head::kHintOntoMarking);
    }
    for (int k = 1; k <= 4; ++k) {
        int& piece = s_.piece[static_cast<size_t>(k - 1)];
        if (piece != head::kHeld) continue;
        piece = head::kReady;
        backToPlate(head::pieceInHand(k), head::nth(Pic::PieceThumb1, k));
        handoneway(head::kHintPiece1 + k - 1);
    }
}
