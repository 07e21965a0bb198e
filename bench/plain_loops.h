// Plain loops doing the engine's work with nothing around it: the floors the
// engine benchmarks and the walkthroughs are measured against.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/particles.h"

namespace plain {

// Interpolations as a plain loop over virtual objects (the floor of a running action).
struct Interp {
    virtual ~Interp() = default;
    virtual void step(double dt) = 0;
};

struct Move : Interp {
    eng::Node* node;
    eng::Vec2 from, to;
    double elapsed = 0, duration;
    Move(eng::Node* n, eng::Vec2 target, double d) : node(n), from(n->getPosition()), to(target), duration(d) {}
    void step(double dt) override {
        elapsed += dt;
        float t = static_cast<float>(std::min(1.0, elapsed / duration));
        node->setPosition(from + (to - from) * t);
    }
};

struct Fade : Interp {
    eng::Node* node;
    int from, to;
    double elapsed = 0, duration;
    Fade(eng::Node* n, int target, double d) : node(n), from(n->getOpacity()), to(target), duration(d) {}
    void step(double dt) override {
        elapsed += dt;
        float t = static_cast<float>(std::min(1.0, elapsed / duration));
        node->setOpacity(static_cast<uint8_t>(from + static_cast<float>(to - from) * t + 0.5f));
    }
};

struct Sequence : Interp {
    std::unique_ptr<Interp> first, second;
    double elapsed = 0, split;
    Sequence(std::unique_ptr<Interp> a, std::unique_ptr<Interp> b, double s)
        : first(std::move(a)), second(std::move(b)), split(s) {}
    void step(double dt) override {
        elapsed += dt;
        (elapsed < split ? first : second)->step(dt);
    }
};

// count interpolations, a third each a move, a fade and a sequence of both,
// one per node (made into nodes).
inline std::vector<std::unique_ptr<Interp>> interpolations(int count, std::vector<eng::NodePtr>& nodes) {
    std::vector<std::unique_ptr<Interp>> items;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(eng::Node::create());
        eng::Node* n = nodes.back().get();
        switch (i % 3) {
            case 0: items.push_back(std::make_unique<Move>(n, eng::Vec2(500, 700), 1000)); break;
            case 1: items.push_back(std::make_unique<Fade>(n, 10, 1000)); break;
            default:
                items.push_back(
                    std::make_unique<Sequence>(std::make_unique<Move>(n, eng::Vec2(100, 0), 500),
                                               std::make_unique<Fade>(n, 0, 500), 500));
        }
    }
    return items;
}

// One frame of particles as a plain loop over structs: move the living, drop the dead.
inline void advanceParticles(std::vector<eng::Particle>& particles, float dt, eng::Vec2 pull) {
    size_t kept = 0;
    for (eng::Particle& p : particles) {
        p.age += dt;
        if (p.age >= p.life) continue;
        p.velocity += pull;
        p.pos += p.velocity * dt;
        particles[kept++] = p;
    }
    particles.resize(kept);
}

// A tree walk in plain recursion: every node of the tree into out.
struct TreeNode {
    std::vector<TreeNode> children;
    bool wantsUpdate = false;
};

inline void walk(const TreeNode& node, std::vector<const TreeNode*>& out) {
    if (node.wantsUpdate) out.push_back(&node);
    for (const TreeNode& c : node.children) walk(c, out);
}

}  // namespace plain
