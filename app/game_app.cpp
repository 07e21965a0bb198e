/*
 * Runs the application's life cycle: the entry point fills a single holder, and launch sets up the
 * view, sound and first scene. Launch also records the screen height in pixels in a global, which
 * the banner squeeze later divides by, so that capture has to come before the design resolution is
 * set. The squeeze is polled as an action on a view and doubles as the check that restarts stopped
 * music.
 */
#include "app/game_app.h"

#include <memory>

#include "app/globals.h"
#include "app/orbisk.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/trace.h"
#include "screens/loding_screen.h"

namespace {

constexpr const char* kMusic = "bg_new_one.mp3";

// A function-local static is built on first use, so the entry point can fill it whatever the order
// of static initialisation.
std::unique_ptr<GameApp>& appHolder() {
    static std::unique_ptr<GameApp> app;
    return app;
}

}  // namespace

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

void GameApp::initGLContextAttrs() {
    eng::SurfaceAttributes attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisampling = 0;
    eng::Director::getInstance()->setSurfaceAttributes(attrs);
}

bool GameApp::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    if (!director->getOpenGLView())
        director->setOpenGLView(std::make_shared<eng::View>("clinic", eng::Size(768, 1024)));

    // Captured before the design resolution exists: the screen in pixels.
    ResolutionSize = director->getWinSize();
    Device_Resosultion_Height = ResolutionSize.height;

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);
    director->getOpenGLView()->setDesignResolution(eng::Size(768, 1024), eng::ResolutionPolicy::ExactFit);

    eng::Audio& audio = director->audio();
    audio.playBackgroundMusic(kMusic, true);
    audio.setBackgroundMusicVolume(0.2f);
    audio.setEffectsVolume(1.0f);
    audio.preloadEffect(director->fullPathForFilename("/assets/*.mp3"));

    // The first screen is built (and squeezed once) before the banner is asked for.
    auto first = lodingscreen::createScene();
    Orbisk::showBannerAdsTop();
    director->runWithScene(first);
    return true;
}

void GameApp::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void GameApp::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }

void GameApp::GetBannerHeight(eng::Node* view) {
    eng::Audio& audio = eng::Director::getInstance()->audio();
    // Checked before the view is looked at, so even a null or already squeezed view gets the music
    // back, at louder levels than at launch (0.4 against 0.2).
    if (!audio.isBackgroundMusicPlaying()) {
        audio.playBackgroundMusic(kMusic, true);
        audio.setBackgroundMusicVolume(0.4f);
        audio.setEffectsVolume(1.2f);
    }
    // The exact comparison makes repeated polls harmless: a squeezed view no longer has scale 1,
    // while one still waiting for its banner does and is tried again.
    if (!view || view->getScaleY() != 1.0f) return;

    // Scaling works about the anchor, so the bottom edge stays put and the space opens at the top.
    view->setAnchorPoint(eng::Vec2(0.5f, 0));
    // This is 1 here: a 96-pixel banner on a 1920-pixel screen gives 1 - 0.05 = 0.95. Before
    // launch the divisor is 0, which no positive height is below, so nothing is divided.
    const float scaleY = view->getScaleY();
    const int height = Orbisk::getBannerHeight();
    // Only a banner that leaves part of the screen is applied: anything else
    // (negative, as tall as the screen or more) counts as no banner yet.
    if (height > 0 && static_cast<float>(height) < Device_Resosultion_Height)
        view->setScaleY(scaleY - static_cast<float>(height) / Device_Resosultion_Height);
}

// The view must not be null here, although the squeeze itself accepts null. The repeat goes on
// after the squeeze, for the sake of the music.
void GameApp::startBannerPoll(eng::Node* view) {
    GetBannerHeight(view);
    view->runAction(eng::repeatForever(
        eng::sequence(eng::delay(1), eng::callFunc([view] { GetBannerHeight(view); }))));
}

void clinicLibraryEntryPoint(void* /*jniEnv*/) {
    eng::log("main", "clinic native library loaded");
    auto fresh = std::make_unique<GameApp>();
    // Destroys any earlier application, so pointers obtained from gameApp() before this call
    // dangle.
    appHolder() = std::move(fresh);
}

GameApp* gameApp() { return appHolder().get(); }

void destroyGameApp() { appHolder().reset(); }
