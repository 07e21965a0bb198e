// The four new helmet pieces: each snaps onto its ghost when its box meets
// its small target; the fourth starts the celebration and brings the next
// button down.
#include "engine/action.h"
#include "scenes/head/head_steps.h"
#include "scenes/head/head_surgery.h"

using head::P;
using head::Pic;
using namespace eng;

namespace {

struct PieceRow {
    Vec2 target;        // corner of the 4 x 4 target
    Vec2 ghost;         // where the piece snaps to
    const char* burst;  // nullptr: the celebration instead
    Vec2 burstAt;
    bool staysOnTop;    // keeps global z 1 over its raised ghost
};

const PieceRow kPieceRows[] = {
    {{391, 742}, {380.399139f, 613.859131f}, "Pink_Star_Explosion_Particle.plist", {384, 512}, false},
    {{385, 804}, {382.799194f, 793.239319f}, "Butterfly_star_particle.plist", {382, 793.239319f}, true},
    // Piece 3's sparkle is placed on piece 3 itself.
    {{380, 613}, {379.199158f, 612.056274f}, "bigSparkles.plist", {379.199158f, 612.056274f}, false},
    {{380, 613}, {380.399139f, 614.760559f}, nullptr, {}, false},
};

const Vec2 kThumbGone{-200, 185};

}  // namespace

void Head_Surgery::dragPiece(int k) {
    const PieceRow& row = kPieceRows[k - 1];
    pic(head::pieceInHand(k))->setPosition(touchPoint_);
    if (meetsRect(head::pieceInHand(k), head::target(row.target.x, row.target.y))) placePiece(k);
}

void Head_Surgery::placePiece(int k) {
    const PieceRow& row = kPieceRows[k - 1];
    Node* piece = pic(head::pieceInHand(k));
    Node* thumb = pic(head::nth(Pic::PieceThumb1, k));
    if (k == 4) pic(Pic::Ghost4)->setOpacity(0);
    s_.piece[static_cast<size_t>(k - 1)] = head::kDone;
    pic(Pic::Plate)->setVisible(false);
    playSound("button_tap_new.mp3");
    if (!row.staysOnTop) piece->setGlobalZOrder(0);
    piece->setPosition(P(row.ghost));
    if (k == 4) {
        scheduleOnce([this] { viewComplete(0); }, 0, "viewComplete");
        thumb->runAction(moveTo(0, P(kThumbGone)));
        pic(Pic::NextButton)->setPosition(P(689, 950));
        return;
    }
    burst(row.burst, row.burstAt);
    praiseAfter(0);
    thumb->runAction(sequence(moveTo(0, P(kThumbGone)), callFunc([this, k] {
        plateCome(static_cast<float>(head::kOfferPiece1 + k));
        s_.offerState = 1;
    })));
}
