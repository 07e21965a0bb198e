// Every seed of the script fuzzer's corpus through the parser as an ordinary
// test: files named bad_* must be refused with one line naming file and line,
// the others must parse.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/engine_fixture.h"
#include "tools/clinic-sim/script.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptCorpus, EverySeedParsesOrIsRefusedInOneLine) {
    const fs::path dir = fs::path(CLINIC_SOURCE_DIR) / "tests/fuzz/corpus/script";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        sim::Script script;
        std::string error;
        bool ok = sim::parseScript(testsupport::readFile(entry.path().string()), name, script, error);
        if (name.rfind("bad_", 0) == 0) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error.rfind(name + ":", 0), 0u) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        } else {
            EXPECT_TRUE(ok) << error;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
