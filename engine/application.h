// The application base the game derives from. Constructing one makes it the
// current application. Front ends call the hooks the way the platform would:
// surface attributes, then launch; background and foreground as they happen.
#pragma once

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs() {}
    static Application* getInstance();
};

}  // namespace eng
