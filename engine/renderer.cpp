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
    const std::vector<Node*>& children = node->childrenInDrawingOrder();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], out, true);
    if (withSelf) out.push_back(node);
    for (; i < children.size(); ++i) visit(children[i], out, true);
}

}  // namespace

void appendTreeOrder(Node* root, std::vector<Node*>& out) {
    if (root) visit(root, out, false);
}

std::vector<Node*> treeOrder(Node* root) {
    std::vector<Node*> out;
    appendTreeOrder(root, out);
    return out;
}

void drawingOrderInto(Node* root, std::vector<Node*>& out) {
    out.clear();
    appendTreeOrder(root, out);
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
