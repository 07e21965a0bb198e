// Sprites: a picture file and its catalogued size.
#include "engine/sprite.h"

#include "engine/director.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    // Only the first non-empty name is kept, so madeFrom() stays the same when later calls swap
    // the picture.
    if (madeFrom_.empty()) madeFrom_ = file;
    countPictureEdit();
    // Looked up on every swap, this replaces any content size set by hand before.
    setContentSize(Director::getInstance()->assets().pictureSize(file));
}

}  // namespace eng
