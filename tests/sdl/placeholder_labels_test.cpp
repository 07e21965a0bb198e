// Placeholder labels a player can read: on every menu screen and each
// surgery's first second, on a tablet and on a phone under a banner, every
// label drawn fits its box at no less than the least readable size, and a
// box too small for one gets none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/scene_registry.h"
#include "engine/director.h"
#include "engine/sdl/sdl_textures.h"
#include "engine/sdl/sdl_window.h"
#include "tests/support/sim_harness.h"

namespace {

class PlaceholderLabels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(sdlfront::initVideo(true, error)) << error;
    }
    static void TearDownTestSuite() { sdlfront::quitVideo(); }

    // The labels of one screen's frame at `seconds`.
    std::vector<sdlfront::LabelFit> labelsOf(const std::string& startClass, int width, int height,
                                             const std::string& banner, double seconds) {
        const std::string file = ::testing::TempDir() + "clinic_labels_" + std::to_string(::getpid()) + ".png";
        sim::Options options = simtest::testOptions();
        options.startClass = startClass;
        options.screenWidth = width;
        options.screenHeight = height;
        options.bannerHeight = banner;
        const auto atFrame = static_cast<uint64_t>(seconds * 60);
        std::vector<sdlfront::LabelFit> fits;
        {
            sdlfront::ScreenshotRenderer renderer(eng::Size(static_cast<float>(width), static_cast<float>(height)),
                                                  atFrame, file);
            eng::Director::getInstance()->setRenderer(&renderer);
            simtest::runScript("wait " + std::to_string(seconds + 0.5) + "\n", options);
            eng::Director::getInstance()->setRenderer(nullptr);
            EXPECT_TRUE(renderer.written()) << renderer.error();
            fits = renderer.labelFits();
        }
        std::remove(file.c_str());
        return fits;
    }
};

TEST_F(PlaceholderLabels, EveryLabelFitsItsBoxAtAReadableSize) {
    struct Screen {
        int width, height;
        const char* banner;
    } screens[] = {{768, 1024, "0"}, {1080, 1920, "150"}};
    for (const Screen& screen : screens) {
        for (const std::string& startClass : sceneClassNames()) {
            SCOPED_TRACE(startClass + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
            const std::vector<sdlfront::LabelFit> fits =
                labelsOf(startClass, screen.width, screen.height, screen.banner, 1);
            int labelled = 0;
            for (const sdlfront::LabelFit& f : fits) {
                SCOPED_TRACE(f.name + " in " + std::to_string(f.boxWidth) + "x" + std::to_string(f.boxHeight));
                if (f.pointSize == 0) {
                    // No label: only where even a shortened one would not fit.
                    EXPECT_LT(std::min(f.boxWidth, f.boxHeight), 60);
                    continue;
                }
                ++labelled;
                EXPECT_GE(f.pointSize, sdlfront::kLeastLabelPoints);
                EXPECT_LE(f.textWidth, f.boxWidth - 2 * sdlfront::kLabelMargin);
                EXPECT_LE(f.textHeight, f.boxHeight - 2 * sdlfront::kLabelMargin);
            }
            EXPECT_GT(labelled, 0) << "no placeholder drawn";
        }
    }
}

// The cases that matter, on one font: a roomy box keeps the whole name; a
// narrow one wraps between words; a small one shortens; a tiny one has none.
TEST_F(PlaceholderLabels, ShrinksWrapsShortensOrLeavesOut) {
    eng::Director::getInstance();  // the font lookup asks the asset folder
    sdlfront::TextureCache cache(nullptr);
    ASSERT_NE(cache.font("placeholder", sdlfront::kLabelPoints, false), nullptr);
    const sdlfront::FontAt font = [&cache](int points) { return cache.font("placeholder", points, false); };
    struct Row {
        const char* name;
        int width, height;
        const char* text;  // "" for no label
        bool wraps;
    } rows[] = {
        {"bg_dovel.png", 768, 1024, "bg dovel", true},
        {"more_games_btn.png", 110, 90, "more games btn", true},
        {"tool-plate_with_a_very_long_name_dovel.png", 60, 24, nullptr, false},
        {"x.png", 8, 8, "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const sdlfront::LabelFit f = sdlfront::fitPlaceholderLabel(font, r.name, r.width, r.height);
        if (r.text && std::string(r.text).empty()) {
            EXPECT_EQ(f.pointSize, 0);
            continue;
        }
        ASSERT_GE(f.pointSize, sdlfront::kLeastLabelPoints);
        if (r.text) EXPECT_EQ(f.text, r.text);
        else EXPECT_EQ(f.text.substr(f.text.size() - 3), "...");
        EXPECT_EQ(f.wrapWidth > 0, r.wraps);
        EXPECT_LE(f.textWidth, r.width - 2 * sdlfront::kLabelMargin);
        EXPECT_LE(f.textHeight, r.height - 2 * sdlfront::kLabelMargin);
    }
}

}  // namespace
