// The elbow surgery (level 10, the last patient): old gadgets into the bin, an
// outline and a cut drawn by themselves, the wash, a napkin over dripping
// drops, a syringe, the poured liquid and a cotton rub, bone line and cut, the
// clamp, old bones out, steel bones and clips in, hand stitches, bandages, the
// glove patch sewn along its path and four new gadget parts. All state is in
// plain fields; each stretch of steps lives in its own file of this folder.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/touch.h"
#include "scenes/common/scene_touch.h"
#include "scenes/elbow/elbow_offers.h"
#include "scenes/elbow/elbow_pictures.h"
#include "scenes/elbow/elbow_stages.h"

namespace eng {
class Label;
class ParticleSystem;
class ProgressBar;
class Sprite;
}  // namespace eng

class VelmoArm : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "VelmoArm"; }
    bool init() override;

    // --- tool offers and hints -----------------------------------------------------
    // Offer n (an OfferId, 1..21): the carrier with a thumbnail, or a fixture sliding in.
    void toolIn(int n);
    // End n (a ToolEndId, 1..13): the carrier up, a fixture out, or a tool back to the plate.
    void toolOut(int n);
    // Drag hint k (a DragHintId, 1..18); any other k does nothing.
    void handoneway(int k);
    void handoneway1(eng::Vec2 start, eng::Vec2 target);
    // Tap pointer k (a TapHintId, 1..14) bouncing on its point.
    void arrowjump(int k);

    // --- bursts and the timer popup ----------------------------------------------------
    void particleTouch();   // a new success burst with its sparkle sound (okicon)
    void counterComplete(); // starts the popup's count
    void countNumber(float dt);

    // --- input ---------------------------------------------------------------------------
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // --- read-outs (tests, benchmarks) -----------------------------------------------
    int stage() const { return stage_; }
    int stepCount() const { return stepCount_; }
    int heldGadget() const { return heldGadget_; }
    int heldOldBone() const { return heldOldBone_; }
    int heldSteelBone() const { return heldSteelBone_; }
    int heldClip() const { return heldClip_; }
    int bandageIndex() const { return bandageIndex_; }
    int glovePatchHeld() const { return glovePatchHeld_; }
    int timerCount() const { return timerCount_; }
    eng::Node* picture(elbow::Pic role) const { return pics_[static_cast<size_t>(role)]; }
    eng::Sprite* sprite(elbow::Pic role) const;
    eng::ProgressBar* progressBar() const;
    eng::ParticleSystem* okicon() const { return okicon_; }
    eng::Label* label(int i) const { return labels_[static_cast<size_t>(i)]; }  // 0 colon, 1..4 digits

private:
    // Set-up.
    void buildPictures();
    void startDrips();
    void startDrip(int k);
    void installTouchListener();

    // Shared moves.
    eng::Sprite* pic(elbow::Pic role) const { return sprite(role); }
    eng::Sprite* pic(elbow::Pic first, int k) const { return sprite(elbow::nth(first, k)); }
    void readTouch(const eng::Touch& touch);
    void parkHint();
    void placeTip(float dx, float dy);
    bool boxesMeet(elbow::Pic a, elbow::Pic b) const;
    bool boxHolds(elbow::Pic a, eng::Vec2 designPoint) const;
    // The tool stands on the target the player sees (its blinking ring).
    bool standsOn(elbow::Pic tool, elbow::Pic target) const;
    void burstAt(eng::Vec2 where);
    // Runs fn after seconds as an action of the scene layer.
    void after(float seconds, std::function<void()> fn);
    // The tool plate waits, then slides 1000 to the left of where it stands
    // (eased, in 1 s) and hides.
    void slidePlateOut(float wait);

    // Touch began: scene buttons, then the block of the stage.
    void tapSceneButtons();
    void beganForStage();
    bool pickUpCarriedTool();
    void pickUpGadget();
    void pickUpOldBone();
    void pickUpSteelBone();
    void pickUpClip();
    void pickUpBandage();
    void pickUpGlovePatch();
    void tapWashRobot();
    void tapSprayRobot();
    void tapClampToOpen();
    void tapClampToClose();
    void tapStitchTool();

    // Touch moved: the held stage's drag.
    void movedForStage();
    void dragGadget();
    void holdMarker();
    void holdCutter();
    void dragWashRobot();
    void holdNapkin();
    void holdSyringe();
    void dragSprayRobot();
    void holdSkinCotton();
    void holdBoneMarker();
    void holdBoneCutter();
    void dragOldBone();
    void dragSteelBone();
    void dragClip();
    void holdStitchTool();
    void holdStitchCotton();
    void dragBandage();
    void dragGlovePatch();
    void holdSewingTool();
    void holdNewGadget(int k);

    // Touch ended: the returns.
    void endedForStage();
    bool returnCarriedTool();
    void returnGadget();
    void returnWashRobot();
    void returnSprayRobot();
    void returnOldBone();
    void returnSteelBone();
    void returnClip();
    void returnBandage();

    // Step work.
    void gadgetHint();
    void binGadget(int k);
    void drawOutline();
    void cutOutline();
    void endWash();
    void wipeDrop(int k);
    void inject();
    void pourLiquid();
    void endSkinCotton();
    void drawBoneLine();
    void cutBone();
    void binOldBone(int k);
    void placeSteelBone(int k);
    void placeClip(int k);
    void startStitches();
    void placeStitchCotton();
    void placeBandage(int k);
    void startHealingWait();
    void placeGlovePatch();
    void startSewing();
    void endSewingPath();
    void placeNewGadget(int k);
    void celebrate();
    void openTimerPopup(float wait, std::function<void()> atOpen);
    void needleWiggle();

    std::array<eng::Node*, elbow::kPicCount> pics_{};
    std::array<eng::Label*, elbow::kLabelCount> labels_{};
    eng::ParticleSystem* okicon_ = nullptr;

    surgery::OneFinger finger_;
    eng::Vec2 touchPoint_;
    eng::Vec2 gadgetStart_;
    int stage_ = elbow::kGadgetWaiting;
    int stepCount_ = 0;
    int heldGadget_ = 0;
    int heldOldBone_ = 0;
    int heldSteelBone_ = 0;
    int heldClip_ = 0;
    int heldBandage_ = 0;
    int bandageIndex_ = 1;
    int glovePatchHeld_ = 0;
    bool sprayTipOnTarget_ = false;  // the spray robot pours when its tip comes onto the target
    int timerCount_ = 0;
};
