// Surgery scene class StomachSurgery (one level). The scene's own state and steps live in
// this folder; what several scenes share is in scenes/common/.
#pragma once

#include <memory>

#include "engine/node.h"

class StomachSurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "StomachSurgery"; }
    bool init() override;
};
