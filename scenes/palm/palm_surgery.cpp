// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/palm/palm_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> palmSurgery::createScene() { return eng::makeSceneWith<palmSurgery>(); }

bool palmSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    surgery::installBackKey(this);
    return true;
}
