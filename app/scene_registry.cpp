/*
 * Turns class names into newly built scenes, trying the menu screens first and the level table
 * second, and lists the known names in that same order.
 */
#include "app/scene_registry.h"

#include <utility>

#include "app/levels.h"
#include "screens/level_screen.h"
#include "screens/level_story.h"
#include "screens/loading_screen_complete.h"
#include "screens/loding_screen.h"
#include "screens/main_screen.h"

namespace {

using Factory = std::shared_ptr<eng::Scene> (*)();

// The menu screens; the surgeries come from the level table.
const std::pair<const char*, Factory> kScreens[] = {
    {"lodingscreen", &lodingscreen::createScene},
    {"mainScreen", &mainScreen::createScene},
    {"levelScreen", &levelScreen::createScene},
    {"levelStory", &levelStory::createScene},
    {"loading_screen_complete", &loading_screen_complete::createScene},
};

}  // namespace

// Names must match exactly. A menu screen would win over a level scene of the same name, and an
// empty pointer tells the caller that neither table knows the name.
std::shared_ptr<eng::Scene> createSceneByName(const std::string& className) {
    for (const auto& [name, factory] : kScreens)
        if (className == name) return factory();
    if (const levels::Level* level = levels::levelOfScene(className.c_str())) return level->createScene();
    return nullptr;
}

std::vector<std::string> sceneClassNames() {
    std::vector<std::string> names;
    for (const auto& entry : kScreens) names.emplace_back(entry.first);
    // level() cannot return null within 1..count(). Levels not offered to the player, such as
    // number 4, are listed too.
    for (int number = 1; number <= levels::count(); ++number) names.emplace_back(levels::level(number)->sceneClass);
    return names;
}
