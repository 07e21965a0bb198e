// The level table: every row complete and in order, every scene class it
// names registered for --start and building that class, and the order the
// next buttons follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "app/levels.h"
#include "app/scene_registry.h"
#include "tests/screens/screen_fixture.h"

namespace {

// The null test comes first, so a missing text counts as not filled instead of being dereferenced.
bool filled(const char* text) { return text && *text; }

// Levels are numbered from 1 without gaps. With two pages of five places and no shared slot, the
// checks leave room for ten levels at most.
TEST(LevelTable, EveryRowIsCompleteAndNumberedInOrder) {
    // An empty table would skip the loop and pass without checking anything.
    ASSERT_GT(levels::count(), 0);
    std::set<std::pair<int, int>> slots;
    for (int n = 1; n <= levels::count(); ++n) {
        const levels::Level* row = levels::level(n);
        ASSERT_NE(row, nullptr) << n;
        SCOPED_TRACE(row->sceneClass ? row->sceneClass : "(no class)");
        EXPECT_EQ(row->number, n);
        EXPECT_TRUE(filled(row->sceneClass));
        EXPECT_NE(row->createScene, nullptr);
        EXPECT_TRUE(filled(row->complaint[0]));
        // Later complaint lines may be empty but not null; only the first must hold text.
        for (const char* line : row->complaint) EXPECT_NE(line, nullptr);
        EXPECT_TRUE(filled(row->voice));
        EXPECT_TRUE(filled(row->hero.skeleton));
        EXPECT_TRUE(filled(row->hero.atlas));
        EXPECT_GT(row->hero.scale, 0);
        EXPECT_TRUE(row->slot.page == 1 || row->slot.page == 2);
        EXPECT_TRUE(row->slot.place >= 1 && row->slot.place <= 5);
        // insert() reports false in second when the page and place pair is already taken.
        EXPECT_TRUE(slots.insert({row->slot.page, row->slot.place}).second) << "two levels share a slot";
    }
}

// Probes just below the first number and just past the last. Since numbering starts at 1, 0 can
// stand for "no following level".
TEST(LevelTable, LookupsOutsideTheTableAnswerNothing) {
    for (int n : {0, -1, levels::count() + 1}) {
        EXPECT_EQ(levels::level(n), nullptr) << n;
        EXPECT_FALSE(levels::isLevel(n)) << n;
        EXPECT_EQ(levels::following(n), 0) << n;
    }
    EXPECT_EQ(levels::levelOfScene("levelScreen"), nullptr);
    EXPECT_EQ(levels::followingScene("noSuchScene"), 0);
}

// The stomach, level 3, leads to 5 because level 4 is not reached by the next buttons, and
// VelmoArm, level 10, wraps to 1. The head's own scene is not in this list.
TEST(LevelTable, NextButtonsSkipTheHeadAndWrapFromTheLastToTheFirst) {
    const std::pair<const char*, int> kFollowing[] = {
        {"palmSurgery", 2},    {"handSurgery", 3},    {"StomachSurgery", 5}, {"Neck_Surgery", 6},
        {"WristSurgery", 7},   {"Finger_Surgery", 8}, {"Armsurgery", 9},     {"Shoulder_Surgery", 10},
        {"VelmoArm", 1},
    };
    for (const auto& [scene, next] : kFollowing) EXPECT_EQ(levels::followingScene(scene), next) << scene;
    // Level 4 keeps its row in the table, but both flags are off: neither a next button nor the
    // level screen leads to it.
    EXPECT_FALSE(levels::level(4)->reachedByNext);
    EXPECT_FALSE(levels::level(4)->offered);
}

class LevelScenes : public screentest::ScreenFixture {};

// The table and the registry name classes separately, so a renamed or unregistered scene would
// surface here.
TEST_F(LevelScenes, EveryClassTheTableNamesIsRegisteredAndBuildsThatClass) {
    const std::vector<std::string> registered = sceneClassNames();
    for (int n = 1; n <= levels::count(); ++n) {
        const std::string name = levels::level(n)->sceneClass;
        EXPECT_NE(std::find(registered.begin(), registered.end(), name), registered.end()) << name;
        auto scene = createSceneByName(name);
        ASSERT_NE(scene, nullptr) << name;
        ASSERT_FALSE(scene->getChildren().empty()) << name;
        // The scene is a wrapper whose first child is the screen itself, so the type name is read
        // from that child. The check for no children above keeps front() valid.
        EXPECT_EQ(scene->getChildren().front()->typeName(), name);
    }
}

}  // namespace
