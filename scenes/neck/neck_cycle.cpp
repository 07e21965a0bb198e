// The step cycle: ToolCome brings what the stage offers, ToolOut clears a
// finished step and moves the stage on, the praise sound, and the two clock
// waits.
#include <array>

#include "app/layout.h"
#include "engine/action.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/neck/neck_motions.h"
#include "scenes/neck/neck_surgery.h"

using namespace neck;
using eng::Vec2;

namespace {

constexpr const char* kComeSound = "tool_comes in-1.mp3";

constexpr std::array<const char*, 8> kPraise = {
    "awesome.mp3", "welldone.mp3", "amazing.mp3",   "great.mp3",
    "perfect.mp3", "wonderful.mp3", "beautiful.mp3", "excellent_app 3.mp3",
};

using Points = std::array<Vec2, 5>;
// Used for both the bladder and the ointment offer, as comeSpotTool serves the two. Like the other
// tables here, it holds design coordinates that pass through layout::point before use.
const Points kBladderRings = {{{65, 746}, {57, 527}, {679, 854}, {707, 720}, {724, 422}}};
const Points kBurnRings = {{{479, 875}, {251, 676}, {279, 340}, {500, 427}, {365, 210}}};
const Points kBloodRings = {{{494, 854}, {267, 645}, {296, 320}, {513, 402}, {381, 174}}};
// Entry i has to belong to the i-th Red1 mark, because scanMark hides ring i when it scans mark i.
const Points kRedRings = {{{481, 876}, {250, 677}, {280, 344}, {500, 427}, {370, 204}}};
// New places for the three SecondRing1 rings, which the pump offer has already used elsewhere.
const std::array<Vec2, 3> kCurrentRings = {{{159, 777}, {568, 701}, {632, 148}}};

// What the opened neck shows from the pump's offer on, each until its step.
struct Run {
    // The rest of the run is reached by counting on from this pic, so a run relies on the order of
    // the Pic values.
    Pic first;
    int count;
};
// All of these appear together at the pump's offer, though their tools come at different stages.
// ToolOut parks a group when its own step is done, for example Dirt1 after the pump but Burn1 only
// after the second laser.
const Run kLaterMarks[] = {
    {Pic::Piece1, 4}, {Pic::Current1, 3}, {Pic::Dirt1, 3}, {Pic::Red1, 5}, {Pic::Burn1, 5},
};

}  // namespace

// The mask keeps the three lowest bits, giving an index from 0 to 7: a random 13 becomes 5 and
// plays "wonderful.mp3". It fits only because kPraise has exactly eight entries; another size
// needs another way to pick.
void Neck_Surgery::randomSound() { play(kPraise[eng::arc4random() & 7u]); }

// Chooses the scene set-up from the current stage and leaves the stage itself alone; a tool's own
// methods move it on when the step is finished. The syringe, lab syringe and slide steps have no
// separate offer stage after them, so their done stages lead straight to the next set-up here.
void Neck_Surgery::ToolCome(float) {
    const int stage = s_.stage;
    switch (stage) {
    case kSyringeOffer:
        play(kComeSound);
        carrierDown(Pic::Carrier1);
        thumbnailDown(Pic::SyringeThumb);
        pulse(pic(Pic::SyringeRing), 1, 1.3f);
        // The short last move takes the hidden hint back to its first point, so the next round
        // starts there without a visible jump.
        loopHint(pic(Pic::SyringeHint),
                 {wait(1), kShow, moveTo(277, 155, 1), moveTo(kSyringeHintEndX, kSyringeHintEndY, 1), wait(0.5f), kHide, moveTo(277, 155, 0.1f)});
        return;
    case kSyringeDone: comeLab(); return;
    case kLabSyringeDone: comeMicroscope(); return;
    case kSlideDone: comeMicroscopeView(); return;
    case kScannerOffer:
        // comeLab hid the background and the patient for the lab steps, so they have to be brought
        // back before the scanner is offered.
        pic(Pic::Background)->setVisible(true);
        pic(Pic::Patient)->setVisible(true);
        play(kComeSound);
        carrierDown(Pic::Carrier1);
        thumbnailDown(Pic::ScannerThumb, 150);
        pic(Pic::ScannerHint)->setOpacity(255);
        loopHint(pic(Pic::ScannerHint), {wait(1), moveTo(261, 143, 1), kShow, moveTo(517, 289, 1), wait(0.5f), kHide,
                                         moveTo(261, 143, 0.1f), kShow});
        return;
    case kGreenLiquidOffer: comeNeckCloseUp(); return;
    case kBladderOffer: comeSpotTool(Pic::BladderThumb); return;
    case kOintmentOffer: comeSpotTool(Pic::OintmentThumb); return;
    case kFirstClockWait: comeClock(kFirstClock); return;
    case kLaserPenOffer: comeLaterTool(Pic::LaserPenThumb); return;
    case kUseToolOffer: comeLaterTool(Pic::UseThumb); return;
    case kPumpOffer:
        // The marks of the later steps are put on the opened neck now, not at their own offers.
        for (const Run& run : kLaterMarks) showRun(run.first, run.count);
        for (int i = 0; i < 3; ++i) {
            pic(nth(Pic::SecondRing1, i))->setVisible(true);
            ringPulse(pic(nth(Pic::SecondRing1, i)));
        }
        play(kComeSound);
        carrierDown(Pic::Carrier2);
        thumbnailDown(Pic::PumpThumb);
        pulse(pic(Pic::NeckPointer), 0.3f, 0.8f);
        return;
    case kPluckerOffer:
        showRun(Pic::CottonWound1, 2);
        for (int i = 0; i < 4; ++i) ringPulse(pic(nth(Pic::FirstRing1, i)));
        play(kComeSound);
        carrierDown(Pic::Carrier2);
        thumbnailDown(Pic::PluckerThumb);
        pulse(pic(Pic::NeckPointer), 0.3f, 0.8f);
        return;
    case kCottonOffer:
        showRun(Pic::CottonWound1, 2);
        // The first two rings are moved onto the wounds and shown only after the move, so a hidden
        // ring turns up in place. Ring i must lie on wound i, since rubWound hides them by the
        // same index.
        pic(Pic::FirstRing1)->runAction(eng::sequence(eng::moveTo(0.5f, layout::point(343, 915)), eng::show()));
        pic(Pic::FirstRing2)->runAction(eng::sequence(eng::moveTo(0.5f, layout::point(418, 345)), eng::show()));
        play(kComeSound);
        carrierDown(Pic::Carrier2);
        thumbnailDown(Pic::CottonThumb);
        pulse(pic(Pic::NeckPointer), 0.3f, 0.8f);
        return;
    case kSecondClockWait: comeClock(kSecondClock); return;
    case kCurrentOffer:
        // The liquid stays in view through the second clock wait: ToolOut parks the cotton and its
        // wounds but not this run, so it is cleared here.
        parkRun(Pic::CottonLiquid1, 2);
        play(kComeSound);
        carrierDown(Pic::Carrier2);
        thumbnailDown(Pic::CurrentThumb);
        for (int i = 0; i < 3; ++i) {
            eng::Node* ring = pic(nth(Pic::SecondRing1, i));
            ring->setPosition(layout::point(kCurrentRings[static_cast<size_t>(i)]));
            ringPulse(ring);
        }
        pulse(pic(Pic::NeckPointer), 0.3f, 0.8f);
        return;
    case kLaser2Offer: comeMarkTool(Pic::Laser2Thumb, kBurnRings); return;
    case kBloodRemoverOffer: comeMarkTool(Pic::BloodThumb, kBloodRings); return;
    case kScanLaserOffer: comeMarkTool(Pic::ScanLaserThumb, kRedRings); return;
    case kClosing: comeClosing(); return;
    case kFinalOffer: comeFinal(); return;
    default: return;  // busy stages offer nothing
    }
}

// Builds the lab in stages. The panel and table pop in at once, the doctor starts at 0.7 s, and
// the glass plate and the syringe thumbnail start at 1.2 s and arrive at 2.2 s. The hint waits
// until 2.5 s, so it doesn't point at things still on their way.
void Neck_Surgery::comeLab() {
    for (Pic p : {Pic::Background, Pic::Patient}) pic(p)->runAction(eng::sequence(eng::delay(0.5f), eng::hide()));
    play("popup_on.mp3");
    popIn(pic(Pic::LabPanel), 0.5f, 1.01f);
    popIn(pic(Pic::LabTable), 0.5f, 1.01f);
    pic(Pic::Doctor)->runAction(eng::sequence(eng::delay(0.7f), eng::show(), eng::moveTo(1, layout::point(385, 361))));
    pic(Pic::GlassPlate)
        ->runAction(eng::sequence(eng::delay(1.2f), eng::show(), eng::moveTo(1, layout::point(541, 188))));
    pic(Pic::LabThumb)->runAction(eng::sequence(eng::delay(1.2f), eng::show(), eng::moveTo(1, layout::point(333, 185))));
    loopHint(pic(Pic::LabHint),
             {wait(2.5f), kShow, moveTo(253, 198, 1), moveTo(kLabHintEndX, kLabHintEndY, 1), wait(1), kHide, moveTo(253, 198, 0.1f)});
}

void Neck_Surgery::comeMicroscope() {
    play(kComeSound);
    pic(Pic::Microscope)->runAction(eng::sequence(eng::show(), eng::moveTo(0.5f, layout::point(147, 357))));
    loopHint(pic(Pic::LabHint),
             {wait(1), kShow, moveTo(387, 201, 1), moveTo(116, 319, 1), wait(1), kHide, moveTo(387, 201, 0.1f)});
    // The slide answers from now on: the lab has been cleared and the
    // microscope is on its way.
    s_.slideReady = true;
}

// Replaces the lab with the view through the microscope. The lens is made visible here, and
// lensBegan ignores touches until it is.
void Neck_Surgery::comeMicroscopeView() {
    popIn(pic(Pic::MicroscopeView), 0.08f, 1.1f);
    play("pop_up_open 2 copy.mp3");
    loopHint(pic(Pic::LensHint), {moveTo(314, 690, 0.1f), kShow, moveTo(583, 927, 2), wait(0.7f), kHide,
                                  moveTo(314, 690, 0.1f), wait(0.7f), kShow});
    pic(Pic::LabPanel)->setVisible(false);
    pic(Pic::LabTable)->setVisible(false);
    // Hidden before they are moved, so the jump off the screen can't be seen.
    for (Pic p : {Pic::Microscope, Pic::Doctor, Pic::Slide})
        pic(p)->runAction(eng::sequence(eng::hide(), eng::moveTo(0.01f, layout::point(1500, 123))));
    showRun(Pic::RedA1, 6);
    showRun(Pic::White1, 4);
    pic(Pic::Lens)->setVisible(true);
    pic(Pic::ProgressBack)->runAction(eng::sequence(eng::delay(0.5f), eng::show()));
}

// Opens the close-up that the neck steps play on, and offers the green tool. That tool slides in
// by itself, without the carrier or a thumbnail. The Bladder1 run is shown already, though its
// tool is offered one stage later.
void Neck_Surgery::comeNeckCloseUp() {
    play("pop_up_open 2 copy.mp3");
    pic(Pic::NeckView)->setVisible(true);
    pic(Pic::NeckPicture)->setVisible(true);
    pic(Pic::NeckPointer)->setPosition(layout::point(195, 281));
    showRun(Pic::Bladder1, 5);
    showRun(Pic::Green1, 4);
    // Only four of the rings pulse for the four green spots; comeSpotTool later moves all five.
    for (int i = 0; i < 4; ++i) ringPulse(pic(nth(Pic::SpotRing1, i)));
    play(kComeSound);
    pic(Pic::GreenTool)->runAction(eng::moveTo(1, layout::point(179, 774)));
    pulse(pic(Pic::NeckPointer), 0.3f, 0.8f);
}

void Neck_Surgery::comeSpotTool(Pic thumb) {
    play(kComeSound);
    for (int i = 0; i < 5; ++i) {
        eng::Node* ring = pic(nth(Pic::SpotRing1, i));
        ring->setPosition(layout::point(kBladderRings[static_cast<size_t>(i)]));
        ringPulse(ring);
    }
    carrierDown(Pic::Carrier2);
    thumbnailDown(thumb);
    pulse(pic(Pic::NeckPointer), 0.3f, 0.8f);
}

// Offers the laser pen and the use tool, which are started by touching StartRing and then follow a
// fixed path. Both tools hide that ring on contact, so it has to be shown again for each offer.
void Neck_Surgery::comeLaterTool(Pic thumb) {
    play(kComeSound);
    carrierDown(Pic::Carrier2);
    thumbnailDown(thumb);
    startNeckPointerGlide();
    pic(Pic::StartRing)->runAction(eng::sequence(eng::delay(1), eng::show()));
}

// Shared with returnLater, so a tool dropped before its step is done brings back the same hint.
// The waits and moves of one round add up to 5.6 s: 1 + 2 + 2 + 0.5 + 0.1.
void Neck_Surgery::startNeckPointerGlide() {
    loopHint(pic(Pic::NeckPointer),
             {wait(1), moveTo(305, 153, 2), kShow, moveTo(440, 868, 2), wait(0.5f), kHide, moveTo(305, 153, 0.1f)});
}

// Offers a tool that is used on five marks. The FirstRing1 rings are reused by each of these
// offers, so they are moved to the new points first and shown after that, as a step hides them one
// by one.
void Neck_Surgery::comeMarkTool(Pic thumb, const std::array<Vec2, 5>& ringPoints) {
    play(kComeSound);
    carrierDown(Pic::Carrier2);
    thumbnailDown(thumb);
    pulse(pic(Pic::NeckPointer), 0.3f, 0.8f);
    for (int i = 0; i < 5; ++i) {
        eng::Node* ring = pic(nth(Pic::FirstRing1, i));
        ringPulse(ring);
        ring->runAction(
            eng::sequence(eng::moveTo(0.5f, layout::point(ringPoints[static_cast<size_t>(i)])), eng::show()));
    }
}

// Starts a wait in which no tool is offered. A tick runs every 0.1 s until clockTick ends it and
// sets the next offer itself, so ToolOut has no part in this stage.
void Neck_Surgery::comeClock(ClockId which) {
    const bool first = which == kFirstClock;
    play("pop_up_open 2 copy.mp3");
    popIn(pic(first ? Pic::ClockPanel1 : Pic::ClockPanel2), 0.08f, 1.1f);
    pic(first ? Pic::Clock1 : Pic::Clock2)->setVisible(true);
    pic(first ? Pic::ClockLabel1 : Pic::ClockLabel2)->setVisible(true);
    // The names given here are the keys that clockTick uses to unschedule; they have to match, or
    // the ticks would go on after the clock has closed.
    if (first)
        schedule([this] { updates(0); }, 0.1f, "updates");
    else
        schedule([this] { updatesTime(0); }, 0.1f, "updatesTime");
}

void Neck_Surgery::updates(float) { clockTick(kFirstClock); }
void Neck_Surgery::updatesTime(float) { clockTick(kSecondClock); }

// Returns true while the clock is still running. On the tick that ends it, the schedule is removed
// first, so the closing steps below happen once, and the stage goes straight to the next offer.
bool Neck_Surgery::clockTick(ClockId which) {
    const bool first = which == kFirstClock;
    // The clock id is also the index into clocks_, so the ids and the array must keep the same
    // order.
    if (clocks_[static_cast<size_t>(which)].tick()) return true;
    unschedule(first ? "updates" : "updatesTime");
    play("popup_close.mp3");
    pic(first ? Pic::Clock1 : Pic::Clock2)->runAction(eng::sequence(eng::delay(0.5f), eng::scaleTo(0.5f, 0)));
    pic(first ? Pic::ClockPanel1 : Pic::ClockPanel2)
        ->runAction(eng::sequence(eng::delay(0.6f), eng::scaleTo(0.5f, 0)));
    pic(first ? Pic::ClockLabel1 : Pic::ClockLabel2)->setVisible(false);
    s_.stage = first ? kLaserPenOffer : kCurrentOffer;
    // Puts the carrier above its resting place before the next offer calls carrierDown. The 280 is
    // added after layout::point, so the layout factors don't change it.
    pic(Pic::Carrier2)->setPosition(layout::point(148, 1020) + Vec2(0, 280));
    toolComeAfter(1);
    return false;
}

// Plays the opening backwards on one time line. Open2 covers the first 1.2 s, the neck picture
// follows until 2.4 s with the cut on it until about 2.2 s, and the close-up goes at 2.3 s, just
// before the patient returns.
void Neck_Surgery::comeClosing() {
    play("earOpen.mp3");
    using namespace eng;
    pic(Pic::Open1)->runAction(sequence(delay(1.2f), hide()));
    pic(Pic::Open2)->runAction(sequence(show(), delay(1.2f), hide()));
    pic(Pic::NeckPicture)->runAction(sequence(delay(1.2f), show(), delay(1.2f), hide()));
    pic(Pic::NeckCut)->runAction(
        sequence(moveTo(0.01f, layout::point(380, 420)), delay(1.2f), show(), delay(1), hide()));
    pic(Pic::NeckView)->runAction(sequence(delay(2.3f), hide()));
    pic(Pic::Background)->runAction(sequence(delay(2.4f), show()));
    // The stage changes at 2.4 s and ToolCome runs at 2.5 s. The order matters: if ToolCome still
    // found kClosing, it would play the closing again instead of offering the final tool.
    pic(Pic::Patient)->runAction(sequence(delay(2.4f), show(), callFunc([this] { s_.stage = kFinalOffer; })));
    toolComeAfter(2.5f);
}

void Neck_Surgery::comeFinal() {
    play(kComeSound);
    for (int i = 0; i < 3; ++i)
        pic(nth(Pic::Blister1, i))->runAction(eng::sequence(eng::delay(1), eng::hide()));
    carrierDown(Pic::Carrier2);
    eng::Node* thumb = pic(Pic::FinalThumb);
    // Only the height is set, scaled by the layout factor; the thumbnail keeps the x position it
    // already has.
    thumb->runAction(eng::moveTo(1, {thumb->getPositionX(), 154 * layout::factorY()}));
    pic(Pic::FinalHint)->setOpacity(255);
    loopHint(pic(Pic::FinalHint),
             {wait(1), kShow, moveTo(290, 156, 1), moveTo(508, 277, 1), wait(0.5f), kHide, moveTo(290, 156, 0.1f)});
}

void Neck_Surgery::RobotOut(float) { carrierUp(Pic::Carrier1); }

// --- ToolOut -------------------------------------------------------------------------

void Neck_Surgery::ToolOut(float) {
    using namespace eng;
    // The stage is set before ToolCome is called for, since ToolCome decides by the stage what to
    // bring. The syringe and lab syringe branches don't use this: they keep their done stage and
    // only ask for a longer wait.
    auto next = [this](Stage stage) {
        s_.stage = stage;
        toolComeAfter(0.2f);
    };
    switch (s_.stage) {
    case kSyringeDone:
        randomSound();
        for (Pic p : {Pic::SyringeThumb, Pic::SyringeInHand})
            pic(p)->runAction(sequence(hide(), moveTo(0.001f, layout::point(-1000, 123))));
        sprite(Pic::SyringeHint)->setFlippedX(false);
        toolComeAfter(3.6f);
        return;
    case kLabSyringeDone:
        randomSound();
        // The syringe waits 1.8 s and leaves in 1 s, so it is gone at 2.8 s, before ToolCome
        // brings the microscope at 3 s.
        pic(Pic::LabInHand)->runAction(sequence(delay(1.8f), moveTo(1, layout::point(-1000, 198))));
        toolComeAfter(3);
        return;
    case kLensDone:
        pic(Pic::Lens)->runAction(
            sequence(hide(), playAction("popup_close.mp3"), moveTo(0.01f, layout::point(3000, 512))));
        pic(Pic::MicroscopeView)->runAction(sequence(hide(), moveTo(0.01f, layout::point(1300, 512))));
        // Counts ten pics on from RedA1, more than the six that comeMicroscopeView shows from
        // there, so the order of the Pic values matters.
        for (int i = 0; i < 10; ++i)
            pic(nth(Pic::RedA1, i))->runAction(sequence(hide(), moveTo(0.01f, layout::point(1000, 512))));
        for (Pic p : {Pic::ProgressBack, Pic::ProgressBar})
            pic(p)->runAction(sequence(hide(), moveTo(0.01f, layout::point(1000, 512))));
        next(kScannerOffer);
        return;
    case kScannerDone: {
        eng::Node* plate = pic(Pic::Plate);
        // The target is relative to where the plate stands now, so the plate has to be at rest
        // when this runs.
        plate->runAction(moveTo(1, plate->getPosition() - Vec2(1000, 0)));
        for (Pic p : {Pic::LightLeft, Pic::LightRight, Pic::ScannerInHand, Pic::OnButton}) park(p);
        next(kGreenLiquidOffer);
        return;
    }
    case kGreenLiquidDone:
        parkRun(Pic::Green1, 4);
        pic(Pic::GreenTool)->runAction(sequence(hide(), moveTo(0.001f, layout::point(1000, 1020))));
        next(kBladderOffer);
        return;
    case kBladderDone:
        parkRun(Pic::Bladder1, 5);
        parkRun(Pic::BladderThumb, 2);
        next(kOintmentOffer);
        return;
    case kOintmentDone:
        parkRun(Pic::Jelly1, 5);
        parkRun(Pic::Wound1, 5);
        parkRun(Pic::OintmentThumb, 2);
        next(kFirstClockWait);
        return;
    case kLaserPenDone:
        parkRun(Pic::LaserPenThumb, 2);
        next(kUseToolOffer);
        return;
    case kUseToolDone:
        parkRun(Pic::UseThumb, 2);
        // Parked only now because the laser pen and the use tool both start at this ring.
        park(Pic::StartRing);
        next(kPumpOffer);
        return;
    case kPumpDone:
        parkRun(Pic::PumpThumb, 2);
        parkRun(Pic::Dirt1, 3);
        next(kPluckerOffer);
        return;
    case kPluckerDone:
        for (Pic p : {Pic::Plucker, Pic::PluckerThumb, Pic::Dustbin}) park(p);
        parkRun(Pic::Piece1, 3);
        next(kCottonOffer);
        return;
    case kCottonDone:
        parkRun(Pic::CottonThumb, 2);
        parkRun(Pic::CottonWound1, 2);
        next(kSecondClockWait);
        return;
    case kCurrentDone:
        parkRun(Pic::CurrentThumb, 2);
        parkRun(Pic::Current1, 3);
        next(kLaser2Offer);
        return;
    case kLaser2Done:
        parkRun(Pic::Laser2Thumb, 2);
        parkRun(Pic::Burn1, 5);
        next(kBloodRemoverOffer);
        return;
    case kBloodRemoverDone:
        parkRun(Pic::BloodThumb, 2);
        parkRun(Pic::Blood1, 5);
        next(kScanLaserOffer);
        return;
    case kScanLaserDone:
        parkRun(Pic::ScanLaserThumb, 2);
        parkRun(Pic::Red1, 5);
        stopHide(pic(Pic::SyringeHint));
        stopHide(pic(Pic::LabHint));
        next(kClosing);
        return;
    // In a stage without a finished step nothing is parked and no ToolCome is asked for, so the
    // cycle doesn't move on.
    default: return;
    }
}
