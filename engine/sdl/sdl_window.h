// The desktop player's window, and the offscreen renderer used for
// screenshots. The window shows the game's screen (its own pixels) scaled to
// fit at any window size, with bars and never a stretch. Its frame() is
// called after each simulated frame: it turns the mouse (the left button is
// the single touch) and Escape/Backspace (the back key) into queued input,
// minimise and restore into the background and foreground hooks, draws the
// frame when anything on screen changed, and waits for the wall clock unless
// unthrottled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ad_service_sim.h"
#include "engine/geometry.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_textures.h"

namespace sdlfront {

struct WindowOptions {
    float scale = 0;         // 0: fit the display
    int chunkFrames = 1024;  // audio buffer
    std::string title = "clinic";
    eng::Size screen;        // the game's screen in pixels; 0 x 0: the window's own at 768 x 1024 * scale
    bool unthrottled = false;  // frames as fast as they are drawn
    std::string lastFrameFile;  // the last frame shown, written as PNG when the window closes
};

struct WindowHooks {
    std::function<void()> background, foreground;
};

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Starts SDL and works out the game's screen; the window itself opens
    // with the first frame, so a run refused before its launch shows none.
    bool start(const WindowOptions& options, std::string& error);
    eng::Size screen() const;
    // One frame: input, drawing (skipped when nothing drawn changed),
    // presenting, the wall clock. False once the window has been closed or
    // cannot open (error() says why).
    bool frame(const eng::SimulatedAdService* ads, const WindowHooks& hooks);
    // Writes the last frame drawn to options.lastFrameFile (if any); false with error() set.
    bool finish();
    const std::string& error() const;
    int framesDrawn() const;
    int framesSkipped() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Draws nothing until frame atFrame, then renders that frame into a software
// surface, writes it as a PNG and ends the run (Director::end).
class ScreenshotRenderer : public eng::Renderer {
public:
    ScreenshotRenderer(eng::Size pixels, uint64_t atFrame, std::string file);
    ~ScreenshotRenderer() override;
    void draw(eng::Node* scene) override;
    bool written() const { return written_; }
    const std::string& error() const { return error_; }
    // The placeholder labels drawn so far.
    std::vector<LabelFit> labelFits() const;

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
