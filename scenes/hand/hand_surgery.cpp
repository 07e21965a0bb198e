// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/hand/hand_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> handSurgery::createScene() { return eng::makeSceneWith<handSurgery>(); }

bool handSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    surgery::installBackKey(this);
    return true;
}
