// The shoulder surgery (level 9): the start marker opens a zoom view, then
// scissors, spray robot, scissors again, marker line, scalpel cut, clamp remote
// and clamp knob, tweezer and dustbin, gadget and clamp, six staples, four
// stitches of a sewing machine and three hand parts. Beside the stage (which
// only counts the tool offers) each tool keeps a state of its own that decides
// what a touch does; each group of steps lives in its own file of this folder.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/touch.h"
#include "scenes/common/scene_touch.h"
#include "scenes/shoulder/shoulder_pictures.h"
#include "scenes/shoulder/shoulder_state.h"
#include "scenes/shoulder/shoulder_tools.h"

namespace eng {
class ParticleSystem;
class ProgressBar;
class Sprite;
}  // namespace eng


class Shoulder_Surgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "Shoulder_Surgery"; }
    bool init() override;

    // --- tool offer, hints, rewards (timers take a float they do not use) -----------
    // The offer of the current stage: carrier, thumbnail (or robot) and its hint.
    void plateCome(float);
    // The carrier goes back up; its sound once per offer.
    void plateBack(float);
    // What a finished step leaves behind slides out, then the next offer follows.
    void plateToolBack(float);
    // Hint path k (1..10) after delay seconds, as an action of the hint hand.
    void HandOneWay(int k, float delay);
    void HandOneWayRun(eng::Vec2 from, eng::Vec2 to);
    // Tap pointer case k on the first tap pointer; arrowHide parks pointer k.
    void arrowCome(int k);
    void arrowHide(int k);
    void appreciationSound(float);
    // Success burst at a laid-out point.
    void genralParticle(eng::Vec2 at, float);
    void viewCompleteParticle(float);

    // --- input --------------------------------------------------------------------------
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    // Also the end of a cancelled touch.
    void onTouchEnded(const eng::Touch& touch);

    // --- read-outs (tests, benchmarks) ------------------------------------------------
    const shoulder::State& state() const { return s_; }
    eng::Node* picture(shoulder::Pic role) const { return pics_[static_cast<size_t>(role)]; }
    eng::ProgressBar* meter(shoulder::Pic role) const;
    eng::ParticleSystem* lastBurst() const { return burstParticle_; }
    eng::ParticleSystem* celebration() const { return celebrationParticle_; }

private:
    // Set-up.
    void buildPictures();
    void installTouchListener();

    // Helpers the steps share.
    eng::Node* node(shoulder::Pic role) const { return pics_[static_cast<size_t>(role)]; }
    eng::Sprite* sprite(shoulder::Pic role) const;
    void readTouch(const eng::Touch& touch);
    bool hits(shoulder::Pic role) const;
    bool meets(shoulder::Pic a, shoulder::Pic b) const;
    // A one-shot timer of the scene under its own key.
    void after(float seconds, const std::string& key, std::function<void()> fn);
    void scheduleOffer(float seconds);
    void schedulePlateToolBack(float seconds);
    void schedulePraise(float seconds);
    void burstAt(float x, float y);
    void parkHintHand();
    // Shows the thumbnail after seconds; a pick-up in the meantime cancels it.
    void showThumbnailAfter(shoulder::Pic thumbnail, float seconds);
    // The tool in hand goes back to the return point and hides.
    void sendHome(shoulder::Pic inHand, float seconds = 0.5f);
    void lowerOpacity(shoulder::Pic role);
    // The rub sound starts at most once every 0.65 s (a pause of its own key).
    void rubSoundGate();

    // The common pick-up, hold and tool return of the tools in the tool table.
    void pickUp(const shoulder::ToolRow& tool);
    // The common pick-up and what the tool adds to it.
    void pickUpTool(shoulder::Tool tool);
    // Holds the tool at the finger (and its tip sensor); true on a contact move.
    bool hold(const shoulder::ToolRow& tool);
    void toolReturn(const shoulder::ToolRow& tool);

    // Touch began blocks.
    void tapStartMarker();
    void pickUpTools();
    void pickUpSprayRobot();
    void tapClamp();
    void tapStaple();
    void tapStitch();
    void takeHandPart();

    // Touch moved blocks.
    void rubFirst();
    void rubSecond();
    void holdSprayRobot();
    void holdMarker();
    void holdScalpel();
    void holdRemote();
    void dragKnob();
    void holdTweezer();
    void carryBone();
    void holdGadget();
    void holdStapler();
    void holdSew();
    void holdHandPart();

    // Touch ended.
    void releaseTools();
    void releaseSprayRobot();
    void releaseHandPart();

    // Step ends.
    void finishRub(int nextStage, int doneState, float burstX, float burstY);
    void runAutoPath(const shoulder::AutoPath& path);
    void openClamp();
    void placeHandPart(int k);

    std::array<eng::Node*, shoulder::kPicCount> pics_{};
    shoulder::State s_;
    surgery::OneFinger finger_;
    eng::ParticleSystem* celebrationParticle_ = nullptr;
    eng::ParticleSystem* burstParticle_ = nullptr;
};
