/*
 * Runs the game in a desktop window, or draws one chosen frame offscreen and saves it as a PNG. In
 * the window, each frame() passes input to the current director, redraws the scene into a target
 * texture when needed, copies that texture fitted onto the window and waits for the clock. start()
 * must succeed first, as it fixes the sizes; the window itself opens at the first frame(). Once
 * closed is set, by the user or by a failed open, frame() keeps returning false, and finish() then
 * reports a stored error or saves the last picture.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/director.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/frame_signature.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/window_fit.h"

namespace sdlfront {

namespace {

// The size handed to windowSizeFor() when the options give no usable screen.
const eng::Size kDesign(768, 1024);

// Counted in real pixels, which on a high-DPI display can exceed the window units of
// windowUnits(). Mouse events arrive in window units, so mouse() needs both sizes.
eng::Size outputSize(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    return eng::Size(static_cast<float>(w), static_cast<float>(h));
}

eng::Size windowUnits(SDL_Window* w) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    return eng::Size(static_cast<float>(ww), static_cast<float>(wh));
}

}  // namespace

struct GameWindow::Impl {
    WindowOptions options;
    // videoUp is set only after initVideo() succeeds, and it decides whether the destructor shuts
    // the libraries down.
    bool videoUp = false, closed = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* target = nullptr;  // the game's screen, drawn when it changes
    std::unique_ptr<SdlRenderer> drawer;
    std::shared_ptr<SdlAudio> audio;
    eng::Director* director = nullptr;  // the launch the sound is given to
    eng::Size screen, units;
    uint64_t signature = 0;
    // haveFrame says that target holds a usable picture, mustPresent that the window has to show
    // it again. They are separate because an uncovered window needs the second without a redraw.
    bool haveFrame = false, noticeWasShown = false, mustPresent = true;
    bool down = false, minimised = false;
    // Both are in performance counter ticks; a negative due means that no frame has been timed
    // yet.
    double due = -1, frameTicks = 0;
    int drawn = 0, skipped = 0;
    std::string error;
    std::vector<eng::Node*> order;

    // The game (and with it the last launch's director) is gone by now.
    ~Impl() {
        // The order matters: the drawer's textures belong to sdl and sdl to the window, so each
        // goes before what it depends on. The libraries quit last, once the drawer has closed its
        // fonts.
        drawer.reset();
        audio.reset();
        if (target) SDL_DestroyTexture(target);
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        if (videoUp) quitVideo();
    }

    bool open() {
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(units.width), static_cast<int>(units.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // Vertical sync would hold an unthrottled run to the display's rate.
        const Uint32 sync = options.unthrottled ? 0 : SDL_RENDERER_PRESENTVSYNC;
        if (window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
        // The software fallback must support render targets as well, since the game is drawn into
        // a texture and not straight to the window.
        if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (sdl)
            target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       static_cast<int>(screen.width), static_cast<int>(screen.height));
        // target stays null if the window, the renderer or the texture failed, so this one test
        // covers all three.
        if (!target) {
            error = std::string("cannot open the window: ") + SDL_GetError();
            return false;
        }
        drawer = std::make_unique<SdlRenderer>(sdl);
        audio = std::make_shared<SdlAudio>(options.chunkFrames);
        frameTicks = static_cast<double>(SDL_GetPerformanceFrequency()) * eng::Director::kFrameSeconds;
        return true;
    }

    // A new launch gets the window's sound and is drawn afresh.
    void follow(eng::Director* d) {
        if (d == director) return;
        director = d;
        d->audio().setBackend(audio);
        // The stored signature describes the former launch's scene; clearing haveFrame stops
        // draw() from skipping on a chance match.
        haveFrame = false;
    }

    std::optional<eng::Vec2> mouse(int x, int y, bool clamp) const {
        const eng::Vec2 p(static_cast<float>(x), static_cast<float>(y));
        const eng::Size out = outputSize(sdl), win = windowUnits(window);
        if (clamp) return windowToScreenClamped(p, win, out, screen);
        return windowToScreen(p, win, out, screen);
    }

    void pollEvents(const WindowHooks& hooks) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_MOUSEBUTTONDOWN:
                // A press on a bar beside the picture touches nothing.
                if (e.button.button != SDL_BUTTON_LEFT || down) break;
                // Unclamped, so a point off the picture gives no value and down stays false; the
                // moves and the release that follow are then ignored as well.
                if (auto p = mouse(e.button.x, e.button.y, false)) {
                    down = true;
                    director->queueTouchBegan(*p);
                }
                break;
            case SDL_MOUSEMOTION:
                // Clamped, so a drag that leaves the picture goes on as a touch at its edge.
                if (down) director->queueTouchMoved(*mouse(e.motion.x, e.motion.y, true));
                break;
            case SDL_MOUSEBUTTONUP:
                // The release is queued even when the pointer has left the picture, so that a
                // touch once begun also gets its end.
                if (e.button.button == SDL_BUTTON_LEFT && down) {
                    down = false;
                    director->queueTouchEnded(*mouse(e.button.x, e.button.y, true));
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                    e.key.keysym.sym == SDLK_AC_BACK)
                    director->queueKeyReleased(eng::KeyCode::Back);
                break;
            case SDL_WINDOWEVENT: windowEvent(e.window, hooks); break;
            // What target held may be lost after a reset, so the next draw() must not skip and
            // present() must not show it before then.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: haveFrame = false; break;
            default: break;  // finger events: the mouse stream already carries them
            }
        }
    }

    void windowEvent(const SDL_WindowEvent& w, const WindowHooks& hooks) {
        // The minimised flag pairs the hooks: a repeated minimise event does not call background()
        // twice, and a restore without an earlier minimise does not call foreground().
        if (w.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
            minimised = true;
            if (hooks.background) hooks.background();
        } else if (w.event == SDL_WINDOWEVENT_RESTORED && minimised) {
            minimised = false;
            if (hooks.foreground) hooks.foreground();
        }
        // Resized, uncovered or restored: show the last frame again, fitted.
        mustPresent = true;
    }

    // Skips a frame that would draw what the last one drew.
    void draw(const eng::SimulatedAdService* ads) {
        drawer->setAdService(ads);
        eng::Node* scene = director->getRunningScene();
        const uint64_t now = frameSignature(scene, ads, order);
        // Read before drawing, because drawing shortens the notice. noticeWasShown then forces one
        // more drawing after the notice has run out, which wipes it from the picture.
        const bool notice = drawer->showsNotice();
        if (haveFrame && now == signature && !notice && !noticeWasShown) {
            ++skipped;
            return;
        }
        SDL_SetRenderTarget(sdl, target);
        drawer->draw(scene);
        // Back to the window as render target, so that present() draws there and not into target
        // itself.
        SDL_SetRenderTarget(sdl, nullptr);
        signature = now;
        noticeWasShown = notice;
        haveFrame = mustPresent = true;
        ++drawn;
    }

    void present() {
        // When nothing changed there is no present call, so vertical sync cannot pace the loop;
        // waitForClock() does.
        if (!mustPresent || !haveFrame) return;
        mustPresent = false;
        // Clearing to black makes the bars beside the picture wherever the window's shape differs
        // from the screen's.
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        const FitRect fit = fitScreen(outputSize(sdl), screen);
        const SDL_FRect dst{fit.x, fit.y, fit.width, fit.height};
        SDL_RenderCopyF(sdl, target, nullptr, &dst);
        SDL_RenderPresent(sdl);
    }

    // Sleeps the whole milliseconds left before the frame is due (the system
    // timer's grain) and yields the core for the rest, instead of spinning.
    void waitForClock() {
        if (options.unthrottled) return;
        const double now = static_cast<double>(SDL_GetPerformanceCounter());
        // Each due time is counted from the one before and not from now, so small errors do not
        // add up.
        due = due < 0 ? now + frameTicks : due + frameTicks;
        // After a stall, go on from now; never race to catch up.
        if (now - due > frameTicks * 4) due = now;
        const double wait = (due - now) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        // The cast drops the fraction: a wait of 7.6 sleeps 7 ms. The frame then starts about 0.6
        // ms early, and the next wait grows by as much.
        if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
        else if (wait > 0) std::this_thread::yield();
    }

    bool writeLastFrame() {
        if (options.lastFrameFile.empty()) return true;
        // A file was asked for but nothing was drawn, which counts as a failure and not as an
        // empty success.
        if (!haveFrame) {
            error = "no frame to write to " + options.lastFrameFile;
            return false;
        }
        const int w = static_cast<int>(screen.width), h = static_cast<int>(screen.height);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Reads target and not the window, so the picture has the game's own size, without bars or
        // scaling. The chain stops at the first step that fails, and the render target is put back
        // either way.
        bool ok = surface != nullptr && SDL_SetRenderTarget(sdl, target) == 0 &&
                  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
        SDL_SetRenderTarget(sdl, nullptr);
        if (!ok) error = "cannot read the last frame: " + std::string(SDL_GetError());
        if (ok && !savePng(surface, options.lastFrameFile, error)) ok = false;
        if (surface) SDL_FreeSurface(surface);
        return ok;
    }
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() = default;

bool GameWindow::start(const WindowOptions& options, std::string& error) {
    Impl& m = *impl_;
    m.options = options;
    if (!initVideo(false, error)) return false;
    m.videoUp = true;
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_Rect usable{0, 0, 768, 1024};
    // If the display's bounds cannot be read, the design size stands in for the usable area.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 768, 1024};
    const bool given = options.screen.width > 0 && options.screen.height > 0;
    m.units = windowSizeFor(given ? options.screen : kDesign, options.scale,
                            eng::Size(static_cast<float>(usable.w), static_cast<float>(usable.h)));
    // A given screen keeps its size however the window is scaled to fit the display; otherwise the
    // game takes the window's size as its screen.
    m.screen = given ? options.screen : m.units;
    return true;
}

eng::Size GameWindow::screen() const { return impl_->screen; }

bool GameWindow::frame(const eng::SimulatedAdService* ads, const WindowHooks& hooks) {
    Impl& m = *impl_;
    if (m.closed) return false;
    if (!m.window && !m.open()) {
        // Marks the run as over, so that later calls do not try to open again; the reason stays in
        // error for finish().
        m.closed = true;
        return false;
    }
    // follow() has to come before pollEvents(), which queues touches and keys on the director set
    // here.
    m.follow(eng::Director::getInstance());
    m.pollEvents(hooks);
    // Tested again because the events just read may hold a close request, and then nothing more is
    // drawn.
    if (m.closed) return false;
    m.draw(ads);
    m.present();
    m.waitForClock();
    return true;
}

// An earlier error ends the test at once, so it is neither hidden nor overwritten by an attempt to
// save.
bool GameWindow::finish() { return impl_->error.empty() && impl_->writeLastFrame(); }
const std::string& GameWindow::error() const { return impl_->error; }
int GameWindow::framesDrawn() const { return impl_->drawn; }
int GameWindow::framesSkipped() const { return impl_->skipped; }

bool initVideo(bool headless, std::string& error) {
    // SDL reads the driver hint while it starts video, so it has to be set before SDL_Init().
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // No display: fall back to the dummy driver so screenshots still work.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // A headless run has already tried the dummy driver, so it fails here without a second
        // attempt.
        if (headless || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = SDL_GetError();
            return false;
        }
    }
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    return true;
}

// Shuts down in the reverse order of initVideo(), with SDL itself last because the other two are
// built on it.
void quitVideo() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

struct ScreenshotRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
};

ScreenshotRenderer::ScreenshotRenderer(eng::Size pixels, uint64_t atFrame, std::string file)
    : impl_(std::make_unique<Impl>()), atFrame_(atFrame), file_(std::move(file)) {
    // A side below one pixel is raised to 1, so the surface is never asked for with an empty size.
    const int w = std::max(1, static_cast<int>(pixels.width));
    const int h = std::max(1, static_cast<int>(pixels.height));
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A software renderer draws into memory, so no window is needed.
    if (impl_->surface) impl_->sdl = SDL_CreateSoftwareRenderer(impl_->surface);
    if (impl_->sdl) {
        impl_->drawer = std::make_unique<SdlRenderer>(impl_->sdl);
    } else {
        error_ = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
    }
}

std::vector<LabelFit> ScreenshotRenderer::labelFits() const {
    // Returns a copy, which outlives this object; it is empty when no renderer could be made.
    return impl_->drawer ? impl_->drawer->textures().labelFits() : std::vector<LabelFit>{};
}

ScreenshotRenderer::~ScreenshotRenderer() {
    // The drawer's textures go before their renderer, and the surface last because the renderer
    // draws into it.
    impl_->drawer.reset();
    if (impl_->sdl) SDL_DestroyRenderer(impl_->sdl);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

void ScreenshotRenderer::draw(eng::Node* scene) {
    auto* director = eng::Director::getInstance();
    // Comparing with < and not != means that a frame number that was passed over still gets its
    // picture at the next draw.
    if (written_ || !impl_->drawer || director->frame() < atFrame_) return;
    impl_->drawer->draw(scene);
    written_ = savePng(impl_->surface, file_, error_);
    // The run is ended even when saving failed; written_ is then false.
    director->end();
}

}  // namespace sdlfront
