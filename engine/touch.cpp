// Touch and key dispatch over the running scene, topmost node first.
#include "engine/touch.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/renderer.h"

namespace eng {

namespace {

bool inScene(const Node* node, const Node* scene) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == scene) return true;
    return false;
}

// Taken before any call-back runs: what a call-back adds is not offered this
// input, and what it releases is skipped rather than touched.
template <class L>
struct Offer {
    std::weak_ptr<Node> node;
    std::weak_ptr<L> listener;
};

template <class L, class Get>
std::vector<Offer<L>> snapshotTopFirst(Node* scene, Get listenersOf) {
    std::vector<Offer<L>> offers;
    const auto offer = [&](Node& node) {
        for (const auto& l : listenersOf(node)) offers.push_back({node.weak_from_this(), l});
    };
    // The tree from its topmost node down, then the scene; no call-back runs
    // while the kept order is read.
    const std::vector<Node*>& tree = keptTreeOrder(scene);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) offer(**it);
    offer(*scene);
    return offers;
}

}  // namespace

void TouchDispatcher::touchBegan(Node* scene, Vec2 designPoint, Vec2 viewPoint) {
    if (down_ || !scene) return;
    down_ = true;
    claimers_.clear();
    touch_ = Touch{};
    touch_.id = nextId_++;
    touch_.location = touch_.previousLocation = touch_.startLocation = designPoint;
    touch_.locationInView = viewPoint;

    const auto offers = snapshotTopFirst<TouchListener>(
        scene, [](const Node& n) -> const auto& { return n.touchListeners(); });
    const Touch touch = touch_;
    for (const auto& offer : offers) {
        const std::shared_ptr<Node> node = offer.node.lock();
        const std::shared_ptr<TouchListener> listener = offer.listener.lock();
        if (!node || !listener || !inScene(node.get(), scene)) continue;
        if (!listener->enabled || !listener->onTouchBegan) continue;
        const bool claimed = listener->onTouchBegan(touch);
        if (!down_) break;  // the call-back reset the dispatcher (a new scene runs)
        if (!claimed) continue;
        (touch.id == heldId_ ? held_ : claimers_).push_back(listener);
        if (listener->swallowTouches) break;
    }
}

namespace {

using Phase = std::function<void(const Touch&)> TouchListener::*;

void tellClaimers(const std::vector<std::weak_ptr<TouchListener>>& claimers, Phase phase, const Touch& touch) {
    for (const auto& weak : claimers) {
        const std::shared_ptr<TouchListener> listener = weak.lock();
        if (listener && listener.get()->*phase) (listener.get()->*phase)(touch);
    }
}

}  // namespace

void TouchDispatcher::touchMoved(Node* /*scene*/, Vec2 designPoint, Vec2 viewPoint) {
    if (!down_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = designPoint;
    touch_.locationInView = viewPoint;
    // One claimer (nearly every touch): the locked pointer is copy enough.
    if (claimers_.size() == 1) {
        const std::shared_ptr<TouchListener> listener = claimers_.front().lock();
        if (listener && listener->onTouchMoved) listener->onTouchMoved(touch_);
        return;
    }
    // A copy: a call-back may end the touch or reset the dispatcher. The buffer
    // is taken out of the member while in use, so a nested move gets its own.
    std::vector<std::weak_ptr<TouchListener>> claimers;
    claimers.swap(moveBuffer_);
    claimers.assign(claimers_.begin(), claimers_.end());
    tellClaimers(claimers, &TouchListener::onTouchMoved, touch_);
    claimers.clear();
    moveBuffer_.swap(claimers);
}

void TouchDispatcher::touchEnded(Node* /*scene*/, Vec2 designPoint, Vec2 viewPoint) {
    finishTouch(designPoint, viewPoint, &TouchListener::onTouchEnded);
}

void TouchDispatcher::touchCancelled(Node* /*scene*/, Vec2 designPoint, Vec2 viewPoint) {
    finishTouch(designPoint, viewPoint, &TouchListener::onTouchCancelled);
}

void TouchDispatcher::finishTouch(Vec2 designPoint, Vec2 viewPoint,
                                  std::function<void(const Touch&)> TouchListener::*phase) {
    if (!down_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = designPoint;
    touch_.locationInView = viewPoint;
    const auto claimers = std::move(claimers_);
    claimers_.clear();
    down_ = false;
    tellClaimers(claimers, phase, touch_);
}

void TouchDispatcher::keyReleased(Node* scene, KeyCode key) {
    if (!scene) return;
    const auto offers =
        snapshotTopFirst<KeyListener>(scene, [](const Node& n) -> const auto& { return n.keyListeners(); });
    for (const auto& offer : offers) {
        const std::shared_ptr<Node> node = offer.node.lock();
        const std::shared_ptr<KeyListener> listener = offer.listener.lock();
        if (!node || !listener || !inScene(node.get(), scene)) continue;
        if (listener->enabled && listener->onKeyReleased) listener->onKeyReleased(key);
    }
}

void TouchDispatcher::holdTouchInProgress() {
    if (!down_) return;
    heldId_ = touch_.id;
    heldTouch_ = touch_;
    held_.insert(held_.end(), claimers_.begin(), claimers_.end());
    claimers_.clear();
}

void TouchDispatcher::cancelHeldTouch() {
    heldId_ = -1;
    const auto held = std::move(held_);
    held_.clear();
    Touch touch = heldTouch_;
    touch.previousLocation = touch.location;
    tellClaimers(held, &TouchListener::onTouchCancelled, touch);
}

void TouchDispatcher::reset() {
    down_ = false;
    claimers_.clear();
    held_.clear();
    heldId_ = -1;
    touch_ = Touch{};
}

}  // namespace eng
