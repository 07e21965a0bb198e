// The wrist surgery (level 6): two shield parts into the dustbin, the hand
// turned over and its three straps opened, skin pieces taken by the plucker
// and the magnet, the old glove peeled, the injection, ointment and bandages
// with a timer popup, the x-ray scan and the cotton rub, broken bones out and
// new bones in, the plaster roll with a second timer popup, the plaster pieces
// binned, the new glove and four new shield pieces. A stage (0 to 56) and a
// drag mode select what each touch does; each step lives in its own file here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/common/scene_touch.h"
#include "scenes/wrist/wrist_offers.h"
#include "scenes/wrist/wrist_pictures.h"
#include "scenes/wrist/wrist_stages.h"

namespace eng {
class Label;
class ParticleSystem;
class ProgressBar;
}  // namespace eng

class WristSurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "WristSurgery"; }
    bool init() override;

    // --- tool offers, hints and bursts ----------------------------------------
    // Offer n (an OfferId: 1 the dustbin, 2 to 16 the tools): "whoosh.mp3", then its row.
    void toolIN(int n);
    // End n (a ToolEndId: 1 the dustbin, 2 the carrier, 3 to 8 the tools): "whoosh.mp3", then its row.
    void toolOUT(int n);
    // Drag hint n (a DragHintId, 1 to 14; 12 does nothing).
    void handoneway(int n);
    // The gliding hint hand from `from` to `to`, after a 1 s wait of its own.
    void handoneway1(eng::Vec2 from, eng::Vec2 to);
    // Tap pointer n (a TapHintId, 1 to 20): the hint hand bounces at its point.
    void arrowjump(int n);
    // A new success burst with its sparkle sound; the caller places it.
    void particleTouch();

    // --- timer popup --------------------------------------------------------------
    // Starts a count: labels shown after 0.3 s, a tick every 0.15 s.
    void counterComplete();
    // One tick: 1 to 60, then the popup ends.
    void countNumber(float dt);

    // --- input ------------------------------------------------------------------------
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // --- read-outs (tests, benchmarks) -----------------------------------------------
    int stage() const { return stage_; }
    int dragMode() const { return dragMode_; }
    int firstStepCounter() const { return firstCounter_; }
    int secondStepCounter() const { return secondCounter_; }
    int thirdStepCounter() const { return thirdCounter_; }
    int fourthStepCounter() const { return fourthCounter_; }
    int selectedBrokenBone() const { return selectedBrokenBone_; }
    int selectedNewBone() const { return selectedNewBone_; }
    int timerCount() const { return timerCount_; }
    eng::Sprite* picture(wrist::Pic role) const { return static_cast<eng::Sprite*>(nodes_[static_cast<size_t>(role)]); }
    eng::ProgressBar* progressMeter() const { return meter_; }
    eng::Layer* timerHolder() const { return timerHolder_; }
    // 0 the colon, 1 to 4 the digit labels.
    eng::Label* timerLabel(int i) const { return timerLabels_[static_cast<size_t>(i)]; }
    eng::ParticleSystem* successBurst() const { return burst_; }

private:
    using Pic = wrist::Pic;

    // Set-up.
    void buildPictures();
    void installTouchListener();

    // Shared moves.
    eng::Sprite* pic(Pic role) const { return picture(role); }
    eng::Sprite* nthPic(Pic first, int k) const { return pic(wrist::nth(first, k)); }
    bool touched(Pic role) const;
    bool meets(Pic a, Pic b) const;
    bool onPicture(Pic role, eng::Vec2 point) const;
    // A piece dropped into the bin: its centre (the glove: its tip) on the
    // dustbin picture where the dustbin stands when it is in (a fixed place,
    // as the bin's mouth was, so a drop while it slides in counts too).
    bool inBin(eng::Vec2 point) const;
    void parkHint();
    void placeTip(float dx, float dy);
    void burstAt(eng::Vec2 where);
    // Runs fn after seconds as an action of the scene (parking the hint hand
    // does not cancel it).
    void after(float seconds, std::function<void()> fn);
    // The dustbin toss: placed at start, a hop to rim, then a turn down into
    // the bin while it shrinks (in shrinkSeconds), a pause, then `landed`.
    void tossIntoBin(eng::Sprite* piece, eng::Vec2 start, eng::Vec2 rim, float shrinkSeconds, float pause,
                     std::function<void()> landed);
    void slideLeft(eng::Node* node, bool hideAfter) const;
    void startTimerPopup(bool openSound);

    // Touch routing by stage.
    void beganForStage();
    void movedForStage();
    void endedForStage();

    // Shield parts, flip and straps.
    void pickShieldPart();
    void dragShieldPart();
    void binShieldPart(eng::Sprite* part);
    void returnShieldPart();
    void restartShieldHint();
    void flipHand();
    void openStrap(int strap);
    void removeStraps();
    void uncoverSkin();

    // Plucker and magnet.
    void pickPlucker();
    void dragPlucker();
    void carrySkinPiece();
    void returnPlucker();
    void pickMagnet();
    void dragMagnet();
    void carrySkinPiece3();
    void returnMagnet();

    // Glove peel and injection.
    void tapOldGlove();
    void holdGlove();
    void dragGlove();
    void pickInjection();
    void dragInjection();
    void inject();
    void returnInjection();

    // Ointment, bandages and the x-ray tap.
    void pickOintment();
    void dragOintment();
    void treatInjury(int injury);
    void returnOintment();
    void pickBandage();
    void dragBandage();
    void coverInjury(int injury);
    void returnBandage();
    void tapArmForXray();

    // X-ray scan and cotton rub.
    void pickXrayPanel();
    void dragXrayPanel();
    void scan();
    void pickCotton();
    void rubCotton();
    void finishRub();
    void returnCotton();
    void startBrokenBones();

    // Broken and new bones.
    void pickBrokenBone();
    void dragBrokenBone();
    void returnBrokenBone();
    void startBrokenBoneWiggle(eng::Sprite* bone) const;
    void bringBoneTray();
    void pickNewBone();
    void dragNewBone();
    void returnNewBone();
    void closeXray();

    // Plaster.
    void pickPlasterRoll();
    void dragPlasterRoll();
    void rollPlaster();
    void returnPlasterRoll();
    void plasterDustbinArrives();
    void pickPlasterPiece();
    void dragPlasterPiece();
    void releasePlasterPiece();
    void tapArmAfterPlaster();

    // New glove, new shield pieces and the end.
    void tapNewGlove();
    void tapShieldPanel(int piece);
    void dragShieldPiece(int piece);
    void placeShieldPiece(int piece);
    void celebrate();

    std::array<eng::Node*, wrist::kPicCount> nodes_{};  // by role; the Picture rows' nodes are sprites
    std::array<eng::Label*, wrist::kTimerLabelCount> timerLabels_{};
    eng::ProgressBar* meter_ = nullptr;
    eng::Layer* timerHolder_ = nullptr;
    eng::ParticleSystem* burst_ = nullptr;
    eng::ParticleSystem* celebration_ = nullptr;

    // State the steps share.
    int firstCounter_ = 0;    // shield parts binned, then skin pieces taken by the plucker
    int secondCounter_ = 0;   // bandages, then the pieces of each step from the broken bones on
    int stage_ = wrist::kShieldPartWaiting;
    int selectedShieldPart_ = 0;
    int selectedSkinPiece_ = 0;
    int thirdCounter_ = 0;    // skin pieces the plucker dropped into the dustbin
    int selectedBandage_ = 0;
    int fourthCounter_ = 0;   // injuries given ointment
    int selectedBrokenBone_ = 0;
    int selectedNewBone_ = 0;
    int selectedPlasterPiece_ = 0;
    int dragMode_ = wrist::kNoDrag;
    int timerCount_ = 0;
    bool xrayScanned_ = false;  // the panel is spent once it has met its target
    bool gloveTipOverBin_ = false;  // the glove counts when its tip comes onto the bin
    eng::Vec2 shieldPartStart_;
    eng::Vec2 touchPoint_;
    surgery::OneFinger finger_;
};
