// Every seed of the picture catalog fuzzer as an ordinary test, read as a
// catalog fragment from a folder: valid_* give no error, bad_* at least one,
// each a line naming the file and line of readable length.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class CatalogCorpusTest : public testsupport::EngineFixture {};

TEST_F(CatalogCorpusTest, EverySeedIsReadOrRefusedLineByLine) {
    const fs::path dir = fs::path(CLINIC_SOURCE_DIR) / "tests/fuzz/corpus/catalog";
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        ++seeds;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string folder = testsupport::freshTempDir("catalog-corpus");
        testsupport::writeFile(folder + "/pictures.tsv", "");
        testsupport::writeFile(folder + "/pictures-seed.tsv", testsupport::readFile(entry.path().string()));
        sink.events.clear();
        eng::AssetCatalog catalog;
        EXPECT_TRUE(catalog.load(folder));
        const auto errors = sink.ofKind("error");
        if (name.rfind("valid_", 0) == 0) {
            EXPECT_TRUE(errors.empty()) << errors.front()["text"];
        }
        if (name.rfind("bad_", 0) == 0) {
            EXPECT_FALSE(errors.empty());
        }
        for (const eng::Json& e : errors) {
            const std::string text = e["text"];
            EXPECT_EQ(text.rfind("pictures-seed.tsv:", 0), 0u) << text;
            EXPECT_LT(text.size(), 400u);
        }
        EXPECT_EQ(catalog.problemCount(), static_cast<int>(errors.size()));
    }
    EXPECT_GT(seeds, 0);
}

}  // namespace
