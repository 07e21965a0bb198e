// The drawing order shared by backends, dumps and touch dispatch.
#include "engine/renderer.h"

#include <algorithm>

namespace eng {

namespace {

void visit(Node* node, std::vector<Node*>& out) {
    const std::vector<Node*> children = node->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) visit(children[i], out);
}

}  // namespace

std::vector<Node*> treeOrder(Node* root) {
    std::vector<Node*> out;
    if (!root) return out;
    visit(root, out);
    out.erase(std::find(out.begin(), out.end(), root));
    return out;
}

std::vector<Node*> drawingOrder(Node* root) {
    std::vector<Node*> out = treeOrder(root);
    std::stable_sort(out.begin(), out.end(),
                     [](const Node* l, const Node* r) { return l->getGlobalZOrder() < r->getGlobalZOrder(); });
    return out;
}

}  // namespace eng
