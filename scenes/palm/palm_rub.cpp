// Rub steps of the palm surgery: the sprayer showers the burn, the towel wipes
// it, the cream bottle and the cotton bud grow the two cream marks. One rub
// pattern with the progress bar; each step's differences are a table row.
#include <array>

#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/hints.h"
#include "scenes/common/tool_return.h"
#include "scenes/palm/palm_offers.h"
#include "scenes/palm/palm_surgery.h"

using palm::Pic;
using palm::Tool;

namespace palm {

// Drives the four rub steps from one table. A pick-up marks the tool held and slides the bar in;
// while it is held, finger moves reach moveRub, which places the tool, tests contact with the
// target and advances the meter. Past the limit, rubDone marks the tool done, sets the next tool
// step and runs the step's own ending, which schedules the burst and the next offer. Lifting the
// finger earlier runs a release instead: it stops the sound, sends the tool back and reopens the
// waiting stage, leaving the meter alone.
struct RubRow {
    enum class Particles { FromPickUp, OnContact, RestartOnContact };
    enum class Change { None, FadeBurn, GrowCream1, GrowCream2 };
    Tool tool;
    Pic inHand, thumbnail, target;
    bool usesTip;  // else the tool's own box rubs
    float tipDx, tipDy;
    Pic particles;
    float particleDx, particleDy;
    Particles show;
    const char* sound;  // nullptr: the step's sound runs from the pick-up
    float soundHold;
    Change change;
    int nextToolStep, waitingStage;
};

namespace {

using P = RubRow::Particles;
using C = RubRow::Change;

constexpr std::array<RubRow, 4> kRubRows = {{
    {Spray, Pic::Sprayer, Pic::Sprayer, Pic::Burn1, true, 1, -161, Pic::ShowerParticles, 1, -200,
     P::FromPickUp, nullptr, 0, C::None, 5, kSprayWaiting},
    {Towel, Pic::TowelInHand, Pic::TowelThumb, Pic::Burn1, false, 0, 0, Pic::BlinkParticles, 0, 0,
     P::RestartOnContact, "towel.mp3", 0.65f, C::FadeBurn, 6, kTowelWaiting},
    {Cream, Pic::CreamInHand, Pic::CreamThumb, Pic::Burn2, true, -36, 43, Pic::SprayParticles, -36, 43,
     P::OnContact, "spray.mp3", 0.65f, C::GrowCream1, 7, kCreamWaiting},
    {Bud, Pic::BudInHand, Pic::BudThumb, Pic::Cream1, true, -28, 74, Pic::BlinkParticles, -28, 74,
     P::RestartOnContact, "rubbing_cream.mp3", 3.24f, C::GrowCream2, 8, kBudWaiting},
}};

// At 0.5 a step, 196 steps make exactly 98; moveRub ends the rub strictly above the limit, so 98
// itself is not enough.
constexpr float kRubStep = 0.5f, kRubLimit = 98;
constexpr surgery::Place kBarIn{75, 448}, kBarOut{-1200, 448};
constexpr surgery::Place kSprayerDown{151.19928f, 193.802963f};
// Same point and -112 offset that moveRub gives the water, so sprayer and water line up again at
// rest.
constexpr surgery::Place kWaterDown{151.19928f, 193.802963f, 1, -112};

// Searches by tool because the rows do not start at the enum's zero: Spray is 3 in Tool but row 0
// here. A tool without a row would get the spray row.
const RubRow& rubRow(Tool tool) {
    for (const auto& row : kRubRows)
        if (row.tool == tool) return row;
    return kRubRows[0];
}

}  // namespace
}  // namespace palm

using palm::kBarIn;
using palm::kBarOut;
using palm::kRubLimit;
using palm::kRubStep;
using palm::kSprayerDown;
using palm::kWaterDown;
using palm::RubRow;

void palmSurgery::pickUpSprayer() {
    commonPickUp(palm::Spray, Pic::Sprayer);
    // The id is kept because this sound runs on until rubDone or releaseSprayer stops it.
    s_.effectId = eng::Director::getInstance()->audio().playEffect("shower.mp3", true);
    meter_.slideIn(kBarIn, 0.5f);
    // Placed here as well as in moveRub, since the shower shows at once, before the finger has
    // moved.
    node(Pic::ShowerParticles)->setPosition(node(Pic::Sprayer)->getPosition() + surgery::scaledOffset(1, -200));
    node(Pic::ShowerParticles)->setVisible(true);
}

void palmSurgery::pickUpRubTool(Tool tool) {
    commonPickUp(tool, palm::rubRow(tool).thumbnail);
    // The previous step's rubDone left the meter filled; still full, it would be above 98 and the
    // first move would end this step at once.
    meter_.resetIfFull();
    meter_.slideIn(kBarIn, 0.5f);
}

void palmSurgery::moveRub(Tool tool) {
    const RubRow& row = palm::rubRow(tool);
    const eng::Vec2 at = s_.touchPoint;
    node(row.inHand)->setPosition(at);
    if (row.usesTip) {
        // The sensor is shared by the tools that rub with a tip, so its scale and place are set
        // again on every move.
        node(Pic::TipSensor)->setScale(layout::scale(0.25f));
        node(Pic::TipSensor)->setPosition(at + surgery::scaledOffset(row.tipDx, row.tipDy));
    }
    if (tool == palm::Spray) node(Pic::SprayWater)->setPosition(at + surgery::scaledOffset(1, -112));
    eng::ParticleSystem* sparks = particles(row.particles);
    sparks->setPosition(at + surgery::scaledOffset(row.particleDx, row.particleDy));

    // The towel rubs with its whole box; the other three must bring the small sensor box onto the
    // target.
    if (meets(row.usesTip ? Pic::TipSensor : row.inHand, row.target)) {
        if (row.show == RubRow::Particles::RestartOnContact) sparks->resetSystem();
        // Losing contact does not hide the particles again; that waits for rubDone or a release.
        if (row.show != RubRow::Particles::FromPickUp) sparks->setVisible(true);
        if (row.sound) {
            // A zero result must not overwrite effectId, or the sound started last could no longer
            // be stopped.
            if (const unsigned id = surgery::playThrottled(node(row.inHand), row.sound, row.soundHold))
                s_.effectId = id;
        }
        // The picture changes only when the meter accepts the step, so both progress together.
        if (meter_.advance(kRubStep, kRubLimit)) {
            switch (row.change) {
            case RubRow::Change::FadeBurn:
                // Burn2 fades in as Burn1 fades out, one level per accepted step. About 196 steps
                // do not cover 255 levels, so towelDone sets the end values.
                node(Pic::Burn2)->setOpacity(static_cast<uint8_t>(node(Pic::Burn2)->getOpacity() + 1));
                node(Pic::Burn1)->setOpacity(static_cast<uint8_t>(node(Pic::Burn1)->getOpacity() - 1));
                break;
            case RubRow::Change::GrowCream1:
                // 196 steps of 0.005 add about 0.98 to the scale; creamDone then sets the exact
                // full size.
                node(Pic::Cream1)->setScale(node(Pic::Cream1)->getScale() + 0.005f);
                break;
            case RubRow::Change::GrowCream2:
                node(Pic::Cream2)->setScale(node(Pic::Cream2)->getScale() + 0.005f);
                break;
            case RubRow::Change::None:
                break;
            }
        }
    }
    if (meter_.percentage() > kRubLimit) rubDone(row);
}

void palmSurgery::rubDone(const RubRow& row) {
    node(row.particles)->setVisible(false);
    eng::Director::getInstance()->audio().stopEffect(s_.effectId);
    meter_.fill();
    // Done while the finger is still down: later moves and the lift skip this tool, so no release
    // undoes the step. The input lock from the pick-up stays set.
    s_.tool[static_cast<size_t>(row.tool)] = palm::kDone;
    setToolStep(row.nextToolStep);
    meter_.slideOut(kBarOut, 0.5f, 0.5f);
    if (row.tool == palm::Spray) {
        playEffect("x_info.mp3");
    } else {
        // The sprayer never moved the plate, so it skips this exit and flies off in sprayDone.
        surgery::plateToolExit({node(row.inHand), node(row.thumbnail), node(Pic::ToolPlate), s_.returnPosition});
    }
    switch (row.tool) {
    case palm::Spray: sprayDone(); break;
    case palm::Towel: towelDone(); break;
    case palm::Cream: creamDone(); break;
    default: budDone(); break;
    }
}

void palmSurgery::sprayDone() {
    eng::Node* sprayer = node(Pic::Sprayer);
    eng::Node* water = node(Pic::SprayWater);
    // Two sequences run side by side on the sprayer without clashing: this one ends at 0.4 s, the
    // one below starts moving at 0.5 s and is gone at 1.5 s, before the next offer at 2 s.
    sprayer->runAction(eng::sequence(eng::delay(0.1f), eng::moveTo(0.3f, kSprayerDown.laidOut())));
    water->runAction(eng::sequence(eng::delay(0.1f), eng::moveTo(0.3f, kWaterDown.laidOut())));
    sprayer->runAction(eng::sequence(
        eng::delay(0.5f), eng::spawn(eng::moveTo(1, layout::point(151.19928f, 1200)),
                                     eng::callFunc([this] { playEffect("star_flying.mp3"); }))));
    water->runAction(eng::sequence(eng::delay(0.5f), eng::moveTo(1, surgery::Place{151.19928f, 1200, 1, -112}.laidOut())));
    later(&palmSurgery::toolComplete, 0.8f, "toolComplete");
    later(&palmSurgery::toolCome, 2, "toolCome");
    surgery::afterDelay(node(Pic::HintHand), 3, [this] { HandOneWay(palm::kHintOntoBurn); });
}

void palmSurgery::towelDone() {
    // The towel has rubbed Burn1 away; Burn2 is what the cream step tests against.
    node(Pic::Burn2)->setOpacity(255);
    node(Pic::Burn1)->setOpacity(0);
    later(&palmSurgery::toolComplete, 0.5f, "toolComplete");
    later(&palmSurgery::toolCome, 2, "toolCome");
    surgery::afterDelay(node(Pic::HintHand), 3, [this] { HandOneWay(palm::kHintOntoBurn); });
}

void palmSurgery::creamDone() {
    node(Pic::Cream1)->setScale(layout::scale(1));
    later(&palmSurgery::toolComplete, 0.5f, "toolComplete");
    later(&palmSurgery::toolCome, 2, "toolCome");
}

void palmSurgery::budDone() {
    node(Pic::Cream2)->setScale(layout::scale(1));
    later(&palmSurgery::toolComplete, 0.5f, "toolComplete");
    later(&palmSurgery::clockMove, 2, "clockMove");
    // The marks wait 5 s and shrink for 2, so they are gone at 7 s, inside the time between the
    // clock's opening at 2 s and its closing set for 9.5 s. The next offer follows at 10.5 s.
    for (Pic mark : {Pic::Cream1, Pic::Burn1, Pic::Cream2, Pic::Burn2})
        node(mark)->runAction(eng::sequence(eng::delay(5), eng::scaleTo(2, 0.0f)));
    clock_.closeAfter(9.5f);
    later(&palmSurgery::toolCome, 10.5f, "toolCome");
}

void palmSurgery::releaseSprayer() {
    s_.tool[palm::Spray] = palm::kReady;
    node(Pic::ShowerParticles)->setVisible(false);
    eng::Director::getInstance()->audio().stopEffect(s_.effectId);
    // The lock opens only when the sprayer has landed, so it cannot be caught again on its way
    // back.
    surgery::returnTool(node(Pic::Sprayer), kSprayerDown.laidOut(), [this] {
        HandOneWay(palm::kHintOntoBurn);
        s_.lockAndStage(0, palm::kSprayWaiting);
    });
    node(Pic::SprayWater)->runAction(eng::moveTo(0.5f, kWaterDown.laidOut()));
}

void palmSurgery::releaseRubTool(Tool tool) {
    const RubRow& row = palm::rubRow(tool);
    s_.tool[static_cast<size_t>(tool)] = palm::kReady;
    // Hidden here because moveRub, which showed them, no longer runs once the tool is ready.
    node(row.particles)->setVisible(false);
    eng::Director::getInstance()->audio().stopEffect(s_.effectId);
    sendBackPlateTool(row.inHand, row.thumbnail, palm::kHintOntoBurn, row.waitingStage);
}
