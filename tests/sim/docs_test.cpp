// The driver's reference cannot fall behind the code: every script command of
// the parser's table and every trace event kind the code emits is named in
// docs/clinic-sim.md, and --help points to it.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/support/engine_fixture.h"
#include "tools/clinic-sim/sim.h"

namespace {

namespace fs = std::filesystem;

// Reads the sources and the reference as plain text, picks names out of the code with regular
// expressions and looks each one up in the reference; the last test calls the parser itself for
// its help text. The patterns depend on how the command table and the trace calls are spelled, so
// a change of that layout needs a change here.
const std::string kSource = CLINIC_SOURCE_DIR;

// Every first capture of pattern in the .cpp files under each folder.
std::set<std::string> captures(const std::regex& pattern, std::initializer_list<const char*> folders) {
    std::set<std::string> found;
    for (const char* folder : folders)
        for (const auto& entry : fs::directory_iterator(kSource + "/" + folder)) {
            // The iterator does not enter subfolders, and headers are passed over.
            if (entry.path().extension() != ".cpp") continue;
            // Kept in a named variable because the regex iterators point into it for the whole
            // loop.
            const std::string text = testsupport::readFile(entry.path().string());
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
                found.insert((*it)[1]);
        }
    return found;
}

const std::string& reference() {
    static const std::string text = testsupport::readFile(kSource + "/docs/clinic-sim.md");
    return text;
}

TEST(DriverReference, NamesEveryScriptCommand) {
    const std::set<std::string> commands =
        captures(std::regex(R"re(\{"([a-z]+)", \{CommandKind::)re"), {"tools/clinic-sim"});
    // Without a floor, a pattern that no longer matches would give an empty set and the loop would
    // pass having checked nothing.
    ASSERT_GE(commands.size(), 10u) << "the command table was not found";
    for (const std::string& command : commands)
        EXPECT_NE(reference().find("`" + command), std::string::npos) << "command '" << command << "'";
}

TEST(DriverReference, NamesEveryTraceEventKind) {
    const std::set<std::string> kinds =
        captures(std::regex(R"re(trace(?:Event|Fields|Audio)\("([a-z_]+)")re"), {"engine", "tools/clinic-sim"});
    ASSERT_GE(kinds.size(), 8u) << "no trace calls were found";
    for (const std::string& kind : kinds)
        EXPECT_NE(reference().find("| `" + kind + "` |"), std::string::npos) << "event kind '" << kind << "'";
}

TEST(DriverReference, HelpEndsWithAPointerToIt) {
    const char* argv[] = {"clinic-sim", "--help"};
    sim::Options options;
    std::string text;
    bool help = false;
    EXPECT_EQ(sim::parseCommandLine(2, argv, options, text, &help), 0);
    EXPECT_TRUE(help);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::string pointer = "docs/clinic-sim.md";
    // Guards the subtraction below, which would wrap around for a text shorter than the pointer.
    ASSERT_GE(text.size(), pointer.size());
    EXPECT_EQ(text.substr(text.size() - pointer.size()), pointer);
}

}  // namespace
