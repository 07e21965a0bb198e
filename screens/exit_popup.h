// The exit popup, added on top of a surgery scene by its back key or level
// button (which pause the game first). Yes leaves for the level screen, no
// resumes the scene and parks the popup's pieces, more-games opens the
// more-apps page; a full-screen catcher keeps touches from the frozen scene,
// all but those on the scene's level button, which only sound its tap. The
// popup and its pieces draw above every picture of the scene.
#pragma once

#include <memory>

#include "engine/button.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/touch.h"

class Exit_PopUp_Ad_View : public eng::Layer {
public:
    static std::shared_ptr<Exit_PopUp_Ad_View> create();
    std::string typeName() const override { return "Exit_PopUp_Ad_View"; }
    bool init() override;

    void Yes_touchEvent(eng::Button* sender, eng::TouchPhase phase);
    void No_touchEvent(eng::Button* sender, eng::TouchPhase phase);
    void More_touchEvent(eng::Button* sender, eng::TouchPhase phase);
    void touchEvent(eng::Button* sender, eng::TouchPhase phase);
    // The scene's level button: a touch begun on its box while the popup is
    // open plays "button_tap_new.mp3" and opens nothing.
    void answerLevelButton(std::weak_ptr<eng::Node> level);

private:
    eng::Button* addButton(const char* file, eng::Vec2 place);
    void listenForTouches();
    void parkPieces();
    void listenForLevelTaps();
    bool onLevelButton(const eng::Touch& touch) const;

    float winWidth_ = 0, winHeight_ = 0, sx_ = 1, sy_ = 1;
    eng::Vec2 touchPoint_;
    eng::Button* catcher_ = nullptr;
    eng::Sprite* message_ = nullptr;
    eng::Button* yes_ = nullptr;
    eng::Button* no_ = nullptr;
    eng::Button* more_ = nullptr;
    std::weak_ptr<eng::Node> level_;
    bool open_ = true;  // false once yes or no closed this popup
};
