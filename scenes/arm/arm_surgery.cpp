// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/arm/arm_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> Armsurgery::createScene() { return eng::makeSceneWith<Armsurgery>(); }

bool Armsurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::buildPlaceholder(this, "arm_surgery_bg.png");
    return true;
}
