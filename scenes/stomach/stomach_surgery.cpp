// Placeholder until the scene is built: the shared frame and a background.
#include "scenes/stomach/stomach_surgery.h"

#include "scenes/common/surgery_frame.h"

std::shared_ptr<eng::Scene> StomachSurgery::createScene() { return eng::makeSceneWith<StomachSurgery>(); }

bool StomachSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    surgery::installBackKey(this);
    return true;
}
