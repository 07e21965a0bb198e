// Textures of the desktop backend: pictures from the PNG in the asset folder
// when present, else a labelled placeholder of the catalogued size in a colour
// derived from the file name; text rendered through TTF fonts.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/geometry.h"

namespace sdlfront {

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

// Placeholder labels: sizes in the picture's own pixels.
constexpr int kLabelPoints = 18;       // the comfortable size
constexpr int kLeastLabelPoints = 11;  // the least readable one
constexpr int kLabelMargin = 3;        // kept clear inside the box's edge

// What a placeholder's label became: its text (maybe shortened), size and
// wrapping, or no label at all (pointSize 0) on a box too small for one.
struct LabelFit {
    std::string name, text;
    int boxWidth = 0, boxHeight = 0;
    int pointSize = 0, wrapWidth = 0;  // wrapWidth 0: one line
    int textWidth = 0, textHeight = 0;
};
// The placeholder font at a point size (the cache keeps one a size).
using FontAt = std::function<TTF_Font*(int points)>;
LabelFit fitPlaceholderLabel(const FontAt& fontAt, const std::string& name, int boxWidth, int boxHeight);

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture FILE at size (the size the engine gives it).
    const Texture& picture(const std::string& file, eng::Size size);
    // A white text texture (tinted by the vertex colour when drawn).
    const Texture& text(const std::string& text, const std::string& font, int pointSize, bool bold,
                        int wrapWidth);
    // A labelled placeholder box (skeletons, unknown nodes).
    const Texture& placeholder(const std::string& name, eng::Size size);
    // A soft round dot for particles.
    const Texture& dot();
    TTF_Font* font(const std::string& name, int pointSize, bool bold);
    // Drops text textures not used for a while (labels change every tick).
    void trimText();
    // Every placeholder label made so far, in order.
    const std::vector<LabelFit>& labelFits() const { return labelFits_; }

private:
    Texture makePlaceholder(const std::string& name, eng::Size size);
    SDL_Renderer* renderer_;
    std::map<std::string, Texture> pictures_;
    std::map<std::tuple<std::string, std::string, int, bool, int>, std::pair<Texture, unsigned>> texts_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    Texture dot_;
    std::vector<LabelFit> labelFits_;
    unsigned generation_ = 0;
};

// A stable colour for a name (placeholders).
SDL_Color colourForName(const std::string& name);
// The free font standing in for the game's font names.
std::string fontPathFor(const std::string& gameFont, bool bold);

}  // namespace sdlfront
