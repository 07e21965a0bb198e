// The first three steps: the laser splits the broken gadget, its three parts
// go into the dustbin one by one, and the scanner robot's scan opens the
// scanner view with the germs, dirt blobs, bladder and cut.
#include "engine/action.h"
#include "engine/sprite.h"
#include "scenes/stomach/stomach_common.h"
#include "scenes/stomach/stomach_surgery.h"

using namespace stomach;
using namespace eng;

void StomachSurgery::laserHitTest() {
    if (tipMeets(Pic::BrokenGadget)) fireLaser();
}

// The hit swaps the whole gadget for its three parts at once, then a timed sequence on the scene
// does the rest: after 3 s the laser leaves and the dustbin is offered, and after 4 s the hint
// starts and the parts step opens.
void StomachSurgery::fireLaser() {
    ++stepCounter_;
    parkHint();
    playSound("mini_game_electricity1.mp3");
    Sprite* laser = pic(Pic::LaserInHand);
    laser->setPosition(P(513, 141));
    const Animation firing{{"laser_use_1_tirsa.png", "laser_use_2_tirsa.png", "laser_use_1_tirsa.png"}, 0.1f, 1};
    // The loop has no end of its own and calls show() on each lap, which is why toolOUT treats the
    // laser apart from the other tools.
    laser->runAction(repeatForever(sequence(show(), animate(firing), hide())));
    pic(Pic::BrokenGadget)->setVisible(false);
    for (Pic part : {Pic::Part1, Pic::Part2, Pic::Part3}) pic(part)->setVisible(true);
    stage_ = kLaserFired;
    stepCounter_ = 0;  // a single hit ends the laser step
    runAction(sequence(delay(3), callFunc([this] {
                           toolOUT(kOutLaser);
                           playSound("great_job-01.mp3");
                           toolIN(kOfferDustbin);
                       }),
                       delay(1), callFunc([this] {
                           handoneway(kHintPartIntoBin);
                           stage_ = kPartsWaiting;
                       })));
}

// The hidden sensor marks the bin's mouth; a part dropped anywhere on the bin
// the player sees goes in too.
void StomachSurgery::partHitTest() {
    Sprite* part = selectedPartPicture();
    // An opacity of 255 means that the part has not been binned yet; tossPart lowers it to mark
    // the part as used.
    if (!part || part->getOpacity() != 255) return;
    const Rect box = part->getBoundingBox();
    if (box.intersectsRect(pic(Pic::DustbinSensor)->getBoundingBox()) ||
        box.intersectsRect(pic(Pic::Dustbin)->getBoundingBox()))
        tossPart(part);
}

// The first two parts hand the stage back after a second; the third sends the bin away and calls
// the robot.
void StomachSurgery::tossPart(Sprite* part) {
    parkHint();
    ++partsBinned_;
    // 254 looks the same as 255 but fails the test in partHitTest, so one part cannot be counted
    // twice.
    part->setOpacity(254);
    part->setPosition(P(208, 230));
    // The hop and the fall take 0.5 s each, so the burst comes after one second, at the place
    // where the part ended, (208, 182).
    part->runAction(sequence(jumpTo(0.5f, P(207, 251), 20, 1),
                             spawn(moveTo(0.5f, P(208, 182)), rotateBy(0.5f, 360), scaleTo(0.5f, 0)),
                             callFunc([this, part] { burstAt(part->getPosition()); })));
    playSound("item_dust 11.mp3");
    stage_ = kPartTossed;
    if (partsBinned_ == 3) {
        partsBinned_ = 0;
        playSound("great_job-01.mp3");
        stage_ = kPartTossed;
        runAction(sequence(delay(1), callFunc([this] { toolOUT(kOutDustbin); }), delay(1), callFunc([this] {
                               toolIN(kOfferScanRobot);
                               handoneway(kHintScanBelly);
                           })));
    } else {
        // One second matches the length of the toss, so the next part is accepted when this one
        // has disappeared.
        after(1, [this] { stage_ = kPartsWaiting; });
    }
}

void StomachSurgery::scanHitTest() {
    // Either of two points, 45 design units apart, will do, so the robot may be held a little high
    // or low.
    const Rect robot = pic(Pic::Robot)->getBoundingBox();
    if (robot.containsPoint(P(392, 401)) || robot.containsPoint(P(392, 356))) scan();
}

// Two sequences overlap. The robot leaves at 0.9 s and the pictures appear at 1.1 s, while the
// view grows from 1 s to 1.5 s; the pump is offered at 1.7 s.
void StomachSurgery::scan() {
    parkHint();
    pic(Pic::Robot)->setPosition(P(391, 347));
    stage_ = kPumpWaiting;
    runAction(sequence(delay(0.9f), callFunc([this] { toolOUT(kOutRobot); }), delay(0.2f), callFunc([this] {
                           // They belong to the scene and do not grow with the view, so they are
                           // switched on while it is opening.
                           for (Pic p : {Pic::Germ1, Pic::Germ2, Pic::Germ3, Pic::Germ4, Pic::Dirt1, Pic::Dirt2,
                                         Pic::Dirt3, Pic::Bladder, Pic::Cut})
                               pic(p)->setVisible(true);
                       })));
    pic(Pic::ScannerView)
        ->runAction(sequence(delay(1), spawn(scaleTo(0.5f, 1), callFunc([] { playSound("pop_up_open.mp3"); })),
                             delay(0.2f), callFunc([this] {
                                 toolIN(kOfferPump);
                                 handoneway(kHintPumpOntoDirt);
                                 stage_ = kPumpWaiting;
                             })));
}
