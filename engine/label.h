// TTF text labels. Headless, a label's size is estimated from the font size
// (0.6 em a character, 1.2 em a line), enough for boxes and dumps. The letter
// kind gives every character, tabs included, a letter node with its own
// opacity: a letter set to 255 shows even while the label's own opacity is 0.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node {
public:
    Label();
    // dimensions (0, 0): sized by its text.
    static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& font,
                                                float fontSize, Size dimensions = Size(),
                                                HAlign h = HAlign::Left, VAlign v = VAlign::Top);
    std::string typeName() const override { return "Label"; }
    // Dumps show a label by its text.
    const std::string& pictureFile() const override { return text_; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFont() const { return font_; }
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color4B c) { textColor_ = c; }
    Color4B getTextColor() const { return textColor_; }
    void setBold(bool b) { bold_ = b; }
    bool isBold() const { return bold_; }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    Size dimensions() const { return dimensions_; }

protected:
    // Font, size, box and alignment, before the first setString.
    void configure(const std::string& font, float fontSize, Size dimensions, HAlign h, VAlign v);
    void resize();
    std::string text_, font_;
    float fontSize_ = 12;
    Size dimensions_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Color4B textColor_{255, 255, 255, 255};
    bool bold_ = false;
};

// One character of a LetterLabel.
class Letter : public Node {
public:
    explicit Letter(char32_t ch) : ch_(ch) {}
    std::string typeName() const override { return "Letter"; }
    char32_t character() const { return ch_; }

private:
    char32_t ch_;
};

// A label whose every character (UTF-8 decoded; tabs and spaces included, line
// breaks too) is a Letter child, in text order, with its own opacity.
class LetterLabel : public Label {
public:
    static std::shared_ptr<LetterLabel> createWithTTF(const std::string& text, const std::string& font,
                                                      float fontSize, Size dimensions = Size(),
                                                      HAlign h = HAlign::Left, VAlign v = VAlign::Top);
    std::string typeName() const override { return "LetterLabel"; }
    void setString(const std::string& text) override;
    int letterCount() const { return static_cast<int>(letters_.size()); }
    // nullptr when i is outside 0..letterCount()-1.
    Letter* getLetter(int i) const;

private:
    void rebuildLetters();
    std::vector<Letter*> letters_;
};

}  // namespace eng
