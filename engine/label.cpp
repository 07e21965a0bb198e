// Labels without a font engine: sizes and letter places are estimated from the
// font size so that boxes, dumps and letter-by-letter effects work headless.
#include "engine/label.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kCharWidthEm = 0.6f;
constexpr float kLineHeightEm = 1.2f;

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t cp = lead;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                extra = 1;
                cp = lead & 0x1F;
            } else if ((lead & 0xF0) == 0xE0) {
                extra = 2;
                cp = lead & 0x0F;
            } else if ((lead & 0xF8) == 0xF0) {
                extra = 3;
                cp = lead & 0x07;
            }
            // A stray continuation byte or an impossible lead leaves extra at 0 and fails here, as
            // does a sequence running past the end of the text.
            bool ok = extra > 0 && i + extra < n;
            for (size_t k = 1; ok && k <= extra; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                ok = (next & 0xC0) == 0x80;
                // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
                cp = (cp << 6) | (next & 0x3F);
            }
            if (!ok) {
                out.push_back(U'\uFFFD');
                // Only one byte is skipped, so a valid character right after a broken sequence is
                // kept. A cut-off E2 82 yields two U+FFFD.
                ++i;
                continue;
            }
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Where each character goes: line and column, lines broken at '\n' and, with a
// fixed width, wrapped at the column that no longer fits.
struct TextLayout {
    struct Place {
        int line = 0, column = 0;
    };
    std::vector<Place> places;         // one per character
    // Starts with one empty line, so empty text still has a line's height. Line breaks are not
    // counted.
    std::vector<int> lineLengths{0};   // characters per line
};

TextLayout layOut(const std::u32string& chars, float charWidth, float fixedWidth) {
    // 0 columns means no wrapping. At least one column is kept, however narrow the width, and the
    // upper bound keeps the cast to int in range. A width of 100 with characters 12 wide gives 8
    // columns.
    const int columns = fixedWidth > 0 && charWidth > 0
                            ? static_cast<int>(std::clamp(std::floor(fixedWidth / charWidth), 1.0f, 1e6f))
                            : 0;
    TextLayout layout;
    int line = 0, column = 0;
    for (char32_t ch : chars) {
        // A line break is exempt, so one following a full line ends that line instead of creating
        // an extra empty one.
        if (columns > 0 && column >= columns && ch != U'\n') {
            ++line;
            column = 0;
            layout.lineLengths.push_back(0);
        }
        layout.places.push_back({line, column});
        ++column;
        if (ch == U'\n') {
            // A line break sits at the end of its line but takes no width.
            ++line;
            column = 0;
            layout.lineLengths.push_back(0);
        } else {
            layout.lineLengths[static_cast<size_t>(line)] = column;
        }
    }
    return layout;
}

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& font, float fontSize,
                                            Size dimensions, HAlign h, VAlign v) {
    auto label = std::make_shared<Label>();
    // Must come before setString, which measures the text with the font size and dimensions set
    // here.
    label->configure(font, fontSize, dimensions, h, v);
    label->setString(text);
    return label;
}

void Label::configure(const std::string& font, float fontSize, Size dimensions, HAlign h, VAlign v) {
    font_ = font;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = h;
    vAlign_ = v;
}

void Label::setString(const std::string& text) {
    text_ = text;
    countPictureEdit();
    resize();
}

// A box fixed in both directions ignores the text. Otherwise a fixed width is kept and wraps the
// text, while the height follows the line count. Without a fixed width, "ab\ncde" at size 20 is 36
// wide and 48 high.
void Label::resize() {
    if (dimensions_.width > 0 && dimensions_.height > 0) {
        setContentSize(dimensions_);
        return;
    }
    const float charWidth = kCharWidthEm * fontSize_;
    const TextLayout layout = layOut(decodeUtf8(text_), charWidth, dimensions_.width);
    int longest = 0;
    for (int n : layout.lineLengths) longest = std::max(longest, n);
    const float width = dimensions_.width > 0 ? dimensions_.width : charWidth * static_cast<float>(longest);
    setContentSize(Size(width, kLineHeightEm * fontSize_ * static_cast<float>(layout.lineLengths.size())));
}

std::shared_ptr<LetterLabel> LetterLabel::createWithTTF(const std::string& text, const std::string& font,
                                                        float fontSize, Size dimensions, HAlign h, VAlign v) {
    auto label = std::make_shared<LetterLabel>();
    label->configure(font, fontSize, dimensions, h, v);
    label->setString(text);
    return label;
}

void LetterLabel::setString(const std::string& text) {
    // Goes first because rebuildLetters reads the text and content size that it sets.
    Label::setString(text);
    rebuildLetters();
}

// The index counts decoded characters, not bytes, and includes line breaks.
Letter* LetterLabel::getLetter(int i) const {
    if (i < 0 || i >= letterCount()) return nullptr;
    return letters_[static_cast<size_t>(i)];
}

void LetterLabel::rebuildLetters() {
    // letters_ holds raw pointers, so the old letters are detached before the list is cleared.
    // Pointers obtained from getLetter should not be kept across a change of text.
    for (Letter* letter : letters_) removeChild(letter);
    letters_.clear();

    const std::u32string chars = decodeUtf8(text_);
    const float charWidth = kCharWidthEm * fontSize_, lineHeight = kLineHeightEm * fontSize_;
    // Uses the same inputs as Label::resize, so letters wrap exactly where the box was measured to
    // wrap.
    const TextLayout layout = layOut(chars, charWidth, dimensions_.width);
    const Size box = getContentSize();
    const float textHeight = lineHeight * static_cast<float>(layout.lineLengths.size());
    // The y of the text's upper edge, with y growing upwards. For a box 100 high and text 48 high
    // it is 100 for Top, 74 for Center and 48 for Bottom.
    float top = box.height;  // VAlign::Top
    if (vAlign_ == VAlign::Center) top = (box.height + textHeight) / 2;
    if (vAlign_ == VAlign::Bottom) top = textHeight;

    for (size_t i = 0; i < chars.size(); ++i) {
        const TextLayout::Place place = layout.places[i];
        const float lineWidth = charWidth * static_cast<float>(layout.lineLengths[static_cast<size_t>(place.line)]);
        float left = 0;
        if (hAlign_ == HAlign::Center) left = (box.width - lineWidth) / 2;
        if (hAlign_ == HAlign::Right) left = box.width - lineWidth;
        // A line break takes no width: it sits on the end of its line.
        const bool lineBreak = chars[i] == U'\n';
        const float width = lineBreak ? 0 : charWidth;
        auto letter = std::make_shared<Letter>(chars[i]);
        letter->setAnchorPoint({0.5f, 0.5f});
        letter->setContentSize(Size(width, lineHeight));
        // The anchor is the letter's middle, hence the half width and half line. At size 20, three
        // letters centred in a width of 100 start at 32, so the first sits at x = 38.
        letter->setPosition(left + charWidth * static_cast<float>(place.column) + width / 2,
                            top - lineHeight * (static_cast<float>(place.line) + 0.5f));
        letters_.push_back(letter.get());
        addChild(letter);
    }
}

}  // namespace eng
