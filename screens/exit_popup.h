// The exit popup, added on top of a surgery scene by its back key.
#pragma once

#include <memory>

#include "engine/node.h"

class Exit_PopUp_Ad_View : public eng::Layer {
public:
    static std::shared_ptr<Exit_PopUp_Ad_View> create();
    std::string typeName() const override { return "Exit_PopUp_Ad_View"; }
    bool init() override;
};
