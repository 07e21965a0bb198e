// The whole palm surgery through clinic-sim, played by the walkthrough script
// kept beside this test: the sounds that mark each step come in order, every
// finished step bursts, both timer popups run their clock, and the next button
// leaves for the completion screen with level 2 chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/common/praise.h"
#include "tests/support/sim_harness.h"
#include "tests/support/walkthrough_run.h"

namespace {

// The sounds that mark the steps, in the order a full surgery plays them
// (other sounds may come in between).
const std::vector<testsupport::StepSound> kStepSounds = {
    {"plucker pick-up", "pick_up_tool.mp3"},
    {"first broken part binned", "item_dust 11.mp3"},
    {"plucker back on the plate", "tool_back_to_place.mp3"},
    {"second broken part lands", "item_dust 11.mp3"},
    {"plucker step praised", "ParticleSound.mp3"},
    {"old gadget 3 picked", "pick_up_tool.mp3"},
    {"old gadget 3 binned", "item_dust 11.mp3"},
    {"old gadget 2 picked", "pick_up_tool.mp3"},
    {"old gadget 2 binned", "item_dust 11.mp3"},
    {"old gadget 1 picked", "pick_up_tool.mp3"},
    {"old gadget 1 binned", "item_dust 11.mp3"},
    {"old gadgets praised", "ParticleSound.mp3"},
    {"glove peel tap 1", "Xbutton.mp3"},
    {"glove peel tap 2", "Xbutton.mp3"},
    {"glove peel tap 3", "Xbutton.mp3"},
    {"peeled glove binned", "item_dust 11.mp3"},
    {"glove step praised", "ParticleSound.mp3"},
    {"sprayer arrives", "star_flying.mp3"},
    {"spray picked", "shower.mp3"},
    {"spray done", "x_info.mp3"},
    {"spray praised", "ParticleSound.mp3"},
    {"towel picked", "pick_up_tool.mp3"},
    {"towel rubs", "towel.mp3"},
    {"towel done", "x_info.mp3"},
    {"towel praised", "ParticleSound.mp3"},
    {"cream picked", "pick_up_tool.mp3"},
    {"cream sprays", "spray.mp3"},
    {"cream done", "x_info.mp3"},
    {"cream praised", "ParticleSound.mp3"},
    {"cotton bud picked", "pick_up_tool.mp3"},
    {"cotton bud rubs", "rubbing_cream.mp3"},
    {"cotton bud done", "x_info.mp3"},
    {"cotton bud praised", "ParticleSound.mp3"},
    {"first popup opens", "pop_up_open.mp3"},
    {"first clock ticks", "choosing_item_2.mp3"},
    {"first clock rings", "Clock Treeing.mp3"},
    {"first popup closes", "pop_up_close.mp3"},
    {"ointment picked", "pick_up_tool.mp3"},
    {"first spot squeezed", "cream_squeez.mp3"},
    {"ointment picked again", "pick_up_tool.mp3"},
    {"second spot squeezed", "cream_squeez.mp3"},
    {"tube leaves", "x_info.mp3"},
    {"ointment praised", "ParticleSound.mp3"},
    {"first bandage picked", "pick_up_tool.mp3"},
    {"first bandage placed", "bandage.mp3"},
    {"second bandage picked", "pick_up_tool.mp3"},
    {"second bandage placed", "bandage.mp3"},
    {"bandages praised", "ParticleSound.mp3"},
    {"second popup opens", "pop_up_open.mp3"},
    {"second clock ticks", "choosing_item_2.mp3"},
    {"second clock rings", "Clock Treeing.mp3"},
    {"second popup closes", "pop_up_close.mp3"},
    {"new gloves picked", "pick_up_tool.mp3"},
    {"new gloves fitted", "Xbutton.mp3"},
    {"new glove tap 1", "Xbutton.mp3"},
    {"new glove tap 2", "Xbutton.mp3"},
    {"new gloves praised", "ParticleSound.mp3"},
    {"gadget 1 picked", "pick_up_tool.mp3"},
    {"gadget 1 placed", "Xbutton.mp3"},
    {"gadget 1 praised", "ParticleSound.mp3"},
    {"gadget 2 picked", "pick_up_tool.mp3"},
    {"gadget 2 placed", "Xbutton.mp3"},
    {"gadget 2 praised", "ParticleSound.mp3"},
    {"gadget 3 picked", "pick_up_tool.mp3"},
    {"gadget 3 placed", "Xbutton.mp3"},
    {"gadget 3 praised", "ParticleSound.mp3"},
    {"gadget 4 picked", "pick_up_tool.mp3"},
    {"gadget 4 placed", "Xbutton.mp3"},
    {"gadget 4 praised", "ParticleSound.mp3"},
    {"celebration", "cheer.mp3"},
    {"next button", "button_tap_new.mp3"},
};

// The options come in by value with the test defaults, so a caller can change one setting, as the
// banner test does, and still play the same script.
sim::Result playWalkthrough(sim::Options options = simtest::testOptions()) {
    return testsupport::runWalkthrough("palmSurgery", "palm", options);
}

// The tests on this fixture only read result() and never start the surgery themselves, so each
// looks at a different side of the walkthrough and none depends on another having run first.
class PalmWalkthrough : public testsupport::SharedRun<playWalkthrough> {
protected:
    // Filters the run's particle events down to the starts of one effect file, in the order they
    // were recorded. Missing fields read as an empty string, so an event without an op or a file
    // is passed over instead of breaking the search.
    std::vector<eng::Json> particleStarts(const std::string& file) const {
        std::vector<eng::Json> out;
        for (const eng::Json& e : simtest::eventsOf(result(), "particles"))
            if (e.value("op", "") == "start" && e.value("file", "") == file) out.push_back(e);
        return out;
    }
};

TEST_F(PalmWalkthrough, RunsCleanToTheCompletionScreen) { testsupport::expectCleanRunToCompletion(result(), 2); }

// Comparing the helper's text with an empty string, rather than testing a flag, makes a failure
// print what the helper returned.
TEST_F(PalmWalkthrough, StepSoundsComeInOrder) { EXPECT_EQ(testsupport::missingStepSound(result(), kStepSounds), ""); }

TEST_F(PalmWalkthrough, EveryFinishedStepBurstsWithAPraise) {
    const std::vector<eng::Json> bursts = particleStarts("cleanParticles.plist");
    // Fourteen is the number of "praised" rows in kStepSounds: seven up to the cotton bud, then
    // ointment, bandages and new gloves, then the four gadgets. A step added or dropped there
    // changes this count and the one at the end of the test.
    EXPECT_EQ(bursts.size(), 14u);
    for (const eng::Json& b : bursts) {
        // Every burst starts at the same fixed point, the one the celebration uses too, and not at
        // the tool or the spot just treated.
        EXPECT_EQ(b["x"], 384.0);
        EXPECT_EQ(b["y"], 512.0);
    }
    // Each sparkle sound is followed in its frame by one of the praise clips.
    const std::vector<eng::Json> effects = simtest::eventsOf(result(), "effect");
    int praised = 0;
    // The bound is written as i + 1 < size because size() - 1 would wrap round on an empty list.
    // It also keeps effects[i + 1] in range; a sparkle sound that came last of all would go
    // uncounted and show up in the final total.
    for (size_t i = 0; i + 1 < effects.size(); ++i) {
        if (effects[i].value("file", "") != "ParticleSound.mp3") continue;
        const std::string next = effects[i + 1].value("file", "");
        const auto& clips = surgery::kPraiseClips;
        // The clip must be the very next effect event, so another sound, or a stop event, slipping
        // in between fails here with that event's file printed.
        EXPECT_NE(std::find(clips.begin(), clips.end(), next), clips.end()) << next;
        // Equal frame numbers prove the clip was started together with the sparkle, not merely
        // next after it.
        EXPECT_EQ(effects[i + 1]["f"], effects[i]["f"]);
        ++praised;
    }
    // Without this total the loop would pass on a run that never played the sparkle sound.
    EXPECT_EQ(praised, 14);
}

TEST_F(PalmWalkthrough, CelebrationBurstsOnceAtTheCentre) {
    const std::vector<eng::Json> celebration = particleStarts("success.plist");
    // Has to be an ASSERT: the lines below index the first element, which must exist.
    ASSERT_EQ(celebration.size(), 1u);
    EXPECT_EQ(celebration[0]["x"], 384.0);
    EXPECT_EQ(celebration[0]["y"], 512.0);
    EXPECT_EQ(simtest::effectsPlayed(result(), "cheer.mp3").size(), 1u);
}

TEST_F(PalmWalkthrough, BothTimerPopupsRingAfterFiftyFiveTicks) {
    const auto opens = simtest::effectsPlayed(result(), "pop_up_open.mp3");
    const auto rings = simtest::effectsPlayed(result(), "Clock Treeing.mp3");
    const auto closes = simtest::effectsPlayed(result(), "pop_up_close.mp3");
    const auto ticks = simtest::effectsPlayed(result(), "choosing_item_2.mp3");
    // The four lists are paired by index below, the first opening with the first tick, ring and
    // close. These size checks must stop the test before any list is read out of range.
    ASSERT_EQ(opens.size(), 2u);
    ASSERT_EQ(rings.size(), 2u);
    ASSERT_EQ(closes.size(), 2u);
    ASSERT_EQ(ticks.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const double open = opens[i]["t"];
        // The clock starts 0.1 s after the popup opens. The times are recorded as JSON numbers, so
        // they are converted to double before subtracting, and a millisecond of rounding is
        // allowed.
        EXPECT_NEAR(double(ticks[i]["t"]) - open, 0.1, 1e-3) << "popup " << i + 1;
        EXPECT_TRUE(ticks[i]["loop"].get<bool>());
        // Fifty-five ticks of 0.1 s make 5.5 s, counted from the opening and not from the first
        // tick.
        EXPECT_NEAR(double(rings[i]["t"]) - open, 5.5, 1e-3) << "popup " << i + 1;
        // The popup stays up for 2 s after the ring, 7.5 - 5.5. A change to the clock's length
        // moves both figures.
        EXPECT_NEAR(double(closes[i]["t"]) - open, 7.5, 1e-3) << "popup " << i + 1;
    }
    // The looping tick sound is stopped by id when the clock rings.
    int stopped = 0;
    // The op is checked first, so the id is read only from stop events.
    for (const eng::Json& e : simtest::eventsOf(result(), "effect"))
        if (e.value("op", "") == "stop" && (e["id"] == ticks[0]["id"] || e["id"] == ticks[1]["id"])) ++stopped;
    EXPECT_EQ(stopped, 2);
}

// Under a top banner the scene is squeezed towards the bottom; touches are
// taken into the squeezed layer's space, so the same script still plays through.
TEST(PalmWalkthroughSqueezed, PlaysThroughUnderABanner) {
    sim::Options options = simtest::testOptions();
    options.bannerHeight = "120";
    // This is a run of its own, with the fixture's shared result left out of it, because the
    // banner has to be set before the scene is played.
    const sim::Result squeezed = playWalkthrough(options);
    EXPECT_EQ(squeezed.exitStatus, 0) << squeezed.message;
    const eng::Json last = simtest::lastDump(squeezed);
    // Guards the lookup below, which needs an object to index.
    ASSERT_TRUE(last.is_object());
    // Only the outcome is compared here: reaching the end with level 2 chosen shows that the
    // touches landed, while sounds and timing are covered by the tests without a banner.
    EXPECT_EQ(last["globals"]["whichHero"], 2);
}

}  // namespace
