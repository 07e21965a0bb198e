// The head surgery (level 4, Head_Surgery): laser on the cracked helmet,
// helmet tweezers into the dustbin, ointment and wipe, marker, three laser-pen
// cuts with skin taps and flap passes between them, spray, a new-skin gadget
// and four new helmet pieces. There is no stage: each tool has its own state
// and every touch handler runs the blocks of all tools in a fixed order. The
// picture table, offers, touch routing and each group of steps live in their
// own files in this folder; what other scenes share is in scenes/common/.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/common/scene_touch.h"
#include "scenes/head/head_pictures.h"
#include "scenes/head/head_state.h"

class Head_Surgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "Head_Surgery"; }
    bool init() override;

    // --- offers, hints, praise (head_offers.cpp) --------------------------------
    // Offer case 1..16: the tool comes (with the carrier or by itself) and its hint starts.
    void plateCome(float offerCase);
    // Case 1..3 sends the carrier up; 4..9 slides thumbnail and plate out and goes on.
    void plateGo(float goCase);
    // Hint 1..10 (5 is the tap pointer on the back skin).
    void handoneway(int hint);
    // The hint hand's glide loop between two laid-out points, after 2 s.
    void handoneway1(eng::Vec2 from, eng::Vec2 to);
    void handHide();
    // The sparkle sound and a spoken praise clip.
    void toolEndParticle(float);
    // The celebration.
    void viewComplete(float);

    // --- input (head_touch.cpp) -------------------------------------------------
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // --- read-outs (tests, benchmarks) ------------------------------------------
    const head::State& state() const { return s_; }
    eng::Node* picture(head::Pic role) const { return nodes_[static_cast<size_t>(role)]; }
    eng::ParticleSystem* celebration() const { return celebration_; }
    eng::ParticleSystem* lastBurst() const { return lastBurst_; }

private:
    struct Routes;  // the touch tables (head_touch.cpp)

    // set-up (head_surgery.cpp)
    void buildPictures();
    void installTouchListener();

    // helpers the steps share (head_surgery.cpp)
    eng::Node* pic(head::Pic role) const { return picture(role); }
    eng::Sprite* sprite(head::Pic role) const;
    eng::ProgressBar* bar() const;
    eng::ParticleSystem* sprayParticles() const;
    bool meets(head::Pic a, head::Pic b) const;
    bool meetsRect(head::Pic a, eng::Rect r) const;
    bool overBin(head::Pic carried) const;
    // The tip sensor at the finger plus an unscaled offset.
    void placeSensor(float dx, float dy);
    void park();            // the hint hand out of sight, its actions stopped
    void showPlate();
    void sendCarrier(int goCase);  // once per offer: offer state 1 -> 2 and plateGo
    // Tool in hand to the plate in 0.5 s and hidden; thumbnail shown after 0.5 s.
    void backToPlate(head::Pic inHand, head::Pic thumbnail);
    void burst(const char* file, eng::Vec2 designPoint);
    void praiseAfter(float seconds);
    unsigned playSound(const char* file, bool loop = false) const;
    void stopLoop();

    // touch routing (head_touch.cpp)
    void tapButtons();
    void runPickUps();
    void runDrags();
    void runReturns();

    // pick-ups (head_pickups.cpp)
    void pickUpLaser();
    void pickUpTweezers();
    void pickUpOintment();
    void pickUpWipe();
    void pickUpMarker();
    void pickUpPen();
    void tapBackSkin();
    void pickUpFlapTweezers();
    void pickUpSpray();
    void pickUpGadget();
    void pickUpPiece(int k);

    // laser and helmet tweezers (head_laser_tweezers.cpp)
    void dragLaser();
    void laserDone();
    void returnLaser();
    void dragTweezers(int piece);  // 0 left, 1 right
    void binLeftPiece();
    void binRightPiece();
    void returnTweezers(int piece);

    // ointment and wipe (head_ointment_wipe.cpp)
    void dragOintment();
    void ointmentDone();
    void returnOintment();
    void dragWipe();
    void wipeDone();

    // marker and cuts (head_marker_cuts.cpp)
    void dragMarker();
    void traceMarker();
    void dragPen(int cut);  // 1..3
    void runCut(int cut);
    void cutEnded(int cut);

    // skin taps and flaps (head_flaps.cpp)
    void skinTap();
    void dragFlapTweezers(int pass);  // 1..2
    void carryFlaps(int pass);
    void binFlaps(int pass);
    void returnFlapTweezers(int pass);

    // spray and gadget (head_spray_gadget.cpp)
    void dragSpray();
    void sprayDone();
    void returnSpray();
    void dragGadget();
    void placeGadget();

    // helmet pieces (head_pieces.cpp)
    void dragPiece(int k);
    void placePiece(int k);

    head::State s_;
    std::array<eng::Node*, head::kPicCount> nodes_{};
    eng::ParticleSystem* celebration_ = nullptr;
    eng::ParticleSystem* lastBurst_ = nullptr;  // left to the engine; kept for tests
    eng::Vec2 touchPoint_;
    surgery::OneFinger finger_;
};
