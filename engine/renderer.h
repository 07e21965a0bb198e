// What a drawing backend plugs into the director, and the drawing order every
// backend (and the dump) shares.
#pragma once

#include <vector>

#include "engine/node.h"

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Called once a frame after actions have stepped.
    virtual void draw(Node* scene) = 0;
};

// Every node of the tree under root (root excluded) in drawing order: tree
// order (children of negative local z before their parent, the rest after,
// ties by arrival), then stably sorted by global z. Invisible subtrees are
// kept (callers filter with isVisibleInTree when they draw).
std::vector<Node*> drawingOrder(Node* root);
// Tree order only (the order of touch dispatch, topmost last).
std::vector<Node*> treeOrder(Node* root);
// treeOrder(root) as kept since the last walk: walked again only after a tree
// edit (Node::treeEditCount) or for another root, so the update list, touch
// dispatch and the drawing order share one walk. Valid until the next call or
// tree edit: a caller that runs call-backs takes what it needs first.
const std::vector<Node*>& keptTreeOrder(Node* root);
// treeOrder appended to out: a caller that keeps out between frames
// allocates nothing once it is large enough.
void appendTreeOrder(Node* root, std::vector<Node*>& out);
// drawingOrder into out (cleared first), for callers that keep out between
// frames.
void drawingOrderInto(Node* root, std::vector<Node*>& out);

}  // namespace eng
