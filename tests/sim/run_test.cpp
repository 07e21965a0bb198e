// Whole runs of the game: exit statuses of the built command, the launch
// options, scripts driving the first screens, determinism and a short monkey.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/engine_fixture.h"
#include "tests/support/sim_harness.h"
#include "tests/support/temp_folder.h"
#include "tests/support/walkthrough_player.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

namespace fs = std::filesystem;

// In the process's own folder: ctest runs the tests of this file side by side.
std::string tempPath(const std::string& name) { return testsupport::processTempFolder().file(name); }

// The temporary stream is destroyed at the end of its statement, which flushes and closes the file
// before the path is returned, so a child process started next reads the whole text. An existing
// file of that name is overwritten.
std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = tempPath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A status of -1 means the command did not exit normally. It equals none of the statuses the tests
// expect, so such a run fails its check.
struct Exec {
    int status = -1;
    std::string stderrText;
};

// Runs the built command through the shell and waits for it. The arguments are pasted in unquoted,
// so a path with a space would split in two. Each call overwrites the same stderr.txt, which is
// why the text is read back before returning.
Exec runBinary(const std::string& args) {
    std::string errPath = tempPath("stderr.txt");
    std::string command = std::string(CLINIC_SIM_PATH) + " " + args + " >/dev/null 2>" + errPath;
    int raw = std::system(command.c_str());
    Exec e;
    // std::system gives a wait status, not the exit code: the code has to be unpacked before it
    // can be compared with 0, 1 or 2.
    e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    e.stderrText = testsupport::readFile(errPath);
    return e;
}

// Joins the events in order, one line each, so comparing two of these strings compares both the
// content and the order of two runs.
std::string traceText(const sim::Result& r) {
    std::string text;
    for (const eng::Json& e : r.trace) text += sim::traceLine(e) + "\n";
    return text;
}

// The error events the script itself caused (asset problems aside).
std::vector<std::string> scriptErrors(const sim::Result& r) {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the very start, so this is a prefix test: "script:1:
    // no picture" is kept, a text with "script:" further in is not.
    for (const std::string& text : simtest::errorTexts(r))
        if (text.rfind("script:", 0) == 0) out.push_back(text);
    return out;
}

// Starts from the common test options and lets the case change only what it is about. Each call
// has its own copy, so one case's changes never reach another.
sim::Options options(std::function<void(sim::Options&)> change) {
    sim::Options o = simtest::testOptions();
    change(o);
    return o;
}

TEST(ExitStatus, OfTheCommand) {
    // The unknown command stands on the second line, so the expected message must say ":2:" and
    // not merely name the file.
    const std::string badScript = writeFile("bad.txt", "wait 1\njump 3\n");
    const std::string badRef = writeFile("badref.txt", "tap @nothing.png\n");
    const std::string ends = writeFile("ends.txt", "key back\nwait 5\n");
    struct Row {
        const char* name;
        std::string args;
        int status;
        // Empty means the row makes no claim about stderr, not that stderr must be empty.
        std::string stderrHas;
    } rows[] = {
        {"plain seconds", "--seconds 1", 0, ""},
        {"malformed script", "--script " + badScript, 2, badScript + ":2: unknown command 'jump'"},
        {"missing script", "--script " + tempPath("none.txt"), 2, "cannot read the script"},
        {"unknown option", "--bogus", 2, "--bogus"},
        {"unknown start class", "--start nosuchScreen", 2, "unknown --start class 'nosuchScreen'"},
        {"missing asset folder", "--assets " + tempPath("no-assets"), 2, "no asset folder"},
        {"bad reference, strict", "--strict --script " + badRef, 1, "no picture nothing.png#1"},
        {"bad reference, not strict", "--script " + badRef, 0, ""},
        {"the game ends the run", "--start mainScreen --script " + ends, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Exec e = runBinary(r.args);
        // The captured stderr is printed on a mismatch, as it is the only trace of why a separate
        // process failed.
        EXPECT_EQ(e.status, r.status) << e.stderrText;
        if (!r.stderrHas.empty()) {
            EXPECT_NE(e.stderrText.find(r.stderrHas), std::string::npos) << e.stderrText;
        }
    }
}

TEST(ExitStatus, MalformedScriptDoesNotStartTheGame) {
    const std::string script = writeFile("bad2.txt", "tap 1\n");
    const std::string trace = tempPath("bad2.jsonl");
    // A trace left by an earlier run would fail the last check, which takes the file's absence as
    // proof that the run never began. Removing a file that isn't there is no error.
    fs::remove(trace);
    Exec e = runBinary("--script " + script + " --trace " + trace);
    EXPECT_EQ(e.status, 2);
    // The whole of stderr is compared, so a second message or a usage text after this one would
    // fail the test.
    EXPECT_EQ(e.stderrText, script + ":1: bad point '1': expected X Y\n");
    EXPECT_FALSE(fs::exists(trace));
}

// Standard input is read as it plays: a good script runs whole, a malformed
// line ends the run where it stands, naming its line.
TEST(ExitStatus, AScriptFromAPipe) {
    const std::string trace = tempPath("pipe.jsonl");
    const std::string errPath = tempPath("pipe-stderr.txt");
    struct Row {
        const char* name;
        // The doubled backslash leaves a backslash and an n in the string; the shell's printf
        // turns them into the newline. A percent sign here would be taken as a printf format.
        const char* script;
        int status;
        const char* stderrText;
        int taps;  // input "began" events the trace holds
    } rows[] = {
        {"well formed", "wait 1\\ntap 10 10\\ntap 20 20\\n", 0, "", 2},
        {"malformed third line", "wait 1\\ntap 10 10\\nfly\\ntap 20 20\\n", 2, "stdin:3: unknown command 'fly'\n", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A pipeline's exit status is that of its last command, so the status checked below is the
        // simulator's and not printf's.
        const std::string command = "printf '" + std::string(r.script) + "' | " + CLINIC_SIM_PATH +
                                    " --script - --trace " + trace + " 2>" + errPath;
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), r.status);
        EXPECT_EQ(testsupport::readFile(errPath), r.stderrText);
        std::istringstream lines(testsupport::readFile(trace));
        int taps = 0;
        for (std::string line; std::getline(lines, line);) taps += line.find("\"phase\":\"began\"") != std::string::npos;
        EXPECT_EQ(taps, r.taps);
    }
}

TEST(Determinism, SameSeedAndScriptGiveTheSameTraceBytes) {
    const std::string script = writeFile("walk.txt", "wait 10\ntap @Loading_Screen_Play_Button.png\nwait 3\ndump\n");
    const std::string a = tempPath("a.jsonl"), b = tempPath("b.jsonl");
    // Both runs get the same arguments but for the trace path, so that path must not find its way
    // into the trace itself.
    const std::string args = " --seed 3 --monkey 60 --script " + script + " --trace ";
    ASSERT_EQ(runBinary(args + a).status, 0);
    ASSERT_EQ(runBinary(args + b).status, 0);
    std::string first = testsupport::readFile(a);
    // Two empty or nearly empty traces would also be equal; this makes sure there is something to
    // compare.
    EXPECT_GT(first.size(), 1000u);
    EXPECT_EQ(first, testsupport::readFile(b));
}

TEST(Determinism, InProcessRunsRepeat) {
    sim::Options o = options([](sim::Options& x) { x.monkey = 40; x.seed = 11; });
    sim::Result first = simtest::runScript("wait 2\ntap 384 512\ndump", o);
    // The second run shares the process with the first, so any state the first leaves behind, such
    // as a random generator not seeded again, would show as a difference here.
    EXPECT_EQ(traceText(first), traceText(simtest::runScript("wait 2\ntap 384 512\ndump", o)));
}

TEST(Launch, StartReplacesTheFirstScreenBeforeTheFirstFrame) {
    sim::Result r = simtest::runScript("dump", options([](sim::Options& o) { o.startClass = "levelScreen"; }));
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    // The usual first screen is still created and then replaced, so both names appear, in this
    // order.
    EXPECT_EQ(simtest::sceneNames(r), (std::vector<std::string>{"lodingscreen", "levelScreen"}));
    eng::Json dump = simtest::lastDump(r);
    EXPECT_EQ(dump["scene"], "levelScreen");
    // Frame 0 shows that the replacement happened before any frame was played.
    EXPECT_EQ(dump["f"], 0);
}

TEST(Launch, HeroIsSetBeforeStartAndFreshInEachRun) {
    sim::Result hero = simtest::runScript("dump", options([](sim::Options& o) {
        o.hero = 4;
        o.startClass = "levelStory";
    }));
    EXPECT_EQ(simtest::lastDump(hero)["globals"]["whichHero"], 4);
    // This run sets no hero. A 4 left in the global by the run above would show up here in place
    // of 1.
    sim::Result fresh = simtest::runScript("dump");
    EXPECT_EQ(simtest::lastDump(fresh)["globals"]["whichHero"], 1);
}

TEST(Launch, BannerHeightSqueezesTheFirstScreen) {
    sim::Result r = simtest::runScript("dump", options([](sim::Options& o) { o.bannerHeight = "102"; }));
    eng::Json view = simtest::lastDump(r)["nodes"][0];
    EXPECT_EQ(view["parent"], -1);
    // The view is squeezed by the banner's share of the 1024 high design: 1 - 102 / 1024 is about
    // 0.9004. Index 1 is the vertical scale.
    EXPECT_NEAR(view["scale"][1].get<double>(), 1 - 102.0 / 1024, 1e-4);
}

TEST(Launch, NoAdsMeansEveryLookupFails) {
    sim::Result r = simtest::runScript("wait 0.1", options([](sim::Options& o) { o.noAds = true; }));
    std::vector<eng::Json> calls = simtest::eventsOf(r, "java");
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(calls.empty());
    for (const eng::Json& c : calls) EXPECT_EQ(c["found"], false) << c;
    // The counterpart run: the same lookup succeeds with ads on, so the failures above come from
    // the option.
    sim::Result withAds = simtest::runScript("wait 0.1");
    ASSERT_FALSE(simtest::javaCalls(withAds, "bannerAdTop").empty());
    EXPECT_EQ(simtest::javaCalls(withAds, "bannerAdTop")[0]["found"], true);
}

TEST(Script, TapOnAPictureDrivesTheGame) {
    // The button is named by its picture, so the test holds no coordinates that a change of layout
    // would break.
    sim::Result r = simtest::runScript("wait 10\ntap @Loading_Screen_Play_Button.png\nwait 0.1\ndump");
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_EQ(simtest::sceneNames(r).back(), "mainScreen");
    EXPECT_EQ(simtest::effectsPlayed(r, "button_touch.mp3").size(), 1u);
    EXPECT_EQ(simtest::lastDump(r)["scene"], "mainScreen");
}

TEST(Script, InputArrivesInDesignSpaceWhateverTheScreen) {
    // All three sizes have the same 3:4 shape, so only the scale differs: at 1536 x 2048 the point
    // 100, 200 lies at 200, 400 on the screen and must still reach the game as 100, 200.
    for (auto size : {std::pair{768, 1024}, std::pair{1536, 2048}, std::pair{600, 800}}) {
        SCOPED_TRACE(size.first);
        sim::Result r = simtest::runScript("tap 100 200", options([&](sim::Options& o) {
            o.screenWidth = size.first;
            o.screenHeight = size.second;
        }));
        std::vector<eng::Json> input = simtest::eventsOf(r, "input");
        ASSERT_EQ(input.size(), 2u);
        EXPECT_EQ(input[0]["phase"], "began");
        EXPECT_EQ(input[1]["phase"], "ended");
        // A tap begins and ends within a single frame, unlike separate down and up commands, which
        // take a frame each.
        EXPECT_EQ(input[0]["f"], input[1]["f"]);
        EXPECT_NEAR(input[0]["x"].get<double>(), 100, 1e-3);
        EXPECT_NEAR(input[0]["y"].get<double>(), 200, 1e-3);
    }
}

TEST(Script, EachPhaseCommandAdvancesOneFrame) {
    sim::Result r = simtest::runScript("down 10 10\nmove 20 20\nup 30 30\nkey back\ndump");
    std::vector<eng::Json> input = simtest::eventsOf(r, "input");
    ASSERT_EQ(input.size(), 4u);
    // Frames count from 0 and each command moves on by one before its input is logged, so the four
    // events carry 1, 2, 3 and 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(input[i]["f"], i + 1);
    // The dump itself takes no frame, so it still reports 4.
    EXPECT_EQ(simtest::lastDump(r)["f"], 4);
}

TEST(Script, AMissingPictureIsAnErrorEventNotTheEnd) {
    // The drag has a good literal start and a missing end. That it leaves no input at all shows
    // both ends are looked up before the finger goes down.
    sim::Result r = simtest::runScript("tap @nothing.png#2\ndrag 1 1 @bin.png\ndump");
    EXPECT_EQ(scriptErrors(r),
              (std::vector<std::string>{"script:1: no picture nothing.png#2", "script:2: no picture bin.png#1"}));
    EXPECT_TRUE(simtest::eventsOf(r, "input").empty());  // skipped commands touch nothing
    // The dump after the two failed commands still ran, so an error skips its own command and not
    // the rest of the script.
    EXPECT_FALSE(simtest::lastDump(r).is_null());
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(r.message.find("strict run saw"), std::string::npos) << r.message;
}

// Messages that echo input stay a readable line: a megabyte picture name once
// gave a megabyte line.
TEST(Messages, EchoedInputIsCut) {
    // 1 << 20 is 1,048,576 characters, far above the 400 that a message line may have below.
    const std::string huge(1 << 20, 'q');
    struct Row {
        const char* name;
        // Kept as a function so that each run happens inside the loop, under its own row's name.
        std::function<sim::Result()> run;
        const char* startsWith;
    } rows[] = {
        {"tap on a huge picture name", [&] { return simtest::runScript("tap @" + huge + ".png\n"); },
         "script:1: no picture qqqq"},
        {"drag by a huge sensor name",
         [&] { return simtest::runScript("drag 1 1 2 2 by @\"" + huge + " x.png\"\n"); }, "script:1: no picture qqqq"},
        {"huge start class", [&] { return sim::run(options([&](sim::Options& o) { o.startClass = huge; }), ""); },
         "clinic-sim: unknown --start class 'qqqq"},
        {"huge asset folder", [&] { return sim::run(options([&](sim::Options& o) { o.assetsDir = "/" + huge; }), ""); },
         "clinic-sim: no asset folder '/qqqq"},
        {"huge trace file", [&] { return sim::run(options([&](sim::Options& o) { o.traceFile = "/no/" + huge; }), ""); },
         "clinic-sim: cannot write the trace file '/no/qqqq"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const sim::Result r = row.run();
        // Some rows report through error events in the trace, others through the result's message.
        // Both are gathered, so one check serves all rows, and the list is never empty when its
        // front is read.
        std::vector<std::string> lines = simtest::errorTexts(r);
        lines.push_back(r.message);
        bool found = false;
        for (const std::string& line : lines) {
            // Every line is held to the limit, not only the one looked for. The failure text is
            // cut too, or a failing test would itself print a megabyte.
            EXPECT_LT(line.size(), 400u) << line.substr(0, 80);
            found = found || line.rfind(row.startsWith, 0) == 0;
        }
        EXPECT_TRUE(found) << lines.front().substr(0, 80);
    }
}

// The elbow's marker panel slides in from above the screen: taken before it
// has arrived, it is not picked up (a finger cannot reach it there).
TEST(Script, APictureStillSlidingInCannotBeTaken) {
    // The start of the script comes from the elbow walkthrough, so changes to that walk before
    // "outline" also change the state this test begins from.
    const std::string walk = testsupport::scriptBefore(testsupport::readWalkthrough("elbow"), "outline");
    const sim::Result r = simtest::runScript(walk + "wait 0.5\ndrag @markerpaneltirsa.png 191 834 by @markerusetirsa.png\n",
                                             options([](sim::Options& o) {
                                                 o.startClass = "VelmoArm";
                                                 o.hero = 10;
                                             }));
    EXPECT_EQ(r.exitStatus, 1);
    const std::vector<std::string> errors = scriptErrors(r);
    ASSERT_EQ(errors.size(), 1u) << r.message;
    // Only the first digits of the height are fixed: 1110 and 1195 both fit, so a small change in
    // the slide's timing does not break the test, while both lie above the 1024 high screen.
    EXPECT_NE(errors[0].find(": picture markerpaneltirsa.png#1 is off the screen at (146, 11"), std::string::npos)
        << errors[0];
    const eng::Json error = simtest::eventsOf(r, "error").back();
    // The walk before it did touch the game, so the input list is not empty. What matters is that
    // its last entry is from an earlier frame than the error.
    EXPECT_LT(simtest::eventsOf(r, "input").back()["f"], error["f"]);  // nothing touched after it
}

TEST(Script, GlideAndFollowNeedAFingerDown) {
    // In a strict run these errors would make the exit status 1; here they are only logged, and
    // the second command is still tried after the first fails.
    sim::Options lenient = options([](sim::Options& o) { o.strict = false; });
    sim::Result r = simtest::runScript("glide 1 2\nfollow @Loading_Screen_Play_Button.png", lenient);
    EXPECT_EQ(r.exitStatus, 0);
    ASSERT_EQ(scriptErrors(r).size(), 2u);
    EXPECT_EQ(scriptErrors(r)[0], "script:1: glide needs a finger down (down, drag...)");
}

TEST(Script, TheRunStopsWhenTheGameEnds) {
    // The back key takes frame 1 and ends the game there, so neither the dump nor the ten seconds
    // may leave anything in the trace.
    sim::Result r = simtest::runScript("key back\ndump\nwait 10",
                                       options([](sim::Options& o) { o.startClass = "mainScreen"; }));
    EXPECT_EQ(r.exitStatus, 0) << r.message;
    EXPECT_TRUE(simtest::eventsOf(r, "dump").empty());
    std::vector<eng::Json> director = simtest::eventsOf(r, "director");
    ASSERT_FALSE(director.empty());
    EXPECT_EQ(director.back()["op"], "end");
    EXPECT_EQ(r.trace.back()["f"], 1);
}

TEST(Script, BackgroundAndForegroundCallTheHooks) {
    sim::Result r = simtest::runScript("background\nwait 1\nforeground\nwait 0.5\ndump");
    std::vector<std::string> ops;
    for (const eng::Json& e : simtest::eventsOf(r, "director")) ops.push_back(e["op"]);
    EXPECT_NE(std::find(ops.begin(), ops.end(), "stop_loop"), ops.end());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "start_loop"), ops.end());
    // At 60 frames a second the waits give 60 + 30 = 90. The frame count therefore runs on while
    // the game is in the background, and the two hook commands take no frame themselves.
    EXPECT_EQ(simtest::lastDump(r)["f"], 90);
}

TEST(Script, NoScriptRunsTheSeconds) {
    // The first screen asks for the banner height every second.
    sim::Result r = sim::run(options([](sim::Options& o) { o.seconds = 2; }), "");
    ASSERT_FALSE(r.trace.empty());
    // The bounds are two and three seconds at 60 frames each: 2 x 60 = 120 and 3 x 60 = 180. A run
    // cut short or one second too long falls outside.
    EXPECT_GE(r.trace.back()["f"].get<int>(), 120);
    EXPECT_LT(r.trace.back()["f"].get<int>(), 180);
}

TEST(Monkey, ShortRunOnTheGameKeepsItsInvariants) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        sim::Result r = simtest::runScript("wait 1", options([seed](sim::Options& o) {
                                               o.monkey = 150;
                                               o.seed = seed;
                                           }));
        EXPECT_EQ(r.exitStatus, 0) << r.message;
        // A background is always followed by a foreground.
        int stopped = 0;
        // The count may only swing between 0 and 1: a second stop in a row would make it 2, a
        // start without a stop -1. The check after the loop catches a run left in the background.
        for (const eng::Json& e : simtest::eventsOf(r, "director")) {
            if (e["op"] == "stop_loop") ++stopped;
            if (e["op"] == "start_loop") --stopped;
            EXPECT_GE(stopped, 0);
            EXPECT_LE(stopped, 1);
        }
        EXPECT_EQ(stopped, 0);
    }
}

// A copy of the game's assets with damage of every kind the catalog and the
// particle reader know: rows missing or malformed, a catalog fragment that
// cannot be read, torn and huge pictures, broken particle descriptions.
std::string damagedAssetFolder() {
    // The damage is done to a copy, so the real assets that other tests read stay whole.
    const std::string dir = testsupport::freshTempDir("damaged-assets");
    fs::copy(CLINIC_ASSETS_DIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<std::string> files;
    std::string kept;
    std::istringstream rows(testsupport::readFile(dir + "/pictures.tsv"));
    int n = 0;
    for (std::string line; std::getline(rows, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The name is the text before the first tab, or the whole line when there is none. Names
        // are gathered before rows are dropped, so a picture file damaged below may also lack its
        // row.
        files.push_back(line.substr(0, line.find('\t')));
        if (++n % 3 != 0) kept += line + "\n";  // every third picture goes missing
    }
    testsupport::writeFile(dir + "/pictures.tsv", kept + "a row without sizes\nodd.png\tten\t10\n");
    // A directory in place of a fragment file: it exists under a fitting name but cannot be read
    // as a file, whatever rights the test runs with.
    fs::create_directories(dir + "/pictures-zz-unreadable.tsv");
    // The length is given because the bytes contain zeros, and a plain C string would end at the
    // first one.
    const std::string torn("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01", 19);
    const std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + "\0\x01\x86\xa0\0\x01\x86\xa0" +
                             std::string("\x08\x06\0\0\0\0\0\0\0\0\0\0\0IEND\0\0\0\0", 21);
    // Every fourth file is overwritten, the two kinds taking turns: 0 and 8 get the huge one, 4
    // and 12 the torn one.
    for (size_t i = 0; i < files.size(); i += 4) testsupport::writeFile(dir + "/" + files[i], i % 8 ? torn : huge);
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".plist") continue;
        const std::string text = testsupport::readFile(entry.path().string());
        // Half the text is kept, 1001 bytes becoming 500, so each description breaks off before
        // its end. The file was read whole before being overwritten.
        testsupport::writeFile(entry.path().string(), text.substr(0, text.size() / 2));
    }
    return dir;
}

TEST(Monkey, ToleratesAssetErrorsOverADamagedFolder) {
    // Static, so repeating the test within one process uses the same damaged copy instead of
    // building it again.
    static const std::string dir = damagedAssetFolder();
    struct Row {
        const char* start;
        // The first two rows differ only in this flag, so the change from status 1 to 0 is due to
        // it alone.
        bool tolerate;
        int status;
        const char* message;
    } rows[] = {
        {"", false, 1, "monkey: seed 3, event "},
        {"", true, 0, "clinic-sim: tolerated "},
        {"palmSurgery", true, 0, "clinic-sim: tolerated "},
        {"StomachSurgery", true, 0, "clinic-sim: tolerated "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.start) + (row.tolerate ? " tolerating" : ""));
        sim::Options o = options([&](sim::Options& x) {
            x.assetsDir = dir;
            x.startClass = row.start;
            // The first row's expected message spells out this seed, so the two must change
            // together.
            x.seed = 3;
            x.monkey = 1500;
            x.tolerateAssetErrors = row.tolerate;
        });
        const sim::Result r = sim::run(o, "");
        EXPECT_EQ(r.exitStatus, row.status) << r.message;
        EXPECT_EQ(r.message.rfind(row.message, 0), 0u) << r.message;
        // Tolerated errors must still be in the trace: the option changes how the run ends, not
        // what it records. It also shows that the damage was really met.
        EXPECT_FALSE(simtest::errorTexts(r).empty());
    }
}

}  // namespace
