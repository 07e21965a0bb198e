/*
 * Draws a scene through SDL: each visible node in drawing order, then ad notices on top. draw()
 * refreshes the pixel scale from the view, and drawNode() picks a routine by the node's kind.
 * Those routines work out a rectangle in the node's own coordinates, texture corners and a colour,
 * and hand them to quad(). It tries the cheaper rectangle copy first and falls back to two
 * triangles for shapes a copy cannot express. Notices bypass this path and work directly in output
 * pixels.
 */
#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace sdlfront {

namespace {

constexpr int kNoticeFrames = 90;  // 1.5 s at 60 fps

// Rounds to the nearest step after clamping: 0.5 gives 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A fully transparent node draws nothing, its placeholder label included; a
// letter label's letters carry their own opacity.
bool transparent(eng::Node* node) {
    return node->getOpacity() == 0 && !dynamic_cast<eng::LetterLabel*>(node);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    // Filled rectangles need blending for the half-transparent notice box to show the scene
    // beneath.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// World y grows upwards and screen y downwards: with a frame height of 960 and a scale of 2, y =
// 100 lands on 960 - 200 = 760.
SDL_FPoint SdlRenderer::toPixels(eng::Vec2 world) const {
    return SDL_FPoint{world.x * pxScaleX_, frameHeight_ - world.y * pxScaleY_};
}

// The rectangle is in content coordinates. uv holds two corners, not a corner and a size: x, y are
// the left and top, w, h the right and bottom.
void SdlRenderer::quad(const eng::Affine& toWorld, eng::Rect r, const Texture& t, SDL_FRect uv, SDL_Color c,
                       SDL_RendererFlip flip) {
    if (!t.texture || r.empty()) return;
    // Colour and alpha stay set on a texture, so they are set before each use. They serve the copy
    // path; SDL_RenderGeometry ignores them and takes the colour from the vertices.
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    if (!copy(toWorld, r, t, uv, flip)) triangles(toWorld, r, t, uv, c, flip);
    ++drawCalls_;
}

// Returns false when the transform needs triangles, true when the quad has been dealt with.
bool SdlRenderer::copy(const eng::Affine& m, eng::Rect r, const Texture& t, SDL_FRect uv, SDL_RendererFlip flip) {
    constexpr float kEps = 1e-4f;
    // Lengths of the transformed x and y axes, which are the scale per axis. A quarter turn at
    // double size has a = 0, b = 2, c = -2, d = 0: both lengths are 2, the determinant is 4 and
    // the axes' dot product is 0, so it passes the test below.
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const float det = m.a * m.d - m.b * m.c;
    // Only rotation and scale (no skew, no mirror), and square pixels when turned.
    if (sx < kEps || sy < kEps || det <= 0 || std::fabs(m.a * m.c + m.b * m.d) > kEps * sx * sy) return false;
    const bool turned = std::fabs(m.b) > kEps * sx || std::fabs(m.c) > kEps * sy;
    // Unequal pixel scales would skew a turned rectangle, which a rotated copy cannot show.
    if (turned && std::fabs(pxScaleX_ - pxScaleY_) > kEps) return false;
    // Corners become whole texels: on a texture 100 wide, 0.25 to 0.75 gives x = 25 and a width of
    // 50.
    const SDL_Rect src{static_cast<int>(std::lround(uv.x * t.width)), static_cast<int>(std::lround(uv.y * t.height)),
                       static_cast<int>(std::lround((uv.w - uv.x) * t.width)),
                       static_cast<int>(std::lround((uv.h - uv.y) * t.height))};
    // A part that rounds to no texels counts as done, so the triangle path is not tried.
    if (src.w <= 0 || src.h <= 0) return true;
    const SDL_FPoint centre = toPixels(m.apply(r.center()));
    const float w = r.size.width * sx * pxScaleX_, h = r.size.height * sy * pxScaleY_;
    if (!turned) {
        // Whole pixels: an unscaled picture then takes the plain blit.
        const SDL_Rect dst{static_cast<int>(std::lround(centre.x - w / 2)), static_cast<int>(std::lround(centre.y - h / 2)),
                           static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, t.texture, &src, &dst);
        } else {
            SDL_RenderCopyEx(renderer_, t.texture, &src, &dst, 0, nullptr, flip);
        }
        return true;
    }
    // SDL turns the copy about the middle of dst when no centre is given, hence dst is built
    // around the transformed centre. A quarter turn anticlockwise (a = 0, b = 1) gives -90
    // degrees.
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    // The node's x axis on screen (y down) gives the clockwise angle.
    const double angle = std::atan2(-m.b, m.a) * 180.0 / M_PI;
    SDL_RenderCopyExF(renderer_, t.texture, &src, &dst, angle, nullptr, flip);
    return true;
}

void SdlRenderer::triangles(const eng::Affine& toWorld, eng::Rect r, const Texture& t, SDL_FRect uv, SDL_Color c,
                            SDL_RendererFlip flip) {
    // Swapping the coordinates of opposite edges mirrors the picture while the corners stay put;
    // uv is a local copy.
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(uv.x, uv.w);
    if (flip & SDL_FLIP_VERTICAL) std::swap(uv.y, uv.h);
    const eng::Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()},
                                  {r.minX(), r.maxY()}};
    // Content y grows upwards, texture rows downwards.
    const SDL_FPoint tex[4] = {{uv.x, uv.h}, {uv.w, uv.h}, {uv.w, uv.y}, {uv.x, uv.y}};
    vertices_.clear();
    for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{toPixels(toWorld.apply(corners[i])), c, tex[i]});
    // The two triangles share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t.texture, vertices_.data(), 4, kIndices, 6);
}

// Without a view the scale and height of the previous call stay in use. Ads are drawn even when
// there is no scene. Text textures are trimmed only after the last one has been used in this
// frame.
void SdlRenderer::draw(eng::Node* scene) {
    drawCalls_ = 0;
    auto* director = eng::Director::getInstance();
    if (const eng::View* view = director->getOpenGLView()) {
        pxScaleX_ = view->scaleX();
        pxScaleY_ = view->scaleY();
        frameHeight_ = view->getFrameSize().height;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (scene) {
        eng::drawingOrderInto(scene, order_);
        for (eng::Node* node : order_) {
            if (node->isVisibleInTree() && !transparent(node)) drawNode(node);
        }
    }
    drawAds();
    textures_.trimText();
    // With autoPresent_ off, the frame stays unshown until present() is called.
    if (autoPresent_) present();
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

// A dynamic_cast also accepts derived classes, so the order of the tests decides for a node that
// fits several. A node that fits none draws nothing itself; its children have their own places in
// the order.
void SdlRenderer::drawNode(eng::Node* node) {
    if (auto* bar = dynamic_cast<eng::ProgressBar*>(node)) {
        // The meter's sprite is not a child, so the tree walk never reaches it; its picture is
        // drawn here with the meter's own transform.
        if (bar->sprite()) drawPicture(node, bar->pictureFile(), bar->visibleRect(), false, false);
        return;
    }
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
        if (!sprite->pictureFile().empty()) {
            const eng::Size s = sprite->getContentSize();
            drawPicture(node, sprite->pictureFile(), eng::Rect(0, 0, s.width, s.height), sprite->isFlippedX(),
                        sprite->isFlippedY());
        }
        return;
    }
    if (dynamic_cast<eng::LetterLabel*>(node)) return drawLetters(node);
    if (dynamic_cast<eng::Letter*>(node)) return;  // drawn by its label
    if (dynamic_cast<eng::Label*>(node)) return drawLabel(node);
    if (dynamic_cast<eng::ParticleSystem*>(node)) return drawParticles(node);
    if (auto* skeleton = dynamic_cast<eng::SkeletonNode*>(node)) {
        const eng::Size s = skeleton->getContentSize();
        const Texture& t = textures_.placeholder(skeleton->pictureFile() + " " + skeleton->animationName(), s);
        quad(node->nodeToWorldTransform(), eng::Rect(0, 0, s.width, s.height), t, SDL_FRect{0, 0, 1, 1},
             SDL_Color{255, 255, 255, node->getOpacity()});
    }
}

void SdlRenderer::drawPicture(eng::Node* node, const std::string& file, eng::Rect part, bool flipX, bool flipY) {
    const eng::Size size = node->getContentSize();
    // Guards the divisions by the size below.
    if (size.width <= 0 || size.height <= 0) return;
    const Texture& t = textures_.picture(file, size);
    // Texture coordinates of the part (content y up, texture v down).
    float u0 = part.minX() / size.width, u1 = part.maxX() / size.width;
    // For a height of 100 and a part from y = 0 to 25, v runs from 0.75 to 1, the bottom quarter
    // of the texture.
    float v0 = 1 - part.maxY() / size.height, v1 = 1 - part.minY() / size.height;
    // A flip mirrors the texture only: the part shown comes from the mirrored side.
    if (flipX) {
        // A part from 0 to 0.25 becomes 1 to 0.75, and the swap restores rising order as 0.75 to
        // 1. The flip flag passed to quad() then mirrors those texels.
        u0 = 1 - u0;
        u1 = 1 - u1;
        std::swap(u0, u1);
    }
    if (flipY) {
        v0 = 1 - v0;
        v1 = 1 - v1;
        std::swap(v0, v1);
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const eng::Color3B c = node->getColor();
    quad(node->nodeToWorldTransform(), part, t, SDL_FRect{u0, v0, u1, v1},
         SDL_Color{c.r, c.g, c.b, node->getOpacity()}, static_cast<SDL_RendererFlip>(flip));
}

// The unchecked cast relies on drawNode() having tested the type.
void SdlRenderer::drawLabel(eng::Node* node) {
    auto* label = static_cast<eng::Label*>(node);
    const eng::Size box = label->getContentSize();
    const int wrap = label->dimensions().width > 0 ? static_cast<int>(label->dimensions().width) : 0;
    const Texture& t = textures_.text(label->getString(), label->getFont(), static_cast<int>(label->getFontSize()),
                                      label->isBold(), wrap);
    if (!t.texture) return;
    // Place the rendered text inside the label's box by its alignment.
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // Starts at left and top. Since y is the text's lower edge, a text 20 high in a box 50 high
    // gets 30 at the top, 15 centred and 0 at the bottom. Text larger than the box is not clipped
    // here.
    float x = 0, y = box.height - h;
    if (label->hAlign() == eng::HAlign::Center) x = (box.width - w) / 2;
    if (label->hAlign() == eng::HAlign::Right) x = box.width - w;
    if (label->vAlign() == eng::VAlign::Center) y = (box.height - h) / 2;
    if (label->vAlign() == eng::VAlign::Bottom) y = 0;
    const eng::Color4B c = label->getTextColor();
    // Combines both opacities in integers: 128 and 200 give 25600 / 255, cut to 100.
    const Uint8 alpha = static_cast<Uint8>(label->getOpacity() * c.a / 255);
    quad(node->nodeToWorldTransform(), eng::Rect(x, y, w, h), t, SDL_FRect{0, 0, 1, 1},
         SDL_Color{c.r, c.g, c.b, alpha});
}

// Letters are skipped by drawNode() and drawn here, each with its own transform and opacity but
// the label's font and colour.
void SdlRenderer::drawLetters(eng::Node* node) {
    auto* label = static_cast<eng::LetterLabel*>(node);
    const eng::Color4B c = label->getTextColor();
    for (int i = 0; i < label->letterCount(); ++i) {
        eng::Letter* letter = label->getLetter(i);
        if (!letter || !letter->isVisible() || letter->getOpacity() == 0) continue;
        const char32_t ch = letter->character();
        if (ch == U' ' || ch == U'\t' || ch == U'\n') continue;
        // Room for the four bytes of the longest UTF-8 form and a closing zero. U+20AC takes the
        // three-byte branch and becomes E2 82 AC.
        char utf8[5] = {};
        if (ch < 0x80) {
            utf8[0] = static_cast<char>(ch);
        } else if (ch < 0x800) {
            utf8[0] = static_cast<char>(0xC0 | (ch >> 6));
            utf8[1] = static_cast<char>(0x80 | (ch & 0x3F));
        } else if (ch < 0x10000) {
            utf8[0] = static_cast<char>(0xE0 | (ch >> 12));
            utf8[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            utf8[2] = static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            utf8[0] = static_cast<char>(0xF0 | (ch >> 18));
            utf8[1] = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
            utf8[2] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            utf8[3] = static_cast<char>(0x80 | (ch & 0x3F));
        }
        const Texture& t = textures_.text(utf8, label->getFont(), static_cast<int>(label->getFontSize()),
                                          label->isBold(), 0);
        if (!t.texture) continue;
        // The glyph is centred on the letter's box.
        const eng::Size s = letter->getContentSize();
        const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
        const eng::Rect r((s.width - w) / 2, (s.height - h) / 2, w, h);
        const Uint8 alpha = static_cast<Uint8>(letter->getOpacity() * c.a / 255);
        quad(letter->nodeToWorldTransform(), r, t, SDL_FRect{0, 0, 1, 1}, SDL_Color{c.r, c.g, c.b, alpha});
    }
}

void SdlRenderer::drawParticles(eng::Node* node) {
    auto* system = static_cast<eng::ParticleSystem*>(node);
    const Texture& t = textures_.dot();
    // Particle positions are relative to the system's node, so one transform serves them all.
    const eng::Affine toWorld = node->nodeToWorldTransform();
    for (const eng::Particle& p : system->particles()) {
        // At least one unit wide, so tiny particles still give quad() a rectangle that is not
        // empty.
        const float half = std::max(1.0f, system->sizeOf(p)) / 2;
        const eng::Color4F colour = system->colorOf(p);
        const SDL_Color c{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
        quad(toWorld, eng::Rect(p.pos.x - half, p.pos.y - half, half * 2, half * 2), t, SDL_FRect{0, 0, 1, 1}, c);
    }
}

// The box is in output pixels with y down, so neither the view's scale nor toPixels() applies.
void SdlRenderer::drawNotice(const std::string& text, SDL_Rect box, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &box);
    // Text grows with its point size: measured once, the size that fits the
    // box's width (a little spare for hinting), at most a third of its height.
    constexpr int kLeast = 8, kMeasured = 32;
    TTF_Font* f = textures_.font("notice", kMeasured, true);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0) return;
    // For a box of 408 by 96 and a text 160 wide at 32 points, the width would allow about 76
    // points, but a third of the height caps it at 32.
    const int points = std::min(box.h / 3, static_cast<int>(0.95f * kMeasured * (box.w - 8) / w));
    // Below the least size the filled box stays without text.
    if (points < kLeast) return;
    const Texture& t = textures_.text(text, "notice", points, true, 0);
    if (!t.texture) return;
    SDL_Rect dst{box.x + (box.w - t.width) / 2, box.y + (box.h - t.height) / 2, t.width, t.height};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

void SdlRenderer::drawAds() {
    if (!ads_) return;
    const eng::AdServiceState& s = ads_->state;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (s.topBannerShown) {
        // atoi reads leading digits and gives 0 for text without any, which shows no banner; the
        // clamp keeps the banner within the output.
        const int h = std::clamp(std::atoi(ads_->settings.bannerHeight.c_str()), 0, height);
        if (h > 0) drawNotice("top banner", SDL_Rect{0, 0, width, h}, SDL_Color{40, 40, 40, 255});
    }
    if (s.rectangleBannerShown) {
        drawNotice("rectangle banner", SDL_Rect{width / 8, height / 12, width * 3 / 4, height / 4},
                   SDL_Color{60, 60, 90, 255});
    }
    // Each counter is compared with the value last seen, and any difference restarts the notice.
    // If several change in one frame, the last one noted below supplies the text.
    auto noteNew = [this](int count, int& seen, const char* text) {
        if (count != seen) {
            seen = count;
            notice_ = text;
            noticeFrames_ = kNoticeFrames;
        }
    };
    noteNew(s.interstitials, interstitialSeen_, "interstitial ad");
    noteNew(s.alerts, alertSeen_, "alert ad");
    noteNew(s.moreApps, moreAppsSeen_, "more apps");
    // The call that notes an event also draws it, so an uninterrupted notice appears in 90 draws.
    if (noticeFrames_ > 0) {
        --noticeFrames_;
        drawNotice(notice_, SDL_Rect{width / 6, height * 2 / 5, width * 2 / 3, height / 10},
                   SDL_Color{20, 20, 20, 200});
    }
}

}  // namespace sdlfront
