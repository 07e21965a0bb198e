/*
 * Finds nodes of a scene by picture file and turns them into screen points. Lookups go through the
 * scene's drawing order, walked afresh or kept by DrawingOrderCache, and pick the nodes that
 * showsPicture accepts: findPicture counts them, while the lowest-shown functions compare their
 * touch points. resolvePoint joins both steps for script points. Nodes are passed as plain
 * pointers and the cache returns references to its own vectors, so results must be used before the
 * scene changes or the cache is asked again.
 */
#include "tools/clinic-sim/picture_ref.h"

#include "engine/renderer.h"

namespace sim {

eng::Node* sceneLayer(eng::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front().get();
}

bool showsPicture(const eng::Node& node, const std::string& file) {
    return node.pictureFile() == file || node.madeFrom() == file;
}

eng::Node* findPicture(eng::Scene* scene, const std::string& file, int k) {
    if (!scene || k < 1) return nullptr;
    return findPicture(eng::drawingOrder(scene), file, k);
}

eng::Node* findPicture(const std::vector<eng::Node*>& order, const std::string& file, int k) {
    if (k < 1) return nullptr;
    int seen = 0;
    for (eng::Node* node : order)
        if (showsPicture(*node, file) && ++seen == k) return node;
    return nullptr;
}

namespace {

// The transform from the scene's layer to the screen; nullopt for none.
std::optional<eng::Affine> layerToScreen(eng::Scene* scene) {
    const eng::Node* layer = sceneLayer(scene);
    if (!layer) return std::nullopt;
    return layer->nodeToWorldTransform();
}

// touchPointOf with the layer's transform found once for many nodes.
eng::Vec2 touchPointThrough(const std::optional<eng::Affine>& toScreen, const eng::Node& node) {
    const eng::Vec2 centre = node.getBoundingBox().center();
    return toScreen ? toScreen->apply(centre) : centre;
}

}  // namespace

eng::Vec2 touchPointOf(eng::Scene* scene, const eng::Node& node) { return touchPointThrough(layerToScreen(scene), node); }

eng::Node* lowestShownPicture(eng::Scene* scene, const std::string& file) {
    return scene ? lowestShownPicture(scene, file, eng::drawingOrder(scene)) : nullptr;
}

eng::Node* lowestShownPicture(eng::Scene* scene, const std::string& file, const std::vector<eng::Node*>& order,
                              const std::function<bool(eng::Vec2)>& within) {
    return lowestShownMatch(scene, file, order, within).node;
}

namespace {

// The lowest shown node of order that `matches` takes, as lowestShownMatch.
template <class Matches>
ShownMatch lowestShownWhere(eng::Scene* scene, const std::vector<eng::Node*>& order, Matches matches,
                            const std::function<bool(eng::Vec2)>& within) {
    ShownMatch best;
    if (!scene) return best;
    const std::optional<eng::Affine> toScreen = layerToScreen(scene);
    for (eng::Node* node : order) {
        if (!matches(*node) || !node->isVisibleInTree()) continue;
        const eng::Vec2 p = touchPointThrough(toScreen, *node);
        if (within && !within(p)) continue;
        // Strictly less, so the earlier node wins a tie: with y of 120, 80 and 80 the second is
        // kept.
        if (!best.node || p.y < best.point.y) best = {node, p};
    }
    return best;
}

}  // namespace

ShownMatch lowestShownMatch(eng::Scene* scene, const std::string& file, const std::vector<eng::Node*>& order,
                            const std::function<bool(eng::Vec2)>& within) {
    return lowestShownWhere(scene, order, [&](const eng::Node& node) { return showsPicture(node, file); }, within);
}

ShownMatch lowestShownAmong(eng::Scene* scene, const std::vector<eng::Node*>& showing,
                            const std::function<bool(eng::Vec2)>& within) {
    // Takes every node: the caller's list is already filtered by picture, and only visibility and
    // `within` are left to test.
    return lowestShownWhere(scene, showing, [](const eng::Node&) { return true; }, within);
}

// The edit count catches changes within trees, and the weak pointer catches a new scene placed at
// the address of a destroyed one. A null scene empties the order, so no pointers to old nodes stay
// behind.
const std::vector<eng::Node*>& DrawingOrderCache::of(eng::Scene* scene) {
    if (!scene) {
        order_.clear();
        scene_.reset();
        sceneAddress_ = nullptr;
        return order_;
    }
    // A live scene at the kept address is the kept scene: no lock needed.
    if (scene != sceneAddress_ || scene_.expired() || edits_ != eng::Node::treeEditCount() || order_.empty()) {
        eng::drawingOrderInto(scene, order_);
        scene_ = scene->weak_from_this();
        sceneAddress_ = scene;
        edits_ = eng::Node::treeEditCount();
    }
    return order_;
}

// Has three outcomes: nothing changed and the kept list is returned, only pictures changed and the
// list is merged, or the scene, tree or file differs and every node is asked. of() runs first, as
// the merge walks its order.
const std::vector<eng::Node*>& DrawingOrderCache::showing(eng::Scene* scene, const std::string& file) {
    const std::vector<eng::Node*>& order = of(scene);
    const uint64_t edits = eng::Node::treeEditCount(), pictures = eng::Node::pictureEditCount();
    // A scene built before the last look and run since has the same edit
    // count: the scene is compared too.
    const bool sameTree = showingValid_ && scene == showingScene_ && edits == showingEdits_ && file == showingFile_;
    if (sameTree && pictures != showingPictures_) {
        // The order is the one showing_ was taken from: only the nodes whose
        // picture changed since are asked again, the rest keep their answer.
        showingBefore_.swap(showing_);
        showing_.clear();
        size_t before = 0;
        for (eng::Node* node : order) {
            // Both lists are in drawing order, so one cursor is enough. With order A B C and an
            // old list of A and C, the cursor passes A, waits at B and passes C. It moves on even
            // when the node is then dropped; otherwise no later node would match.
            const bool was = before < showingBefore_.size() && showingBefore_[before] == node;
            before += was;
            if (node->pictureStamp() > showingPictures_ ? showsPicture(*node, file) : was) showing_.push_back(node);
        }
        // Later stamps are compared with this count, so the same changes are not asked about
        // again.
        showingPictures_ = pictures;
    } else if (!sameTree) {
        showing_.clear();
        for (eng::Node* node : order)
            if (showsPicture(*node, file)) showing_.push_back(node);
        showingScene_ = scene;
        showingFile_ = file;
        showingEdits_ = edits;
        showingPictures_ = pictures;
        showingValid_ = true;
    }
    return showing_;
}

namespace {

std::optional<eng::Vec2> pointOf(eng::Scene* scene, const eng::Node* node, const PointSpec& where) {
    if (!node) return std::nullopt;
    // The shift is added after the layer's transform, so it is in screen units and is not scaled
    // by the layer.
    return touchPointOf(scene, *node) + where.shift;
}

}  // namespace

std::optional<eng::Vec2> resolvePoint(eng::Scene* scene, const PointSpec& where) {
    if (!where.isPicture) return where.point;
    return pointOf(scene, findPicture(scene, where.file, where.index), where);
}

std::optional<eng::Vec2> resolvePoint(eng::Scene* scene, const PointSpec& where, DrawingOrderCache& order) {
    if (!where.isPicture) return where.point;
    // A literal point has already been returned and needs no scene; this keeps a null scene from
    // emptying the cache.
    if (!scene) return std::nullopt;
    return pointOf(scene, findPicture(order.of(scene), where.file, where.index), where);
}

}  // namespace sim
