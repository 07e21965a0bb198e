// The first loading screen: the title flips in, a picture fills in 2 % steps,
// then the play and more-games buttons slide in from the right. Its taps are
// tested at the raw design-space point (not converted into the layer).
#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

class lodingscreen : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<lodingscreen> create();
    std::string typeName() const override { return "lodingscreen"; }
    bool init() override;

    // End of the title's flip: starts the progress tick.
    void progressbar_fill_start();
    // The progress tick, every 0.1 s.
    void progress_done(float dt);

private:
    eng::Sprite* addPicture(const char* file, eng::Vec2 designPlace);
    bool onTouchBegan(eng::Vec2 point);

    float winWidth_ = 0, winHeight_ = 0, sx_ = 1, sy_ = 1;
    eng::Sprite* background_ = nullptr;
    eng::ProgressBar* meter_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* moreGames_ = nullptr;
    eng::Sprite* play_ = nullptr;
};
