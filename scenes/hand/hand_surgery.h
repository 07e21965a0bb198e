// Surgery scene of level 2 (handSurgery): x-ray scan, old gadget parts and the
// old glove into the dustbin, the ice bag close-up, spray, laser pencil, the
// germ close-up, the stapler, cotton and bandage, new glove and new gadget.
// The picture table, the offers and hints, the rewards, the touch routing and
// each group of steps live in their own files in this folder.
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
#include "scenes/common/dustbin.h"
#include "scenes/common/rub.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/common/timer_popup.h"
#include "scenes/common/tool_offer.h"
#include "scenes/hand/hand_pictures.h"
#include "scenes/hand/hand_state.h"

class handSurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "handSurgery"; }
    bool init() override;

    // Touch handlers (hand_touch.cpp); the listener calls them.
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // Tool offer, hints and dustbin (hand_offers.cpp). The float of the
    // scheduled ones is the timer's elapsed time, unused.
    void toolCome(float dt = 0);
    void toolBack(float dt = 0);
    void dustBinCome(float dt = 0);
    void dustBinOut(float dt = 0);
    void HandIndication(int k);  // tap hint k; unknown k do nothing
    void HandOneWayRun(eng::Vec2 from, eng::Vec2 to);
    void HandOneWay(int k);      // drag hint k (0..11); other k do nothing

    // Timer popup, praise, celebration and item moves (hand_rewards.cpp).
    void toolComplete(float dt = 0);
    void viewComplete(float dt = 0);
    void clockMove(float dt = 0);
    void clockTime(float dt = 0);
    void GadgetMove();
    void cottonMove();
    void icePlateMove();

    // For tests and tools.
    const hand::State& state() const { return s_; }
    eng::Node* picture(hand::Pic role) const { return nodes_[static_cast<size_t>(role)]; }
    const surgery::ClockPopup& clock() const { return clock_; }
    int offerState() const { return carrier_.offerState(); }
    // Id of the touch that picked up what is held now (-1: none).
    int holdingTouch() const { return holdingTouch_; }

private:
    using Step = void (handSurgery::*)();
    using Timed = void (handSurgery::*)(float);

    // set-up (hand_surgery.cpp)
    void buildPictures();
    void wireSharedPieces();

    // helpers (hand_surgery.cpp)
    eng::Node* node(hand::Pic role) const { return picture(role); }
    eng::Sprite* sprite(hand::Pic role) const;
    eng::ParticleSystem* particles(hand::Pic role) const;
    bool hit(hand::Pic role) const;              // its box holds the touch point
    bool meets(hand::Pic a, hand::Pic b) const;  // their boxes overlap
    void later(Timed method, float seconds, const char* key);
    void onHost(float seconds, std::function<void()> fn);       // never cancelled
    void hintAfter(float seconds, int dragHint);                // on the hint hand
    void playEffect(const char* file) const;
    void stopEffect() const;
    void parkHintHand();
    void parkTapPointer();
    void unlock() { s_.inputLock = 0; }

    // touch routing and shared patterns (hand_touch.cpp)
    bool holdsSomething() const;
    void runStepTests();
    void runMoveBlocks();
    void runToolReturn();
    void returnIceCube();
    void platePickUp(const char* sound, int held, hand::Pic thumbnail, hand::Pic inHand);
    void itemPickUp(const char* sound, int held, hand::Pic item);
    void toolExit(hand::Pic inHand, hand::Pic thumbnail, std::function<void()> plateDone = {});
    void toss(hand::Pic item, std::function<void()> landed = {});
    void follow(hand::Pic item) const;  // the item goes to the touch point
    void tipAt(eng::Vec2 at, float scale) const;

    // x-ray scan, old gadget parts and glove peel (hand_xray.cpp)
    void pickScanner();
    void scanMove();
    void endScan();
    void pickOldPart();
    void partMove();
    void peelTap1();
    void peelTap2();
    void peelTap3();
    void pickOldGlove();
    void oldGloveMove();

    // ice bag close-up (hand_ice.cpp)
    void pickIceBag();
    void iceBagMove();
    void pickTopOff();
    void topOffMove();
    void pickIceCube();
    void cubeMove();
    void pickTopBack();
    void topBackMove();

    // spray and laser pencil (hand_spray.cpp)
    void pickSprayRobot();
    void sprayMove();
    void endSpray();
    void pickPencil();
    void pencilMove();
    void endPencil();

    // germ close-up and stapler (hand_germs.cpp)
    void tapCut();
    void tapGerms();
    void germsGone();
    void pickStapler();
    void staplerMove();
    void tapStapler();
    void placeStaple();
    void staplesDone();

    // cotton and bandage (hand_cotton.cpp)
    void pickCotton();
    void cottonOnMove();
    void pickBandage();
    void bandageOnMove();
    void woundClosed();
    void pickBandageOff();
    void bandageOffMove();
    void pickCottonOff();
    void cottonOffMove();

    // new glove and new gadget (hand_glove.cpp)
    void pickNewGlove();
    void newGloveMove();
    void newGloveTap1();
    void newGloveTap2();
    void pickNewGadget();
    void tapLeftBelt();
    void tapRightBelt();

    // extras of some tool returns (hand_touch.cpp)
    void beforeScannerReturn();
    void beforeSprayReturn();
    void beforePencilReturn();
    void beforeStaplerReturn();

    hand::State s_;
    std::array<eng::Node*, hand::kPictureCount> nodes_{};
    surgery::ToolCarrier carrier_;
    surgery::Dustbin dustbin_;
    surgery::RubMeter meter_;
    surgery::ClockPopup clock_;
    surgery::SceneButtons buttons_;
    int holdingTouch_ = -1;
};
