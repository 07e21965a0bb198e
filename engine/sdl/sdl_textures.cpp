/*
 * Turns picture files, names and strings into SDL textures that are made once and then served from
 * maps. A picture request first asks the director's assets for decoded pixels; when that gives
 * nothing, or no texture can be made of it, a drawn box with a fitted label takes its place under
 * the same key. Text goes through the font map and carries the generation of its last use, which
 * trimText() compares to decide what to drop. The textures belong to the renderer passed in, so
 * the cache must be destroyed before that renderer and before SDL_ttf shuts down.
 */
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

// Limits each side of a placeholder, so that a huge catalogued size cannot ask for an enormous
// surface.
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
    // Halving the sides keeps the corner zones from overlapping: a box 10 by 40 asked for radius 8
    // gets 5.
    radius = std::min({radius, w / 2, h / 2});
    auto* px = static_cast<Uint32*>(s->pixels);
    // The pitch is in bytes and may exceed the width, so rows are stepped by pitch / 4 pixels and
    // not by w.
    const int pitch = s->pitch / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // cx and cy tell how deep the pixel lies in a corner zone, and are 0 between the
            // zones. With w = 100 and radius = 8, x = 0 gives 8, x = 7 gives 1, x = 8 to 91 give 0
            // and x = 99 gives 8, so both sides match.
            const int cx = x < radius ? radius - x : (x >= w - radius ? x - (w - radius - 1) : 0);
            const int cy = y < radius ? radius - y : (y >= h - radius ? y - (h - radius - 1) : 0);
            const int d2 = cx * cx + cy * cy;
            // Pixels beyond the arc are left as they were, so the caller must clear the surface to
            // transparent first.
            if (d2 > radius * radius) continue;
            const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2 ||
                                (radius > 2 && d2 > (radius - 2) * (radius - 2));
            px[y * pitch + x] = border ? edge : colour;
        }
    }
}

// The file name as a label: no ".png", and underscores as spaces so that a
// long name wraps between its words.
std::string labelText(const std::string& name) {
    std::string label = name;
    const auto dot = label.rfind(".png");
    if (dot != std::string::npos && dot + 4 == label.size()) label.erase(dot);
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

// Text size in font F, wrapped at width (0: one line).
SDL_Point measure(TTF_Font* f, const std::string& text, int width) {
    if (!f) return {0, 0};
    // Rendering and discarding gives the size after wrapping, through the same calls that
    // drawLabelInto() makes, so what was measured is what gets drawn. A failure comes back as 0 by
    // 0, which the callers reject by testing size.x > 0.
    SDL_Surface* s = width > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{0, 0, 0, 255},
                                                                static_cast<Uint32>(width))
                               : TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{0, 0, 0, 255});
    if (!s) return {0, 0};
    const SDL_Point size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

// The label rendered as FIT says, centred on the box.
void drawLabelInto(SDL_Surface* box, TTF_Font* f, const LabelFit& fit) {
    if (!f) return;
    const SDL_Color ink{20, 20, 20, 255};
    SDL_Surface* text = fit.wrapWidth > 0
                            ? TTF_RenderUTF8_Blended_Wrapped(f, fit.text.c_str(), ink, static_cast<Uint32>(fit.wrapWidth))
                            : TTF_RenderUTF8_Blended(f, fit.text.c_str(), ink);
    if (!text) return;
    // Along the top edge: the game often puts its own text in a box's middle.
    SDL_Rect dst{(box->w - text->w) / 2, kLabelMargin, text->w, text->h};
    SDL_BlitSurface(text, nullptr, box, &dst);
    SDL_FreeSurface(text);
}

}  // namespace

// Shrinks the label from a comfortable size down to the least readable one,
// wrapping between words; at the least size a label that still does not fit
// is shortened with "..." on one line; a box too small even for that gets no
// label.
LabelFit fitPlaceholderLabel(const FontAt& fontAt, const std::string& name, int boxWidth, int boxHeight) {
    LabelFit fit;
    fit.name = name;
    fit.boxWidth = boxWidth;
    fit.boxHeight = boxHeight;
    const int room = boxWidth - 2 * kLabelMargin, tall = boxHeight - 2 * kLabelMargin;
    std::string label = labelText(name);
    if (room <= 0 || tall <= 0 || label.empty()) return fit;
    // Starts at a third of the box height, held within 11 to 18 points: a box 40 high tries 13, 12
    // and 11, while one 90 high starts at 18.
    const int largest = std::clamp(boxHeight / 3, kLeastLabelPoints, kLabelPoints);
    for (int points = largest; points >= kLeastLabelPoints; --points) {
        const SDL_Point size = measure(fontAt(points), label, room);
        if (size.x > 0 && size.x <= room && size.y <= tall) {
            fit.text = label;
            fit.pointSize = points;
            fit.wrapWidth = room;
            fit.textWidth = size.x;
            fit.textHeight = size.y;
            break;
        }
    }
    // pointSize is still 0 when no size fitted; if shortening fails too, that 0 tells the caller
    // to draw no label.
    if (fit.pointSize == 0) {
        // One line at the least size, cut at a character boundary.
        for (size_t keep = label.size(); keep >= 2; --keep) {
            // label[keep] is the first byte to be cut off. If it is a UTF-8 continuation byte
            // (10xxxxxx), the cut would split a character, so a shorter one is tried. At keep ==
            // size() this reads the string's terminating zero, which is allowed.
            if ((static_cast<unsigned char>(label[keep]) & 0xC0) == 0x80) continue;
            const std::string cut = label.substr(0, keep) + "...";
            const SDL_Point size = measure(fontAt(kLeastLabelPoints), cut, 0);
            if (size.x > 0 && size.x <= room && size.y <= tall) {
                // wrapWidth stays 0 here, so drawLabelInto() renders one line, as it was measured.
                fit.text = cut;
                fit.pointSize = kLeastLabelPoints;
                fit.textWidth = size.x;
                fit.textHeight = size.y;
                break;
            }
        }
    }
    return fit;
}

SDL_Color colourForName(const std::string& name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    // Seven bits of the hash on a base of 90 keep each channel within 90 to 217, light enough for
    // the near-black label to stand out.
    const Uint8 r = static_cast<Uint8>(90 + (h & 0x7f));
    const Uint8 g = static_cast<Uint8>(90 + ((h >> 8) & 0x7f));
    const Uint8 b = static_cast<Uint8>(90 + ((h >> 16) & 0x7f));
    // Opaque: what a box covers must not show through it.
    return SDL_Color{r, g, b, 255};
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
    // Clamping before the key is built lets out-of-range sizes share an entry: sizes 2 and 4 both
    // give the 4 point font.
    pointSize = std::clamp(pointSize, 4, 400);
    const auto key = std::make_tuple(name, pointSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPathFor(name, bold).c_str(), pointSize);
    if (!f) {
        eng::reportError("font " + name + ": " + TTF_GetError());
    } else if (bold && fontPathFor(name, bold).find("Bold") == std::string::npos) {
        // Nothing in the chosen path says bold, so SDL_ttf thickens the glyphs itself.
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    // A failed open is stored as null too, so its error is reported once for a key and not on
    // every request.
    fonts_[key] = f;
    return f;
}

const Texture& TextureCache::picture(const std::string& file, eng::Size size) {
    auto it = pictures_.find(file);
    // A hit ignores size, which matters only when a placeholder is first made for the file.
    if (it != pictures_.end()) return it->second;
    // Only a file the catalog found whole reaches the decoder, and the
    // decoder's complaints go to the game's error line.
    Texture t;
    if (const std::optional<eng::DecodedPicture> decoded = eng::Director::getInstance()->assets().decode(file)) {
        // The surface borrows the decoded pixels without copying them, so the texture must be made
        // while decoded is still alive.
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
    // A std::map does not move its entries, so the returned reference stays good while more
    // pictures are added.
    return pictures_[file] = t;
}

const Texture& TextureCache::placeholder(const std::string& name, eng::Size size) {
    // The prefix keeps a box made for a name apart from the picture entry of the same name in the
    // shared map.
    const std::string key = "\x01placeholder:" + name;
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    return pictures_[key] = makePlaceholder(name, size);
}

Texture TextureCache::makePlaceholder(const std::string& name, eng::Size size) {
    // A size of zero or less still gives a side of 1 pixel, and 2999.6 is cut to 2048.
    const int w = std::clamp(static_cast<int>(std::lround(size.width)), 1, kMaxPlaceholderSide);
    const int h = std::clamp(static_cast<int>(std::lround(size.height)), 1, kMaxPlaceholderSide);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    fillRounded(s, colourForName(name), std::min(24, std::min(w, h) / 8));
    const FontAt fontAt = [this](int points) { return font("placeholder", points, false); };
    const LabelFit fit = fitPlaceholderLabel(fontAt, name, w, h);
    if (fit.pointSize > 0) drawLabelInto(s, fontAt(fit.pointSize), fit);
    // Recorded even when the box got no label, so the list also shows which names went without
    // one.
    labelFits_.push_back(fit);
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
        // Renewing the generation on each hit keeps a string that is in steady use from being
        // trimmed.
        it->second.second = generation_;
        return it->second.first;
    }
    Texture t;
    TTF_Font* f = font(fontName, pointSize, bold);
    // An empty string or a missing font leaves a null texture of size 0 by 0, which is cached like
    // any other result.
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
    // The reference holds until trimText() drops the entry, so it must not be kept across frames.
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
            // Offsets run from the dot's centre to the pixel's centre, in units of the radius. At
            // x = y = 7 both are -0.0625, the distance is about 0.088 and the alpha 232; at the
            // corner the distance is about 1.33, so max() holds the alpha at 0.
            const float dx = (x + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
            const float dy = (y + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
            const float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255));
        }
    }
    dot_.texture = SDL_CreateTextureFromSurface(renderer_, s);
    // Additive blending lets overlapping dots brighten each other, with the alpha scaling what
    // each one adds.
    SDL_SetTextureBlendMode(dot_.texture, SDL_BLENDMODE_ADD);
    dot_.width = dot_.height = kSide;
    SDL_FreeSurface(s);
    return dot_;
}

void TextureCache::trimText() {
    ++generation_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Age is counted in calls of this method: a text last used at generation 10 survives 130
        // and goes at 131. The unsigned subtraction stays right when the counter wraps.
        if (generation_ - it->second.second > 120) {
            SDL_DestroyTexture(it->second.first.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdlfront
