// Pictures: a sprite shows one picture file; swapping its texture (also by a
// frame animation) sets the content size to the new picture's size. Flips
// mirror the texture only: they change neither the box nor the children.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class Sprite : public Node {
public:
    Sprite();
    // Size from the asset catalog (or the PNG, or a placeholder with one error
    // line when the picture is unknown). Anchor (0.5, 0.5).
    static std::shared_ptr<Sprite> create(const std::string& file);
    // A sprite with no picture (size 0).
    static std::shared_ptr<Sprite> create();
    std::string typeName() const override { return "Sprite"; }
    const std::string& pictureFile() const override { return file_; }
    const std::string& madeFrom() const override { return madeFrom_; }

    // Texture swap through the texture cache: shows FILE, content size becomes its size.
    void setTexture(const std::string& file);
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

protected:
    std::string file_, madeFrom_;
    bool flipX_ = false, flipY_ = false;
};

// Frames from separate picture files, each shown for delayPerFrame seconds.
struct Animation {
    std::vector<std::string> frames;
    float delayPerFrame = 0.1f;
    unsigned loops = 1;
    float duration() const { return delayPerFrame * static_cast<float>(frames.size()) * static_cast<float>(loops); }
};

}  // namespace eng
