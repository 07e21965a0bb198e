// The level screen: the patients of the level table on two pages of five
// slots (a level not offered leaves its slot empty on the first page and is
// never shown), next and previous buttons with a shrink-and-grow switch, a tap on a
// patient sets whichHero and opens its story; any key goes back to the title.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

class levelScreen : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "levelScreen"; }
    bool init() override;

    static constexpr int kSlots = 5;

private:
    void buildPictures();
    void startEntrance();
    void listen();
    void onTouchBegan(eng::Vec2 point);
    void showSecondPage();
    void showFirstPage();
    void blinkLights(bool emptySlotToo);
    void pick(int patient);
    void pageShown(int page);
    void stopPatients();

    eng::Vec2 touchPoint_;
    int page_ = 0;     // 0 first, 1 second, 2 leaving
    int busy_ = 0;     // a switch runs, or a patient was picked
    int leaving_ = 0;  // a patient was picked

    eng::Sprite* background_ = nullptr;
    std::array<eng::Sprite*, kSlots> backStands_{};
    std::array<eng::Sprite*, kSlots> frontStands_{};
    std::vector<eng::Sprite*> patients_;  // patient k at index k - 1
    std::array<eng::Sprite*, kSlots> lights_{};
    eng::Sprite* next_ = nullptr;
    eng::Sprite* previous_ = nullptr;
    eng::Sprite* moreGames_ = nullptr;
};
