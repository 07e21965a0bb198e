// The desktop player's command line, run as the built command: its own
// values are bounded so the screen stays within 1 to 16384 pixels a side and
// the screenshot's time within a script's, options without their values are
// refused, and every message names the option with readable bounds.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Built beside clinic-sim.
std::string playerPath() { return (fs::path(CLINIC_SIM_PATH).parent_path() / "clinic").string(); }

// What one finished command leaves to check: its exit status and its whole stderr text. The status
// stays -1 unless the shell exited normally, so a launch that failed can't match the 0, 1 or 2 the
// tests below expect.
struct Exec {
    int status = -1;
    std::string stderrText;
};

// Hands the command to the shell as one string, so args may hold several options and blanks
// separate them. Stdout is thrown away and stderr goes through a temporary file, which is read
// back and deleted before returning. The call blocks until the program ends.
Exec runProgram(const std::string& program, const std::string& args) {
    const std::string err = ::testing::TempDir() + "clinic_player_" + std::to_string(::getpid()) + ".txt";
    // The two assignments hold for this command alone and pick SDL's dummy drivers, so neither a
    // display nor a sound device is needed.
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program + " " + args + " >/dev/null 2>" + err;
    // std::system returns a wait status, not an exit code: an exit with 2 has to be unpacked with
    // WEXITSTATUS, which means something only when WIFEXITED holds.
    const int raw = std::system(command.c_str());
    Exec e;
    e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    e.stderrText = testsupport::readFile(err);
    std::remove(err.c_str());
    return e;
}

Exec runPlayer(const std::string& args) { return runProgram(playerPath(), args); }

// Gives the same path on each call within a process, so a test can name the file in the arguments
// and then look for it or delete it. The process id keeps tests run side by side apart, and the
// .png ending keeps it clear of runProgram's .txt file.
std::string shot() { return ::testing::TempDir() + "clinic_player_" + std::to_string(::getpid()) + ".png"; }

// Each row is one command line that must be refused with status 2, which sets usage errors apart
// from the status 1 of runs that started and then failed. The low bound in the messages is
// rounded: a 768-pixel width needs 1/768, about 0.0013021, to reach one pixel, while 0.0013 gives
// 0.998.
TEST(PlayerOptions, BadValuesAreUsageErrorsNamingTheOption) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    struct Row {
        std::string args;
        std::string says;  // the whole first line
    } rows[] = {
        {"--scale nan", "clinic: --scale: 'nan' is not a scale of 0.0013 to 16 (the screen must stay within 1 to "
                        "16384 pixels a side)"},
        {"--scale 1e30", "clinic: --scale: '1e30' is not a scale of 0.0013 to 16 (the screen must stay within 1 to "
                         "16384 pixels a side)"},
        {"--scale 0.0001", "clinic: --scale: '0.0001' is not a scale of 0.0013 to 16 (the screen must stay within 1 "
                           "to 16384 pixels a side)"},
        {"--scale -2", "clinic: --scale: '-2' is not a scale of 0.0013 to 16 (the screen must stay within 1 to "
                       "16384 pixels a side)"},
        {"--screenshot " + shot() + " --at nan", "clinic: --at: 'nan' is not a time of 0 to 86399 seconds"},
        {"--screenshot " + shot() + " --at 1e9", "clinic: --at: '1e9' is not a time of 0 to 86399 seconds"},
        {"--screenshot " + shot() + " --at -1", "clinic: --at: '-1' is not a time of 0 to 86399 seconds"},
        {"--screenshot --strict", "clinic: --screenshot needs a value, not the option '--strict'"},
        {"--screenshot " + shot() + " --scale", "clinic: --scale needs a value"},
        {"--trace --strict", "clinic: --trace needs a value, not the option '--strict'"},
        {"--seed --scale 2", "clinic: --seed needs a value, not the option '--scale'"},
        {"--banner-height --no-ads", "clinic: --banner-height needs a value, not the option '--no-ads'"},
        {"--seed=", "clinic: --seed= needs a value after the '='"},
        {"--seed 1 --seed=2", "clinic: --seed is given twice"},
        {"--scale 1 --scale 2", "clinic: --scale is given twice"},
        {"--audio-chunk 5", "clinic: --audio-chunk: '5' is not a number of frames 256 to 16384"},
        {"--monkey 5", "clinic: --monkey runs in clinic-sim only"},
        {"--at 3", "clinic: --at is the time of a --screenshot"},
        {"--screenshot " + shot() + " --last-frame x.png",
         "clinic: --last-frame is the window's; --screenshot writes its own picture"},
        {"--screenshot " + shot() + " --seconds 3", "clinic: --seconds is the window's; a --screenshot is taken at --at"},
        {"--screenshot " + shot() + " --screen 10x10 --scale 2",
         "clinic: --screen and --scale both give the screenshot's size: give one"},
        {"--start nowhere", "clinic: unknown --start class 'nowhere'"},
        {"--script " + std::string(CLINIC_SOURCE_DIR) + "/tests", std::string(CLINIC_SOURCE_DIR) +
                                                                  "/tests: cannot read the script"},
        {"--screenshot " + shot() + " --script " + std::string(CLINIC_SOURCE_DIR) + "/tests",
         std::string(CLINIC_SOURCE_DIR) + "/tests: cannot read the script"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args);
        const Exec e = runPlayer(row.args);
        EXPECT_EQ(e.status, 2);
        // Compares the first line in full, so any change of wording in the player has to be made
        // here too. Without a newline, find gives npos and substr keeps the whole text.
        EXPECT_EQ(e.stderrText.substr(0, e.stderrText.find('\n')), row.says);
    }
}

// The smallest scale gives a 1 x 1 screen, the least the driver draws.
TEST(PlayerOptions, ScalesWithinTheBoundsShoot) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    for (const char* scale : {"0.0013021", "0.25"}) {
        SCOPED_TRACE(scale);
        // A picture left by the previous scale would satisfy the existence check below, so it goes
        // first.
        std::remove(shot().c_str());
        const Exec e = runPlayer("--screenshot " + shot() + " --at 0.1 --scale " + scale);
        EXPECT_EQ(e.status, 0) << e.stderrText;
        EXPECT_TRUE(fs::exists(shot()));
    }
}

// A picture that cannot be written ends the run with status 1 and one line
// naming the file, for the screenshot and for the window's last frame alike.
TEST(PlayerOptions, UnwritablePicturesFailNamingTheFile) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    const std::string folder = ::testing::TempDir();
    // Three ways to fail: a device that opens but reports no space on writing, a path that is a
    // directory, and a file whose parent folder doesn't exist.
    for (const std::string& file : {std::string("/dev/full"), folder, folder + "no_such_folder/x.png"}) {
        // The two options can't share a run, since --last-frame is refused beside --screenshot, so
        // each file is tried once with each.
        for (const std::string& how : {"--screenshot " + file + " --at 0.1 --scale 0.1",
                                       "--last-frame " + file + " --seconds 0.1 --unthrottled --screen 30x40"}) {
            SCOPED_TRACE(how);
            const Exec e = runPlayer(how);
            EXPECT_EQ(e.status, 1);
            const std::string line = e.stderrText.substr(0, e.stderrText.find('\n'));
            // Searches inside the line instead of comparing it whole, because the reason after the
            // colon differs between the three files.
            EXPECT_NE(line.find("cannot write " + file + ": "), std::string::npos) << line;
        }
    }
}

// A strict screenshot run that sees error events fails as the driver's does
// (it once ended 0), and still writes its picture.
TEST(PlayerOptions, AStrictScreenshotFailsOnErrorEvents) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    // An empty asset folder is what gives the strict run its error events.
    const std::string empty = testsupport::freshTempDir("clinic_no_assets");
    std::remove(shot().c_str());
    const Exec e = runPlayer("--screenshot " + shot() + " --at 0.2 --scale 0.1 --strict --assets " + empty);
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.stderrText.find("clinic: strict run saw "), std::string::npos) << e.stderrText;
    EXPECT_TRUE(fs::exists(shot()));
    fs::remove_all(empty);
    std::remove(shot().c_str());
}

// "--name value" and "--name=value" mean the same for every option that
// takes a value, in both programs: the same status, messages and trace (the
// window's default banner once followed only the spaced form).
class BothForms : public ::testing::Test {
protected:
    // The script lasts 0.2 s and taps 384, 512, the middle of the 768 x 1024 design screen.
    void SetUp() override {
        dir_ = testsupport::freshTempDir("clinic_both_forms");
        std::ofstream(dir_ + "/s.sim") << "wait 0.1\ntap 384 512\nwait 0.1\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Status, first message line and trace of one run.
    std::string outcome(const std::string& program, const std::string& base, const std::string& option,
                        const std::string& traced) {
        // Both forms write to the same trace path. Without this, a run that wrote no trace would
        // be credited with the one before it, and a difference could go unseen.
        std::remove(traced.c_str());
        const Exec e = runProgram(program, base + " " + option);
        return std::to_string(e.status) + " | " + e.stderrText.substr(0, e.stderrText.find('\n')) + " | " +
               testsupport::readFile(traced);
    }

    std::string dir_;
};

// Runs each option twice per program, once spaced and once joined, and compares the outcomes as
// single strings. Refusals count as well: --seed x is a bad value, and --monkey is turned down by
// the player, yet both forms must say so alike.
TEST_F(BothForms, EveryOptionMeansTheSameSpacedOrWithEquals) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    const std::string trace = dir_ + "/t.jsonl";
    struct Row {
        std::string option, value;
    } rows[] = {
        {"--script", dir_ + "/s.sim"}, {"--seconds", "0.2"},       {"--seed", "7"},
        {"--screen", "90x120"},         {"--banner-height", "0"},   {"--start", "levelScreen"},
        {"--hero", "3"},                {"--assets", std::string(CLINIC_SOURCE_DIR) + "/assets"},
        {"--monkey", "3"},              {"--seed", "x"},            {"--trace", trace},
    };
    for (const char* program : {"clinic-sim", "clinic"}) {
        const bool window = std::string(program) == "clinic";
        const std::string path = window ? playerPath() : std::string(CLINIC_SIM_PATH);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(program) + " " + r.option);
            std::string base = window ? "--unthrottled" : "";
            // Options given twice are refused, so a default is left out when the row supplies that
            // option itself. For the player, the --seed 7 row becomes: --unthrottled --seconds 0.1
            // --screen 60x80 --trace t.jsonl --seed 7, with the trace under dir_.
            if (r.option != "--seconds" && r.option != "--script") base += " --seconds 0.1";
            if (r.option != "--screen") base += " --screen 60x80";
            if (r.option != "--trace") base += " --trace " + trace;
            const std::string spaced = outcome(path, base, r.option + " " + r.value, trace);
            const std::string joined = outcome(path, base, r.option + "=" + r.value, trace);
            EXPECT_EQ(spaced, joined);
            // Guards against two equally empty outcomes: a one-digit status with no message and no
            // trace is 7 characters, the separators included, so passing takes at least 4
            // characters of message or trace.
            EXPECT_GT(spaced.size(), 10u);
        }
    }
    // The player's own options, given bad values, are read alike too.
    for (const char* option : {"--scale", "--at", "--audio-chunk"}) {
        SCOPED_TRACE(option);
        // The screenshot is in the base because --at is refused without one. No trace is asked for
        // here, so the outcomes differ only by status or message.
        const std::string base = "--screenshot " + dir_ + "/x.png";
        EXPECT_EQ(outcome(playerPath(), base, std::string(option) + " nan", trace),
                  outcome(playerPath(), base, std::string(option) + "=nan", trace));
    }
}

}  // namespace
