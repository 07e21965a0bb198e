// Offscreen frames of the desktop backend at fixed moments, checked for what
// can fail: the image size, a drawn background, a picture at a known place
// colouring its pixels, and a picture parked off-screen staying out of sight.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "engine/director.h"
#include "engine/sdl/sdl_textures.h"
#include "engine/sdl/sdl_window.h"
#include "tests/support/sim_harness.h"

namespace {

struct Frame {
    SDL_Surface* surface = nullptr;
    eng::Json dump;
    ~Frame() {
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Color pixel(float designX, float designY) const {
        const int x = static_cast<int>(designX * surface->w / 768.0f);
        const int y = static_cast<int>(surface->h - 1 - designY * surface->h / 1024.0f);
        Uint32 value = 0;
        std::memcpy(&value, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        SDL_Color c{};
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};

int distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class Screenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(sdlfront::initVideo(true, error)) << error;
    }
    static void TearDownTestSuite() { sdlfront::quitVideo(); }

    // Runs until `seconds`, dumps, and takes the frame right after the dump.
    void take(Frame& frame, double seconds, sim::Options options, float scale = 1) {
        // Per process: ctest runs these tests side by side.
        const std::string file = ::testing::TempDir() + "clinic_shot_" + std::to_string(::getpid()) + ".png";
        std::remove(file.c_str());
        options.screenWidth = static_cast<int>(768 * scale);
        options.screenHeight = static_cast<int>(1024 * scale);
        const auto atFrame = static_cast<uint64_t>(seconds * 60 + 0.5) + 1;
        sdlfront::ScreenshotRenderer renderer(eng::Size(static_cast<float>(options.screenWidth),
                                                        static_cast<float>(options.screenHeight)),
                                              atFrame, file);
        eng::Director::getInstance()->setRenderer(&renderer);
        const sim::Result result =
            simtest::runScript("wait " + std::to_string(seconds) + "\ndump\nwait 1\n", options);
        eng::Director::getInstance()->setRenderer(nullptr);
        ASSERT_TRUE(renderer.written()) << renderer.error();
        frame.dump = simtest::lastDump(result);
        frame.surface = IMG_Load(file.c_str());
        ASSERT_NE(frame.surface, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame.surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(frame.surface);
        frame.surface = rgba;
    }
};

// The colour a picture's placeholder fill gives over whatever lies beneath.
void expectPlaceholderAt(const Frame& frame, const std::string& file) {
    const eng::Json node = simtest::nodeByPicture(frame.dump, file);
    ASSERT_FALSE(node.is_null()) << file;
    const auto& box = node["wbox"];
    // Near the lower-left corner, inside the border and away from the name.
    const float x = box[0].get<float>() + 0.2f * (box[2].get<float>() - box[0].get<float>());
    const float y = box[1].get<float>() + 0.15f * (box[3].get<float>() - box[1].get<float>());
    EXPECT_LT(distance(frame.pixel(x, y), sdlfront::colourForName(file)), 60) << file;
}

TEST_F(Screenshot, FirstLoadingScreenAtNineSeconds) {
    Frame frame;
    take(frame, 9, simtest::testOptions());
    ASSERT_EQ(frame.surface->w, 768);
    ASSERT_EQ(frame.surface->h, 1024);
    // The background covers the screen: no black at the centre or corners.
    for (auto [x, y] : {std::pair{384.f, 512.f}, {40.f, 40.f}, {730.f, 990.f}}) {
        const SDL_Color c = frame.pixel(x, y);
        EXPECT_GT(c.r + c.g + c.b, 60) << x << "," << y;
    }
    expectPlaceholderAt(frame, "Loading_Screen_Play_Button.png");
}

TEST_F(Screenshot, ImageFollowsTheScreenSize) {
    Frame frame;
    take(frame, 1, simtest::testOptions(), 0.5f);
    EXPECT_EQ(frame.surface->w, 384);
    EXPECT_EQ(frame.surface->h, 512);
}

TEST_F(Screenshot, SurgeryAtItsStartHidesWhatIsParkedOffScreen) {
    sim::Options options = simtest::testOptions();
    options.startClass = "palmSurgery";
    Frame frame;
    take(frame, 0.5, options);
    expectPlaceholderAt(frame, "bg_dovel.png");
    // The tool plate waits off-screen on the right: its colour is nowhere on
    // the right edge at its height.
    const eng::Json plate = simtest::nodeByPicture(frame.dump, "tool-plate_dovel.png");
    ASSERT_FALSE(plate.is_null());
    ASSERT_GT(plate["wbox"][0].get<float>(), 768.0f);
    const SDL_Color plateColour = sdlfront::colourForName("tool-plate_dovel.png");
    const SDL_Color edge = frame.pixel(760, plate["y"].get<float>());
    EXPECT_GT(distance(edge, plateColour), 20);
}

}  // namespace
