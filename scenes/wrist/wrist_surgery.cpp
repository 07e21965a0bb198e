// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/wrist/wrist_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> WristSurgery::createScene() { return eng::makeSceneWith<WristSurgery>(); }

bool WristSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::buildPlaceholder(this, "wrist_surgery_bg.png");
    return true;
}
