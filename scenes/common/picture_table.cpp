/*
 * Turns one Look into a node in two steps that the table builder runs in order. makePicture
 * chooses the node type and sets what only that type has, such as a bar's fill or a particle
 * system's duration. applyLook then writes the general state, also on nodes that a scene's own
 * hook made.
 */
#include "scenes/common/picture_table.h"

#include "app/layout.h"
#include "engine/action.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace surgery {

eng::NodePtr makePicture(const Look& look) {
    switch (look.make) {
    case Make::Bar: {
        auto bar = eng::ProgressBar::create(look.file);
        bar->setMidpoint({look.midX, look.midY});
        if (look.rated) bar->setBarChangeRate({look.rateX, look.rateY});
        bar->setPercentage(0);
        return bar;
    }
    case Make::Particles: {
        auto system = eng::ParticleSystem::create(look.file);
        if (look.endless) system->setDuration(-1);
        return system;
    }
    case Make::Layer:
        return eng::Layer::create();
    case Make::Animated: {
        auto sprite = eng::Sprite::create(look.file);
        // One pass is file, secondFrame, file at 0.1 s each, so across the loop's seam file shows
        // for 0.2 s and secondFrame for 0.1 s.
        eng::Animation frames{{look.file, look.secondFrame, look.file}, 0.1f, 1};
        sprite->runAction(eng::repeatForever(eng::animate(frames)));
        return sprite;
    }
    case Make::Own:  // the scene's hook makes these
    case Make::Picture:
        break;
    }
    return eng::Sprite::create(look.file);
}

namespace {

void applyScale(eng::Node* node, const Look& look) {
    switch (look.scaling) {
    // This scale is uniform, so ky is ignored.
    case Scaling::Mean: node->setScale(layout::scale(look.kx)); break;
    case Scaling::PerAxis: node->setScale(look.kx * layout::factorX(), look.ky * layout::factorY()); break;
    case Scaling::Plain: node->setScale(look.kx, look.ky); break;
    case Scaling::Keep: break;
    }
}

}  // namespace

void applyLook(eng::Node* node, const Look& look) {
    if (look.placed) node->setPosition(look.place.laidOut());
    applyScale(node, look);
    if (look.anchored) node->setAnchorPoint({look.anchorX, look.anchorY});
    // Zero means leave alone, so a row cannot turn back a node its hook made already rotated.
    if (look.rotation != 0) node->setRotation(look.rotation);
    if (look.opacity >= 0) node->setOpacity(static_cast<uint8_t>(look.opacity));
    node->setVisible(look.visible);
    if (look.tag != -1) node->setTag(look.tag);
    if (look.aboveAll) node->setGlobalZOrder(1);
    if (look.flippedX || look.flippedY) {
        // On a bar, layer or particle system the flip flags do nothing.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
            sprite->setFlippedX(look.flippedX);
            sprite->setFlippedY(look.flippedY);
        }
    }
}

}  // namespace surgery
