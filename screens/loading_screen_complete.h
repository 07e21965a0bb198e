// The completion screen between levels; opens the next story after ~4.7 s.
#pragma once

#include <memory>

#include "engine/node.h"

class loading_screen_complete : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "loading_screen_complete"; }
    bool init() override;
};
