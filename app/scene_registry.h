// Screens and surgery scenes by class name (for --start and tests).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

// A new scene from CLASS::createScene, or nullptr for an unknown name.
std::shared_ptr<eng::Scene> createSceneByName(const std::string& className);
std::vector<std::string> sceneClassNames();
