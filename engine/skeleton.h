// Stand-in for a skeletal animation: loads nothing, but keeps the skeleton and
// atlas names, the animation name, track, loop flag and time scale; it can be
// placed, scaled, shown and moved like any node and draws a placeholder.
#pragma once

#include <string>

#include "engine/node.h"

namespace eng {

class SkeletonNode : public Node {
public:
    static std::shared_ptr<SkeletonNode> create(const std::string& skeletonFile,
                                                const std::string& atlasFile, float scale = 1);
    std::string typeName() const override { return "Skeleton"; }
    const std::string& pictureFile() const override { return skeleton_; }
    const std::string& madeFrom() const override { return skeleton_; }
    void setAnimation(int track, const std::string& name, bool loop);
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }
    const std::string& animationName() const { return animation_; }
    int track() const { return track_; }
    bool loops() const { return loop_; }
    const std::string& atlas() const { return atlas_; }

private:
    std::string skeleton_, atlas_, animation_;
    int track_ = 0;
    bool loop_ = false;
    float timeScale_ = 1;
};

}  // namespace eng
