// The scene graph: nodes with position, anchor, size, scale, rotation, opacity,
// z-orders and tags; layers (window-sized, positioned by their lower-left corner)
// and scenes (the root the director runs). Nodes are shared-owned: a parent holds
// its children; game code keeps raw pointers to nodes that the tree owns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Action;
class Node;
class TouchListener;
class KeyListener;
using NodePtr = std::shared_ptr<Node>;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();  // releases its actions, timers and listeners
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> create();

    // Kind shown in dumps and traces ("Node", "Sprite", the game's class name...).
    virtual std::string typeName() const { return "Node"; }
    // Picture shown now ("" for nodes that show none).
    virtual const std::string& pictureFile() const { return noPicture(); }
    // Picture the node was made from ("" for nodes made from none).
    virtual const std::string& madeFrom() const { return noPicture(); }
    // The empty name of nodes that show no picture.
    static const std::string& noPicture();

    // --- geometry -------------------------------------------------------
    // Position of the anchor point in the parent's space (for layers, whose
    // anchor only pivots, the position of the lower-left corner).
    void setPosition(Vec2 p) {
        position_ = p;
        geometryChanged();
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    void setAnchorPoint(Vec2 a) {
        anchor_ = a;
        geometryChanged();
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setContentSize(Size s) {
        contentSize_ = s;
        geometryChanged();
    }
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        geometryChanged();
    }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    // Uniform scale (the x scale; callers that set per-axis read the axes).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float deg) {
        rotation_ = deg;
        geometryChanged();
    }
    float getRotation() const { return rotation_; }

    // When true (layers, scenes) the position is the lower-left corner and the
    // anchor is only the pivot of scale and rotation.
    void setIgnoreAnchorForPosition(bool v) {
        ignoreAnchor_ = v;
        geometryChanged();
    }
    bool isIgnoreAnchorForPosition() const { return ignoreAnchor_; }

    // Node space -> parent space. Kept until a setter above changes the node.
    Affine nodeToParentTransform() const;
    // Node space -> world (the scene's root space, design points).
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    // Axis-aligned box of the content rectangle (0,0,w,h) under
    // nodeToParentTransform, in the parent's space; children excluded; empty
    // when a scale is 0. Visibility and opacity are not looked at. Kept as
    // the transform is.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- appearance -------------------------------------------------------
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Exact byte; does not cascade to children (the game uses it as a flag).
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }

    // --- tree -------------------------------------------------------------
    // Children draw in local-z order, ties in insertion order; negative z draws
    // below the parent itself.
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, int localZ);
    void addChild(const NodePtr& child, int localZ, int tag);
    void removeChild(Node* child);  // releases it unless someone else holds it
    void removeAllChildren();
    void removeFromParent();
    Node* getChildByTag(int tag) const;
    Node* getParent() const { return parent_; }
    const std::vector<NodePtr>& getChildren() const { return children_; }
    // A node whose z changes is drawn after the nodes already at that z.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // Drawing only: above every node of lower global z anywhere in the tree;
    // equal global z keeps tree order. Never affects hit tests or touch order.
    void setGlobalZOrder(float z) {
        if (z != globalZ_) ++treeEdits_;
        globalZ_ = z;
    }
    float getGlobalZOrder() const { return globalZ_; }
    // Children sorted in drawing order (local z, then arrival).
    std::vector<Node*> sortedChildren() const;
    // The same order without a copy: sorted once, then kept between frames
    // and edited in place as children come, go or change their z. Valid
    // until the next such edit.
    const std::vector<Node*>& childrenInDrawingOrder() const;
    // Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // --- actions (see engine/action.h) ---------------------------------------
    // Starts now; first step in the next frame. Returns the running action,
    // valid until it ends or is stopped.
    Action* runAction(std::unique_ptr<Action> action);
    // Cancels the node's actions and their pending call-backs.
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- timers (see engine/scheduler.h) --------------------------------------
    // Keyed by name: scheduling a key already pending on this node adds no
    // second timer (it updates the interval). First firing one interval later.
    void scheduleOnce(std::function<void()> fn, float delay, const std::string& key);
    // Repeats forever every interval seconds (0 = every frame).
    void schedule(std::function<void()> fn, float interval, const std::string& key);
    // Fires 1 + repeat times, first after delay, then every interval.
    void schedule(std::function<void()> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- input (see engine/touch.h) --------------------------------------------
    // Listeners are dispatched by this node's place in drawing order and live as
    // long as the node.
    void addTouchListener(std::shared_ptr<TouchListener> l);
    void addKeyListener(std::shared_ptr<KeyListener> l);
    const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<std::shared_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

    // Called by the director once a frame (particles, for instance). Default none.
    virtual void update(float /*dt*/) {}
    virtual bool wantsUpdate() const { return false; }

    // Arrival counter used for drawing order ties (internal).
    uint64_t arrivalOrder() const { return arrival_; }
    // Counts every edit of any tree's shape or drawing order (child added or
    // removed, local or global z changed): caches of a tree walk are good
    // while it stands still.
    static uint64_t treeEditCount() { return treeEdits_; }
    // Counts the edits that may change the order of the nodes that want an
    // update: a z change of a subtree where none does leaves it as it was
    // (a tool whose z rises on every move).
    static uint64_t updateOrderEditCount() { return updateOrderEdits_; }
    // Counts every change of what any node shows or was made from
    // (pictureFile(), madeFrom()): caches of who shows a picture are good
    // while it and treeEditCount() stand still.
    static uint64_t pictureEditCount() { return pictureEdits_; }
    // pictureEditCount() just after this node's own last such change (0:
    // none since it was made), so such a cache can look again at only the
    // nodes that changed.
    uint64_t pictureStamp() const { return pictureStamp_; }

protected:
    void countPictureEdit() { pictureStamp_ = ++pictureEdits_; }
    // For a node whose wantsUpdate() answer has changed: the update list is
    // found again at the next frame's walk.
    static void countUpdateWishEdit() { ++updateOrderEdits_; }

private:
    // The director's update list holds this node at updateSlot_ (or not at
    // all): the node's release empties that slot, so a walk skips it.
    friend class Director;
    static constexpr uint32_t kNotListed = ~0u;
    uint32_t updateSlot_ = kNotListed;

    // Drops the transform and box kept from the old geometry.
    void geometryChanged() { geometryKept_ = kNothingKept; }
    enum : uint8_t { kNothingKept = 0, kTransformKept = 1, kBoxKept = 2 };
    mutable uint8_t geometryKept_ = kNothingKept;
    mutable Affine toParent_;
    mutable Rect box_;

    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    std::string name_;
    int localZ_ = 0;
    float globalZ_ = 0;
    uint64_t arrival_ = 0;
    static inline uint64_t treeEdits_ = 0;
    static inline uint64_t updateOrderEdits_ = 0;
    static inline uint64_t pictureEdits_ = 0;
    uint64_t pictureStamp_ = 0;
    void countTreeEdit() {
        ++treeEdits_;
        ++updateOrderEdits_;
    }
    bool subtreeWantsUpdate() const;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    // Cache of childrenInDrawingOrder(): exactly children_ in drawing order
    // once built (not stale).
    void placeLatestArrival(Node* child);
    void dropFromDrawOrder(Node* child);
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderStale_ = true;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    std::vector<std::shared_ptr<KeyListener>> keyListeners_;
};

// A layer is as large as the window (the design size once it is set); its
// position is its lower-left corner and its anchor (0.5, 0.5 by default) is only
// the pivot of scale and rotation. Game screens derive from it and override
// init(); touch/key enabling switches exist and change nothing else.
class Layer : public Node {
public:
    Layer();
    static std::shared_ptr<Layer> create();
    std::string typeName() const override { return "Layer"; }
    // Set-up hook of derived screens; the base sizes the layer to the window.
    virtual bool init();
    void setTouchEnabled(bool v) { touchEnabled_ = v; }
    void setKeyboardEnabled(bool v) { keyEnabled_ = v; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isKeyboardEnabled() const { return keyEnabled_; }

private:
    bool touchEnabled_ = false, keyEnabled_ = false;
};

// The root node the director runs. Window-sized, anchor ignored for position.
class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create();
    std::string typeName() const override { return "Scene"; }
    // Class name of the scene's view (the first child layer that is not a
    // plain Layer), or "Scene" when it holds none. Used by the scene event.
    std::string viewName() const;
};

// Makes a T (a Layer-derived game view), runs init() and wraps it in a new
// scene; when init() fails the view is discarded and the bare scene returned.
template <class T>
std::shared_ptr<Scene> makeSceneWith() {
    auto scene = Scene::create();
    auto view = std::make_shared<T>();
    if (view->init()) scene->addChild(view);
    return scene;
}

// Makes a T and runs init(); nullptr when init() fails.
template <class T>
std::shared_ptr<T> makeNode() {
    auto node = std::make_shared<T>();
    return node->init() ? node : nullptr;
}

}  // namespace eng
