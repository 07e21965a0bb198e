// The drawing order shared by backends, dumps and touch dispatch.
#include "engine/renderer.h"

#include <algorithm>

namespace eng {

namespace {

bool lowerGlobalZ(const Node* l, const Node* r) { return l->getGlobalZOrder() < r->getGlobalZOrder(); }

bool otherGlobalZ(const Node* l, const Node* r) { return !(l->getGlobalZOrder() == r->getGlobalZOrder()); }

// Children of negative z before the node, the rest after; the root itself is
// left out of the order.
void visit(Node* node, std::vector<Node*>& out, bool withSelf) {
    // Most nodes are leaves: their sorted children need not be asked for.
    if (node->getChildren().empty()) {
        if (withSelf) out.push_back(node);
        return;
    }
    const std::vector<Node*>& children = node->childrenInDrawingOrder();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], out, true);
    if (withSelf) out.push_back(node);
    for (; i < children.size(); ++i) visit(children[i], out, true);
}

struct KeptTreeOrder {
    std::vector<Node*> order;
    std::weak_ptr<Node> root;
    const Node* address = nullptr;  // a live root there is `root`
    uint64_t edits = 0;
};

KeptTreeOrder& kept() {
    static KeptTreeOrder k;
    return k;
}

}  // namespace

const std::vector<Node*>& keptTreeOrder(Node* root) {
    KeptTreeOrder& k = kept();
    // A root owned by no shared pointer has an empty weak one: walked every time.
    if (root != k.address || k.root.expired() || k.edits != Node::treeEditCount()) {
        k.order.clear();
        if (root) visit(root, k.order, false);
        k.root = root ? root->weak_from_this() : std::weak_ptr<Node>();
        k.address = root;
        k.edits = Node::treeEditCount();
    }
    return k.order;
}

void appendTreeOrder(Node* root, std::vector<Node*>& out) {
    const std::vector<Node*>& order = keptTreeOrder(root);
    out.insert(out.end(), order.begin(), order.end());
}

std::vector<Node*> treeOrder(Node* root) { return keptTreeOrder(root); }

void drawingOrderInto(Node* root, std::vector<Node*>& out) {
    out = keptTreeOrder(root);
    // Most trees use one global z throughout: stable_sort would only take a
    // buffer to leave them as they are.
    if (std::adjacent_find(out.begin(), out.end(), otherGlobalZ) != out.end())
        std::stable_sort(out.begin(), out.end(), lowerGlobalZ);
}

std::vector<Node*> drawingOrder(Node* root) {
    std::vector<Node*> out;
    drawingOrderInto(root, out);
    return out;
}

}  // namespace eng
