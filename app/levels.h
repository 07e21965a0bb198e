// The levels, one row each: the number, the surgery scene's class and
// factory, what the story screen says and shows, the place on the level
// screen, and whether a next button leads on to it. Everything that depends
// on how many levels there are, or on their order, reads this table.
#pragma once

#include <memory>

#include "engine/node.h"

namespace levels {

using SceneFactory = std::shared_ptr<eng::Scene> (*)();

constexpr int kComplaintLines = 3;

struct HeroSkeleton {
    const char* skeleton;
    const char* atlas;
    float scale;
};

// Where the level screen shows a patient: page 1 or 2, slot 1..5 of the page.
struct Slot {
    int page;
    int place;
};

struct Level {
    int number;  // 1.., the value of whichHero
    const char* sceneClass;
    SceneFactory createScene;
    const char* complaint[kComplaintLines];  // words and the leading gap as tabs; "" for an empty line
    const char* voice;
    HeroSkeleton hero;
    Slot slot;
    bool offered;        // the level screen lets it be picked
    bool reachedByNext;  // the next button of the level before leads here
};

// How many levels there are; they are numbered 1..count().
int count();
bool isLevel(int number);
// The row of level NUMBER, or nullptr outside 1..count().
const Level* level(int number);
// The row whose scene is CLASSNAME, or nullptr.
const Level* levelOfScene(const char* className);
// The level the next button of level NUMBER leads to: the first later level
// reached by next buttons, wrapping from the last to the first.
int following(int number);
// following() for the level whose scene is CLASSNAME (0 for a class not in the table).
int followingScene(const char* className);

}  // namespace levels
