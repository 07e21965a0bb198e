// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/elbow/elbow_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> VelmoArm::createScene() { return eng::makeSceneWith<VelmoArm>(); }

bool VelmoArm::init() {
    if (!eng::Layer::init()) return false;
    surgery::buildPlaceholder(this, "elbow_surgery_bg.png");
    return true;
}
