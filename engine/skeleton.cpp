#include "engine/skeleton.h"

#include <algorithm>

namespace eng {

namespace {
// Nothing is loaded, so the placeholder has a fixed figure-like size.
constexpr float kPlaceholderWidth = 200, kPlaceholderHeight = 300;
}  // namespace

std::shared_ptr<SkeletonNode> SkeletonNode::create(const std::string& skeletonFile,
                                                   const std::string& atlasFile, float scale) {
    auto node = std::make_shared<SkeletonNode>();
    node->skeleton_ = skeletonFile;
    node->countPictureEdit();
    node->atlas_ = atlasFile;
    // The load scale sizes the skeleton's data, not the node's own scale.
    node->setContentSize(Size(kPlaceholderWidth * std::max(0.0f, scale), kPlaceholderHeight * std::max(0.0f, scale)));
    // A skeleton stands on its root: the position is the figure's feet.
    node->setAnchorPoint(Vec2(0.5f, 0));
    return node;
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    track_ = track;
    animation_ = name;
    loop_ = loop;
}

}  // namespace eng
