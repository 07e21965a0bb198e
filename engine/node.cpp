// Scene graph: transforms, tree edits, and the hooks into the director's
// action manager, scheduler and input dispatch.
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/trace.h"

namespace eng {

namespace {

// Arrival stamps order siblings of equal z; every add and z change takes a new one.
uint64_t nextArrival() {
    // One counter serves every node of every tree, so a later stamp is always larger, also when a
    // child moves between parents. The first stamp is 1.
    static uint64_t counter = 0;
    return ++counter;
}

// Exact at multiples of 90 degrees so that turned boxes stay exact.
void sinCosDegrees(float deg, float& s, float& c) {
    if (deg == 0) {  // most nodes never turn: no fmod
        s = 0;
        c = 1;
        return;
    }
    // An infinite or NaN angle counts as 0. fmod keeps the sign, so a negative remainder is lifted
    // by 360: -90 becomes 270 and gives s = -1, c = 0, while 450 becomes 90.
    double r = std::isfinite(deg) ? std::fmod(static_cast<double>(deg), 360.0) : 0.0;
    if (r < 0) r += 360;
    if (r == 0) { s = 0; c = 1; return; }
    if (r == 90) { s = 1; c = 0; return; }
    if (r == 180) { s = 0; c = -1; return; }
    if (r == 270) { s = -1; c = 0; return; }
    const double rad = r * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(rad));
    c = static_cast<float>(std::cos(rad));
}

// Climbs from node to the root, so the cost is the depth of the tree, not its size. node itself
// counts as a match.
bool isAncestorOrSelf(const Node* candidate, const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == candidate) return true;
    return false;
}

}  // namespace

Node::Node() : arrival_(nextArrival()) {}

const std::string& Node::noPicture() {
    static const std::string empty;
    return empty;
}

// Children that someone else still holds outlive this node, so their parent pointers are cleared
// first. children_ itself is released after this body, once the director's services have forgotten
// the node.
Node::~Node() {
    for (auto& child : children_) child->parent_ = nullptr;
    // The director is never destroyed (resetInstance renews it in place), so
    // its services are always there to forget this node.
    Director* director = Director::getInstance();
    if (updateSlot_ != kNotListed) director->forgetUpdating(*this);
    director->actions().removeAllFromTarget(this);
    director->scheduler().unscheduleAll(this);
}

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

// --- geometry ---------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    // Hit tests and overlap checks ask many times between moves.
    if (geometryKept_ & kTransformKept) return toParent_;
    float s = 0, c = 1;
    sinCosDegrees(rotation_, s, c);
    // Clockwise on screen with y up.
    Affine m;
    // With rotation 90 and scale 1, s = 1 and c = 0, so a = 0 and b = -1: the node's x axis points
    // down in the parent, a clockwise quarter turn.
    m.a = c * scaleX_;
    m.b = -s * scaleX_;
    m.c = s * scaleY_;
    m.d = c * scaleY_;
    const Vec2 anchorPx(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    // place is where the anchor lands in the parent. Take size 100x50, anchor (0.5, 0.5), position
    // (10, 20) and the anchor ignored: place is (60, 45). Unscaled, tx is 60 - 50 = 10, the
    // position itself; at scale 2 it is 60 - 100 = -40, so the node grows around its centre.
    const Vec2 place = ignoreAnchor_ ? position_ + anchorPx : position_;
    m.tx = place.x - (m.a * anchorPx.x + m.c * anchorPx.y);
    m.ty = place.y - (m.b * anchorPx.x + m.d * anchorPx.y);
    toParent_ = m;
    geometryKept_ |= kTransformKept;
    return toParent_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // The root's own transform is included. Only each node's own step is kept, not this product,
    // so a moved ancestor needs no notice to its descendants.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Rect Node::getBoundingBox() const {
    if (geometryKept_ & kBoxKept) return box_;
    box_ = nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
    geometryKept_ |= kBoxKept;
    return box_;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

// --- tree -------------------------------------------------------------------

void Node::addChild(const NodePtr& child) { addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : -1); }

void Node::addChild(const NodePtr& child, int localZ) { addChild(child, localZ, child ? child->tag_ : -1); }

void Node::addChild(const NodePtr& child, int localZ, int tag) {
    if (!child) {
        reportError("addChild: no node to add to " + typeName());
        return;
    }
    // A node placed under itself would make parent walks endless, and the shared pointers would
    // hold each other forever.
    if (isAncestorOrSelf(child.get(), this)) {
        reportError("addChild: " + child->typeName() + " cannot become a child of itself or of its own subtree");
        return;
    }
    // child may refer to the very slot in the old parent's children_ that removeChild empties, so
    // it is not read after this copy. Adding a node again to its present parent also passes here
    // and puts it last among its z.
    NodePtr keep = child;  // survives leaving its old parent
    if (keep->parent_) keep->parent_->removeChild(keep.get());
    keep->parent_ = this;
    keep->localZ_ = localZ;
    keep->tag_ = tag;
    keep->arrival_ = nextArrival();
    Node* added = keep.get();
    children_.push_back(std::move(keep));
    // z and arrival must be set by now, as the placement reads z. A stale order is left alone: the
    // next request builds it whole from children_.
    if (!drawOrderStale_) placeLatestArrival(added);
    countTreeEdit();
}

// Compares pointers only, so null or a node that is not a direct child changes nothing.
void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const NodePtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    NodePtr released = std::move(*it);
    children_.erase(it);
    if (!drawOrderStale_) dropFromDrawOrder(child);
    countTreeEdit();
    released->parent_ = nullptr;
    // released goes out of scope last, after this node's vector is consistent.
}

void Node::removeAllChildren() {
    // The children are moved out first, so a child's destructor finds this node already empty. An
    // empty order is exact for no children, hence not stale.
    std::vector<NodePtr> released;
    released.swap(children_);
    drawOrder_.clear();
    drawOrderStale_ = false;
    countTreeEdit();
    for (auto& c : released) c->parent_ = nullptr;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);  // may release this node: nothing after
}

// Searches direct children only, in insertion order, and returns the first match. Nodes start with
// tag -1, so asking for -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Setting the same z again returns early, so the node keeps its place among siblings of that z.
void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    arrival_ = nextArrival();
    if (parent_ && !parent_->drawOrderStale_) {
        // The drop finds the node by pointer, so it works although z has already changed. It must
        // come first: the placement's binary search needs the remaining list sorted.
        parent_->dropFromDrawOrder(this);
        parent_->placeLatestArrival(this);
    }
    ++treeEdits_;
    // Siblings keep their order among themselves: only this subtree moves.
    if (subtreeWantsUpdate()) ++updateOrderEdits_;
}

bool Node::subtreeWantsUpdate() const {
    if (wantsUpdate()) return true;
    for (const auto& c : children_)
        if (c->subtreeWantsUpdate()) return true;
    return false;
}

// A kept drawing order is edited in place rather than sorted again: the
// others keep their order, and a child with the latest arrival stamp goes
// after every sibling of its z or lower.
void Node::placeLatestArrival(Node* child) {
    // Finds the first sibling of greater z. With z values 0, 1, 1, 3 and a child of z 1, the child
    // goes in just before the 3.
    const auto at = std::upper_bound(drawOrder_.begin(), drawOrder_.end(), child->localZ_,
                                     [](int z, const Node* n) { return z < n->localZ_; });
    drawOrder_.insert(at, child);
}

void Node::dropFromDrawOrder(Node* child) {
    // The child must be in the list, since erasing at end() is undefined. Callers check that the
    // order is not stale, and then it holds exactly the children.
    drawOrder_.erase(std::find(drawOrder_.begin(), drawOrder_.end(), child));
}

// The copy stays unchanged while the tree is edited, but its raw pointers do not keep the nodes
// alive.
std::vector<Node*> Node::sortedChildren() const { return childrenInDrawingOrder(); }

const std::vector<Node*>& Node::childrenInDrawingOrder() const {
    if (!drawOrderStale_) return drawOrder_;
    drawOrder_.clear();
    for (const auto& c : children_) drawOrder_.push_back(c.get());
    // Arrival stamps are unique, so the order is total and the same every time.
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* l, const Node* r) {
        if (l->localZ_ != r->localZ_) return l->localZ_ < r->localZ_;
        return l->arrival_ < r->arrival_;
    });
    drawOrderStale_ = false;
    return drawOrder_;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- actions ------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    // Ownership passes to the action manager; the caller gets only a raw pointer, or nullptr when
    // there was no action.
    if (!action) return nullptr;
    return Director::getInstance()->actions().add(this, std::move(action));
}

void Node::stopAllActions() { Director::getInstance()->actions().removeAllFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) Director::getInstance()->actions().remove(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->actions().removeByTag(this, tag); }

Action* Node::getActionByTag(int tag) const { return Director::getInstance()->actions().getByTag(this, tag); }

int Node::getNumberOfRunningActions() const { return Director::getInstance()->actions().runningCount(this); }

// --- timers -------------------------------------------------------------------

void Node::scheduleOnce(std::function<void()> fn, float delay, const std::string& key) {
    // Repeat 0 means a single firing, after delay.
    Director::getInstance()->scheduler().schedule(this, key, std::move(fn), delay, 0, delay);
}

void Node::schedule(std::function<void()> fn, float interval, const std::string& key) {
    Director::getInstance()->scheduler().schedule(this, key, std::move(fn), interval, Scheduler::kRepeatForever,
                                                  interval);
}

void Node::schedule(std::function<void()> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::getInstance()->scheduler().schedule(this, key, std::move(fn), interval, repeat, delay);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->scheduler().unschedule(this, key); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->scheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->scheduler().isScheduled(this, key);
}

// --- input --------------------------------------------------------------------

void Node::addTouchListener(std::shared_ptr<TouchListener> l) {
    // Null is dropped here, so the list never holds an empty pointer.
    if (l) touchListeners_.push_back(std::move(l));
}

void Node::addKeyListener(std::shared_ptr<KeyListener> l) {
    if (l) keyListeners_.push_back(std::move(l));
}

// --- Layer and Scene ------------------------------------------------------------

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    // Sized here as well as in init(), so a derived screen whose init() skips the base version
    // still has the window's size.
    setContentSize(Director::getInstance()->getWinSize());
}

std::shared_ptr<Layer> Layer::create() { return makeNode<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Scene::Scene() {
    setAnchorPoint({0, 0});
    setIgnoreAnchorForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
}

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

std::string Scene::viewName() const {
    for (const auto& child : getChildren()) {
        // Children are tried in insertion order, not drawing order. A derived layer that does not
        // override typeName() still answers "Layer" and is passed over.
        if (dynamic_cast<const Layer*>(child.get()) && child->typeName() != "Layer") return child->typeName();
    }
    return "Scene";
}

}  // namespace eng
