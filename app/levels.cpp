/*
 * Holds the level table and answers every question about it by number, by scene class or by
 * succession. Lookups by number index straight into the rows, while lookups by class search them
 * in order. The next-level search walks the same rows in a circle and skips those not flagged as
 * reached by a next button. The table is constant, so the returned row pointers stay valid for the
 * whole run.
 */
#include "app/levels.h"

#include <cstring>

#include "scenes/arm/arm_surgery.h"
#include "scenes/elbow/elbow_surgery.h"
#include "scenes/finger/finger_surgery.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/head/head_surgery.h"
#include "scenes/neck/neck_surgery.h"
#include "scenes/palm/palm_surgery.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/stomach/stomach_surgery.h"
#include "scenes/wrist/wrist_surgery.h"

namespace levels {
namespace {

// The head surgery (4) is neither offered on the level screen nor reached by
// a next button: it is only entered with --hero 4.
const Level kLevels[] = {
    {1, "palmSurgery", &palmSurgery::createScene,
     {"\tI\thave\tinjured\tmy\tpalm.", "\tI\tneed\tsome\ttreatment.", ""},
     "palm.mp3", {"red_hero_3.json", "red_hero_3.atlas", 1}, {1, 1}, true, true},
    {2, "handSurgery", &handSurgery::createScene,
     {"\tI\tneed\tsome\tprimary", "\ttreatment\tfor\tmy\thand.", ""},
     "hand.mp3", {"spider_hero_8.json", "spider_hero_8.atlas", 0.3f}, {1, 2}, true, true},
    {3, "StomachSurgery", &StomachSurgery::createScene,
     {"\tI\thave\tgot\tan\tinfection", "\tin\tstomach.\tI\tneed", "\tsome\tmedicine."},
     "stomch.mp3", {"super_girl.json", "super_girl.atlas", 1}, {1, 3}, true, true},
    {4, "Head_Surgery", &Head_Surgery::createScene,
     {"\tI\thave\tinjury\tin\tmy", "\thead.\tIt's\thurting.", ""},
     "head.mp3", {"hero_2.json", "hero_2.atlas", 0.75f}, {1, 4}, false, false},
    {5, "Neck_Surgery", &Neck_Surgery::createScene,
     {"\tI\thave\tgot\ta\tstrain", "\tin\tmy\tneck.", "\tCan\tyou\thelp\tme?"},
     "neck.mp3", {"super_girl_2.json", "super_girl_2.atlas", 0.3f}, {1, 5}, true, true},
    {6, "WristSurgery", &WristSurgery::createScene,
     {"\tMy\twrists\tbones\tare\t", "\tcracked.\tHelp\tme\t!", ""},
     "wrist.mp3", {"blue_hero_4.json", "blue_hero_4.atlas", 1}, {2, 1}, true, true},
    {7, "Finger_Surgery", &Finger_Surgery::createScene,
     {"\tMy\tfinger\tis\tbroken.", "\tPlease\thelp\tme!", ""},
     "fingers.mp3", {"finger_hero_7.json", "finger_hero_7.atlas", 1}, {2, 2}, true, true},
    {8, "Armsurgery", &Armsurgery::createScene,
     {"\tI\tthink\tmy\tarms", "\tfractured.\tPlease\tcheck", "\tdoctor."},
     "arms.mp3", {"hero_1.json", "hero_1.atlas", 1}, {2, 3}, true, true},
    {9, "Shoulder_Surgery", &Shoulder_Surgery::createScene,
     {"\tMy\tshoulders\tare\tpaining.", "\tTreat\tme\tsoon.", ""},
     "shoulders.mp3", {"shoulder_hero_6.json", "shoulder_hero_6.atlas", 1}, {2, 4}, true, true},
    {10, "VelmoArm", &VelmoArm::createScene,
     {"\tDoctor\tplease\thelp\tme,", "\tmy\telbow\tis\tinjured!", ""},
     "elbow.mp3", {"hero_5.json", "hero_5.atlas", 1}, {2, 5}, true, true},
};

// Taken from the table, so an added row extends the valid range and the wrap-around by itself.
constexpr int kCount = static_cast<int>(sizeof kLevels / sizeof kLevels[0]);

}  // namespace

int count() { return kCount; }

bool isLevel(int number) { return number >= 1 && number <= kCount; }

// Row N must sit at index N - 1: the rows have to stay in number order without gaps, or a number
// would fetch another level's row.
const Level* level(int number) { return isLevel(number) ? &kLevels[number - 1] : nullptr; }

// The match is exact, including case and underscores, and className must not be null.
const Level* levelOfScene(const char* className) {
    for (const Level& row : kLevels)
        if (std::strcmp(row.sceneClass, className) == 0) return &row;
    return nullptr;
}

int following(int number) {
    if (!isLevel(number)) return 0;
    // The last step comes back to the starting level itself, so a level that is the only one
    // reachable leads to itself.
    for (int step = 1; step <= kCount; ++step) {
        // The number is made zero-based, advanced, wrapped and made one-based again. From 3, step
        // 1 gives 4, which is not reached by next, and step 2 gives (2 + 2) % 10 + 1 = 5. From 10,
        // step 1 gives (9 + 1) % 10 + 1 = 1.
        const int candidate = (number - 1 + step) % kCount + 1;
        if (kLevels[candidate - 1].reachedByNext) return candidate;
    }
    return 0;
}

int followingScene(const char* className) {
    const Level* row = levelOfScene(className);
    // 0 is never a level number, so it can stand for "no such level".
    return row ? following(row->number) : 0;
}

}  // namespace levels
