// The arm surgery (level 8): the power button opens the arm suit, a plucker
// carries seven old gadgets into the dustbin, then injection, pen line and cut
// (twice, between two presses of the clamp remote), two bone plates, the clamp
// closing, eight staples, the clamp's release, a glove-stitches tool that sews
// by itself, four new gadgets and a last tap that closes the suit. The picture
// table, the offers and hints, the rewards, the touch routing and each stretch
// of steps live in their own files of this folder; what other scenes share is
// in scenes/common/.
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
#include "scenes/arm/arm_pictures.h"
#include "scenes/arm/arm_state.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/common/scene_touch.h"

class Armsurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "Armsurgery"; }
    bool init() override;

    // --- tool carrier, hints and arrows (arm_offers.cpp) ----------------------------
    void runAnimCount(int n);  // kCarrierComes: runAnim; other values do nothing
    void runAnim();            // the carrier slides in; whoosh when it has settled
    void runAnimStop();        // the carrier goes back up (its frames go on)
    void handDistCount(int type);  // a DragHintType (arm_hints.h)
    void handDists(eng::Vec2 from, eng::Vec2 to);
    void panelHandCount(int type);  // a PanelHintType (arm_hints.h)
    void panelHands(eng::Vec2 from, eng::Vec2 to);
    void link1();    // blinking arrow towards the first remote's button
    void linkrev();  // the mirrored arrow towards the second remote's button

    // --- bursts, praise and the celebration (arm_rewards.cpp) -------------------------
    void InjPartical();
    void penPartical();
    void cutterPartical();
    void clamPartical();
    void closePartical();
    void newGpartical();
    void greenPartical();
    void randomSound();  // praise clip by arc4random() & 7
    void fullscrnpartical(float dt);

    // --- read-outs (tests, benchmarks) ------------------------------------------------
    const arm::State& state() const { return s_; }
    int stage() const { return s_.stage; }
    eng::Node* picture(arm::Pic role) const { return nodes_[static_cast<size_t>(role)]; }
    eng::ParticleSystem* celebrationParticle() const { return celebrationParticle_; }

private:
    // set-up (arm_surgery.cpp)
    void buildPictures();
    void installTouchListener();
    void startWiggle();

    // helpers (arm_surgery.cpp)
    eng::Node* node(arm::Pic role) const { return picture(role); }
    eng::Sprite* sprite(arm::Pic role) const;
    eng::ProgressBar* bar(arm::Pic role) const;
    bool boxHas(arm::Pic role, eng::Vec2 point) const;
    // The same for a picture that rides on another (a remote's button).
    bool shownBoxHas(arm::Pic role, eng::Vec2 point) const;
    void stopAndHide(arm::Pic role) const;
    void zAbove(arm::Pic role, arm::Pic base, int by = 1) const;
    // Runs fn after seconds as an action of the scene itself.
    void after(float seconds, std::function<void()> fn);
    // Ends a busy value: sets `to` only while the stage is still `from`.
    void endBusy(int from, int to);
    // The stage waits at a busy value until arrived() sets `next`.
    void awaitArrival(int next, int busy = arm::kArriving);
    void arrived();
    // The tool plate slides in once per tool.
    void slidePlateIn();
    // The plate slides out to the left: wait, move in 0.3 s, "item_gone.mp3".
    void slidePlateOut(float wait, bool soundFirst = false);
    // A used thumbnail: wait, show, wait 0.2 s, slide out to the left.
    void thumbnailOut(arm::Pic thumbnail, float wait);
    // The tool in hand after its job: wait, move to the saved position in 0.4 s, hide.
    void toolHome(arm::Pic tool, float wait);
    // The carrier's own move: any earlier move of it stops, its frames go on.
    void moveCarrier(float wait, float seconds, eng::Vec2 to, std::function<void()> arrivedFn = {});
    // Panel and drag hints that start later, as actions of their own hand, so
    // that parking the hand at a pick-up, grab or toss cancels them.
    void panelHintLater(float seconds, int type);
    void distHintLater(float seconds, int type);
    eng::ParticleSystem* burst(const char* file, eng::ParticleSystem*& member, float scale, float duration,
                               eng::Vec2 at, int z, const char* sound);

    // touch routing (arm_touch.cpp)
    enum class Answer { None, Done, Chain };
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void readTouch(const eng::Touch& touch);
    void routeStageBlocks();
    void returnHeldTool();
    void keepPickedTool();

    // power button, plucker and old gadgets (arm_gadgets.cpp)
    Answer tapPowerButton();
    Answer pickUpPlucker();
    void movePlucker();
    void grabGadget(int k);
    void tossGadget(int k);
    void lastGadgetBinned();
    void releasePlucker();

    // injection, pen, cutter and the first remote (arm_cut.cpp)
    Answer pickUpInjection();
    Answer pickUpPen();
    Answer pickUpCutter();
    void moveInjection();
    void movePen();
    void moveCutter();
    Answer pressRemote();
    void firstPress();
    void secondPress();

    // bone plates and the clamp closing (arm_plates.cpp)
    Answer pickUpPlate1();
    Answer pickUpPlate2();
    void movePlate1();
    void movePlate2();
    Answer closeClamp();

    // stitch tool, staples and the clamp's release (arm_staples.cpp)
    Answer pickUpStitchTool();
    void moveStitchTool();
    Answer tapStaple();
    void lastStaple();
    Answer releaseClamp();

    // glove stitches, new gadgets and the end (arm_finish.cpp)
    Answer pickUpGloveTool();
    void moveGloveTool();
    Answer pickUpGadget(int k);
    void moveGadget(int k);
    void placeGadget(int k);
    void pointAtTheSuit();
    Answer lastTap();

    arm::State s_;
    std::array<eng::Node*, arm::kPicCount> nodes_{};
    surgery::SceneButtons buttons_;
    surgery::OneFinger finger_;

    eng::ParticleSystem* gadgetParticle_ = nullptr;
    eng::ParticleSystem* injParticle_ = nullptr;
    eng::ParticleSystem* penParticle_ = nullptr;
    eng::ParticleSystem* clamParticle_ = nullptr;
    eng::ParticleSystem* closeParticle_ = nullptr;
    eng::ParticleSystem* newGParticle_ = nullptr;
    eng::ParticleSystem* greenParticle_ = nullptr;
    eng::ParticleSystem* celebrationParticle_ = nullptr;
};
