// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/finger/finger_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> Finger_Surgery::createScene() { return eng::makeSceneWith<Finger_Surgery>(); }

bool Finger_Surgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::buildPlaceholder(this, "finger_surgery_bg.png");
    return true;
}
