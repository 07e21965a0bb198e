#include "engine/sdl/sdl_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

#include "engine/director.h"
#include "engine/echo.h"

namespace sdlfront {

namespace {

constexpr int kMaxPlaceholderSide = 2048;
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

bool fileExists(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// Fills a rounded rectangle into a 32-bit surface.
void fillRounded(SDL_Surface* s, SDL_Color c, int radius) {
    const Uint32 colour = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    const Uint32 edge = SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 255);
    const int w = s->w, h = s->h;
    radius = std::min({radius, w / 2, h / 2});
    auto* px = static_cast<Uint32*>(s->pixels);
    const int pitch = s->pitch / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int cx = x < radius ? radius - x : (x >= w - radius ? x - (w - radius - 1) : 0);
            const int cy = y < radius ? radius - y : (y >= h - radius ? y - (h - radius - 1) : 0);
            const int d2 = cx * cx + cy * cy;
            if (d2 > radius * radius) continue;
            const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2 ||
                                (radius > 2 && d2 > (radius - 2) * (radius - 2));
            px[y * pitch + x] = border ? edge : colour;
        }
    }
}

}  // namespace

SDL_Color colourForName(const std::string& name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    const Uint8 r = static_cast<Uint8>(90 + (h & 0x7f));
    const Uint8 g = static_cast<Uint8>(90 + ((h >> 8) & 0x7f));
    const Uint8 b = static_cast<Uint8>(90 + ((h >> 16) & 0x7f));
    return SDL_Color{r, g, b, 230};
}

std::string fontPathFor(const std::string& gameFont, bool bold) {
    // "Marker Felt.ttf" and "arial.ttf" stand in as the same free sans face.
    const std::string own = eng::Director::getInstance()->assets().fullPath(gameFont);
    if (fileExists(own)) return own;
    return std::string(kFontDir) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [name, t] : pictures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.first.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (dot_.texture) SDL_DestroyTexture(dot_.texture);
}

TTF_Font* TextureCache::font(const std::string& name, int pointSize, bool bold) {
    pointSize = std::clamp(pointSize, 4, 400);
    const auto key = std::make_tuple(name, pointSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPathFor(name, bold).c_str(), pointSize);
    if (!f) {
        eng::reportError("font " + name + ": " + TTF_GetError());
    } else if (bold && fontPathFor(name, bold).find("Bold") == std::string::npos) {
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    fonts_[key] = f;
    return f;
}

const Texture& TextureCache::picture(const std::string& file, eng::Size size) {
    auto it = pictures_.find(file);
    if (it != pictures_.end()) return it->second;
    // Only a file the catalog found whole reaches the decoder, and the
    // decoder's complaints go to the game's error line.
    Texture t;
    if (const std::optional<eng::DecodedPicture> decoded = eng::Director::getInstance()->assets().decode(file)) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<unsigned char*>(decoded->rgba.data()), decoded->width, decoded->height, 32,
            decoded->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
        if (t.texture) {
            t.width = decoded->width;
            t.height = decoded->height;
        } else {
            eng::reportError("cannot make a texture of " + eng::echoed(file) + ": " + SDL_GetError());
        }
    }
    if (!t.texture) t = makePlaceholder(file, size);
    return pictures_[file] = t;
}

const Texture& TextureCache::placeholder(const std::string& name, eng::Size size) {
    const std::string key = "\x01placeholder:" + name;
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    return pictures_[key] = makePlaceholder(name, size);
}

Texture TextureCache::makePlaceholder(const std::string& name, eng::Size size) {
    const int w = std::clamp(static_cast<int>(std::lround(size.width)), 1, kMaxPlaceholderSide);
    const int h = std::clamp(static_cast<int>(std::lround(size.height)), 1, kMaxPlaceholderSide);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    fillRounded(s, colourForName(name), std::min(24, std::min(w, h) / 8));
    std::string label = name;
    const auto dot = label.rfind(".png");
    if (dot != std::string::npos) label.erase(dot);
    const int pt = std::clamp(std::min(w / std::max<int>(1, static_cast<int>(label.size()) / 2 + 1), h / 3), 6, 18);
    if (TTF_Font* f = font("placeholder", pt, false)) {
        SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(f, label.c_str(), SDL_Color{20, 20, 20, 255},
                                                            static_cast<Uint32>(std::max(1, w - 4)));
        if (text) {
            SDL_Rect dst{std::max(0, (w - text->w) / 2), std::max(0, (h - text->h) / 2), text->w, text->h};
            SDL_BlitSurface(text, nullptr, s, &dst);
            SDL_FreeSurface(text);
        }
    }
    Texture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.width = w;
    t.height = h;
    SDL_FreeSurface(s);
    return t;
}

const Texture& TextureCache::text(const std::string& str, const std::string& fontName, int pointSize,
                                  bool bold, int wrapWidth) {
    const auto key = std::make_tuple(str, fontName, pointSize, bold, wrapWidth);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.second = generation_;
        return it->second.first;
    }
    Texture t;
    TTF_Font* f = font(fontName, pointSize, bold);
    if (f && !str.empty()) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = wrapWidth > 0
                             ? TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), white, static_cast<Uint32>(wrapWidth))
                             : TTF_RenderUTF8_Blended(f, str.c_str(), white);
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = s->w;
            t.height = s->h;
            SDL_FreeSurface(s);
        }
    }
    auto& slot = texts_[key];
    slot = {t, generation_};
    return slot.first;
}

const Texture& TextureCache::dot() {
    if (dot_.texture) return dot_;
    constexpr int kSide = 16;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return dot_;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (x + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
            const float dy = (y + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
            const float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255));
        }
    }
    dot_.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_SetTextureBlendMode(dot_.texture, SDL_BLENDMODE_ADD);
    dot_.width = dot_.height = kSide;
    SDL_FreeSurface(s);
    return dot_;
}

void TextureCache::trimText() {
    ++generation_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (generation_ - it->second.second > 120) {
            SDL_DestroyTexture(it->second.first.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdlfront
