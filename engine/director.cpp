// The director: one frame at a time on the exact clock, scene replacement
// between frames, queued input, and the engine reset used by tests and runs.
#include "engine/director.h"

#include <cmath>

#include "engine/work_counts.h"

namespace eng {

namespace {

// Design points in the trace, rounded as the clock is.
double traced(float v) { return std::round(static_cast<double>(v) * 10000) / 10000; }

void traceDirector(const char* op) {
    traceFields("director", {TraceField::ofText("op", op)});
}

}  // namespace

Director::Director()
    : view_(std::make_shared<View>()),
      scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()) {}

Director* Director::instance_ = nullptr;

Director* Director::createInstance() {
    instance_ = new Director();
    return instance_;
}

void Director::resetInstance() {
    Director* d = getInstance();
    // The scenes go first: their nodes unregister from the services below.
    d->pending_.reset();
    d->running_.reset();
    d->pending_.reset();  // a destructor may have asked for one
    d->hasPending_ = false;
    d->touches_ = TouchDispatcher();
    d->input_.clear();
    // The old service is destroyed after the new one is in place, so nodes
    // its closures release unregister from the new one harmlessly.
    d->scheduler_ = std::make_unique<Scheduler>();
    d->actions_ = std::make_unique<ActionManager>();
    d->audio_.reset();
    d->bridge_.clear();
    d->assets_.forgetReports();
    // The window stays; its design resolution is the game's to set again.
    const std::shared_ptr<View> old = d->view_;
    d->view_ = old ? std::make_shared<View>(old->title(), old->getFrameSize()) : std::make_shared<View>();
    d->surface_ = SurfaceAttributes();
    d->displayStats_ = true;
    d->interval_ = kFrameSeconds;
    d->paused_ = false;
    d->animating_ = true;
    d->ended_ = false;
    d->frame_ = 0;
    d->errors_ = 0;
}

// --- view ---------------------------------------------------------------------

Size Director::getWinSize() const {
    if (!view_) return Size(768, 1024);
    return view_->hasDesignResolution() ? view_->getDesignResolution() : view_->getFrameSize();
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (!view_) return {viewPoint.x, 1024 - viewPoint.y};
    return view_->viewToDesign(viewPoint);
}

// --- scenes -------------------------------------------------------------------

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        reportError("runWithScene: no scene given");
        return;
    }
    touches_.reset();
    std::shared_ptr<Scene> old = std::move(running_);
    running_ = std::move(scene);
    old.reset();
    emitSceneEvent();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        reportError("replaceScene: no scene given");
        return;
    }
    pending_ = std::move(scene);  // an earlier request of this frame is dropped
    hasPending_ = true;
    traceDirector("replace");
}

void Director::applyPendingScene() {
    if (!hasPending_) return;
    hasPending_ = false;
    std::shared_ptr<Scene> old = std::move(running_);
    running_ = std::move(pending_);
    touches_.reset();
    old.reset();  // the old scene's nodes, actions, timers and listeners go here
    emitSceneEvent();
}

void Director::emitSceneEvent() {
    if (running_ && tracing()) traceFields("scene", {TraceField::ofText("name", running_->viewName())});
}

void Director::pause() {
    paused_ = true;
    traceDirector("pause");
}

void Director::resume() {
    paused_ = false;
    traceDirector("resume");
}

void Director::stopAnimation() {
    animating_ = false;
    traceDirector("stop_loop");
}

void Director::startAnimation() {
    animating_ = true;
    traceDirector("start_loop");
}

void Director::end() {
    ended_ = true;
    traceDirector("end");
}

// --- clock ----------------------------------------------------------------------

void Director::mainLoop() {
    if (ended_) return;
    ++frame_;  // the clock runs on while the loop is stopped
    if (!animating_) return;
    applyPendingScene();
    // Held for the whole frame: a scene run at once from a call-back does not
    // release the one whose call-back is still running.
    const std::shared_ptr<Scene> heldScene = running_;
    // What this frame's input and timers start takes its first step, or starts
    // counting, in the next frame.
    scheduler_->beginFrame();
    actions_->beginFrame();
    deliverInput();
    if (!paused_) {
        const auto dt = static_cast<float>(kFrameSeconds);
        scheduler_->update(dt);
        actions_->update(dt);
        if (Scene* scene = running_.get()) {
            // heldScene keeps the frame's first scene alive; one run since is held here.
            const std::shared_ptr<Scene> startedNow = scene == heldScene.get() ? nullptr : running_;
            updateNodes(*scene, dt);
        }
    }
    if (renderer_) renderer_->draw(running_.get());
}

// The list is taken before any update runs: a node added during the frame waits
// for the next one, and one released meanwhile (a finished particle system
// removes itself) is skipped. The tree is walked again only after an edit.
void Director::updateNodes(Scene& scene, float dt) {
    if (updatingNodes_) return updateNodesFromAnUpdate(scene, dt);
    const bool sameScene = updateSceneAddress_ == &scene && !updateScene_.expired();
    if (!sameScene || updateEdits_ != Node::updateOrderEditCount()) listUpdating(scene);
    updatingNodes_ = true;
    // Nothing resizes the list during the walk (a frame run from an update
    // makes its own); a release only empties a slot, read afresh each time.
    Node* const* const slots = updateList_.data();
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i)
        if (Node* node = slots[i]) node->update(dt);
    updatingNodes_ = false;
}

void Director::updateNodesFromAnUpdate(Scene& scene, float dt) {
    std::vector<Node*> found;
    collectUpdating(&scene, found);
    std::vector<std::weak_ptr<Node>> own;
    for (Node* node : found) own.push_back(node->weak_from_this());
    for (const auto& weak : own)
        if (const auto node = weak.lock()) node->update(dt);
}

void Director::listUpdating(Scene& scene) {
    for (Node* node : updateList_)
        if (node) node->updateSlot_ = Node::kNotListed;
    collectUpdating(&scene, updateList_);
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<uint32_t>(i);
    updateScene_ = scene.weak_from_this();
    updateSceneAddress_ = &scene;
    updateEdits_ = Node::updateOrderEditCount();
}

void Director::collectUpdating(Scene* scene, std::vector<Node*>& list) {
    // wantsUpdate() runs no call-back: the kept order stays valid meanwhile.
    const std::vector<Node*>& tree = keptTreeOrder(scene);
    ++workCounts().treeWalks;
    workCounts().walkedNodes += tree.size();
    list.clear();
    if (scene->wantsUpdate()) list.push_back(scene);
    for (Node* node : tree)
        if (node->wantsUpdate()) list.push_back(node);
}

double Director::time() const { return static_cast<double>(frame_) / 60.0; }

// --- input ------------------------------------------------------------------------

void Director::queueTouchBegan(Vec2 viewPoint) { input_.push_back({InputEvent::Began, viewPoint, KeyCode::Other}); }

void Director::queueTouchMoved(Vec2 viewPoint) { input_.push_back({InputEvent::Moved, viewPoint, KeyCode::Other}); }

void Director::queueTouchEnded(Vec2 viewPoint) { input_.push_back({InputEvent::Ended, viewPoint, KeyCode::Other}); }

void Director::queueKeyReleased(KeyCode key) { input_.push_back({InputEvent::Key, Vec2(), key}); }

void Director::deliverQueuedInput() {
    // What call-backs queue now waits for the next frame. The batch buffer is
    // taken out of the member while in use, as in updateNodes.
    std::vector<InputEvent> batch;
    batch.swap(inputBatch_);
    batch.assign(input_.begin(), input_.end());
    input_.clear();
    for (const InputEvent& e : batch) {
        // Held per event: a scene run from a call-back stays valid until it returns.
        const std::shared_ptr<Scene> scene = running_;
        if (e.kind == InputEvent::Key) {
            traceFields("input", {TraceField::ofText("phase", "key"), TraceField::ofInteger("x", 0),
                                  TraceField::ofInteger("y", 0)});
            touches_.keyReleased(scene.get(), e.key);
            continue;
        }
        const Vec2 design = convertToGL(e.point);
        static const char* const kPhases[] = {"began", "moved", "ended"};
        traceFields("input", {TraceField::ofText("phase", kPhases[e.kind]), TraceField::ofNumber("x", traced(design.x)),
                              TraceField::ofNumber("y", traced(design.y))});
        if (e.kind == InputEvent::Began) touches_.touchBegan(scene.get(), design, e.point);
        if (e.kind == InputEvent::Moved) touches_.touchMoved(scene.get(), design, e.point);
        if (e.kind == InputEvent::Ended) touches_.touchEnded(scene.get(), design, e.point);
    }
    batch.clear();
    inputBatch_.swap(batch);
}

// --- services -----------------------------------------------------------------------

std::string Director::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    return assets_.fullPath(name);
}

}  // namespace eng
