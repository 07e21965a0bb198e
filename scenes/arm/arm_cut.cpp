// The arm surgery from kInjectionWaiting to kRemoteWaiting: the injection onto
// the injection point, the pen that draws the cut line by itself, the cutter
// that cuts along it, and the clamp remote. The first press of the remote
// sends the game back to the pen for a second line and cut; the second opens
// the arm for the bone plates.
#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/arm/arm_hints.h"
#include "scenes/arm/arm_steps.h"
#include "scenes/arm/arm_surgery.h"
#include "scenes/common/hints.h"

using arm::Pic;
using surgery::Place;
using namespace arm;
using namespace eng;

namespace {

// The start of the cut line that the pen and the cutter must touch (its size
// is not laid out).
Rect lineStart() {
    // The hit area is a single unit square, so the reach of the gesture comes from the size of the
    // tool: movePen() and moveCutter() test their tool's whole bounding box against it.
    const Vec2 corner = P(392, 603);
    return Rect(corner.x, corner.y, 1, 1);
}

// The last number is added after scaling, so it stays the same on every screen. At sy = 1 this one
// gives y = 1780 and the half-away place below gives 1480.
constexpr Place kCarrierAway{148, 280, 0, 1500};  // (148, 1500 + 280 sy)
constexpr Place kCarrierHalfAway{148, 280, 0, 1200};

}  // namespace

// --- pick-ups -------------------------------------------------------------------------------

Armsurgery::Answer Armsurgery::pickUpInjection() {
    // A miss returns before anything has changed, so the stage and the pictures stay as they were.
    if (!boxHas(Pic::InjectionPanel, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::PanelHand);
    audio().playEffect("item_selection.mp3");
    moveCarrier(0.1f, 0.5f, kCarrierAway.laidOut());
    slidePlateIn();
    node(Pic::InjectionPanel)->setVisible(false);
    node(Pic::TrayInjectionPanel)->setVisible(false);
    Node* tool = node(Pic::UseInjection1);
    tool->setPosition(s_.touchPoint);
    tool->setVisible(true);
    tool->setScale(layout::scale(0.7f));
    s_.savedPosition = s_.touchPoint;
    // The pick-up only swaps the thumbnail for the tool and changes the stage; the injection
    // itself starts in moveInjection(), once the tip reaches the ring.
    s_.stage = kInjectionHeld;
    return Answer::Done;
}

// Works like pickUpInjection(), except that the pen appears at a fixed place instead of under the
// finger; the first movePen() brings it to the touch. It runs twice in a surgery, because
// firstPress() returns to the pen.
Armsurgery::Answer Armsurgery::pickUpPen() {
    if (!boxHas(Pic::PanelPen, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::PanelHand);
    audio().playEffect("item_selection.mp3");
    moveCarrier(0.1f, 1, kCarrierAway.laidOut());
    slidePlateIn();
    node(Pic::TrayPanelPen)->setVisible(false);
    node(Pic::PanelPen)->setVisible(false);
    node(Pic::UsePen)->setPosition(P(157, 133));
    node(Pic::UsePen)->setVisible(true);
    s_.savedPosition = s_.touchPoint;
    s_.stage = kPenHeld;
    return Answer::Done;
}

// The cutter also comes round twice, so its thumbnail is put back to its starting place here as
// well as hidden.
Armsurgery::Answer Armsurgery::pickUpCutter() {
    if (!boxHas(Pic::CutterToolPanel, s_.touchPoint)) return Answer::None;
    stopAndHide(Pic::PanelHand);
    audio().playEffect("item_selection.mp3");
    moveCarrier(0.1f, 1, kCarrierHalfAway.laidOut());
    slidePlateIn();
    node(Pic::TrayCutterToolPanel)->setVisible(false);
    Node* thumb = node(Pic::CutterToolPanel);
    // Stopped before it is placed, so that an action still running on the thumbnail cannot carry
    // it off again.
    thumb->stopAllActions();
    thumb->setPosition(P(157, 133));
    thumb->setVisible(false);
    zAbove(Pic::CutterToolPanel, Pic::Plate2);
    zAbove(Pic::CutterToolUse, Pic::Plate2);
    node(Pic::CutterToolUse)->setPosition(P(157, 133));
    node(Pic::CutterToolUse)->setVisible(true);
    s_.savedPosition = s_.touchPoint;
    s_.stage = kCutterHeld;
    return Answer::Done;
}

// --- kInjectionHeld: the injection -----------------------------------------------------------

void Armsurgery::moveInjection() {
    // The tool follows the finger, but the hit is judged at the tip, a sensor kept at a scaled
    // offset from the touch. At scale 1 a touch at (460, 704) puts the tip at (389, 622).
    node(Pic::UseInjection1)->setPosition(s_.touchPoint);
    stopAndHide(Pic::TapHand);
    node(Pic::InjectionTipSensor)->setPosition(s_.touchPoint + surgery::scaledOffset(-71, -82));
    // The needle's tip on the ring the player sees.
    if (!boxHas(Pic::Indicator, node(Pic::InjectionTipSensor)->getPosition())) return;

    // From here on the scene plays by itself. The calls below return at once and their times all
    // count from the hit, so changing one delay does not shift the others.
    s_.plateShown = 0;
    stopAndHide(Pic::DistHand);
    node(Pic::Indicator)->setVisible(false);
    stopAndHide(Pic::PanelHand);
    audio().playEffect("numberclick.mp3");
    after(1, [this] {
        InjPartical();
        randomSound();
    });
    node(Pic::UseInjection1)->runAction(sequence(
        delay(0.1f), sound("clean_floor.mp3"), show(),
        animate(Animation{{"as_useinjection-1.png", "as_useinjection-2.png", "as_useinjection-3.png"}, 0.2f, 1})));
    zAbove(Pic::InjectionPanel, Pic::Plate2);
    toolHome(Pic::UseInjection1, 1.9f);
    thumbnailOut(Pic::InjectionPanel, 2.3f);
    // The ring moves to the start of the cut line while it is hidden, so it is already there when
    // the callback below shows it with the pen's tray.
    node(Pic::Indicator)->setPosition(P(389, 622));
    slidePlateOut(2.5f);
    after(2.3f, [this] {
        runAnimCount(kCarrierComes);
        node(Pic::TrayPanelPen)->setVisible(true);
        node(Pic::Indicator)->setVisible(true);
    });
    panelHintLater(5.5f, kHintCutLine);
    // The pen stage begins on arrival, not here, so the pen cannot be picked up before it has been
    // brought.
    awaitArrival(kPenWaiting);
}

// --- kPenHeld: the pen draws the line by itself --------------------------------------------------

void Armsurgery::movePen() {
    // Unlike the injection, which needs its tip on the ring, the pen hits as soon as any part of
    // its bounding box touches the line's start.
    Node* pen = node(Pic::UsePen);
    pen->setPosition(s_.touchPoint);
    if (!pen->getBoundingBox().intersectsRect(lineStart())) return;

    s_.plateShown = 0;
    node(Pic::Indicator)->setVisible(false);
    node(Pic::Indicator)->setPosition(P(389, 622));
    stopAndHide(Pic::PanelHand);
    // Earlier actions end first, so that nothing competes with the scripted stroke that starts at
    // the position set below.
    pen->stopAllActions();
    pen->setRotation(60);
    pen->setPosition(P(544, 687));
    audio().playEffect("numberclick.mp3");
    pen->runAction(sequence(delay(0.1f), sound("marker.mp3")));
    // The stroke and the line are separate actions that only look joined: the pen travels for 2.3
    // s, while the bar waits 0.3 s and fills in 1.8 s, ending at 2.1 s. Change the two together,
    // or the line will run ahead of the pen or lag behind it.
    pen->runAction(moveTo(2.3f, P(541, 198)));
    bar(Pic::LineBar)->runAction(sequence(delay(0.3f), progressFromTo(1.8f, 0, 100)));
    after(3, [this] {
        penPartical();
        randomSound();
    });
    zAbove(Pic::PanelPen, Pic::Plate2);
    toolHome(Pic::UsePen, 1.9f);
    thumbnailOut(Pic::PanelPen, 2.3f);
    slidePlateOut(2.5f);
    after(2.7f, [this] {
        runAnimCount(kCarrierComes);
        node(Pic::TrayCutterToolPanel)->setVisible(true);
    });
    panelHintLater(4.6f, kHintCutLine);
    // The ring returns together with the panel hint, later than the carrier at 2.7 s.
    after(4.6f, [this] { node(Pic::Indicator)->setVisible(true); });
    awaitArrival(kCutterWaiting);
}

// --- kCutterHeld: the cutter cuts along the line by itself -----------------------------------------

void Armsurgery::moveCutter() {
    // Uses the same touch test as movePen(). It serves both cuts, and s_.clampPresses tells them
    // apart: 0 on the first, 1 on the second.
    Node* cutter = node(Pic::CutterToolUse);
    cutter->setPosition(s_.touchPoint);
    if (!cutter->getBoundingBox().intersectsRect(lineStart())) return;

    s_.plateShown = 0;
    node(Pic::Indicator)->setVisible(false);
    stopAndHide(Pic::PanelHand);
    audio().playEffect("numberclick.mp3");
    cutter->setPosition(P(431, 568));
    Node* line = node(Pic::LineBar);
    // Both parts of the spawn start together, so the drawn line disappears as the cutter sets off.
    // firstPress() has to show it again for the second round.
    cutter->runAction(spawn(moveTo(2.1f, P(433, 90)), callFunc([line] {
                                audio().playEffect("knife_sound_fish_3copy.mp3");
                                line->setVisible(false);
                            })));
    // The opening cut trails the blade: it is full at 0.3 + 2.1 = 2.4 s, and the cutter stops at
    // 2.1 s. The burst is chained to the bar, so it follows if the fill time changes.
    bar(Pic::Gloves1Bar)->runAction(sequence(delay(0.3f), progressFromTo(2.1f, 0, 100), callFunc([this] {
                                                 cutterPartical();
                                                 randomSound();
                                             })));
    zAbove(Pic::CutterToolPanel, Pic::Plate2);
    toolHome(Pic::CutterToolUse, 2.5f);
    thumbnailOut(Pic::CutterToolPanel, 2.9f);
    slidePlateOut(3.1f);
    node(Pic::UsePen)->setLocalZOrder(10);
    runAnimStop();
    stopAndHide(Pic::PanelHand);
    // Only the second cut, made after one press of the remote, also opens the hand.
    if (s_.clampPresses == 1) {
        ProgressBar* opening = bar(Pic::HandOpen1Bar);
        opening->setVisible(true);
        opening->runAction(sequence(delay(0.3f), progressFromTo(2, 0, 100)));
        node(Pic::ClampRemoteBtn)->setVisible(false);
        node(Pic::ClampBtnLeft)->setVisible(false);
        node(Pic::ClampBtnRight)->setVisible(false);
    }
    node(Pic::ClampClose)->runAction(
        sequence(delay(3.2f), show(), moveTo(0.5f, P(389, 900)), sound("tool_come.mp3")));
    // The remote's button answers from when the remote stands in its place
    // (its pulse there moves it no more); its pointer comes after the pulse,
    // unless the press came first.
    const int presses = s_.clampPresses;
    // The remote is in place at 3.2 + 0.3 = 3.5 s, when arrived() lets the button answer. The
    // pulse and pauses take another 1.2 s, so the pointer is due at 4.7 s.
    node(Pic::ClampRemote)->runAction(sequence(delay(3.2f), show(), moveTo(0.3f, P(125, 710)),
                                               callFunc([this] { arrived(); }), delay(0.2f),
                                               scaleTo(0.2f, layout::scale(0.8f)), delay(0.1f),
                                               scaleTo(0.2f, layout::scale(0.6f)), delay(0.5f),
                                               callFunc([this, presses] {
                                                   // The count was copied at the cut, so a press in
                                                   // between makes the two differ. On the first cut the
                                                   // copy is 0; a press at 4 s raises the count to 1
                                                   // and the pointer stays away. pressRemote() cannot
                                                   // cancel it by hiding the pointer, which has not
                                                   // appeared yet.
                                                   if (s_.clampPresses == presses) link1();
                                               })));
    // Shown for both cuts, also after the branch above has hidden it.
    node(Pic::ClampRemoteBtn)->setVisible(true);
    node(Pic::ClampBtnLeft)->setPosition(P(94, 717));
    // pressRemote() accepts touches on this box, and the previous press slid it off the left side,
    // so it must be back before the second press.
    node(Pic::ClampBtnRight)->setPosition(P(170, 716));
    awaitArrival(kRemoteWaiting);
}

// --- kRemoteWaiting: the remote's button ------------------------------------------------------------

Armsurgery::Answer Armsurgery::pressRemote() {
    // The button drawn on the remote, or the place its pointer shows.
    if (!shownBoxHas(Pic::ClampRemoteBtn, s_.touchPoint) && !boxHas(Pic::ClampBtnRight, s_.touchPoint))
        return Answer::None;
    stopAndHide(Pic::Link);
    audio().playEffect("button_tap_new.mp3");
    stopAndHide(Pic::TapHand);
    node(Pic::ClampBtnRight)->setPosition(P(170, 716));
    node(Pic::ClampBtnRight)->setVisible(true);
    node(Pic::ClampRemoteBtn)->setVisible(false);
    node(Pic::ClampClose)->setVisible(false);
    // Counted before the branch below, so the first press sees 1 and goes back to the pen. The
    // same change holds back a pointer still due from moveCutter().
    ++s_.clampPresses;
    Node* open = node(Pic::ClampOpen);
    open->setPosition(P(389, 900));
    // Starts at a fifth of its width and full height, so the scaling below opens the clamp
    // sideways.
    open->setScale(0.2f * layout::factorX(), layout::factorY());
    node(Pic::Gloves4)->runAction(sequence(delay(0.3f), show(), scaleToAxes(0.3f, 1, 1), callFunc([this] {
                                               clamPartical();
                                               randomSound();
                                           })));
    open->runAction(sequence(delay(0.3f), show(), scaleToAxes(0.3f, 1, 1)));
    // Runs beside the opening, which ends at 0.6 s, so the clamp is fully open before it leaves at
    // 1 s.
    open->runAction(sequence(delay(1), moveTo(0.5f, Place{389, 900, 0, 1000}.laidOut()), sound("item_gone.mp3")));
    node(Pic::ClampRemote)->runAction(sequence(delay(1.1f), moveTo(0.3f, P(-125, 710))));
    node(Pic::ClampBtnRight)->runAction(sequence(delay(1.12f), moveTo(0.3f, P(-170, 716))));
    if (s_.clampPresses == 1)
        firstPress();
    else
        secondPress();
    return Answer::Done;
}

// Resets what the first round used up, then waits for the pen stage again; pen and cutter go
// through the same methods as before.
void Armsurgery::firstPress() {
    panelHintLater(3.5f, kHintCutLine);
    after(2, [this] {
        runAnimCount(kCarrierComes);
        node(Pic::TrayPanelPen)->setVisible(true);
    });
    node(Pic::CutterToolUse)->stopAllActions();
    Node* ring = node(Pic::Indicator);
    ring->setPosition(P(390, 625));
    ring->setLocalZOrder(20);
    // Shown half a second after the panel hint.
    ring->runAction(sequence(delay(4), show()));
    node(Pic::CutterToolPanel)->setPosition(P(157, 133));
    node(Pic::CutterToolPanel)->setVisible(false);
    ProgressBar* line = bar(Pic::LineBar);
    line->setRotation(0);
    line->setLocalZOrder(10);
    line->setVisible(true);
    // The first stroke left the bar at 100, so without this the second line would stand there
    // finished. movePen() fills the bar but does not show it, which is why it is made visible here
    // while empty.
    line->setPercentage(0);
    node(Pic::UsePen)->stopAllActions();
    node(Pic::PanelPen)->setPosition(P(157, 133));
    node(Pic::PanelPen)->setVisible(false);
    node(Pic::UsePen)->setScale(0.7f * layout::factorX(), 0.7f * layout::factorY());
    node(Pic::ClampRemoteBtn)->setVisible(false);
    awaitArrival(kPenWaiting);
}

// Runs in the same call as the shared part of pressRemote(), so what is set here replaces what was
// set there.
void Armsurgery::secondPress() {
    stopAndHide(Pic::Link);
    Node* open = node(Pic::ClampOpen);
    open->setPosition(P(389, 900));
    open->setLocalZOrder(10);
    node(Pic::ClampBtnLeft)->setVisible(false);
    after(0.1f, [this] {
        closePartical();
        // Placed after closePartical() has run, so that this position is the last one set.
        closeParticle_->setPosition(P(384, 431));
    });
    stopAndHide(Pic::TapHand);
    audio().playEffect("button_tap_new.mp3");
    node(Pic::ClampBtnRight)->setPosition(P(170, 716));
    node(Pic::ClampBtnRight)->setVisible(true);
    node(Pic::ClampRemoteBtn)->setVisible(false);
    // Drops the two sequences pressRemote() has just given the clamp, including its leaving sound.
    // The new ones open it by 0.6 s and send it off at 0.7 s, further up than after the first
    // press.
    open->stopAllActions();
    open->runAction(sequence(delay(0.3f), show(), scaleToAxes(0.3f, 1, 1)));
    open->runAction(sequence(delay(0.7f), moveTo(0.5f, Place{389, 2000, 0, 900}.laidOut())));
    node(Pic::ClampClose)->setVisible(false);
    Node* gloves4 = node(Pic::Gloves4);
    // The gloves go only when the open hand has reached full size, at 0.8 s, so no gap shows. It
    // must also stay later than 0.3 s, when the sequence from pressRemote() shows them.
    node(Pic::HandOpen4)->runAction(sequence(delay(0.3f), show(), scaleToAxes(0.5f, 1, 1), callFunc([gloves4] {
                                                 gloves4->setVisible(false);
                                             })));
    node(Pic::ClampRemote)->runAction(sequence(delay(1.1f), moveTo(0.3f, P(-170, 716))));
    node(Pic::ClampBtnRight)->runAction(sequence(delay(1.1f), moveTo(0.3f, P(-170, 716))));
    after(2.2f, [this] {
        runAnimCount(kCarrierComes);
        node(Pic::TrayBoneplatePanel1)->setVisible(true);
        node(Pic::TrayBoneplatePanel2)->setVisible(true);
    });
    panelHintLater(3.8f, kHintFirstPlate);
    // The remote's part ends here: with two presses counted, the surgery goes on to the bone
    // plates, whose two trays come with the carrier at 2.2 s.
    awaitArrival(kPlate1Waiting);
}
