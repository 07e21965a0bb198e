// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/head/head_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> Head_Surgery::createScene() { return eng::makeSceneWith<Head_Surgery>(); }

bool Head_Surgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::buildPlaceholder(this, "head_surgery_bg.png");
    return true;
}
