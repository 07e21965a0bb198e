// The completion screen between levels: a robot, an animated "Loading" text and
// a bar filling in 3 % steps under the rectangle banner; about 4.7 s after it
// opens it shows an interstitial and opens the story of whichHero. No banner
// poll and no key handling.
#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

class loading_screen_complete : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<loading_screen_complete> create();
    std::string typeName() const override { return "loading_screen_complete"; }
    bool init() override;

    // Timers: the tick starts 0.7 s after set-up and runs every 0.1 s;
    // Open_Level follows 0.5 s after the bar is full.
    void progressbar_fill_start(float dt);
    void progress_done(float dt);
    void Open_Level(float dt);

private:
    void buildPictures();
    void listen();
    void onTouchBegan(eng::Vec2 point);

    eng::Vec2 touchPoint_;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* robot_ = nullptr;
    eng::Sprite* moreGames_ = nullptr;
    eng::ProgressBar* bar_ = nullptr;
    eng::Sprite* loadingText_ = nullptr;
};
