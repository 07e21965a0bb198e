// Picture references of scripts and the monkey: which node of the running
// scene a reference names, and where a touch meets it (the place the game's
// hit tests look at).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "tools/clinic-sim/script.h"

namespace sim {

// The scene's own layer (its first child), the space into which screens
// convert touches; nullptr for an empty scene.
eng::Node* sceneLayer(eng::Scene* scene);

// Whether the node was made from FILE or shows it now.
bool showsPicture(const eng::Node& node, const std::string& file);

// The K-th (1-based) node in drawing order that shows or was made from FILE,
// shown or not; nullptr when there are fewer.
eng::Node* findPicture(eng::Scene* scene, const std::string& file, int k);
// The same among the nodes of order, the scene's drawing order.
eng::Node* findPicture(const std::vector<eng::Node*>& order, const std::string& file, int k);

// The lowest shown match on screen (ties: first in drawing order), or nullptr.
eng::Node* lowestShownPicture(eng::Scene* scene, const std::string& file);
// The same among the nodes of order, the scene's drawing order, taking only
// those whose touch point `within` accepts (when given).
eng::Node* lowestShownPicture(eng::Scene* scene, const std::string& file, const std::vector<eng::Node*>& order,
                              const std::function<bool(eng::Vec2)>& within = nullptr);
// A match and its touch point (touchPointOf's); node is null for none.
struct ShownMatch {
    eng::Node* node = nullptr;
    eng::Vec2 point;
};
// lowestShownPicture(scene, file, order, within) with its touch point.
ShownMatch lowestShownMatch(eng::Scene* scene, const std::string& file, const std::vector<eng::Node*>& order,
                            const std::function<bool(eng::Vec2)>& within = nullptr);

// The same among nodes known to show the picture (DrawingOrderCache::showing).
ShownMatch lowestShownAmong(eng::Scene* scene, const std::vector<eng::Node*>& showing,
                            const std::function<bool(eng::Vec2)>& within = nullptr);

// A scene's drawing order, walked again only when the scene or a tree changed
// (for a command that looks every frame).
class DrawingOrderCache {
public:
    const std::vector<eng::Node*>& of(eng::Scene* scene);
    // The nodes of of(scene) that show or were made from FILE, found again
    // only when a tree or what a node shows changed.
    const std::vector<eng::Node*>& showing(eng::Scene* scene, const std::string& file);

private:
    std::vector<eng::Node*> order_;
    std::weak_ptr<eng::Node> scene_;
    const eng::Scene* sceneAddress_ = nullptr;  // a live scene there is scene_
    uint64_t edits_ = 0;
    std::vector<eng::Node*> showing_;
    std::vector<eng::Node*> showingBefore_;  // kept for the next look's merge
    const eng::Scene* showingScene_ = nullptr;
    std::string showingFile_;
    uint64_t showingEdits_ = 0, showingPictures_ = 0;
    bool showingValid_ = false;
};

// Where a touch meets the node, in design space: the centre of its bounding
// box (parent space) read as coordinates of the scene's layer and carried to
// the screen through that layer's transform.
eng::Vec2 touchPointOf(eng::Scene* scene, const eng::Node& node);

// A script point resolved now: literal points as written, references through
// touchPointOf plus their shift; nullopt when the reference finds nothing.
std::optional<eng::Vec2> resolvePoint(eng::Scene* scene, const PointSpec& where);
// The same with the drawing order kept in order between calls (a player that
// resolves a point every command).
std::optional<eng::Vec2> resolvePoint(eng::Scene* scene, const PointSpec& where, DrawingOrderCache& order);

}  // namespace sim
