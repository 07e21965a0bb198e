// The application object: library entry point, drawing-surface, launch,
// background and foreground hooks, and the banner squeeze.
#pragma once

#include <memory>

#include "engine/application.h"
#include "engine/node.h"

class GameApp : public eng::Application {
public:
    GameApp();
    ~GameApp() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // Banner squeeze of a view (restarts the music if it stopped; squeezes the
    // view under the top banner once, while its vertical scale is exactly 1).
    static void GetBannerHeight(eng::Node* view);
    // Banner squeeze now, then every second as an action of the view.
    static void startBannerPoll(eng::Node* view);
};

// Library entry point: creates the single GameApp (replacing an earlier one).
void clinicLibraryEntryPoint(void* jniEnv);
// The single application object (nullptr before the entry point ran).
GameApp* gameApp();
// Destroys it (process exit; tests).
void destroyGameApp();
