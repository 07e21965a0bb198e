// The command line: every option reaches its field, bad values are refused
// with one line.
#include <gtest/gtest.h>

#include <vector>

#include "tools/clinic-sim/sim.h"

namespace {

// Holds what one call of the parser gives back: the status, the filled options, one text and the
// help flag. Tests pass argument lists through parse() and look at the result; a status of 0 means
// accepted and 2 refused. The text carries the error line after a refusal and the help when that
// was asked for. Each call starts from a fresh object, so no option leaks from one test into
// another.
struct Parsed {
    int status = 0;
    sim::Options options;
    std::string error;
    bool help = false;
};

Parsed parse(std::vector<const char*> args) {
    // Stands in for argv[0], so the tests list only real arguments. The list is taken by value,
    // which leaves the caller's row unchanged.
    args.insert(args.begin(), "clinic-sim");
    Parsed p;
    p.status = sim::parseCommandLine(static_cast<int>(args.size()), args.data(), p.options, p.error, &p.help);
    return p;
}

TEST(CommandLine, Defaults) {
    Parsed p = parse({});
    ASSERT_EQ(p.status, 0) << p.error;
    EXPECT_EQ(p.options.scriptFile, "");
    EXPECT_DOUBLE_EQ(p.options.seconds, 10);
    EXPECT_EQ(p.options.seed, 1u);
    EXPECT_EQ(p.options.screenWidth, 768);
    EXPECT_EQ(p.options.screenHeight, 1024);
    EXPECT_EQ(p.options.bannerHeight, "0");
    EXPECT_FALSE(p.options.noAds);
    // Unset reads as false. The command line refuses 0 as a hero, so no given value can be
    // mistaken for unset.
    EXPECT_FALSE(p.options.hero);
    EXPECT_EQ(p.options.monkey, 0);
    EXPECT_FALSE(p.options.strict);
    EXPECT_FALSE(p.options.tolerateAssetErrors);
    EXPECT_FALSE(p.options.listScenes);
}

TEST(CommandLine, EveryOption) {
    // The seed is the largest 32-bit unsigned value, 4294967295; a parser going through a signed
    // int would spoil it. The next number up is refused in BadUsage.
    Parsed p = parse({"--script", "walk.txt", "--seconds", "2.5", "--trace", "-", "--seed", "4294967295",
                      "--screen", "1536x2048", "--banner-height", "90px", "--no-ads", "--start", "palmSurgery",
                      "--hero", "3", "--monkey", "10", "--assets", "/tmp/a", "--strict", "--tolerate-asset-errors",
                      "--list-scenes"});
    // Stops here on a refusal, since the fields would then say little and the error text says
    // more.
    ASSERT_EQ(p.status, 0) << p.error;
    const sim::Options& o = p.options;
    EXPECT_EQ(o.scriptFile, "walk.txt");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.traceFile, "-");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.screenWidth, 1536);
    EXPECT_EQ(o.screenHeight, 2048);
    EXPECT_EQ(o.bannerHeight, "90px");
    EXPECT_TRUE(o.noAds);
    EXPECT_EQ(o.startClass, "palmSurgery");
    EXPECT_EQ(o.hero, 3);
    EXPECT_EQ(o.monkey, 10);
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_TRUE(o.strict);
    EXPECT_TRUE(o.tolerateAssetErrors);
    EXPECT_TRUE(o.listScenes);
}

TEST(CommandLine, EqualsForm) {
    Parsed p = parse({"--seed=7", "--screen=1024x768"});
    ASSERT_EQ(p.status, 0) << p.error;
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.screenWidth, 1024);
}

TEST(CommandLine, BadUsage) {
    // Every row is wrong in one way, and the message has to name the culprit. The limits sit just
    // outside the range: 4294967296 is one past the largest seed, and heroes 0 and 11 frame the
    // accepted 1 to 10.
    struct Row {
        const char* name;
        std::vector<const char*> args;
        const char* mentions;
    } rows[] = {
        {"unknown option", {"--bogus"}, "--bogus"},
        {"stray argument", {"walk.txt"}, "walk.txt"},
        {"missing value", {"--seed"}, "--seed"},
        {"negative seed", {"--seed", "-1"}, "--seed"},
        {"seed too big", {"--seed", "4294967296"}, "--seed"},
        {"seed not a number", {"--seed", "abc"}, "--seed"},
        {"negative seconds", {"--seconds", "-1"}, "--seconds"},
        {"seconds not a number", {"--seconds", "soon"}, "--seconds"},
        {"screen without height", {"--screen", "100"}, "--screen"},
        {"screen zero", {"--screen", "0x5"}, "--screen"},
        {"screen huge", {"--screen", "99999x5"}, "--screen"},
        {"hero zero", {"--hero", "0"}, "--hero"},
        {"hero eleven", {"--hero", "11"}, "--hero"},
        {"negative monkey", {"--monkey", "-3"}, "--monkey"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Parsed p = parse(r.args);
        EXPECT_EQ(p.status, 2);
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(p.error.rfind("clinic-sim: ", 0), 0u) << p.error;
        EXPECT_NE(p.error.find(r.mentions), std::string::npos) << p.error;
        // No line break at all, not even at the end; whoever prints the message has to add one.
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
    }
}

// An option given without its value once took the next option as its value:
// "--banner-height --strict" dropped --strict, "--trace --strict" wrote a
// file named --strict.
TEST(CommandLine, AnOptionWithoutItsValueIsRefused) {
    // The full message is compared here. It names the option found in the value's place, or stops
    // after "needs a value" when the arguments run out, as with --monkey. Both "-h" and a bare
    // "--" count as options.
    struct Row {
        std::vector<const char*> args;
        const char* says;
    } rows[] = {
        {{"--banner-height", "--strict"}, "clinic-sim: --banner-height needs a value, not the option '--strict'"},
        {{"--trace", "--strict"}, "clinic-sim: --trace needs a value, not the option '--strict'"},
        {{"--script", "--trace", "out.jsonl"}, "clinic-sim: --script needs a value, not the option '--trace'"},
        {{"--start", "--hero", "3"}, "clinic-sim: --start needs a value, not the option '--hero'"},
        {{"--assets", "--"}, "clinic-sim: --assets needs a value, not the option '--'"},
        {{"--strict", "--monkey"}, "clinic-sim: --monkey needs a value"},
        {{"--seed", "-h"}, "clinic-sim: --seed needs a value, not the option '-h'"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.says);
        Parsed p = parse(r.args);
        EXPECT_EQ(p.status, 2);
        EXPECT_EQ(p.error, r.says);
    }
}

TEST(CommandLine, DashesThatAreValues) {
    // A dash alone does not make an option: "-" and "-5" are taken as values even as separate
    // arguments. A value that looks like a long option needs the = form, where nothing is left to
    // guess.
    Parsed p = parse({"--trace", "-", "--script", "-", "--banner-height", "-5", "--assets=--odd"});
    ASSERT_EQ(p.status, 0) << p.error;
    EXPECT_EQ(p.options.traceFile, "-");
    EXPECT_EQ(p.options.scriptFile, "-");
    EXPECT_EQ(p.options.bannerHeight, "-5");
    EXPECT_EQ(p.options.assetsDir, "--odd") << "the = form takes any value";
}

TEST(CommandLine, Help) {
    Parsed p = parse({"--help"});
    // Asking for help is a success, although its text arrives in the field named error.
    EXPECT_EQ(p.status, 0);
    EXPECT_TRUE(p.help);
    EXPECT_NE(p.error.find("--script"), std::string::npos);
    EXPECT_NE(p.error.find("--tolerate-asset-errors"), std::string::npos);
    EXPECT_NE(p.error.find("--list-scenes"), std::string::npos);
}

}  // namespace
