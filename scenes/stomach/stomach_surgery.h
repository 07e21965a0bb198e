// The stomach surgery (level 3): laser, dustbin, scanner robot, pump, germ
// laser, injection, cream with the timer popup, dropper, needle, scalpel, the
// magnet catch game, stapler and a new gadget. All state is in plain fields;
// each step lives in its own file of this folder.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/stomach/stomach_pictures.h"
#include "scenes/stomach/stomach_stages.h"

namespace eng {
class Label;
class ParticleSystem;
}  // namespace eng

class StomachSurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "StomachSurgery"; }
    bool init() override;

    // --- tool offers and hints ----------------------------------------------
    // Offer n: carrier and thumbnail come in (or the dustbin, or the robot).
    void toolIN(int n);
    // End n: carrier up, dustbin out, robot up, or a tool flies back to the plate.
    void toolOUT(int n);
    // Drag hint n (1..10), now or after the row's wait (a scene action).
    void handoneway(int n);
    void handoneway1(eng::Vec2 start, eng::Vec2 target);
    // Tap hint n (10 or 11): the hint hand bounces at a point.
    void arrowjump(int n);

    // --- bursts, timer popup, falling items -------------------------------------
    void particleTouch();   // success burst with its sparkle sound
    void particleTouch1();  // the silent twin
    // One tick of the timer popup (every 0.15 s): 1 to 59, then "00" and the end.
    void countNumber(float dt);
    // One falling item of the catch game (every 1 s while it runs).
    void StarGenrate(float dt);

    // --- input ---------------------------------------------------------------------
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    // A lost touch lets go of what it held, as a release would.
    void onTouchCancelled(const eng::Touch& touch);

    // --- read-outs (tests, benchmarks) ------------------------------------------------
    int stage() const { return stage_; }
    int stepCounter() const { return stepCounter_; }
    int selectedPart() const { return selectedPart_; }
    int magnetScore() const { return magnetScore_; }
    int timerCount() const { return timerCount_; }
    int gearTagCounter() const { return gearTagCounter_; }
    int itemTagCounter() const { return itemTagCounter_; }
    int dropX() const { return dropX_; }
    int dropKind() const { return dropKind_; }
    eng::Sprite* picture(stomach::Pic role) const { return pic(role); }
    eng::Layer* timerPopup() const { return timerPopup_; }
    eng::Label* countLabel() const { return popupLabels_[0]; }
    // Falling items still in the scene, oldest first.
    std::vector<eng::Sprite*> fallingItems() const;

private:
    // Set-up.
    void buildPictures();
    void buildPopupLabels();
    void installTouchListener();

    // Shared moves.
    void readTouch(const eng::Touch& touch);
    void parkHint();
    void placeTip(eng::Vec2 offset);
    bool tipMeets(stomach::Pic target) const;
    void burstAt(eng::Vec2 where);
    // Runs fn after seconds as an action of the scene (parking the hint hand
    // does not cancel it).
    void after(float seconds, std::function<void()> fn);
    eng::Sprite* selectedPartPicture() const;

    // Touch began: top buttons, then the pick-up or tap of the current stage
    // (true when something is now held).
    bool buttonAnswers(stomach::Pic button) const;
    void tapTopButtons();
    bool pickUpForStage();
    bool pickUpCarriedTool();
    bool pickUpPart();
    bool pickUpRobot(int heldStage);
    void tapMagnet();
    void tapFinalSensor();
    // Touch ended: the tool return of a held stage.
    void returnTool();
    void putPartsBack();

    // Hit tests of the held stages, each leading into its step's work.
    void laserHitTest();
    void partHitTest();
    void scanHitTest();
    void pumpHitTest();
    void germLaserHitTest();
    void injectionHitTest();
    void creamHitTest();
    void dropperHitTest();
    void needleHitTest();
    void scalpelHitTest();
    void magnetRobotHitTest();
    void staplerHitTest();
    void newGadgetHitTest();
    void steerMagnet();

    // Step work.
    void fireLaser();
    void tossPart(eng::Sprite* part);
    void scan();
    void pumpBlob(int index);
    void shootGerm(int index);
    void inject();
    void spreadCream();
    void openTimerPopup();
    void dropIntoCut();
    void sewCut();
    void openStomach();
    void openMagnetPopup();
    void catchGears();
    void catchGear(eng::Sprite* gear);
    void touchJunk();
    void endCatchGame();
    void staple();
    void finalTap();
    void placeNewGadget();
    void celebrate();

    std::array<eng::Node*, stomach::kPicCount> pics_{};  // every role but the timer popup is a picture
    eng::Sprite* pic(stomach::Pic role) const { return static_cast<eng::Sprite*>(pics_[static_cast<size_t>(role)]); }
    eng::Layer* timerPopup_ = nullptr;
    std::array<eng::Label*, stomach::kPopupLabelCount> popupLabels_{};

    // Stage and touch.
    int stage_ = stomach::kLaserWaiting;
    eng::Vec2 touchPoint_;
    int holderTouch_ = -1;  // the touch that picked up what is held now
    int stepCounter_ = 0;
    int selectedPart_ = 0;
    int partsBinned_ = 0;

    // Bursts, timer, falling items.
    eng::ParticleSystem* burst_ = nullptr;
    eng::ParticleSystem* secondBurst_ = nullptr;
    int timerCount_ = 0;
    int dropX_ = 0;
    int dropKind_ = 0;
    int gearTagCounter_ = 100;
    int itemTagCounter_ = 1000;
    struct Faller {
        std::weak_ptr<eng::Node> node;
        bool gear;
    };
    std::vector<Faller> fallers_;  // making order; released items drop out
    float latestDropX_ = 0;        // laid-out x of the newest falling item

    // Catch game.
    int magnetScore_ = 10;
    int caughtGearTag_ = 0;
    int caughtItemTag_ = 0;
};
