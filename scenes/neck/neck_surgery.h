// The neck surgery (level 5): a syringe takes blood from a blister, the lab
// and the microscope look for white cells, then the scanner, green liquid,
// bladder tool and ointment, a first clock wait, and ten later tools on the
// opened neck (laser pen, use tool, pump, plucker with the dustbin, cotton bud,
// a second clock wait, current tool, second laser, blood remover, scanner
// laser) before the neck closes and the final tool is set on the blisters.
// The stage selects what ToolCome and ToolOut do; a touch acts through the
// state of the tool it meets. Each group of steps lives in its own file here.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/common/scene_buttons.h"
#include "scenes/common/scene_touch.h"
#include "scenes/common/timer_popup.h"
#include "scenes/neck/neck_pictures.h"
#include "scenes/neck/neck_state.h"
#include "scenes/neck/neck_steps.h"

namespace neck {
struct MarkStep;
// The two clock waits, by their index in the scene's clocks_.
enum ClockId : int { kFirstClock = 0, kSecondClock = 1 };
}  // namespace neck

class Neck_Surgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "Neck_Surgery"; }
    bool init() override;

    // The step cycle (neck_cycle.cpp). The arguments are ignored.
    void ToolCome(float);
    void ToolOut(float);
    void randomSound();
    void updates(float);      // a tick of the first clock wait
    void updatesTime(float);  // a tick of the second clock wait
    void RobotOut(float);     // the first carrier up; nothing calls it

    // Touch handlers (neck_touch.cpp).
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // Read-outs for tests and benchmarks.
    const neck::State& state() const { return s_; }
    int stage() const { return s_.stage; }
    int toolState(neck::Tool t) const { return s_.of(t); }
    eng::Node* picture(neck::Pic role) const { return pics_[static_cast<size_t>(role)]; }
    eng::ParticleSystem* particles(neck::Fx role) const { return fx_[static_cast<size_t>(role)]; }

private:
    // Set-up (neck_surgery.cpp).
    void buildPictures();
    void buildParticles();
    void preloadSounds();
    void installInput();

    // Shared moves (neck_surgery.cpp).
    eng::Node* pic(neck::Pic role) const { return pics_[static_cast<size_t>(role)]; }
    eng::Sprite* sprite(neck::Pic role) const;
    eng::ParticleSystem* fx(neck::Fx role) const { return fx_[static_cast<size_t>(role)]; }
    void toolComeAfter(float seconds);
    void toolOutAfter(float seconds);
    // Places the shared tip sensor (or another) at the touch point plus a scaled offset.
    void placeAtFinger(neck::Pic node, float dx = 0, float dy = 0);
    bool meets(neck::Pic a, neck::Pic b) const;
    // wait, show, sparkle sound, praise after praiseAfter s (< 0: none), hide 1 s after showing.
    void burst(neck::Fx role, eng::Vec2 at, float wait, float praiseAfter);
    // The held tool flies to (145, 151) after wait and hides; its thumbnail
    // shows after thumbWait, then rearm runs (may be empty).
    void flyBackToPlate(neck::Pic tool, neck::Pic thumb, float wait, float thumbWait,
                        std::function<void()> rearm);
    // A tool return: the fly-back sound, the tool to `to` in 0.5 s and hidden,
    // its thumbnail shown 0.5 s later.
    void returnToThumbnail(neck::Pic tool, neck::Pic thumb, eng::Vec2 to);
    // Ends what a tool return still does to the picture (a pick-up's first move).
    void endReturn(neck::Pic role);
    static constexpr int kReturnTag = 0x4e52;
    // The once-only rule of a pick-up: true (and the thumbnail marked used)
    // the first time in an offer.
    bool firstPickUp(neck::Pic thumb);
    // Thumbnail hidden, tool shown at the finger, its place saved in `saved`.
    void takeInHand(neck::Pic thumb, neck::Pic tool, eng::Vec2& saved);
    // Tool plate and thumbnail slide 1000 left after wait.
    void slidePlateOut(neck::Pic thumb, float wait);
    void carrierUp(neck::Pic carrier);
    void carrierDown(neck::Pic carrier);
    void thumbnailDown(neck::Pic thumb, float y = 152);
    void park(neck::Pic role);
    void parkRun(neck::Pic first, int count);
    void showRun(neck::Pic first, int count);

    // ToolCome / ToolOut cases (neck_cycle.cpp).
    void comeLab();
    void comeMicroscope();
    void comeMicroscopeView();
    void comeNeckCloseUp();
    void comeSpotTool(neck::Pic thumb);
    void comeLaterTool(neck::Pic thumb);
    void comeMarkTool(neck::Pic thumb, const std::array<eng::Vec2, 5>& ringPoints);
    void comeClock(neck::ClockId which);
    void comeClosing();
    void comeFinal();
    bool clockTick(neck::ClockId which);

    // The lab: syringe, lab syringe, slide and lens (neck_lab.cpp).
    void syringeBegan();
    void syringeMoved();
    void syringeEnded();
    void labBegan();
    void labMoved();
    void labEnded();
    void slideBegan();
    void slideMoved();
    void slideEnded();
    void lensBegan();
    void lensMoved();
    void findCell(int i);

    // Scanner and green liquid (neck_scanner_liquid.cpp).
    void scannerBegan();
    void scannerMoved();
    void scannerEnded();
    void onButtonBegan();
    void greenBegan();
    void greenMoved();
    void greenEnded();
    void treatSpot(int i);

    // Bladder tool and ointment (neck_bladder.cpp).
    void pieceStepBegan(const neck::PieceStep& step);
    void pieceStepMoved(const neck::PieceStep& step);
    void pieceStepEnded(const neck::PieceStep& step);
    void treatTarget(const neck::PieceStep& step, int i);
    void endPieceStep(const neck::PieceStep& step);

    // The later tools' pick-up and return, laser pen and use tool (neck_later_tools.cpp).
    void laterToolsBegan();
    void laterToolsMoved();
    void laterToolsEnded();
    friend const std::vector<neck::LaterTool>& neck::laterTools();
    void pickUpLater(const neck::LaterTool& tool);
    void returnLater(const neck::LaterTool& tool);
    void laserPenMoved();
    void useToolMoved();
    void startNeckPointerGlide();

    // Pump and plucker (neck_pump_plucker.cpp).
    void pumpMoved();
    void cleanDirt(int i);
    void pluckerMoved();
    void dropPiece(int piece);
    void pluckerReleased();

    // Cotton bud (neck_cotton.cpp).
    void cottonMoved();
    void rubWound(int i);

    // Current tool, second laser, blood remover (neck_marks.cpp).
    void currentMoved();
    void laser2Moved();
    void bloodMoved();
    void markStepMoved(const neck::MarkStep& step);
    void treatMark(const neck::MarkStep& step, int i);
    // Scanner laser and the final tool (neck_final.cpp).
    void scanLaserMoved();
    void scanMark(int i);
    void finalMoved();

    std::array<eng::Node*, neck::kPicCount> pics_{};
    std::array<eng::ParticleSystem*, neck::kFxCount> fx_{};
    std::array<surgery::ClockPopup, 2> clocks_;
    surgery::SceneButtons buttons_;
    surgery::OneFinger finger_;
    neck::State s_;
};
