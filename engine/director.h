// The director owns the running scene and the engine's services and advances
// the world one frame at a time on an exact clock: deliver queued input, run due
// timers, step actions, update particles, then draw (a backend's business).
// Replacing the scene takes effect between frames (the last request wins); the
// old scene is released with all its nodes, actions, timers and listeners.
// pause()/resume() freeze timers and actions while input keeps flowing;
// stopAnimation() (background) freezes everything; no frame after a restart is
// given the paused time as one big step.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/action_manager.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/java_bridge.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"
#include "engine/touch.h"
#include "engine/trace.h"
#include "engine/view.h"

namespace eng {

class Director {
public:
    // Inline: scenes and the engine ask for it many times a frame.
    static Director* getInstance() { return instance_ ? instance_ : createInstance(); }
    // Drops the scene, services and clock: a fresh engine (tests, new runs).
    // Keeps the asset folder, the sink and the backends. The view keeps its
    // frame size but loses its design resolution (the game sets it at launch).
    static void resetInstance();

    // --- view and resolution -------------------------------------------------
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::shared_ptr<View> v) { view_ = std::move(v); }
    // The frame size before a design resolution, the design size after.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    // View pixels (y down) -> world/design space (y up).
    Vec2 convertToGL(Vec2 viewPoint) const;
    void setDisplayStats(bool on) { displayStats_ = on; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setSurfaceAttributes(const SurfaceAttributes& a) { surface_ = a; }
    const SurfaceAttributes& surfaceAttributes() const { return surface_; }

    // --- scenes -----------------------------------------------------------------
    void runWithScene(std::shared_ptr<Scene> scene);
    // Takes effect between frames; two requests in one frame: the last wins.
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }
    // Pauses all timers and actions (input keeps flowing).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Frame loop off/on (background/foreground).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Ends the application: the front end stops its run.
    void end();
    bool hasEnded() const { return ended_; }

    // --- clock ------------------------------------------------------------------
    // Advances one frame of 1/60 s (does nothing while the loop is stopped or
    // after end()). Frames count even while paused.
    void mainLoop();
    uint64_t frame() const { return frame_; }
    // Simulated seconds since the engine started: frame() / 60 exactly.
    double time() const;
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // --- input (front ends call these; points in view pixels, y down) ----------
    // Delivered at the start of the next frame, in order.
    void queueTouchBegan(Vec2 viewPoint);
    void queueTouchMoved(Vec2 viewPoint);
    void queueTouchEnded(Vec2 viewPoint);
    void queueKeyReleased(KeyCode key);
    // Delivers queued input now (mainLoop does this first). Inline: most
    // frames have none.
    void deliverInput() {
        if (!input_.empty()) deliverQueuedInput();
    }

    // --- services ---------------------------------------------------------------
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    TouchDispatcher& touches() { return touches_; }
    Audio& audio() { return audio_; }
    JavaBridge& bridge() { return bridge_; }
    AssetCatalog& assets() { return assets_; }
    void setRenderer(Renderer* r) { renderer_ = r; }
    void setTraceSink(TraceSink* s) { sink_ = s; }
    TraceSink* traceSink() const { return sink_; }
    int errorCount() const { return errors_; }
    void countError() { ++errors_; }
    // File utility: full path of a name ("" stays "").
    std::string fullPathForFilename(const std::string& name) const;

private:
    // Never destroyed: nodes released late (static holders at exit) still find
    // the services they unregister from.
    static Director* instance_;
    static Director* createInstance();
    Director();
    void applyPendingScene();
    void deliverQueuedInput();
    void emitSceneEvent();
    void updateNodes(Scene& scene, float dt);
    void updateNodesFromAnUpdate(Scene& scene, float dt);
    void collectUpdating(Scene* scene, std::vector<Node*>& list);
    void listUpdating(Scene& scene);
    // A listed node is being released: its slot is emptied (called by ~Node).
    void forgetUpdating(Node& node) {
        updateList_[node.updateSlot_] = nullptr;
        node.updateSlot_ = Node::kNotListed;
    }
    friend class Node;

    std::shared_ptr<View> view_;
    SurfaceAttributes surface_;
    bool displayStats_ = true;
    double interval_ = kFrameSeconds;
    std::shared_ptr<Scene> running_, pending_;
    bool hasPending_ = false;
    bool paused_ = false, animating_ = true, ended_ = false;
    uint64_t frame_ = 0;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    TouchDispatcher touches_;
    Audio audio_;
    JavaBridge bridge_;
    AssetCatalog assets_;
    Renderer* renderer_ = nullptr;
    TraceSink* sink_ = nullptr;
    int errors_ = 0;
    struct InputEvent {
        enum Kind { Began, Moved, Ended, Key } kind;
        Vec2 point;
        KeyCode key;
    };
    std::deque<InputEvent> input_;
    // Kept between frames so that a steady frame allocates nothing.
    std::vector<InputEvent> inputBatch_;
    // The nodes wanting updates, in tree order, as found by the last walk of
    // updateScene_ at update order edit count updateEdits_; walked in place, except by
    // a frame run from inside an update, which makes a list of its own. Plain
    // pointers, so that a frame locks no weak pointer: a node's release empties
    // its slot (Node::updateSlot_), and an empty slot is skipped.
    std::vector<Node*> updateList_;
    std::weak_ptr<Node> updateScene_;
    const Scene* updateSceneAddress_ = nullptr;  // a live scene there is updateScene_
    uint64_t updateEdits_ = 0;
    bool updatingNodes_ = false;
};

}  // namespace eng
