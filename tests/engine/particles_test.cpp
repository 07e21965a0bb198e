// Particle systems: reading a description, the traced start/stop/reset,
// emission over the simulated clock, and the guarantees the game relies on
// (hidden systems keep going, bad files give an empty working system, the
// game's random sequences are left alone, memory stays bounded).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/plain_loops.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Json;

// A description from key/value pairs (reals only).
std::string description(const std::map<std::string, double>& reals, const std::string& texture = "") {
    // Builds the smallest property list the reader accepts here. std::to_string writes six
    // decimals, so a value below that resolution turns into 0.000000; tests that need tiny numbers
    // have to write the text themselves.
    std::string body;
    for (const auto& [key, value] : reals) body += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>\n";
    if (!texture.empty()) body += "<key>textureFileName</key><string>" + texture + "</string>\n";
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n" + body + "</dict></plist>\n";
}

class ParticlesTest : public testsupport::EngineFixture {
protected:
    // The base fixture has to be set up first, because running a scene needs the director it
    // provides. `layer` is a plain pointer that the running scene keeps alive.
    void SetUp() override {
        EngineFixture::SetUp();
        layer = runSceneWithLayer();
    }
    void writeAsset(const std::string& file, const std::string& text) {
        // Writes to the place where the asset lookup finds the name, so ParticleSystem::create can
        // then be given the bare file name.
        testsupport::writeFile(director()->assets().fullPath(file), text);
    }
    // A system made from a fresh description, added to the layer.
    eng::ParticleSystem* add(const std::string& file, const std::map<std::string, double>& reals) {
        // The file is rewritten on each call, even when the content is the same. The layer owns
        // the new system once this returns, so the raw pointer is valid only until the system is
        // removed from it.
        writeAsset(file, description(reals));
        auto system = eng::ParticleSystem::create(file);
        eng::ParticleSystem* raw = system.get();
        layer->addChild(system);
        return raw;
    }
    std::vector<Json> particleEvents() const { return sink.ofKind("particles"); }
    eng::Layer* layer = nullptr;
};

TEST_F(ParticlesTest, DescriptionKeysFillTheConfig) {
    writeAsset("full.plist",
               description({{"duration", 0.5},
                            {"maxParticles", 30},
                            {"particleLifespan", 2},
                            {"particleLifespanVariance", 0.5},
                            {"angle", 45},
                            {"angleVariance", 10},
                            {"speed", 150},
                            {"speedVariance", 15},
                            {"startParticleSize", 32},
                            {"finishParticleSize", 8},
                            {"sourcePositionVariancex", 12},
                            {"sourcePositionVariancey", 6},
                            {"gravityx", 3},
                            {"gravityy", -200},
                            {"startColorRed", 1},
                            {"startColorGreen", 0.5},
                            {"startColorBlue", 0.25},
                            {"startColorAlpha", 0.75},
                            {"finishColorRed", 0},
                            {"finishColorGreen", 0.125},
                            {"finishColorBlue", 1},
                            {"finishColorAlpha", 0}},
                           "spark.png"));
    auto system = eng::ParticleSystem::create("full.plist");
    const eng::ParticleConfig& c = system->config();
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_EQ(c.maxParticles, 30);
    EXPECT_FLOAT_EQ(c.life, 2);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.5f);
    EXPECT_FLOAT_EQ(c.angle, 45);
    EXPECT_FLOAT_EQ(c.angleVar, 10);
    EXPECT_FLOAT_EQ(c.speed, 150);
    EXPECT_FLOAT_EQ(c.speedVar, 15);
    EXPECT_FLOAT_EQ(c.startSize, 32);
    EXPECT_FLOAT_EQ(c.endSize, 8);
    EXPECT_EQ(c.posVar, eng::Vec2(12, 6));
    EXPECT_EQ(c.gravity, eng::Vec2(3, -200));
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.startColor.b, 0.25f);
    EXPECT_FLOAT_EQ(c.startColor.a, 0.75f);
    EXPECT_FLOAT_EQ(c.endColor.r, 0);
    EXPECT_FLOAT_EQ(c.endColor.g, 0.125f);
    EXPECT_FLOAT_EQ(c.endColor.b, 1);
    EXPECT_EQ(c.textureFile, "spark.png");
    // The picture name of a system is its description file, not the texture named inside it.
    EXPECT_EQ(system->pictureFile(), "full.plist");
    EXPECT_TRUE(sink.ofKind("error").empty());
}

struct ConfigCase {
    const char* name;
    std::map<std::string, double> reals;
    std::function<void(const eng::ParticleConfig&)> check;
};

TEST_F(ParticlesTest, MissingAndOddKeysGetSoundValues) {
    // A default-constructed config is the reference for missing keys, so the defaults can be
    // changed without touching this test. The first case captures it by reference, which holds
    // because it outlives the table.
    const eng::ParticleConfig defaults;
    const std::vector<ConfigCase> cases = {
        {"empty_description", {}, [&](const eng::ParticleConfig& c) {
             EXPECT_EQ(c.maxParticles, defaults.maxParticles);
             EXPECT_EQ(c.duration, defaults.duration);
             EXPECT_EQ(c.speed, defaults.speed);
             EXPECT_EQ(c.endColor.a, defaults.endColor.a);
         }},
        {"finish_size_same_as_start", {{"startParticleSize", 40}, {"finishParticleSize", -1}},
         [](const eng::ParticleConfig& c) { EXPECT_EQ(c.endSize, 40); }},
        {"absurd_particle_count", {{"maxParticles", 1e12}},
         [](const eng::ParticleConfig& c) { EXPECT_EQ(c.maxParticles, eng::kMaxParticlesPerSystem); }},
        {"negative_particle_count", {{"maxParticles", -5}},
         [](const eng::ParticleConfig& c) { EXPECT_EQ(c.maxParticles, 0); }},
        {"negative_life", {{"particleLifespan", -2}},
         [](const eng::ParticleConfig& c) { EXPECT_EQ(c.life, 0); }},
    };
    // Goes straight from text to config without a file or a system, so a failure here lies in the
    // parser or the conversion. The assertion on `ok` stops the test before an unparsed root is
    // read. Negative counts and lives are expected as 0, a huge count as the fixed limit, and a
    // finish size of -1 as the start size, 40 in that case.
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlistResult parsed = eng::parsePlist(description(c.reals));
        ASSERT_TRUE(parsed.ok) << parsed.error;
        c.check(eng::particleConfigFromPlist(parsed.root));
    }
}

struct BadFileCase {
    const char* name;
    const char* file;
    const char* content;  // nullptr: no file
    // The error text must begin with this. It ends early where the rest is the parser's own
    // wording.
    const char* mentions;
};

TEST_F(ParticlesTest, AMissingOrCorruptFileGivesOneErrorAndAnEmptyWorkingSystem) {
    const BadFileCase cases[] = {
        {"missing", "nowhere.plist", nullptr, "particles: nowhere.plist: cannot read"},
        {"not_xml", "junk.plist", "PK\x03\x04 binary", "particles: junk.plist: "},
        {"bad_number", "bad.plist", "<plist><dict><key>speed</key><real>fast</real></dict></plist>",
         "particles: bad.plist: line 1: key speed: bad number 'fast'"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) writeAsset(c.file, c.content);
        // Events of the previous case are dropped, so the count of one error belongs to this case
        // alone.
        sink.events.clear();
        auto system = eng::ParticleSystem::create(c.file);
        const auto errors = sink.ofKind("error");
        ASSERT_EQ(errors.size(), 1u);
        const std::string text = errors[0]["text"];
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with the expected words.
        EXPECT_EQ(text.rfind(c.mentions, 0), 0u) << text;
        layer->addChild(system);
        // The empty system must get through updates, a stop and a reset like any other, because
        // the game drives it without knowing that its file was bad. It also keeps the requested
        // name.
        advance(30);
        EXPECT_TRUE(system->particles().empty());
        system->stopSystem();
        system->resetSystem();
        advance(2);
        EXPECT_EQ(system->madeFrom(), c.file);
    }
}

// Parsed descriptions are kept between systems: a file rewritten in place (even
// to the same length) is read anew, and one gone bad is reported every time.
TEST_F(ParticlesTest, ARewrittenDescriptionIsReadAgain) {
    EXPECT_EQ(add("fx.plist", {{"maxParticles", 10}})->config().maxParticles, 10);
    EXPECT_EQ(add("fx.plist", {{"maxParticles", 10}})->config().maxParticles, 10);
    // 10 and 20 produce files of equal length, so a check by size alone would hand back the old
    // description.
    EXPECT_EQ(add("fx.plist", {{"maxParticles", 20}})->config().maxParticles, 20);
    // The second round writes the same broken text again: a failure that was remembered must still
    // be reported, and must give a system with room for no particles.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        writeAsset("fx.plist", "<plist><dict><key>speed</key><real>fast</real></dict></plist>");
        sink.events.clear();
        auto broken = eng::ParticleSystem::create("fx.plist");
        EXPECT_EQ(sink.ofKind("error").size(), 1u);
        EXPECT_EQ(broken->config().maxParticles, 0);
    }
    // A description that had gone bad must be usable again once the file is sound.
    EXPECT_EQ(add("fx.plist", {{"maxParticles", 30}})->config().maxParticles, 30);
}

TEST_F(ParticlesTest, TheFirstUpdateTracesTheStartOnceAtTheWorldPosition) {
    layer->setPosition(100, 50);
    auto parent = eng::Node::create();
    parent->setPosition(20, 30);
    layer->addChild(parent);
    writeAsset("burst.plist", description({{"maxParticles", 5}}));
    auto system = eng::ParticleSystem::create("burst.plist");
    // The position is set after creation, which is why the start is traced at the first update and
    // not in create(). By then the system hangs in the tree and its world position is known.
    system->setPosition(384.5f, 10);
    parent->addChild(system);
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(particleEvents().empty());
    advance(10);
    const auto events = particleEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["op"], "start");
    EXPECT_EQ(events[0]["file"], "burst.plist");
    // World position: 100 + 20 + 384.5 = 504.5 across and 50 + 30 + 10 = 90 up. One event after
    // ten frames shows that the start is not repeated.
    EXPECT_EQ(events[0]["x"], 504.5);
    EXPECT_EQ(events[0]["y"], 90);
}

TEST_F(ParticlesTest, StopAndResetAreTraced) {
    eng::ParticleSystem* system = add("burst.plist", {{"maxParticles", 5}});
    system->setPosition(10, 20);
    // One update is needed so that the start event comes first; the stop and the reset are then
    // events 1 and 2.
    advance(1);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    const auto events = particleEvents();
    ASSERT_EQ(events.size(), 3u);
    // Compares the whole event, so an extra field would fail too. Time and frame are copied from
    // the event itself because they are not what is being tested.
    EXPECT_EQ(events[1], (Json{{"t", events[1]["t"]}, {"f", events[1]["f"]}, {"ev", "particles"}, {"op", "stop"},
                               {"file", "burst.plist"}, {"x", 10}, {"y", 20}}));
    EXPECT_EQ(events[2]["op"], "reset");
}

TEST_F(ParticlesTest, EmitsAtTheDerivedRateUpToTheLimit) {
    // 20 particles living 2 s: 10 a second.
    eng::ParticleSystem* system = add("steady.plist", {{"maxParticles", 20}, {"particleLifespan", 2}});
    advance(60);
    // 60 frames are one simulated second. A particle may fall on either side of a frame boundary,
    // hence the tolerance of one.
    EXPECT_NEAR(static_cast<double>(system->particles().size()), 10, 1);
    advance(600);
    EXPECT_LE(system->particles().size(), 20u);
    // After eleven seconds births and deaths balance near 10 * 2 = 20. The count must not pass the
    // limit and should not fall far short of it.
    EXPECT_GE(system->particles().size(), 18u);
}

// Descriptions that once made a scene a hundred times slower: a count and a
// rate near the float limit with a lifetime near zero. Each frame may only
// bear what the bounded rate allows, and the system never holds more than
// the bounded count.
TEST_F(ParticlesTest, AHostileDescriptionCostsLittle) {
    struct HostileCase {
        const char* name;
        const char* keys;  // written as the file has them (tiny values stay exact)
        size_t mostAlive;  // bound on the particles alive after any frame
    };
    // The most that can be born in one frame of 1/60 second, plus one for the fraction carried
    // over from earlier frames. With a life near zero particles are gone by the next frame, so
    // this also bounds the number alive.
    const size_t perFrame = static_cast<size_t>(eng::kMaxEmissionRate / 60) + 1;
    const size_t all = eng::kMaxParticlesPerSystem;
    const HostileCase cases[] = {
        {"count_rate_and_life_at_the_float_limits",
         "<key>maxParticles</key><real>1e38</real><key>particleLifespan</key><real>1e-38</real>"
         "<key>emissionRate</key><real>3e38</real>",
         perFrame},
        {"derived_rate_from_a_tiny_life",
         "<key>maxParticles</key><real>1e38</real><key>particleLifespan</key><real>1e-38</real>", perFrame},
        {"huge_rate_with_a_long_life",
         "<key>maxParticles</key><real>1e38</real><key>particleLifespan</key><real>1e30</real>"
         "<key>emissionRate</key><real>3e38</real>",
         all},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".plist";
        // The keys go in as raw text because description() would write 1e-38 as 0.000000 and the
        // test would lose its point.
        writeAsset(file, std::string("<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>") + c.keys +
                             "</dict></plist>\n");
        auto system = eng::ParticleSystem::create(file);
        EXPECT_EQ(system->config().maxParticles, eng::kMaxParticlesPerSystem);
        EXPECT_LE(system->config().emissionRate, eng::kMaxEmissionRate);
        layer->addChild(system);
        size_t most = 0;
        // The count is checked after each of 120 frames, not just at the end, since a short burst
        // above the bound would otherwise go unnoticed.
        for (int frame = 0; frame < 120; ++frame) {
            advance(1);
            most = std::max(most, system->particles().size());
        }
        EXPECT_LE(most, c.mostAlive);
        EXPECT_GT(most, 0u) << "a bounded system still shows something";
        // Takes the system out so that the next case runs alone in the layer.
        system->removeFromParent();
    }
    EXPECT_TRUE(sink.ofKind("error").empty());
}

TEST_F(ParticlesTest, AnExplicitEmissionRateWins) {
    // The derived rate would be 100 / 5 = 20 a second. With a life of five seconds nothing has
    // died after one second, so the count tells the two rates apart.
    eng::ParticleSystem* system =
        add("rate.plist", {{"maxParticles", 100}, {"particleLifespan", 5}, {"emissionRate", 30}});
    advance(60);
    EXPECT_NEAR(static_cast<double>(system->particles().size()), 30, 1);
}

TEST_F(ParticlesTest, TheDurationEndsEmissionAndTheParticlesDieOut) {
    eng::ParticleSystem* system =
        add("short.plist", {{"duration", 0.5}, {"maxParticles", 100}, {"particleLifespan", 1}});
    // 30 frames reach the end of the half second. At 100 / 1 = 100 a second about 50 particles are
    // out; the next frame is the one that ends emission.
    advance(30);
    const size_t emitted = system->particles().size();
    EXPECT_GT(emitted, 40u);
    advance(1);
    EXPECT_FALSE(system->isActive());
    // At 76 frames, about 1.27 s, the particles from the first quarter second are gone and later
    // ones remain. The next 30 frames pass 1.5 s, when the last of them has died.
    advance(45);
    EXPECT_LT(system->particles().size(), emitted);
    advance(30);
    EXPECT_TRUE(system->particles().empty());
    EXPECT_EQ(system->getParent(), layer);  // without auto-remove it stays
}

TEST_F(ParticlesTest, ResetRestartsTheDurationAndClearsTheParticles) {
    eng::ParticleSystem* system =
        add("again.plist", {{"duration", 0.25}, {"maxParticles", 60}, {"particleLifespan", 3}});
    // One second is well past the duration of 0.25 s but short of the three-second life, so
    // particles are still alive when the reset has to clear them.
    advance(60);
    ASSERT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->particles().empty());
    // Ten frames are about 0.17 s, inside the restarted duration. Had the old elapsed time been
    // kept, the system would be inactive here.
    advance(10);
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->particles().empty());
}

// A finished system (emission over, last particle gone) rests until a reset
// starts it again, whether its duration ran out or it was stopped.
TEST_F(ParticlesTest, AFinishedSystemStartsAgainOnReset) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "duration over");
        // A duration of -1 means emission without an end, so that variant finishes only through
        // stopSystem().
        const double duration = stopped ? -1 : 0.1;
        eng::ParticleSystem* system = add(stopped ? "stopped.plist" : "over.plist",
                                          {{"duration", duration}, {"maxParticles", 30}, {"particleLifespan", 0.2}});
        advance(3);
        ASSERT_FALSE(system->particles().empty());
        if (stopped) system->stopSystem();
        // The timed variant needs 0.1 s of emission and 0.2 s for its last particle, so one second
        // is enough for both to come to rest.
        advance(60);
        ASSERT_FALSE(system->isActive());
        ASSERT_TRUE(system->particles().empty());
        system->resetSystem();
        advance(3);
        EXPECT_TRUE(system->isActive());
        EXPECT_FALSE(system->particles().empty());
        advance(60);  // and finishes again on its own, or keeps going
        // After the reset the endless system is still running and the timed one has finished once
        // more, so both answers follow from `stopped`.
        EXPECT_EQ(system->isActive(), stopped);
        EXPECT_EQ(system->particles().empty(), !stopped);
    }
}

// A finished system waits out of the director's update list; a reset between
// frames (a touch, a timer) has it emitting in the very next frame, and one
// told to remove itself once finished does so in the next frame.
TEST_F(ParticlesTest, AFinishedSystemLeavesTheUpdateListUntilReset) {
    eng::ParticleSystem* system =
        add("over.plist", {{"duration", 0.1}, {"maxParticles", 30}, {"particleLifespan", 0.2}});
    EXPECT_TRUE(system->wantsUpdate());
    advance(60);
    ASSERT_TRUE(system->particles().empty());
    EXPECT_FALSE(system->wantsUpdate());

    system->resetSystem();
    EXPECT_TRUE(system->wantsUpdate());
    // A single frame is enough: 30 / 0.2 = 150 a second gives two or more births in the first
    // frame, provided that the reset put the system back on the update list in time.
    advance(1);
    EXPECT_FALSE(system->particles().empty());

    advance(60);
    ASSERT_FALSE(system->wantsUpdate());
    // The layer holds the only other owner. Without this one the system would be destroyed as it
    // removes itself, and the lines that read it afterwards would touch freed memory.
    const auto kept = system->shared_from_this();  // the layer lets go of it
    // The system is resting, so the setter itself has to bring it back to the update list;
    // otherwise it would never get the chance to leave its parent.
    system->setAutoRemoveOnFinish(true);
    EXPECT_TRUE(system->wantsUpdate());
    advance(1);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticlesTest, ParticlesMoveWithGravityAndFadeTowardsTheEndColour) {
    // One particle with no speed of its own, so gravity alone moves it. The rate of 60 makes it
    // appear in the first frame, and the limit of 1 keeps others out.
    eng::ParticleSystem* system = add("fall.plist", {{"maxParticles", 1},
                                                     {"emissionRate", 60},
                                                     {"particleLifespan", 2},
                                                     {"speed", 0},
                                                     {"speedVariance", 0},
                                                     {"gravityy", -100},
                                                     {"startParticleSize", 30},
                                                     {"finishParticleSize", 10},
                                                     {"startColorAlpha", 1},
                                                     {"finishColorAlpha", 0}});
    advance(61);  // the particle is born in the first frame and has aged one second
    ASSERT_EQ(system->particles().size(), 1u);
    const eng::Particle& p = system->particles()[0];
    // After one second under -100 the velocity is -100 and the way fallen is 100 / 2 = 50. The
    // tolerances leave room for moving in steps of 1/60 s.
    EXPECT_NEAR(p.velocity.y, -100, 2);
    EXPECT_NEAR(p.pos.y, -50, 3);
    EXPECT_NEAR(p.pos.x, 0, 1e-3);
    // One second is half of its life, so size and alpha stand midway: 20 between 30 and 10, and
    // 0.5 between 1 and 0.
    EXPECT_NEAR(system->sizeOf(p), 20, 0.5);
    EXPECT_NEAR(system->colorOf(p).a, 0.5, 0.02);
}

TEST_F(ParticlesTest, ColoursSetByTheGameApply) {
    eng::ParticleSystem* system = add("tint.plist", {{"maxParticles", 10}, {"particleLifespan", 1}});
    // Set before the first update, so all particles are born under the new colours. Start and end
    // are equal, which makes the expected colour independent of a particle's age.
    system->setStartColor({0, 1, 0, 1});
    system->setEndColor({0, 1, 0, 1});
    advance(20);
    ASSERT_FALSE(system->particles().empty());
    for (const eng::Particle& p : system->particles()) {
        EXPECT_EQ(system->colorOf(p).r, 0);
        EXPECT_EQ(system->colorOf(p).g, 1);
    }
}

TEST_F(ParticlesTest, AHiddenSystemKeepsUpdating) {
    eng::ParticleSystem* system = add("hidden.plist", {{"maxParticles", 20}, {"particleLifespan", 1}});
    // Hidden both by its own flag and through its parent; neither may stop the updates or the
    // traced start.
    system->setVisible(false);
    layer->setVisible(false);
    advance(30);
    EXPECT_FALSE(system->particles().empty());
    EXPECT_EQ(particleEvents().size(), 1u);
}

TEST_F(ParticlesTest, AutoRemoveTakesAFinishedSystemOutAfterItsLastParticle) {
    writeAsset("pop.plist", description({{"duration", 0.1}, {"maxParticles", 50}, {"particleLifespan", 0.5}}));
    // A weak pointer observes the system without keeping it alive. The inner scope ends the test's
    // own ownership, so the layer decides when it goes.
    std::weak_ptr<eng::ParticleSystem> watch;
    {
        auto system = eng::ParticleSystem::create("pop.plist");
        system->setAutoRemoveOnFinish(true);
        layer->addChild(system);
        watch = system;
    }
    // At a third of a second the 0.1 s of emission is over, but particles with a life of half a
    // second are still flying. The system must stay until they are gone.
    advance(20);
    ASSERT_FALSE(watch.expired());
    EXPECT_FALSE(watch.lock()->particles().empty());
    advance(60);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(layer->getChildren().empty());
    advance(5);  // the frames after it went are ordinary
}

TEST_F(ParticlesTest, AStoppedSystemWithAutoRemoveGoesToo) {
    eng::ParticleSystem* system = add("loop.plist", {{"maxParticles", 10}, {"particleLifespan", 0.2f}});
    system->setAutoRemoveOnFinish(true);
    advance(30);
    // The pointer is still good here because a system without a duration does not finish by
    // itself. After the next advance it has been destroyed, so only the layer is examined.
    system->stopSystem();
    advance(30);
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(ParticlesTest, ParticlesNeverDisturbTheGamesRandomSequences) {
    eng::seedRandom(9);
    // The comma operator runs both calls in order and keeps the second value. The replay draws one
    // number, lets the particles run, and must then get this same second number.
    const int expectedC = (eng::crand(), eng::crand());
    const uint32_t expectedArc = eng::arc4random();
    const uint32_t expectedTwister = eng::mersenne()();
    eng::seedRandom(9);
    eng::crand();
    // Many particles and a full angle variance make sure that plenty of random numbers are drawn;
    // they must come from somewhere other than the three shared generators.
    add("noise.plist", {{"maxParticles", 200}, {"particleLifespan", 1}, {"angleVariance", 360}});
    advance(60);
    EXPECT_EQ(eng::crand(), expectedC);
    EXPECT_EQ(eng::arc4random(), expectedArc);
    EXPECT_EQ(eng::mersenne()(), expectedTwister);
}

TEST_F(ParticlesTest, TheSameDescriptionBehavesTheSameEveryTime) {
    // The variances matter: without them equal results would prove nothing about the random
    // numbers.
    const std::map<std::string, double> keys = {
        {"maxParticles", 40}, {"particleLifespan", 1}, {"speedVariance", 50}, {"sourcePositionVariancex", 30}};
    eng::ParticleSystem* a = add("same.plist", keys);
    eng::ParticleSystem* b = add("same.plist", keys);
    advance(45);
    ASSERT_EQ(a->particles().size(), b->particles().size());
    ASSERT_FALSE(a->particles().empty());
    for (size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].pos, b->particles()[i].pos);
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    }
    // Spread: the particles do not all share one path.
    EXPECT_NE(a->particles().front().velocity, a->particles().back().velocity);
}

TEST_F(ParticlesTest, MemoryIsReservedOnceAndNeverGrowsInSteadyState) {
    eng::ParticleSystem* system = add("steady.plist", {{"maxParticles", 64}, {"particleLifespan", 0.5}});
    const size_t reserved = system->particles().capacity();
    EXPECT_GE(reserved, 64u);
    // Ten seconds are twenty lifetimes, so the particles are replaced many times over. An
    // unchanged address shows that the storage was not even reallocated at the same capacity.
    const eng::Particle* storage = system->particles().data();
    advance(600);
    EXPECT_EQ(system->particles().capacity(), reserved);
    EXPECT_EQ(system->particles().data(), storage);
}

}  // namespace

namespace {

// The steps this processor can run: the plain one always, the wide one
// where it is supported.
std::vector<std::pair<const char*, eng::ParticleStep>> availableSteps() {
    std::vector<std::pair<const char*, eng::ParticleStep>> steps{{"plain step", eng::stepParticlesPlain}};
    // The support check must come first: running the wide step on a processor without its
    // instructions would stop the program.
    if (eng::wideParticleStepsSupported()) steps.emplace_back("wide step", eng::stepParticlesWide);
    return steps;
}

// Lanes full of particles that die out of order, with births every frame
// (so the arrays fill up and are moved up) and resets that clear them, match
// the plain loop over structs exactly, with either step.
TEST(ParticleLanes, MoveAndDropExactlyAsAPlainLoop) {
    struct Case {
        const char* name;
        size_t capacity;
        int birthsPerFrame;
        // Widens the range of lives above 0.2 s. With 0.9 they run from 0.2 to about 1.03 s, so
        // later particles can die before earlier ones.
        float lifeSpread;  // 0: the oldest die first
        float dt;
        int clearEvery;  // 0: never
    };
    const Case cases[] = {
        {"oldest die first", 40, 1, 0, 1.0f / 60, 0},
        {"lives spread", 40, 2, 0.9f, 1.0f / 60, 0},
        {"full, births wait", 16, 3, 0.5f, 1.0f / 60, 0},
        {"odd step", 7, 1, 0.3f, 0.0123f, 0},
        {"cleared while alive", 40, 3, 0.9f, 1.0f / 60, 37},
    };
    for (const auto& [stepName, step] : availableSteps()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(stepName) + ", " + c.name);
            eng::ParticleLanes lanes(step);
            lanes.reserve(c.capacity);
            std::vector<eng::Particle> reference, seen;
            // The change of velocity in one step, computed once and handed to both sides so that
            // rounding cannot differ before the loops start.
            const eng::Vec2 pull = eng::Vec2(3.5f, -98.1f) * c.dt;
            uint32_t n = 0;
            for (int frame = 0; frame < 400; ++frame) {
                // With 37 the first clearing falls on frame 36, when particles are alive, and not
                // on the empty frame 0.
                if (c.clearEvery && frame % c.clearEvery == c.clearEvery - 1) {
                    lanes.clear();
                    reference.clear();
                }
                // Moving comes before the births, so newborn particles are compared with age 0 and
                // take their first step in the next frame.
                lanes.advance(c.dt, pull);
                plain::advanceParticles(reference, c.dt, pull);
                // Births stop at the reserved capacity, so push() is not asked to go beyond it.
                // `n` counts only real births; with 16 places and three births a frame, the sixth
                // frame adds just one.
                for (int b = 0; b < c.birthsPerFrame && reference.size() < c.capacity; ++b, ++n) {
                    eng::Particle p;
                    // 7919 leaves 2 when divided by 13, so the remainder climbs by 2 from birth to
                    // birth and wraps. With a spread of 0.9 particle 6 lives about 1.03 s and
                    // particle 7 about 0.27 s, which makes the younger one die first.
                    p.life = 0.2f + c.lifeSpread * static_cast<float>((n * 7919u) % 13u) / 13.0f;
                    p.pos = {static_cast<float>(n % 5), -static_cast<float>(n % 3)};
                    p.velocity = {10.0f * static_cast<float>(n % 7) - 30, 40.0f - static_cast<float>(n % 11)};
                    lanes.push(p);
                    reference.push_back(p);
                }
                // appendLiving() adds to what is there, so the vector is emptied before each
                // reading.
                seen.clear();
                lanes.appendLiving(seen);
                // Sizes are asserted before the loop that indexes both vectors by the same number.
                ASSERT_EQ(lanes.size(), reference.size()) << "frame " << frame;
                ASSERT_EQ(seen.size(), reference.size()) << "frame " << frame;
                for (size_t i = 0; i < reference.size(); ++i) {
                    // Exact equality by index: survivors must keep their birth order, and either
                    // step must do the same float operations as the plain loop. A reordered sum or
                    // a swap with the last particle would fail.
                    ASSERT_EQ(seen[i].pos, reference[i].pos) << "frame " << frame << " particle " << i;
                    ASSERT_EQ(seen[i].velocity, reference[i].velocity);
                    ASSERT_EQ(seen[i].age, reference[i].age);
                    ASSERT_EQ(seen[i].life, reference[i].life);
                }
            }
        }
    }
}

}  // namespace
