// The last steps: the new glove goes on in four taps, then four new shield
// pieces are tapped on their panels and dragged onto the hand, each snapping
// over its ghost. Two seconds after the fourth the celebration plays and the
// next button shows.
#include "engine/action.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/common/hints.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {

constexpr int kCelebrationZ = 15;

// The new-glove tap at stage 44 + i: the picture tapped, the tap pointer
// started (0: none), the picture shown and the one hidden.
struct NewGloveTapRow {
    Pic tapped;
    int pointer;  // a TapHintId
    Pic shown;
};

const NewGloveTapRow kNewGloveTaps[] = {
    {Pic::NewGlovePanel, kTapGlove3, Pic::NewGlove3},
    {Pic::NewGlove3, kTapGlove2, Pic::NewGlove2},
    {Pic::NewGlove2, kTapGlove1, Pic::NewGlove1},
    {Pic::NewGlove1, 0, Pic::NewGlove0},
};

// What placing new shield piece k brings.
struct ShieldPieceRow {
    const char* praise;
    float wait;
    int nextOffer;  // 0: the celebration
};

const ShieldPieceRow kShieldPieces[] = {
    {"great_job-01.mp3", 1.5f, kOfferShieldPanel2},
    {"wonderful-01.mp3", 1.0f, kOfferShieldPanel3},
    {"great_job-01.mp3", 1.5f, kOfferShieldPanel4},
    {"great_job-01.mp3", 2.0f, 0},
};

}  // namespace

void WristSurgery::tapNewGlove() {
    const NewGloveTapRow& row = kNewGloveTaps[stage_ - kNewGloveTap];
    if (!touched(row.tapped)) return;
    playSound("item_pick_up.mp3");
    parkHint();
    if (stage_ == kNewGloveTap) {
        toolOUT(kEndCarrier);
        pic(Pic::Plate)->setVisible(false);
    }
    if (row.pointer != 0) arrowjump(row.pointer);
    pic(row.shown)->setVisible(true);
    pic(row.tapped)->setVisible(false);
    if (stage_ == kNewGlove1Tap) {
        after(1, [this] {
            toolIN(kOfferShieldPanel1);
            handoneway(kHintShieldPieceOntoHand);
        });
    }
    ++stage_;
}

void WristSurgery::tapShieldPanel(int k) {
    if (!touched(wrist::nth(Pic::ShieldPanel1, k))) return;
    parkHint();
    playSound("item_pick_up.mp3");
    parkHint();
    toolOUT(kEndCarrier);
    nthPic(Pic::ShieldPanel1, k)->setVisible(false);
    nthPic(Pic::NewShield1, k)->setVisible(true);  // at the origin until the first move
    Sprite* ghost = nthPic(Pic::ShieldGhost1, k);
    ghost->setVisible(true);
    if (k >= 2) ghost->setLocalZOrder(pic(Pic::ShieldGhost2)->getLocalZOrder() + 2);
    stage_ = kShieldPanel1Tap + 2 * (k - 1) + 1;
}

void WristSurgery::dragShieldPiece(int k) {
    nthPic(Pic::NewShield1, k)->setPosition(touchPoint_);
    placeTip(10, 50);
    pic(Pic::TipSensor)->setScale(5, 3);
    // The piece's centre on its blinking ghost: the tip sensor and the shield
    // target are so wide that they meet far beside the shield.
    if (touched(wrist::nth(Pic::ShieldGhost1, k))) placeShieldPiece(k);
}

void WristSurgery::placeShieldPiece(int k) {
    const ShieldPieceRow& row = kShieldPieces[k - 1];
    parkHint();
    nthPic(Pic::NewShield1, k)->setPosition(P(387, 516));
    burstAt(P(387, 516));
    playSound(row.praise);
    nthPic(Pic::ShieldGhost1, k)->setVisible(false);
    if (row.nextOffer != 0) {
        const int offer = row.nextOffer;
        after(row.wait, [this, offer] {
            toolIN(offer);
            handoneway(kHintShieldPieceOntoHand);
        });
        stage_ = kShieldPanel1Tap + 2 * k;
        return;
    }
    after(row.wait, [this] { celebrate(); });
    for (Pic button : {Pic::NextButton, Pic::MoreGamesButton, Pic::LevelButton}) {
        Sprite* b = pic(button);
        surgery::afterDelay(b, 2.3f, [b] {
            const float s = layout::scale();
            b->runAction(repeatForever(sequence(scaleTo(0.5f, 0.9f * s), scaleTo(0.5f, s))));
        });
    }
    stage_ = kFinished;
}

void WristSurgery::celebrate() {
    auto particles = ParticleSystem::create("full_screen.plist");
    celebration_ = particles.get();
    particles->setScale(layout::scale(0.5f));
    particles->setPosition(pic(Pic::ShieldTarget)->getPosition());
    particles->setDuration(1.5f);
    pic(Pic::Plate)->setVisible(false);
    addChild(particles, kCelebrationZ);
    playSound("Claping.mp3");
    pic(Pic::NextButton)->setVisible(true);
}
