// A screen's pictures as a table of rows (file, place, scale, first state),
// built by one loop in row order, which is also the drawing order. A row with
// an atlas is a skeletal animation looping "animation" on track 1 at time
// scale 0.5; every place and scale goes through the layout scale.
#pragma once

#include <cstdint>
#include <memory>

#include "app/layout.h"
#include "engine/node.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

// k times the mean layout factor, or (kx fx, ky fy) per axis.
struct ScaleSpec {
    float kx = 1, ky = 1;
    bool perAxis = false;
};
inline ScaleSpec uniformScale(float k) { return {k, k, false}; }
inline ScaleSpec axisScale(float kx, float ky) { return {kx, ky, true}; }

inline void applyScale(eng::Node& node, ScaleSpec s) {
    if (s.perAxis)
        node.setScale(s.kx * layout::factorX(), s.ky * layout::factorY());
    else
        node.setScale(layout::scale(s.kx));
}

constexpr bool kShown = true;
constexpr bool kHidden = false;

template <class Owner>
struct PictureRow {
    const char* file;
    const char* atlas;  // set for a skeleton
    eng::Vec2 place;
    ScaleSpec scale;
    bool shown;
    uint8_t opacity;
    int z;
    eng::Sprite* Owner::*sprite;            // where a picture is kept
    eng::SkeletonNode* Owner::*skeleton;   // where a skeleton is kept
};

// A skeleton as every screen plays it.
inline std::shared_ptr<eng::SkeletonNode> makeSkeleton(const char* skeleton, const char* atlas) {
    auto node = eng::SkeletonNode::create(skeleton, atlas, 1.0f);
    node->setTimeScale(0.5f);
    node->setAnimation(1, "animation", true);
    return node;
}

template <class Owner, size_t N>
void addPictures(Owner& owner, eng::Node& parent, const PictureRow<Owner> (&rows)[N]) {
    for (const PictureRow<Owner>& row : rows) {
        std::shared_ptr<eng::Node> node;
        if (row.atlas) {
            auto skeleton = makeSkeleton(row.file, row.atlas);
            owner.*row.skeleton = skeleton.get();
            node = skeleton;
        } else {
            auto sprite = eng::Sprite::create(row.file);
            owner.*row.sprite = sprite.get();
            node = sprite;
        }
        node->setPosition(layout::point(row.place));
        applyScale(*node, row.scale);
        node->setVisible(row.shown);
        node->setOpacity(row.opacity);
        parent.addChild(node, row.z);
    }
}
