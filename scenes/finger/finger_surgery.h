// The finger surgery (level 7): glove peel, water and towel, ointment, two
// cotton wipes, the close-up view, the clamp remote and its knob, dirt spots,
// joints, scissors, the clamp closing, eight staples, cream, the timer popup,
// the scanner's x-ray, three finger parts and a new glove. Three picture
// layers (overview, close-up, joint view) are switched by the tool offers.
// Each stretch of steps lives in its own file of this folder.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/touch.h"
#include "scenes/common/rub.h"
#include "scenes/common/scene_touch.h"
#include "scenes/finger/finger_pictures.h"
#include "scenes/finger/finger_stages.h"

namespace eng {
class Label;
class ParticleSystem;
class ProgressBar;
class Sprite;
}  // namespace eng

class Finger_Surgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "Finger_Surgery"; }
    bool init() override;

    // --- tool offer (the offer and clean-up of the step they belong to) -------
    // Tool offer of step `offerStage`; sets that waiting value first.
    void plateCome(int offerStage);
    // The tool carrier leaves (its sound once per offer).
    void plateBack();
    // The finished step's thumbnail, plate and bar leave; the next offer follows.
    void plateToolBack(int nextStage);

    // --- hints -------------------------------------------------------------------
    // Drag hint k (0..13): the hint hand's endless glide.
    void HandOneWay(int k);
    void HandOneWayRun(eng::Vec2 start, eng::Vec2 target);
    // Tap pointers 1, 3, 5 or 8 (by glove state, stage or step count).
    void arrowCome(int k);
    // Parks tap pointer k (1..10).
    void arrowHide(int k);

    // --- timer popup and rewards -------------------------------------------------------
    void clockMove();
    void digitCountMat();
    void appreciationSound();
    // Success burst at p (already laid out).
    void genralParticle(eng::Vec2 p);
    void viewCompletePar();

    // --- input -----------------------------------------------------------------------
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // --- read-outs (tests, benchmarks) ---------------------------------------------------
    int stage() const { return stage_; }
    int stepCount() const { return stepCount_; }
    int gloveState() const { return gloveState_; }
    int scanState() const { return scanState_; }
    int partsPlaced() const { return partsPlaced_; }
    int partIndex() const { return partIndex_; }
    int ringState() const { return ringState_; }
    int clockUnits() const { return clockUnits_; }
    int clockTens() const { return clockTens_; }
    int offerState() const { return offerState_; }
    // Tap-pointer place k (1..14), laid out.
    eng::Vec2 tapPoint(int k) const { return tapPoints_[static_cast<size_t>(k)]; }
    eng::Node* picture(finger::Pic role) const { return pics_[static_cast<size_t>(role)]; }
    eng::Sprite* sprite(finger::Pic role) const;
    eng::ProgressBar* progressBar() const;
    eng::Label* label(finger::Pic role) const;

    // Rows of the pick-up and tool-return tables most steps share.
    struct PickUp;
    struct Return;

private:
    // Set-up.
    void buildPictures();
    void writeTapPoints();
    void installTouchListener();

    // Shared step rules.
    void readTouch(const eng::Touch& touch);
    void parkHintHand();
    void placeSensor(finger::Pic sensor, float dx, float dy);
    bool meets(finger::Pic a, finger::Pic b) const;
    // The same against a box taken once, for a tool checked against many targets.
    bool meets(const eng::Rect& box, finger::Pic b) const;
    bool contains(finger::Pic p) const;
    // The pick-up of the table row for waiting, if its thumbnail is touched.
    bool tryPickUp(int waiting);
    void pickUp(const PickUp& row);
    void toolReturn(const Return& row);
    void rubSound(const char* file);
    void stopRubSound();
    void advanceBar(double increment);
    void spotBurst(const char* file, eng::Vec2 at);
    void finishBurst();
    // Scene action: wait seconds, then fn.
    void later(float seconds, std::function<void()> fn);
    // Scene action: fn on the next frame.
    void nextFrame(std::function<void()> fn);
    // One-shot timers: a praise clip; the tool offer of offerStage.
    void praiseAfter(float seconds);
    void offerAfter(int offerStage, float seconds);
    // Ends a step: busy until the clean-up of nextStage has run.
    void toolBackAfter(int nextStage, float seconds);
    // The pointer stands at `at` (laid out) and hops there forever.
    void bounceAt(eng::Node* pointer, eng::Vec2 at);
    // The meter slides in beside the hand (rub steps), or out and back to 0.
    void slideBarIn();
    void slideBarOut();
    // The carrier leaves 0.1 s after a pick-up.
    void plateBackSoon();
    void showLayer(finger::Pic shown, finger::Pic hidden);

    // Touch began.
    void tapSceneButtons();
    void glovePeelTap();
    void stageTap();
    void onButtonTap();
    // Touch moved / ended.
    void heldMove();
    void release();

    // Glove peel, water, towel.
    void gloveTap(int next, const char* texture);
    void thirdGloveTap();
    void takeLooseGlove();
    void dragGlove();
    void releaseGlove();
    void pickUpWater();
    void pour();
    void dry();
    // Ointment, cotton, close-up, clamp remote.
    void ointmentMove();
    void wipeLiquid();
    void wipeBlood();
    void wipe(finger::Pic target, int nextStage, eng::Vec2 burstAt);
    void tapCloseUp();
    void remoteMove();
    void driveKnob();
    // Dirt, joints, scissors, clamp, stapler.
    void pickUpDirtCotton();
    void wipeDirt();
    bool jointTapped(int i) const;
    void tapJoint();
    void pickUpScissors();
    void cutJoints();
    void tapClamp();
    void staplerMove();
    void tapStapler();
    // Cream, scanner, finger parts, new glove.
    void creamMove();
    void scannerMove();
    void firstScanTap();
    void secondScanTap();
    void pickUpPart();
    void partMove();
    void releasePart();
    void tapPart();
    void gloveMove();
    void firstGloveTap();
    void secondGloveTap();

    std::array<eng::Node*, finger::kPicCount> pics_{};
    eng::Node* pic(finger::Pic role) const { return pics_[static_cast<size_t>(role)]; }
    eng::Node* rubGate_ = nullptr;  // holds the rub sound's pause alone
    surgery::RubMeter meter_;

    surgery::OneFinger finger_;
    eng::Vec2 touchPoint_;
    eng::Vec2 returnPoint_;
    std::array<eng::Vec2, 15> tapPoints_{};  // P1..P14, laid out; element 0 unused
    int stepCount_ = 0;
    int stage_ = finger::kGlovePeel;
    int offerState_ = 0;
    int ringState_ = 0;
    int clockUnits_ = 0;
    int clockTens_ = 0;
    unsigned clockSoundId_ = 0;
    int clockEndState_ = 0;
    int partIndex_ = 0;
    int partsPlaced_ = 0;
    std::array<bool, 4> partPlaced_{};  // by part number
    int gloveState_ = finger::kGloveOn;
    int tapStep_ = 0;
    unsigned rubSoundId_ = 0;
    int scanState_ = finger::kScanIdle;
    unsigned xraySoundId_ = 0;

    eng::ParticleSystem* stepParticle_ = nullptr;
    eng::ParticleSystem* celebrationParticle_ = nullptr;
    eng::ParticleSystem* finalParticle_ = nullptr;
    eng::ParticleSystem* burstParticle_ = nullptr;
};
