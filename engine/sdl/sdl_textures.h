// Textures of the desktop backend: pictures from the PNG in the asset folder
// when present, else a labelled placeholder of the catalogued size in a colour
// derived from the file name; text rendered through TTF fonts.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/geometry.h"

namespace sdlfront {

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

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

private:
    Texture makePlaceholder(const std::string& name, eng::Size size);
    SDL_Renderer* renderer_;
    std::map<std::string, Texture> pictures_;
    std::map<std::tuple<std::string, std::string, int, bool, int>, std::pair<Texture, unsigned>> texts_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    Texture dot_;
    unsigned generation_ = 0;
};

// A stable colour for a name (placeholders).
SDL_Color colourForName(const std::string& name);
// The free font standing in for the game's font names.
std::string fontPathFor(const std::string& gameFont, bool bold);

}  // namespace sdlfront
