// Surgery scene of level 1 (palmSurgery): broken parts and old gadgets into
// the dustbin, the glove peel, four rub steps on the burn, ointment, bandages,
// new gloves and four new gadgets. The picture table, the offers and hints, the
// rewards, the touch routing and each group of steps live in their own files
// in this folder; what other scenes share is in scenes/common/.
#pragma once

#include <array>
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
#include "scenes/common/scene_touch.h"
#include "scenes/common/timer_popup.h"
#include "scenes/common/tool_offer.h"
#include "scenes/palm/palm_pictures.h"
#include "scenes/palm/palm_stages.h"
#include "scenes/palm/palm_state.h"

namespace palm {
struct RubRow;  // a rub step (palm_rub.cpp)
}

class palmSurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "palmSurgery"; }
    bool init() override;

    // Scene methods run by timers, call-backs and the steps.
    void toolCome();     // the offer for the current tool step
    void toolBack();     // the carrier goes back up
    void dustBinCome();
    void dustBinOut();
    void HandIndication(int k);  // tap hint k (0..3)
    void HandOneWayRun(eng::Vec2 from, eng::Vec2 to);
    void HandOneWay(int k);      // drag hint k (0..5); other k do nothing
    void toolComplete();  // success burst and praise
    void clockMove();     // opens the timer popup and starts its clock
    void clockTime();     // one clock tick
    void tubeMove();      // the ointment tube leaves once both spots are done
    void viewComplete();  // the celebration

    // For tests and tools: the state and the node of each role.
    const palm::State& state() const { return s_; }
    eng::Node* picture(palm::Pic role) const { return nodes_[static_cast<size_t>(role)]; }

private:
    struct Routes;  // the touch tables (palm_touch.cpp)

    // set-up (palm_surgery.cpp)
    void buildPictures();
    void wireSharedPieces();

    // helpers
    eng::Node* node(palm::Pic role) const { return picture(role); }
    eng::Sprite* sprite(palm::Pic role) const;
    eng::ParticleSystem* particles(palm::Pic role) const;
    bool meets(palm::Pic a, palm::Pic b) const;
    void later(void (palmSurgery::*method)(), float seconds, const char* key);
    void setToolStep(int step) { s_.toolStep = step; }
    void playEffect(const char* file) const;

    // touch routing (palm_touch.cpp)
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void runStepTests();
    void runMoveHandlers();
    void runReleases();
    void commonPickUp(palm::Tool tool, palm::Pic held);
    void commonTap();
    void sendBackPlateTool(palm::Pic inHand, palm::Pic thumb, int hint, int stage);

    // removal steps and glove peel (palm_removal.cpp)
    void pickUpPlucker();
    void movePlucker();
    void pluckerDone();
    void releasePlucker();
    void pickUpOldGadget();
    void moveOldGadget();
    void oldGadgetsDone();
    void releaseOldGadget();
    void peelTap(int n);
    void pickUpGlove();
    void moveGlove();
    void gloveDone();
    void releaseGlove();
    void toss(palm::Pic item, std::function<void()> landed = {});

    // rub steps (palm_rub.cpp)
    void pickUpSprayer();
    void pickUpRubTool(palm::Tool tool);
    void moveRub(palm::Tool tool);
    void rubDone(const palm::RubRow& row);
    void sprayDone();
    void towelDone();
    void creamDone();
    void budDone();
    void releaseSprayer();
    void releaseRubTool(palm::Tool tool);

    // ointment, bandages, new gloves, new gadgets (palm_final.cpp)
    void pickUpOintment();
    void moveOintment();
    void squeeze(int spot);
    void releaseOintment();
    void pickUpBandage();
    void moveBandage();
    void placeBandage(int dab);
    void bandagesDone();
    void releaseBandage();
    void pickUpNewGloves();
    void moveNewGloves();
    void releaseNewGloves();
    void newGloveTap(int n);
    void pickUpGadget(int n);
    void moveGadget(int n);
    void placeGadget(int n);
    void releaseGadget(int n);

    palm::State s_;
    std::array<eng::Node*, palm::kPictureCount> nodes_{};
    surgery::ClockPopup clock_;
    surgery::ToolCarrier carrier_;
    surgery::Dustbin dustbin_;
    surgery::RubMeter meter_;
    surgery::SceneButtons buttons_;
    surgery::OneFinger finger_;
};
