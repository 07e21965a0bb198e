// The desktop player's window and frame loop, and the offscreen renderer used
// for screenshots. The window shows the 768 x 1024 design space scaled to fit;
// the engine's view size is the window's size in pixels. The left mouse button
// is the single touch, Escape and Backspace the back key; minimise and restore
// call the background and foreground hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ad_service_sim.h"
#include "engine/geometry.h"
#include "engine/renderer.h"

namespace sdlfront {

struct WindowOptions {
    float scale = 0;         // 0: fit the display
    int chunkFrames = 1024;  // audio buffer
    std::string title = "clinic";
};

struct GameHooks {
    // Launches the game for a view of this many pixels (called once the window exists).
    std::function<void(eng::Size pixels)> launch;
    std::function<void()> background, foreground;
    // The ad service whose requests the window draws, asked after the launch.
    std::function<const eng::SimulatedAdService*()> ads;
};

// Runs until the window closes or the game ends the application. Returns an
// exit status (0 normal, 1 when SDL cannot start).
int runWindow(const WindowOptions& options, const GameHooks& hooks);

// Draws nothing until frame atFrame, then renders that frame into a software
// surface, writes it as a PNG and ends the run (Director::end).
class ScreenshotRenderer : public eng::Renderer {
public:
    ScreenshotRenderer(eng::Size pixels, uint64_t atFrame, std::string file);
    ~ScreenshotRenderer() override;
    void draw(eng::Node* scene) override;
    bool written() const { return written_; }
    const std::string& error() const { return error_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint64_t atFrame_;
    std::string file_, error_;
    bool written_ = false;
};

// Starts SDL's video subsystem with the dummy driver when no display exists.
bool initVideo(bool headless, std::string& error);
void quitVideo();

}  // namespace sdlfront
