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
#include <string>

#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Built beside clinic-sim.
std::string playerPath() { return (fs::path(CLINIC_SIM_PATH).parent_path() / "clinic").string(); }

struct Exec {
    int status = -1;
    std::string stderrText;
};

Exec runPlayer(const std::string& args) {
    const std::string err = ::testing::TempDir() + "clinic_player_" + std::to_string(::getpid()) + ".txt";
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + playerPath() + " " + args + " >/dev/null 2>" + err;
    const int raw = std::system(command.c_str());
    Exec e;
    e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    e.stderrText = testsupport::readFile(err);
    return e;
}

std::string shot() { return ::testing::TempDir() + "clinic_player_" + std::to_string(::getpid()) + ".png"; }

TEST(PlayerOptions, BadValuesAreUsageErrorsNamingTheOption) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    struct Row {
        std::string args;
        const char* says;  // the whole first line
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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args);
        const Exec e = runPlayer(row.args);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.stderrText.substr(0, e.stderrText.find('\n')), row.says);
    }
}

// The smallest scale gives a 1 x 1 screen, the least the driver draws.
TEST(PlayerOptions, ScalesWithinTheBoundsShoot) {
    ASSERT_TRUE(fs::exists(playerPath())) << "build the clinic target";
    for (const char* scale : {"0.0013021", "0.25"}) {
        SCOPED_TRACE(scale);
        std::remove(shot().c_str());
        const Exec e = runPlayer("--screenshot " + shot() + " --at 0.1 --scale " + scale);
        EXPECT_EQ(e.status, 0) << e.stderrText;
        EXPECT_TRUE(fs::exists(shot()));
    }
}

}  // namespace
