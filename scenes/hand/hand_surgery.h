// Surgery scene class handSurgery (one level). The scene's own state and steps live in
// this folder; what several scenes share is in scenes/common/.
#pragma once

#include <memory>

#include "engine/node.h"

class handSurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "handSurgery"; }
    bool init() override;
};
