// Surgery scene class VelmoArm (one level). Until its own steps are built it holds
// the shared frame and a background, so the flow can be walked end to end.
#pragma once

#include <memory>

#include "engine/node.h"

class VelmoArm : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "VelmoArm"; }
    bool init() override;
};
