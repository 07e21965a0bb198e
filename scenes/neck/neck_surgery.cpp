// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/neck/neck_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> Neck_Surgery::createScene() { return eng::makeSceneWith<Neck_Surgery>(); }

bool Neck_Surgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::buildPlaceholder(this, "neck_surgery_bg.png");
    return true;
}
