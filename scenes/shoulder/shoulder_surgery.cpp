// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/shoulder/shoulder_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> Shoulder_Surgery::createScene() { return eng::makeSceneWith<Shoulder_Surgery>(); }

bool Shoulder_Surgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::buildPlaceholder(this, "shoulder_surgery_bg.png");
    return true;
}
