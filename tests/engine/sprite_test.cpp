// Sprites: sizes from the catalog, texture swaps, flips and unknown pictures.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Size;
using eng::Sprite;
using eng::Vec2;

using SpriteTest = testsupport::EngineFixture;

// Makes sprites from the fixture's test pictures and checks size, anchor, box and the error lines
// sent to the sink. pictureFile() follows each texture swap, while madeFrom() keeps the file the
// sprite was created with. A name the catalog lacks still gives a usable 32 by 32 sprite, plus an
// error.
TEST_F(SpriteTest, TakesItsSizeFromTheCatalogAndCentresItsAnchor) {
    for (const auto& p : testsupport::kTestPictures) {
        auto s = Sprite::create(p.file);
        EXPECT_EQ(s->getContentSize(), Size(p.width, p.height)) << p.file;
        EXPECT_EQ(s->pictureFile(), p.file);
        EXPECT_EQ(s->madeFrom(), p.file);
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(director()->errorCount(), 0);
}

// The box grows and shrinks evenly around the position: at 200 by 50 it spans 100 to 300 across
// and 175 to 225 up.
TEST_F(SpriteTest, TextureSwapSetsTheNewSizeAndKeepsWhereItCameFrom) {
    auto s = Sprite::create("box100.png");
    s->setPosition(200, 200);
    s->setTexture("wide200x50.png");
    EXPECT_EQ(s->getContentSize(), Size(200, 50));
    EXPECT_EQ(s->pictureFile(), "wide200x50.png");
    EXPECT_EQ(s->madeFrom(), "box100.png");
    // The anchor stays put, so the box is centred where it was.
    EXPECT_EQ(s->getBoundingBox().center(), Vec2(200, 200));
    s->setTexture("small40.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 40));
    EXPECT_EQ(s->madeFrom(), "box100.png");
}

// Creating without an argument is a legal empty sprite and logs no error, unlike creating with an
// empty file name.
TEST_F(SpriteTest, EmptySpriteShowsNothingUntilGivenAPicture) {
    auto s = Sprite::create();
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    EXPECT_EQ(s->pictureFile(), "");
    EXPECT_EQ(s->madeFrom(), "");
    EXPECT_TRUE(s->getBoundingBox().empty());
    s->setTexture("small40.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 40));
    EXPECT_EQ(director()->errorCount(), 0);
}

// Two sprites ask for the same missing file, yet both the sink and the counter hold one error: a
// name is reported once, not once per sprite.
TEST_F(SpriteTest, UnknownPictureGetsThePlaceholderAndOneErrorLine) {
    auto a = Sprite::create("no such picture.png");
    auto b = Sprite::create("no such picture.png");
    EXPECT_EQ(a->getContentSize(), Size(32, 32));
    EXPECT_EQ(b->getContentSize(), Size(32, 32));
    const auto errors = sink.ofKind("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["text"], "missing picture: no such picture.png");
    EXPECT_EQ(director()->errorCount(), 1);
}

TEST_F(SpriteTest, PictureWithoutANameIsAMissingPicture) {
    auto s = Sprite::create("");
    EXPECT_EQ(s->getContentSize(), Size(32, 32));
    ASSERT_EQ(sink.ofKind("error").size(), 1u);
    EXPECT_EQ(sink.ofKind("error")[0]["text"], "missing picture: (no file name)");
}

// A flip done as a negative scale would also mirror the child's place, so the child's world point
// is taken before and after.
TEST_F(SpriteTest, FlipsMirrorTheTextureOnly) {
    auto s = Sprite::create("wide200x50.png");
    s->setPosition(300, 300);
    auto child = Sprite::create("small40.png");
    child->setPosition(10, 10);
    s->addChild(child);
    const eng::Rect box = s->getBoundingBox();
    const Vec2 childWorld = child->convertToWorldSpace({0, 0});
    s->setFlippedX(true);
    s->setFlippedY(true);
    EXPECT_TRUE(s->isFlippedX() && s->isFlippedY());
    EXPECT_EQ(s->getBoundingBox().origin, box.origin);
    EXPECT_EQ(s->getBoundingBox().size, box.size);
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), childWorld);
}

}  // namespace
