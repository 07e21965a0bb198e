// Draws the scene graph with an SDL renderer in drawing order: pictures,
// labels (letter by letter where letters have their own opacity), bar meters
// clipped to their percentage, particles as blended dots, skeleton
// placeholders, and what the simulated ad service has been asked to show.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ad_service_sim.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_textures.h"

namespace sdlfront {

class SdlRenderer : public eng::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    // The ad service whose state is drawn over the game (may be null).
    void setAdService(const eng::SimulatedAdService* ads) { ads_ = ads; }
    // Draws one frame; present() shows it (windowed mode).
    void draw(eng::Node* scene) override;
    void present();
    void setAutoPresent(bool on) { autoPresent_ = on; }
    SDL_Renderer* sdl() const { return renderer_; }
    const TextureCache& textures() const { return textures_; }
    int lastDrawCalls() const { return drawCalls_; }
    // A short ad notice is on screen (each frame shortens it).
    bool showsNotice() const { return noticeFrames_ > 0; }

private:
    struct Corner {
        float x, y;
    };
    void drawNode(eng::Node* node);
    void drawPicture(eng::Node* node, const std::string& file, eng::Rect part, bool flipX, bool flipY);
    void drawLabel(eng::Node* node);
    void drawLetters(eng::Node* label);
    void drawParticles(eng::Node* node);
    void drawAds();
    void drawNotice(const std::string& text, SDL_Rect box, SDL_Color colour);
    // Textured quad of the node-space rectangle r, with texture coordinates uv
    // (left, top, right, bottom in 0..1) and mirrored as flip says. Plain
    // copies where the transform allows (the fast path), triangles otherwise.
    void quad(const eng::Affine& toWorld, eng::Rect r, const Texture& t, SDL_FRect uv, SDL_Color c,
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    bool copy(const eng::Affine& toWorld, eng::Rect r, const Texture& t, SDL_FRect uv, SDL_RendererFlip flip);
    void triangles(const eng::Affine& toWorld, eng::Rect r, const Texture& t, SDL_FRect uv, SDL_Color c,
                   SDL_RendererFlip flip);
    SDL_FPoint toPixels(eng::Vec2 world) const;

    SDL_Renderer* renderer_;
    TextureCache textures_;
    const eng::SimulatedAdService* ads_ = nullptr;
    bool autoPresent_ = false;
    int drawCalls_ = 0;
    float pxScaleX_ = 1, pxScaleY_ = 1, frameHeight_ = 1024;
    // Frames left to show a short notice after an interstitial, alert or
    // more-apps request.
    int interstitialSeen_ = 0, alertSeen_ = 0, moreAppsSeen_ = 0;
    int noticeFrames_ = 0;
    std::string notice_;
    std::vector<eng::Node*> order_;  // kept between frames
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace sdlfront
