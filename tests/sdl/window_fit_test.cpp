// The window shows the game's screen scaled uniformly, centred between bars,
// at any window size, and the mouse lands on the design point under it.
#include <gtest/gtest.h>

#include "engine/sdl/window_fit.h"
#include "engine/view.h"

namespace {

using sdlfront::fitScreen;
using sdlfront::windowToScreen;

TEST(WindowFit, KeepsTheAspectWithBarsAtAnySize) {
    const eng::Size screen(768, 1024);
    struct Row {
        eng::Size output;
        sdlfront::FitRect fit;
    } rows[] = {
        {{768, 1024}, {0, 0, 768, 1024}},     // the screen's own size
        {{1000, 600}, {275, 0, 450, 600}},    // wide: bars left and right
        {{600, 1600}, {0, 400, 600, 800}},    // tall: bars above and below
        {{1536, 2048}, {0, 0, 1536, 2048}},   // HiDPI double
        {{1, 1}, {0.125f, 0, 0.75f, 1}},      // the least window
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.output.width << "x" << r.output.height);
        const sdlfront::FitRect f = fitScreen(r.output, screen);
        EXPECT_FLOAT_EQ(f.x, r.fit.x);
        EXPECT_FLOAT_EQ(f.y, r.fit.y);
        EXPECT_FLOAT_EQ(f.width, r.fit.width);
        EXPECT_FLOAT_EQ(f.height, r.fit.height);
        EXPECT_NEAR(f.width / f.height, 0.75f, 1e-5f);  // never a stretch
    }
}

// A point of the design (y up) shown in the window maps back to itself; a
// press on a bar touches nothing.
TEST(WindowFit, TheMouseMapsToTheDesignPointUnderIt) {
    const eng::Size screen(768, 1024);
    eng::View view("clinic", screen);
    view.setDesignResolution(eng::Size(768, 1024), eng::ResolutionPolicy::ExactFit);
    struct Row {
        eng::Size window, output;  // window units and drawable pixels (HiDPI: twice)
    } rows[] = {{{768, 1024}, {768, 1024}}, {{1000, 600}, {1000, 600}}, {{600, 1600}, {600, 1600}},
                {{500, 500}, {1000, 1000}}};
    const eng::Vec2 designPoints[] = {{384, 512}, {10, 1014}, {700, 40}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.window.width << "x" << r.window.height);
        const sdlfront::FitRect f = fitScreen(r.output, screen);
        for (const eng::Vec2 design : designPoints) {
            // Where the design point is drawn, in window units.
            const eng::Vec2 px = view.designToView(design);
            const eng::Vec2 mouse((f.x + px.x * f.width / screen.width) * r.window.width / r.output.width,
                                  (f.y + px.y * f.height / screen.height) * r.window.height / r.output.height);
            const auto back = windowToScreen(mouse, r.window, r.output, screen);
            ASSERT_TRUE(back.has_value());
            const eng::Vec2 d = view.viewToDesign(*back);
            EXPECT_NEAR(d.x, design.x, 0.01f);
            EXPECT_NEAR(d.y, design.y, 0.01f);
        }
    }
    // 1000 x 600: the picture spans x 275 to 725.
    EXPECT_FALSE(windowToScreen({100, 300}, {1000, 600}, {1000, 600}, screen).has_value());
    EXPECT_FALSE(windowToScreen({900, 300}, {1000, 600}, {1000, 600}, screen).has_value());
    const eng::Vec2 held = sdlfront::windowToScreenClamped({900, 700}, {1000, 600}, {1000, 600}, screen);
    EXPECT_FLOAT_EQ(held.x, 768);
    EXPECT_FLOAT_EQ(held.y, 1024);
}

}  // namespace
