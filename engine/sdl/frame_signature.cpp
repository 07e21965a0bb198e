/*
 * Folds the state of a scene into one 64-bit number that can be compared from frame to frame.
 * Visible nodes are fed in drawing order, so two nodes changing places alter the input even when
 * neither changes itself. Fields common to all nodes go in first, then those of the node's kind,
 * and the ad service's state last.
 */
#include "engine/sdl/frame_signature.h"

#include <cstring>
#include <string>

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/renderer.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace sdlfront {
namespace {

// FNV-1a, 64 bits.
class Hash {
public:
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of v, padding included, so callers pass scalars and pointers; colours
    // and sizes go in field by field.
    template <typename T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    // The length goes in first so neighbouring strings cannot run together: "ab", "c" and "a",
    // "bc" feed different bytes.
    void text(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

void addNode(Hash& h, eng::Node* node) {
    // The pointer's own value is hashed, so an equal node at another address changes the result.
    h.add(node);
    const eng::Affine m = node->nodeToWorldTransform();
    const float transform[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    h.bytes(transform, sizeof transform);
    h.add(node->getOpacity());
    const eng::Color3B c = node->getColor();
    h.add(c.r), h.add(c.g), h.add(c.b);
    const eng::Size s = node->getContentSize();
    h.add(s.width), h.add(s.height);
    h.text(node->pictureFile());
    if (auto* label = dynamic_cast<eng::Label*>(node)) {
        h.text(label->getString());
        const eng::Color4B t = label->getTextColor();
        h.add(t.r), h.add(t.g), h.add(t.b), h.add(t.a);
    } else if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
        h.add(sprite->isFlippedX()), h.add(sprite->isFlippedY());
    } else if (auto* bar = dynamic_cast<eng::ProgressBar*>(node)) {
        h.add(bar->getPercentage());
    } else if (auto* particles = dynamic_cast<eng::ParticleSystem*>(node)) {
        for (const eng::Particle& p : particles->particles()) h.add(p.pos.x), h.add(p.pos.y);
    } else if (auto* skeleton = dynamic_cast<eng::SkeletonNode*>(node)) {
        h.text(skeleton->animationName());
    }
}

}  // namespace

uint64_t frameSignature(eng::Node* scene, const eng::SimulatedAdService* ads, std::vector<eng::Node*>& order) {
    Hash h;
    if (scene) {
        // Overwrites order; a null scene leaves it untouched.
        eng::drawingOrderInto(scene, order);
        for (eng::Node* node : order)
            if (node->isVisibleInTree()) addNode(h, node);
    }
    if (ads) {
        const eng::AdServiceState& s = ads->state;
        h.add(s.topBannerShown), h.add(s.rectangleBannerShown);
        h.add(s.interstitials), h.add(s.alerts), h.add(s.moreApps);
        h.text(ads->settings.bannerHeight);
    }
    return h.value();
}

}  // namespace sdlfront
