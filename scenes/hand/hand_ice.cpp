// The ice bag close-up (stages 9 to 16): the bag dragged onto the swollen
// hand, the close-up opens, the bag top comes off, five cubes go from the ice
// plate into the bag, the top goes back, the close-up closes, the timer popup
// runs and the spray robot flies in.
#include "scenes/hand/hand_surgery.h"

#include "app/layout.h"
#include "engine/action.h"
#include "scenes/common/hints.h"
#include "scenes/common/tool_offer.h"
#include "scenes/hand/hand_hints.h"

using hand::Pic;

namespace {

constexpr surgery::Place kBagMouth{384, 619};
// A dropped cube hops to this rim point first and then sinks 194 design points to kCubeBottom.
constexpr surgery::Place kCubeRim{378, 674};
constexpr surgery::Place kCubeBottom{371, 480};

}  // namespace

// Pic::Count stands in both picture places because nothing is swapped: iceBagMove drags the
// thumbnail itself.
void handSurgery::pickIceBag() {
    platePickUp("pick_up_tool.mp3", hand::kIceBagHeld, Pic::Count, Pic::Count);
}

void handSurgery::iceBagMove() {
    follow(Pic::IceBagThumb);
    // The target is the bag picture that is shown only after the hit, so this test has to work on
    // a picture not yet visible.
    if (!meets(Pic::IceBagThumb, Pic::IceBagOnHand)) return;
    s_.stage = hand::kTopOffWait;
    node(Pic::IceBagThumb)->setVisible(false);
    node(Pic::IceBagOnHand)->setVisible(true);
    const eng::Vec2 back = s_.returnPosition;
    // Already hidden, the thumbnail goes back to its place and then off to the left, keeping its
    // height; the whole way takes 1 s.
    node(Pic::IceBagThumb)->runAction(eng::sequence(
        eng::delay(0.1f), eng::moveTo(0.3f, back), eng::delay(0.1f),
        eng::moveTo(0.5f, {layout::point(-1200, 0).x, back.y})));
    surgery::slidePlate(node(Pic::ToolPlate), 0.5f, 0.5f, hand::kPlateOut.laidOut());
    eng::Node* onHand = node(Pic::IceBagOnHand);
    node(Pic::IceCloseUp)->runAction(eng::sequence(
        eng::delay(1), eng::spawn(eng::scaleTo(1, 1.0f), eng::callFunc([this] { playEffect("popup_open.mp3"); })),
        eng::callFunc([onHand] { onHand->setVisible(false); })));
    // The close-up is fully open at 2 s, so the unlock at 2.5 s keeps the bag top from being taken
    // before that.
    surgery::afterDelay(node(Pic::HintHand), 2.5f, [this] {
        HandOneWay(hand::kDragBagTopOff);
        unlock();
    });
}

void handSurgery::pickTopOff() { itemPickUp("Xbutton.mp3", hand::kTopOffHeld, Pic::BagTop); }

void handSurgery::topOffMove() {
    follow(Pic::BagTop);
    if (!meets(Pic::BagTop, Pic::BagSensor) || node(Pic::BagTop)->getOpacity() != 255) return;
    s_.stage = hand::kCubes;
    // From here on the sensor marks the bag mouth, for the cubes and for the top's return. The top
    // is laid 50 points below the sensor's old place.
    node(Pic::BagSensor)->setPosition(kBagMouth.laidOut());
    node(Pic::BagTop)->setPosition(hand::kBagSensorStart.laidOut() + eng::Vec2(0, -50));
    // The call-back runs beside the slide, so the unlock and kPlateGivesCubes come at 1 s, when
    // the plate starts to move, not when it arrives.
    node(Pic::IcePlate)->runAction(eng::sequence(
        eng::delay(1), eng::show(),
        eng::spawn(eng::moveTo(1, hand::kIcePlateArrived.laidOut()), eng::callFunc([this] {
                       playEffect("tool_come.mp3");
                       unlock();
                       s_.icePlateMode = hand::kPlateGivesCubes;
                   }))));
    // The cubes are separate nodes with the plate's own timing, a 1 s wait and a 1 s move, so they
    // arrive together with it.
    for (int k = 1; k <= hand::kCubeCount; ++k)
        node(nth(Pic::IceCube1, k))
            ->runAction(eng::sequence(eng::delay(1), eng::show(),
                                      eng::moveTo(1, hand::kCubePlatePlaces[k - 1].laidOut())));
    hintAfter(2, hand::kDragCubeIntoBag);
}

void handSurgery::pickIceCube() {
    playEffect("Xbutton.mp3");
    s_.inputLock = 1;
    s_.cubeInHand = 1;
    // Cubes leave the plate in fixed order, whichever one was touched. cubeMove uses this count to
    // find the cube in hand: at 3 it moves the third one.
    const int k = ++s_.iceCubeCount;
    node(Pic::BagFrontOver)->setVisible(false);
    node(nth(Pic::IceCube1, k))->setVisible(false);
    eng::Node* cube = node(nth(Pic::CubeInHand1, k));
    cube->setVisible(true);
    cube->setPosition(s_.touchPoint);
    s_.cubeReturnPosition = node(nth(Pic::IceCube1, k))->getPosition();
    parkHintHand();
}

void handSurgery::cubeMove() {
    const Pic cube = nth(Pic::CubeInHand1, s_.iceCubeCount);
    follow(cube);
    if (!meets(cube, Pic::BagSensor)) return;
    node(Pic::BagFrontOver)->setVisible(true);  // the cube falls behind it
    // The hop takes 0.5 s and the fall another 0.5 s. The unlock comes as the fall starts, so the
    // next cube can be taken while this one still sinks. cubesInBag therefore counts landed cubes,
    // and the plate leaves only after the last has landed.
    node(cube)->runAction(eng::sequence(
        eng::jumpTo(0.5f, kCubeRim.laidOut(), 20, 1),
        eng::spawn(eng::rotateBy(0.5f, 360), eng::moveTo(0.5f, kCubeBottom.laidOut()), eng::scaleTo(0.5f, 0.0f),
                   eng::callFunc([this] {
                       playEffect("item_dust 11.mp3");
                       unlock();
                   })),
        eng::hide(), eng::callFunc([this] {
            if (++s_.cubesInBag == hand::kCubeCount) icePlateMove();
        })));
    s_.cubeInHand = 0;
}

void handSurgery::pickTopBack() { itemPickUp("Xbutton.mp3", hand::kTopBackHeld, Pic::BagTop); }

void handSurgery::topBackMove() {
    follow(Pic::BagTop);
    if (!meets(Pic::BagTop, Pic::BagSensor)) return;
    s_.stage = hand::kSprayWait;
    node(Pic::BagTop)->setPosition(hand::kCentre.laidOut());
    node(Pic::IceCloseUp)->runAction(eng::sequence(
        eng::delay(1), eng::spawn(eng::scaleTo(1, 0.0f), eng::callFunc([this] { playEffect("pop_up_close.mp3"); }))));
    // Shown at 1 s, as the close-up starts to shrink, so the bag is already on the hand when the
    // view clears at 2 s.
    node(Pic::IceBagOnHand)->runAction(eng::sequence(eng::delay(1), eng::show()));
    later(&handSurgery::clockMove, 2, "clockMove");
    clock_.closeAfter(9.5f);
    // A second action on the same node, also timed from now: the bag and the red hand vanish at
    // 9.5 s, the moment given to the clock for closing.
    node(Pic::IceBagOnHand)->runAction(eng::sequence(eng::delay(9.5f), eng::hide()));
    node(Pic::RedHand)->runAction(eng::sequence(eng::delay(9.5f), eng::hide()));
    later(&handSurgery::toolComplete, 10, "toolComplete");
    node(Pic::SprayRobot)->runAction(eng::sequence(
        eng::delay(11),
        eng::spawn(eng::moveTo(1, layout::point(151, 194)), eng::callFunc([this] { playEffect("star_flying.mp3"); })),
        eng::callFunc([this] { unlock(); })));
    // The nozzle is a node of its own and needs the robot's timing, 11 to 12 s, to fly along with
    // it. The unlock and the hint both come at 12 s, on arrival.
    node(Pic::Nozzle)->runAction(eng::sequence(eng::delay(11), eng::moveTo(1, layout::point(152, 82))));
    hintAfter(12, hand::kDragSprayOntoStain);
}
