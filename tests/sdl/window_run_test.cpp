// The window plays the driver's run: with the same options and script its
// trace is the driver's and its exit status the driver's; it skips drawing
// the frames of a still screen and draws again once anything changes.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/sdl/sdl_window.h"
#include "tests/support/engine_fixture.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/sim.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

namespace fs = std::filesystem;

// Runs the windowed player and the driver as child processes with the same arguments and compares
// their exit statuses and trace files; a last test drives a window in process and counts drawn and
// skipped frames. The fixture gives each test a fresh folder that holds the scripts and both
// traces, so scripts are written there before both() starts the programs. The player is looked up
// beside the driver's binary, so the two have to be built into the same folder.
std::string playerPath() { return (fs::path(CLINIC_SIM_PATH).parent_path() / "clinic").string(); }

int statusOf(const std::string& command) {
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not an exit code. The -1 equals no status a row expects, so
    // a shell that was ended by a signal fails the row.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testsupport::freshTempDir("clinic_window_run"); }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before a program is started on it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs both programs with ARGS (and --trace); returns their statuses.
    std::pair<int, int> both(const std::string& args, const std::string& input = "") {
        const std::string feed = input.empty() ? "" : " < " + input;
        const std::string quiet = " >/dev/null 2>&1";
        // The dummy drivers let SDL run without a display or sound device. Being prefixes of this
        // one command, they do not reach the driver's run below.
        const int window = statusOf("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + playerPath() +
                                    " --unthrottled " + args + " --trace " + dir_ + "/window.jsonl" + feed + quiet);
        const int driver =
            statusOf(std::string(CLINIC_SIM_PATH) + " " + args + " --trace " + dir_ + "/driver.jsonl" + feed + quiet);
        return {window, driver};
    }

    std::string dir_;
};

TEST_F(WindowRun, TracesAndStatusesAreTheDrivers) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    const std::string common = " --screen 60x80 --banner-height 0 --seed 9";
    struct Row {
        std::string name, args, input;
        int status;
    } rows[] = {
        {"a surgery's first steps", "--start palmSurgery --script " +
                                        write("steps.sim", "wait 2.2\ndown @plucker-panel_dovel.png\nwait 1\nup 0 0\n"),
         "", 0},
        {"plain seconds", "--seconds 1.5", "", 0},
        {"a script from standard input", "--start levelScreen --script -", write("in.sim", "wait 0.5\ntap 384 512\n"),
         0},
        {"the back key on the title screen ends the game", "--script " + write("back.sim", "wait 1\nkey back\nwait 5\n"),
         "", 0},
        {"a strict run that misses a picture", "--strict --script " + write("miss.sim", "tap @nothing.png\n"), "", 1},
        {"a malformed script", "--script " + write("bad.sim", "jump\n"), "", 2},
        {"a folder as the script", "--script " + dir_, "", 2},
        {"an unknown start class", "--start nowhere", "", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Traces of the previous row go first, so a program that writes none cannot pass by its
        // old file.
        fs::remove(dir_ + "/window.jsonl");
        fs::remove(dir_ + "/driver.jsonl");
        const auto [window, driver] = both(r.args + common, r.input);
        // Each status is held against the row's own, not just against the other's: two programs
        // failing alike would otherwise pass.
        EXPECT_EQ(window, r.status);
        EXPECT_EQ(driver, r.status);
        EXPECT_EQ(testsupport::readFile(dir_ + "/window.jsonl"), testsupport::readFile(dir_ + "/driver.jsonl"));
    }
}

// In process: the level screen settles and its frames stop being drawn; the
// back key's change is drawn.
TEST_F(WindowRun, AStillScreenIsNotDrawnAgainUntilItChanges) {
    // Set before start(), since SDL reads the driver names when its subsystems are initialised.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdlfront::GameWindow window;
    sdlfront::WindowOptions w;
    w.unthrottled = true;
    w.screen = eng::Size(96, 128);
    std::string error;
    ASSERT_TRUE(window.start(w, error)) << error;
    sim::Options options;
    options.startClass = "levelScreen";
    // The callback holds the window by reference, so the window must outlive the session; being
    // declared first, it is destroyed last.
    options.afterFrame = [&window](sim::Session& s) { return window.frame(s.ads(), {}); };
    sim::TraceWriter trace;
    trace.keepEvents(false);
    sim::Session session(options, trace);
    session.launch();
    session.startScene("levelScreen");
    // 600 frames, ten seconds at 60 a second, let the screen come to rest before the count is
    // taken.
    session.advance(600);
    const int drawn = window.framesDrawn();
    session.advance(120);
    EXPECT_EQ(window.framesDrawn(), drawn) << "a still screen was drawn again";
    // At least 120, not exactly: frames may have been skipped during the settling run too.
    EXPECT_GE(window.framesSkipped(), 120);
    // The back key leaves the level screen: the screen changes.
    session.keyBack();
    session.advance(30);
    EXPECT_GT(window.framesDrawn(), drawn);
}

}  // namespace
