// The whole hand surgery through clinic-sim, played by the walkthrough script
// kept beside this test: the sounds that mark each step come in order, the
// throttled and looping sounds behave, and the next button, tapped where it
// rests on screen, leaves for the completion screen with level 3 chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

// The sounds that mark the steps, in the order a full surgery plays them
// (other sounds may come in between).
const std::vector<testsupport::StepSound> kStepSounds = {
    {"scanner offered", "star_flying.mp3"},
    {"scanner picked", "pick_up_tool.mp3"},
    {"x-ray scanning", "x_ray_scan.mp3"},
    {"scanner leaves", "x_info.mp3"},
    {"scan praised", "ParticleSound.mp3"},
    {"dustbin comes", "tool_come.mp3"},
    {"part 1 picked", "Xbutton.mp3"},
    {"part 1 binned", "item_dust 11.mp3"},
    {"part 2 picked", "Xbutton.mp3"},
    {"part 2 binned", "item_dust 11.mp3"},
    {"dustbin leaves", "tool_back.mp3"},
    {"parts praised", "ParticleSound.mp3"},
    {"peel tap 1", "Xbutton.mp3"},
    {"peel tap 2", "Xbutton.mp3"},
    {"peel tap 3", "Xbutton.mp3"},
    {"dustbin comes for the glove", "tool_come.mp3"},
    {"old glove picked", "Xbutton.mp3"},
    {"old glove binned", "item_dust 11.mp3"},
    {"old glove praised", "ParticleSound.mp3"},
    {"ice bag offered", "star_flying.mp3"},
    {"ice bag picked", "pick_up_tool.mp3"},
    {"ice close-up opens", "popup_open.mp3"},
    {"bag top picked", "Xbutton.mp3"},
    {"ice plate arrives", "tool_come.mp3"},
    {"cube 1 picked", "Xbutton.mp3"},
    {"cube 1 in the bag", "item_dust 11.mp3"},
    {"cube 2 picked", "Xbutton.mp3"},
    {"cube 2 in the bag", "item_dust 11.mp3"},
    {"cube 3 picked", "Xbutton.mp3"},
    {"cube 3 in the bag", "item_dust 11.mp3"},
    {"cube 4 picked", "Xbutton.mp3"},
    {"cube 4 in the bag", "item_dust 11.mp3"},
    {"cube 5 picked", "Xbutton.mp3"},
    {"cube 5 in the bag", "item_dust 11.mp3"},
    {"ice plate leaves", "tool_back.mp3"},
    {"bag top picked again", "Xbutton.mp3"},
    {"ice close-up closes", "pop_up_close.mp3"},
    {"first popup opens", "pop_up_open.mp3"},
    {"first clock ticks", "choosing_item_2.mp3"},
    {"first clock rings", "Clock Treeing.mp3"},
    {"first popup closes", "pop_up_close.mp3"},
    {"ice praised", "ParticleSound.mp3"},
    {"spray robot arrives", "star_flying.mp3"},
    {"spray robot picked", "pick_up_tool.mp3"},
    {"spraying", "spray.mp3"},
    {"spray robot leaves", "x_info.mp3"},
    {"spray praised", "ParticleSound.mp3"},
    {"laser pencil offered", "star_flying.mp3"},
    {"laser pencil picked", "pick_up_tool.mp3"},
    {"drilling", "mixer 09-31-28-735.mp3"},
    {"laser pencil leaves", "x_info.mp3"},
    {"pencil praised", "ParticleSound.mp3"},
    {"germ close-up opens", "popup_open.mp3"},
    {"germ 1", "germs_out_1 2.mp3"},
    {"germ 2", "germs_out_1 2.mp3"},
    {"germ 3", "germs_out_1 2.mp3"},
    {"germ 4", "germs_out_1 2.mp3"},
    {"germ 5", "germs_out_1 2.mp3"},
    {"germs praised", "ParticleSound.mp3"},
    {"germ close-up closes", "pop_up_close.mp3"},
    {"stapler offered", "star_flying.mp3"},
    {"stapler picked", "pick_up_tool.mp3"},
    {"staple 1", "Xbutton.mp3"},
    {"staple 2", "Xbutton.mp3"},
    {"staple 3", "Xbutton.mp3"},
    {"staple 4", "Xbutton.mp3"},
    {"stapler leaves", "x_info.mp3"},
    {"staples praised", "ParticleSound.mp3"},
    {"cotton offered", "star_flying.mp3"},
    {"cotton picked", "pick_up_tool.mp3"},
    {"cotton on the wound", "bandage.mp3"},
    {"bandage offered", "star_flying.mp3"},
    {"bandage picked", "pick_up_tool.mp3"},
    {"bandage on the wound", "bandage.mp3"},
    {"second popup opens", "pop_up_open.mp3"},
    {"second clock ticks", "choosing_item_2.mp3"},
    {"second clock rings", "Clock Treeing.mp3"},
    {"second popup closes", "pop_up_close.mp3"},
    {"dustbin comes for the bandage", "tool_come.mp3"},
    {"bandage picked off", "pick_up_tool.mp3"},
    {"bandage binned", "item_dust 11.mp3"},
    {"dustbin comes for the cotton", "tool_come.mp3"},
    {"cotton picked off", "pick_up_tool.mp3"},
    {"cotton binned", "item_dust 11.mp3"},
    {"wound praised", "ParticleSound.mp3"},
    {"new glove offered", "star_flying.mp3"},
    {"new glove picked", "Xbutton.mp3"},
    {"new glove fitted", "Xbutton.mp3"},
    {"new glove tap 1", "Xbutton.mp3"},
    {"new glove tap 2", "Xbutton.mp3"},
    {"new glove praised", "ParticleSound.mp3"},
    {"new gadget offered", "star_flying.mp3"},
    {"new gadget picked", "Xbutton.mp3"},
    {"gadget close-up opens", "popup_open.mp3"},
    {"left belt", "Xbutton.mp3"},
    {"right belt", "Xbutton.mp3"},
    {"gadget close-up closes", "pop_up_close.mp3"},
    {"gadget praised", "ParticleSound.mp3"},
    {"celebration", "cheer.mp3"},
    {"next button", "button_tap_new.mp3"},
};

// Passed to SharedRun as a template argument, so it has to stay callable without arguments, which
// the default options allow.
sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("handSurgery", "hand", options);
}

// The tests below drive nothing themselves: they read the events recorded in result(), so they do
// not depend on the order in which they run. A change to the walkthrough script can affect all of
// them.
class HandWalkthrough : public testsupport::SharedRun<playWalkthrough> {
protected:
    // Looks for a stop event with the same id as the given play, at the same time or later. The
    // time matters as well as the id, since a stop recorded before the play cannot have ended it.
    bool stopped(const eng::Json& play) const {
        // value() with a default lets an effect event without an "op" be passed over instead of
        // raising an error.
        for (const eng::Json& e : simtest::eventsOf(result(), "effect"))
            if (e.value("op", "") == "stop" && e["id"] == play["id"] && e["t"] >= play["t"]) return true;
        return false;
    }
};

TEST_F(HandWalkthrough, RunsCleanToTheCompletionScreenWithLevelThree) {
    testsupport::expectCleanRunToCompletion(result(), 3);
}

TEST_F(HandWalkthrough, NextButtonRestsOnScreenBeforeItsTap) {
    const std::vector<eng::Json> dumps = simtest::eventsOf(result(), "dump");
    // Guards the index below: size() is unsigned, so with fewer than two dumps the subtraction
    // would wrap round to a huge number.
    ASSERT_GE(dumps.size(), 2u);
    // The last dump but one is taken as the state before the tap. This ties the test to the
    // script: another dump added after the tap would shift the choice to a later moment.
    const eng::Json& beforeTap = dumps[dumps.size() - 2];
    EXPECT_EQ(beforeTap["scene"], "handSurgery");
    EXPECT_EQ(beforeTap["globals"]["whichHero"], 1);
    const eng::Json next = simtest::nodeByPicture(beforeTap, "next_btn_dovel.png");
    // Stops here if the picture was not found, because the fields read next need an object.
    ASSERT_TRUE(next.is_object());
    EXPECT_TRUE(next["visible"].get<bool>());
    EXPECT_NEAR(next["x"].get<double>(), 690, 0.01);
    EXPECT_NEAR(next["y"].get<double>(), 950, 0.01);
}

// Since other sounds may lie between the listed ones, an extra sound in the surgery does not fail
// this test; a listed sound that is gone or out of order does. A mismatch prints the returned
// text.
TEST_F(HandWalkthrough, StepSoundsComeInOrder) { EXPECT_EQ(testsupport::missingStepSound(result(), kStepSounds), ""); }

// This is the sound of a tool released before it hits its target, so a single play would mean that
// one of the script's drags fell short, even if a later try got the surgery to its end.
TEST_F(HandWalkthrough, PlayedWithoutASingleToolReturn) {
    EXPECT_TRUE(simtest::effectsPlayed(result(), "tool_back_to_place.mp3").empty());
}

// The eleven bursts match the eleven "praised" rows of kStepSounds, from the scan to the gadget. A
// piece of work added to the surgery with its own burst changes both counts here and needs its row
// in that table.
TEST_F(HandWalkthrough, ElevenFinishedPiecesBurstAndOneCelebration) {
    int bursts = 0, celebrations = 0;
    for (const eng::Json& e : simtest::eventsOf(result(), "particles")) {
        // Only starts are counted, so other operations on the same particles do not raise the
        // numbers.
        if (e.value("op", "") != "start") continue;
        if (e.value("file", "") == "cleanParticles.plist") ++bursts;
        if (e.value("file", "") == "success.plist") ++celebrations;
    }
    EXPECT_EQ(bursts, 11);
    EXPECT_EQ(celebrations, 1);
    // Ties sound to picture: as many praise sounds as bursts.
    EXPECT_EQ(simtest::effectsPlayed(result(), "ParticleSound.mp3").size(), 11u);
}

// The wait is measured from one start to the next. With 1.78 s, plays at 10.00 and 11.78 pass,
// while 10.00 and 11.70 fail; the millisecond taken off allows for rounding in the recorded times.
TEST_F(HandWalkthrough, RubSoundsRestartOnlyOnceTheirWaitIsOver) {
    struct Throttle {
        const char* sound;
        double seconds;
    };
    for (const Throttle& t : {Throttle{"x_ray_scan.mp3", 1.78}, Throttle{"mixer 09-31-28-735.mp3", 3.53}}) {
        const std::vector<eng::Json> p = simtest::effectsPlayed(result(), t.sound);
        // With fewer than two plays there is no gap to measure, and the loop below would pass
        // without checking anything.
        ASSERT_GE(p.size(), 2u) << t.sound;
        for (size_t i = 1; i < p.size(); ++i)
            EXPECT_GE(p[i]["t"].get<double>() - p[i - 1]["t"].get<double>(), t.seconds - 1e-3) << t.sound;
        // These sounds go on by being started again, not by looping; a looping play would make the
        // measured gaps meaningless.
        for (const eng::Json& one : p) EXPECT_FALSE(one["loop"].get<bool>()) << t.sound;
    }
}

// Each play needs a stop with its own id. The clock ticks in both popups, so a stop for the first
// tick must not pass as the stop for the second.
TEST_F(HandWalkthrough, LoopingSoundsAreStoppedByTheirIds) {
    for (const char* looped : {"spray.mp3", "choosing_item_2.mp3"}) {
        // The assertion after this keeps a renamed or silent sound from passing with an empty
        // list.
        const std::vector<eng::Json> p = simtest::effectsPlayed(result(), looped);
        ASSERT_FALSE(p.empty()) << looped;
        for (const eng::Json& one : p) {
            EXPECT_TRUE(one["loop"].get<bool>()) << looped;
            EXPECT_TRUE(stopped(one)) << looped << " id " << one["id"];
        }
    }
}

// Finds the staples by their double sound, then measures the gaps between them. Taps elsewhere
// that play "Xbutton.mp3" once in a frame have no partner and drop out.
TEST_F(HandWalkthrough, StaplesAreSetAtLeastOneSecondApart) {
    // Every staple tap plays "Xbutton.mp3" twice in its frame: once for the
    // tap and once for the staple.
    std::vector<double> staples;
    // All sounds are needed here, not just "Xbutton.mp3", because the pair is recognised as direct
    // neighbours in the list that share the frame number "f". A different sound played between the
    // two would hide a staple.
    const std::vector<eng::Json> all = testsupport::effectPlays(result());
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i].value("file", "") == "Xbutton.mp3" && all[i - 1].value("file", "") == "Xbutton.mp3" &&
            all[i]["f"] == all[i - 1]["f"])
            staples.push_back(all[i]["t"].get<double>());
    // Checks the pairing itself as well as the number of staples: a third "Xbutton.mp3" in one
    // frame would make two pairs, and a lost one would make none.
    ASSERT_EQ(staples.size(), 4u);
    // No tolerance is given, so a gap of exactly 1.0 s passes and anything shorter fails.
    for (size_t i = 1; i < staples.size(); ++i) EXPECT_GE(staples[i] - staples[i - 1], 1.0);
}

}  // namespace
