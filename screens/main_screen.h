// The title screen: a fixed 14.5 s intro (UFO, three beamed heroes and their
// animated stand-ins, title fade, blinking lights, the robot bringing the play
// button). Play opens the level screen once the intro has ended; any key
// release ends the application.
#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "screens/picture_table.h"

class mainScreen : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "mainScreen"; }
    bool init() override;

    // Timers: the title fade starts at 10.5 s, one opacity step every 0.01 s.
    void titleMove(float dt);
    void titleShow(float dt);
    // At 10.5 s: the five lights blink in step.
    void lightAnimation(float dt);

    // 0 intro running, 1 play button live, 2 play pressed.
    int playState() const { return playState_; }

private:
    static const PictureRow<mainScreen> kRows[];

    void buildPictures();
    void startIntro();
    void startHeroes();
    void startRobotAndPlay();
    void listen();
    void onTouchBegan(eng::Vec2 point);

    eng::Vec2 touchPoint_;
    int playState_ = 0;

    eng::Sprite* background_ = nullptr;
    eng::Sprite* titleRight_ = nullptr;
    eng::Sprite* titleLeft_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* ufoClosed_ = nullptr;
    eng::Sprite* ufoOpen_ = nullptr;
    eng::Sprite* beam_ = nullptr;
    eng::Sprite* beamedHero1_ = nullptr;
    eng::SkeletonNode* hero1_ = nullptr;
    eng::Sprite* beamedHero2_ = nullptr;
    eng::SkeletonNode* hero2_ = nullptr;
    eng::Sprite* beamedHero3_ = nullptr;
    eng::SkeletonNode* hero3_ = nullptr;
    eng::Sprite* light1_ = nullptr;
    eng::Sprite* light2_ = nullptr;
    eng::Sprite* light3_ = nullptr;
    eng::Sprite* light4_ = nullptr;
    eng::Sprite* light5_ = nullptr;
    eng::Sprite* robot_ = nullptr;
    eng::Sprite* carriedPlay_ = nullptr;
    eng::Sprite* playGlow_ = nullptr;
    eng::Sprite* play_ = nullptr;
    eng::Sprite* moreGames_ = nullptr;
};
