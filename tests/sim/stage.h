// A hand-built scene on a fresh director for driver tests that must not
// depend on the game's screens: a scene, its layer, pictures of chosen sizes
// and a session that plays gestures on it; ToolStage adds a tool and its tip
// sensor that follow the finger, as in the surgeries.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/touch.h"
#include "engine/sprite.h"
#include "tools/clinic-sim/gestures.h"
#include "tools/clinic-sim/picture_ref.h"
#include "tools/clinic-sim/session.h"
#include "tools/clinic-sim/trace_writer.h"

namespace simtest {

class Stage {
public:
    Stage() {
        eng::Director::resetInstance();
        eng::Director* d = eng::Director::getInstance();
        auto view = std::make_shared<eng::View>("clinic", eng::Size(768, 1024));
        view->setDesignResolution(eng::Size(768, 1024), eng::ResolutionPolicy::ExactFit);
        d->setOpenGLView(view);
        std::string error;
        trace.open("", error);
        d->setTraceSink(&trace);
        auto root = eng::Scene::create();
        auto viewLayer = eng::Layer::create();
        root->addChild(viewLayer);
        scene = root.get();
        layer = viewLayer.get();
        d->runWithScene(root);
        session = std::make_unique<sim::Session>(options, trace);
    }

    // A sprite of FILE (catalogued at the given size) placed at p under parent.
    eng::Sprite* picture(const std::string& file, eng::Size size, eng::Vec2 p, eng::Node* parent = nullptr,
                         int z = 0) {
        eng::Director::getInstance()->assets().addEntry(file, size);
        auto sprite = eng::Sprite::create(file);
        sprite->setPosition(p);
        (parent ? parent : layer)->addChild(sprite, z);
        return sprite.get();
    }

    sim::Options options;
    sim::TraceWriter trace;
    eng::Scene* scene = nullptr;
    eng::Node* layer = nullptr;
    std::unique_ptr<sim::Session> session;
};

struct Seen {
    char phase;  // b, m, e
    eng::Vec2 at;
    uint64_t frame;
};

// A tool held at the finger with its tip sensor at a fixed offset from it.
class ToolStage : public simtest::Stage {
public:
    static constexpr float kTipDx = 30, kTipDy = 40;

    ToolStage() {
        tool = picture("tool.png", {40, 20}, {100, 100});
        tip = picture("tip.png", {10, 10}, {100 + kTipDx, 100 + kTipDy});
        tip->setVisible(false);
        auto listener = eng::TouchListener::create();
        listener->onTouchBegan = [this](const eng::Touch& t) {
            record('b', t.getLocation());
            return true;
        };
        listener->onTouchMoved = [this](const eng::Touch& t) {
            record('m', t.getLocation());
            tool->setPosition(t.getLocation());
            tip->setPosition(t.getLocation() + eng::Vec2(kTipDx, kTipDy));
        };
        listener->onTouchEnded = [this](const eng::Touch& t) { record('e', t.getLocation()); };
        layer->addTouchListener(listener);
    }

    void record(char phase, eng::Vec2 at) { seen.push_back({phase, at, eng::Director::getInstance()->frame()}); }

    sim::SensorProbe tipProbe() {
        return [this]() -> std::optional<eng::Vec2> { return sim::touchPointOf(scene, *tip); };
    }

    uint64_t frame() const { return eng::Director::getInstance()->frame(); }
    int count(char phase) const {
        int n = 0;
        for (const Seen& s : seen) n += s.phase == phase;
        return n;
    }

    eng::Sprite* tool = nullptr;
    eng::Sprite* tip = nullptr;
    std::vector<Seen> seen;
};

}  // namespace simtest
