// Surgery scene class Armsurgery (one level). Until its own steps are built it holds
// the shared frame and a background, so the flow can be walked end to end.
#pragma once

#include <memory>

#include "engine/node.h"

class Armsurgery : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "Armsurgery"; }
    bool init() override;
};
