// Labels: the headless size estimate and the letter kind.
#include <gtest/gtest.h>

#include "engine/label.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Label;
using eng::LetterLabel;
using eng::Size;

using LabelTest = testsupport::EngineFixture;

// The expected sizes allow 0.6 of the font size for a character and 1.2 of it for a line, so
// "Hello" at 20 gives 5 * 12 = 60 by 24. A side left at 0 in `dimensions` is estimated from the
// text.
struct SizeCase {
    const char* name;
    std::string text;
    float fontSize;
    Size dimensions;
    Size expected;
};

TEST_F(LabelTest, SizeIsEstimatedFromTheFontSize) {
    // Width counts decoded characters, not bytes: the nine bytes of the accented row make six
    // characters, 6 * 6 = 36. A fixed width of 36 at size 10 holds six characters, so ten letters
    // wrap onto two lines and the free height becomes 2 * 12 = 24.
    const SizeCase cases[] = {
        {"one line", "Hello", 20, Size(), Size(60, 24)},
        {"longest line sets the width", "Hi\nthere", 10, Size(), Size(30, 24)},
        {"a trailing line break opens a line", "ab\n", 10, Size(), Size(12, 24)},
        {"tabs and spaces count", "a\tb c", 10, Size(), Size(30, 12)},
        {"several bytes make one character", "caf\xC3\xA9 \xE2\x98\x85", 10, Size(), Size(36, 12)},
        {"empty text keeps a line", "", 10, Size(), Size(0, 12)},
        {"fixed dimensions win", "whatever is written", 30, Size(200, 80), Size(200, 80)},
        {"fixed width wraps the text", "abcdefghij", 10, Size(36, 0), Size(36, 24)},
    };
    for (const auto& c : cases) {
        auto label = Label::createWithTTF(c.text, "arial.ttf", c.fontSize, c.dimensions);
        EXPECT_NEAR(label->getContentSize().width, c.expected.width, 1e-3) << c.name;
        EXPECT_NEAR(label->getContentSize().height, c.expected.height, 1e-3) << c.name;
    }
}

TEST_F(LabelTest, KeepsItsSettingsAndShowsItsTextInDumps) {
    auto label = Label::createWithTTF("Score", "Marker Felt.ttf", 40, Size(), eng::HAlign::Center, eng::VAlign::Bottom);
    EXPECT_EQ(label->getFont(), "Marker Felt.ttf");
    EXPECT_EQ(label->getFontSize(), 40);
    EXPECT_EQ(label->hAlign(), eng::HAlign::Center);
    EXPECT_EQ(label->vAlign(), eng::VAlign::Bottom);
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // For a label the picture name in dumps is its current text, so it has to follow setString as
    // well.
    EXPECT_EQ(label->pictureFile(), "Score");
    label->setString("Score 10");
    EXPECT_EQ(label->pictureFile(), "Score 10");
    // The size is estimated again for the new text: eight characters at 40 * 0.6 = 24 each.
    EXPECT_NEAR(label->getContentSize().width, 8 * 24, 1e-3);
}

// Reads the letters back by index, so it also shows that indices 0 to letterCount() - 1 all give a
// letter; a null one would crash here.
std::u32string lettersOf(const LetterLabel& label) {
    std::u32string out;
    for (int i = 0; i < label.letterCount(); ++i) out.push_back(label.getLetter(i)->character());
    return out;
}

// Tabs, spaces and line breaks get a letter too, which keeps letter indices equal to character
// indices in the decoded text.
TEST_F(LabelTest, EveryCharacterIsALetterInTextOrder) {
    auto label = LetterLabel::createWithTTF("I\thurt,\nsir \xC3\xA9", "arial.ttf", 20);
    EXPECT_EQ(lettersOf(*label), U"I\thurt,\nsir \u00E9");
    EXPECT_EQ(label->getChildren().size(), static_cast<size_t>(label->letterCount()));
    EXPECT_EQ(label->getLetter(-1), nullptr);
    EXPECT_EQ(label->getLetter(label->letterCount()), nullptr);
}

TEST_F(LabelTest, LettersRunLeftToRightAndLinesDownwards) {
    auto label = LetterLabel::createWithTTF("abc\nde", "arial.ttf", 20);
    const auto x = [&](int i) { return label->getLetter(i)->getPositionX(); };
    const auto y = [&](int i) { return label->getLetter(i)->getPositionY(); };
    EXPECT_LT(x(0), x(1));
    EXPECT_LT(x(1), x(2));
    EXPECT_EQ(y(0), y(2));
    EXPECT_LT(y(4), y(0)) << "the second line is lower";
    // The line break holds index 3, so index 4 is the "d" that opens the second line.
    EXPECT_EQ(x(4), x(0)) << "each line starts at the left";
    // Every letter lies inside the label.
    const eng::Rect whole(0, 0, label->getContentSize().width, label->getContentSize().height);
    // Letter positions are in the label's own space, so the rectangle to test against starts at
    // 0,0 wherever the label stands.
    for (int i = 0; i < label->letterCount(); ++i)
        EXPECT_TRUE(whole.containsPoint(label->getLetter(i)->getPosition())) << i;
}

TEST_F(LabelTest, LetterOpacityIsItsOwn) {
    auto label = LetterLabel::createWithTTF("ok", "arial.ttf", 20);
    label->setOpacity(0);
    EXPECT_EQ(label->getLetter(0)->getOpacity(), 255) << "the label's opacity does not reach its letters";
    label->getLetter(1)->setOpacity(0);
    label->getLetter(0)->setOpacity(255);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(label->getLetter(0)->getOpacity(), 255);
    EXPECT_EQ(label->getLetter(1)->getOpacity(), 0);
}

TEST_F(LabelTest, NewTextReplacesTheLettersButKeepsOtherChildren) {
    auto label = LetterLabel::createWithTTF("long text", "arial.ttf", 20);
    auto extra = eng::Node::create();
    label->addChild(extra);
    label->setString("ab");
    EXPECT_EQ(lettersOf(*label), U"ab");
    // Two new letters plus the extra child; the nine old letters must be gone.
    EXPECT_EQ(label->getChildren().size(), 3u);
    EXPECT_EQ(extra->getParent(), label.get());
}

TEST_F(LabelTest, MalformedTextStillGivesOneLetterPerByteOfGarbage) {
    // A lone continuation byte, a cut-off two-byte lead at the end.
    auto label = LetterLabel::createWithTTF("a\x80z\xC3", "arial.ttf", 20);
    EXPECT_EQ(lettersOf(*label), U"a\uFFFDz\uFFFD");
}

}  // namespace
