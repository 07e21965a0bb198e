#include "app/scene_registry.h"

#include <utility>

#include "scenes/arm/arm_surgery.h"
#include "scenes/elbow/elbow_surgery.h"
#include "scenes/finger/finger_surgery.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/head/head_surgery.h"
#include "scenes/neck/neck_surgery.h"
#include "scenes/palm/palm_surgery.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/stomach/stomach_surgery.h"
#include "scenes/wrist/wrist_surgery.h"
#include "screens/level_screen.h"
#include "screens/level_story.h"
#include "screens/loading_screen_complete.h"
#include "screens/loding_screen.h"
#include "screens/main_screen.h"

namespace {

using Factory = std::shared_ptr<eng::Scene> (*)();

const std::pair<const char*, Factory> kScenes[] = {
    {"lodingscreen", &lodingscreen::createScene},
    {"mainScreen", &mainScreen::createScene},
    {"levelScreen", &levelScreen::createScene},
    {"levelStory", &levelStory::createScene},
    {"loading_screen_complete", &loading_screen_complete::createScene},
    {"palmSurgery", &palmSurgery::createScene},
    {"handSurgery", &handSurgery::createScene},
    {"StomachSurgery", &StomachSurgery::createScene},
    {"Head_Surgery", &Head_Surgery::createScene},
    {"Neck_Surgery", &Neck_Surgery::createScene},
    {"WristSurgery", &WristSurgery::createScene},
    {"Finger_Surgery", &Finger_Surgery::createScene},
    {"Armsurgery", &Armsurgery::createScene},
    {"Shoulder_Surgery", &Shoulder_Surgery::createScene},
    {"VelmoArm", &VelmoArm::createScene},
};

}  // namespace

std::shared_ptr<eng::Scene> createSceneByName(const std::string& className) {
    for (const auto& [name, factory] : kScenes)
        if (className == name) return factory();
    return nullptr;
}

std::vector<std::string> sceneClassNames() {
    std::vector<std::string> names;
    for (const auto& entry : kScenes) names.emplace_back(entry.first);
    return names;
}
