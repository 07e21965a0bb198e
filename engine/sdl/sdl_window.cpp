#include "engine/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <thread>

#include "engine/director.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"

namespace sdlfront {

namespace {

constexpr int kDesignWidth = 768, kDesignHeight = 1024;

// Window size in screen units: forced, or the largest that fits the display.
SDL_Point windowSize(float scale) {
    if (scale <= 0) {
        SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kDesignWidth, kDesignHeight};
        scale = std::min(1.0f, std::min(usable.w * 0.95f / kDesignWidth, usable.h * 0.92f / kDesignHeight));
    }
    return SDL_Point{std::max(64, static_cast<int>(std::lround(kDesignWidth * scale))),
                     std::max(64, static_cast<int>(std::lround(kDesignHeight * scale)))};
}

eng::Size outputSize(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    return eng::Size(static_cast<float>(w), static_cast<float>(h));
}

// Window coordinates to view pixels (they differ on HiDPI displays).
eng::Vec2 toViewPixels(SDL_Window* window, SDL_Renderer* r, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const eng::Size px = outputSize(r);
    return {x * px.width / std::max(1, ww), y * px.height / std::max(1, wh)};
}

class Loop {
public:
    Loop(SDL_Window* w, SDL_Renderer* r, const GameHooks& hooks) : window_(w), sdl_(r), hooks_(hooks), drawer_(r) {}

    int run() {
        auto* director = eng::Director::getInstance();
        hooks_.launch(outputSize(sdl_));
        if (hooks_.ads) drawer_.setAdService(hooks_.ads());
        director->setRenderer(&drawer_);
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const double frameTicks = static_cast<double>(frequency) * eng::Director::kFrameSeconds;
        double due = static_cast<double>(SDL_GetPerformanceCounter());
        while (!quit_ && !director->hasEnded()) {
            pollEvents();
            const double now = static_cast<double>(SDL_GetPerformanceCounter());
            // Catch up at most a few frames after a stall; never one big step.
            if (now - due > frameTicks * 4) due = now - frameTicks;
            bool stepped = false;
            while (due <= now && !director->hasEnded()) {
                director->mainLoop();
                due += frameTicks;
                stepped = true;
            }
            if (stepped) drawer_.present();
            waitUntil(due, frequency);
        }
        director->setRenderer(nullptr);
        return 0;
    }

private:
    // Sleeps the whole milliseconds left before due (the system timer's
    // grain) and yields the core for the rest, instead of spinning.
    static void waitUntil(double due, Uint64 frequency) {
        const double wait = (due - static_cast<double>(SDL_GetPerformanceCounter())) * 1000.0 / frequency;
        if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
        else if (wait > 0) std::this_thread::yield();
    }

    void pollEvents() {
        auto* director = eng::Director::getInstance();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    down_ = true;
                    director->queueTouchBegan(toViewPixels(window_, sdl_, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (down_) director->queueTouchMoved(toViewPixels(window_, sdl_, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && down_) {
                    down_ = false;
                    director->queueTouchEnded(toViewPixels(window_, sdl_, e.button.x, e.button.y));
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                    e.key.keysym.sym == SDLK_AC_BACK) {
                    director->queueKeyReleased(eng::KeyCode::Back);
                }
                break;
            case SDL_WINDOWEVENT:
                windowEvent(e.window);
                break;
            default:  // finger events: the mouse stream already carries them
                break;
            }
        }
    }

    void windowEvent(const SDL_WindowEvent& w) {
        auto* director = eng::Director::getInstance();
        if (w.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
            minimised_ = true;
            if (hooks_.background) hooks_.background();
        } else if (w.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
            minimised_ = false;
            if (hooks_.foreground) hooks_.foreground();
        } else if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (eng::View* view = director->getOpenGLView()) view->setFrameSize(outputSize(sdl_));
        }
    }

    SDL_Window* window_;
    SDL_Renderer* sdl_;
    const GameHooks& hooks_;
    SdlRenderer drawer_;
    bool quit_ = false, down_ = false, minimised_ = false;
};

}  // namespace

bool initVideo(bool headless, std::string& error) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // No display: fall back to the dummy driver so screenshots still work.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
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

void quitVideo() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

int runWindow(const WindowOptions& options, const GameHooks& hooks) {
    std::string error;
    if (!initVideo(false, error)) {
        std::cerr << "clinic: cannot start the window: " << error << "\n";
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    int status = 0;
    {
        const SDL_Point size = windowSize(options.scale);
        SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            std::cerr << "clinic: cannot open the window: " << SDL_GetError() << "\n";
            status = 1;
        } else {
            auto audio = std::make_shared<SdlAudio>(options.chunkFrames);
            eng::Director::getInstance()->audio().setBackend(audio);
            Loop loop(window, renderer, hooks);
            status = loop.run();
            eng::Director::getInstance()->audio().setBackend(nullptr);
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    quitVideo();
    return status;
}

struct ScreenshotRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
};

ScreenshotRenderer::ScreenshotRenderer(eng::Size pixels, uint64_t atFrame, std::string file)
    : impl_(std::make_unique<Impl>()), atFrame_(atFrame), file_(std::move(file)) {
    const int w = std::max(1, static_cast<int>(pixels.width));
    const int h = std::max(1, static_cast<int>(pixels.height));
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (impl_->surface) impl_->sdl = SDL_CreateSoftwareRenderer(impl_->surface);
    if (impl_->sdl) {
        impl_->drawer = std::make_unique<SdlRenderer>(impl_->sdl);
    } else {
        error_ = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
    }
}

ScreenshotRenderer::~ScreenshotRenderer() {
    impl_->drawer.reset();
    if (impl_->sdl) SDL_DestroyRenderer(impl_->sdl);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

void ScreenshotRenderer::draw(eng::Node* scene) {
    auto* director = eng::Director::getInstance();
    if (written_ || !impl_->drawer || director->frame() < atFrame_) return;
    impl_->drawer->draw(scene);
    if (IMG_SavePNG(impl_->surface, file_.c_str()) != 0) {
        error_ = "cannot write " + file_ + ": " + IMG_GetError();
    } else {
        written_ = true;
    }
    director->end();
}

}  // namespace sdlfront
