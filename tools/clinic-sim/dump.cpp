#include "tools/clinic-sim/dump.h"

#include <map>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/renderer.h"

namespace sim {
namespace {

eng::Json boxJson(const eng::Rect& r) { return {r.minX(), r.minY(), r.maxX(), r.maxY()}; }

// One node's row; its parent is given as an index into the same array.
eng::Json nodeJson(const eng::Node& node, int parentIndex) {
    std::string file = node.pictureFile();
    if (file.empty()) file = node.typeName();
    eng::Size size = node.getContentSize();
    eng::Vec2 anchor = node.getAnchorPoint();
    eng::Vec2 world = node.convertToWorldSpace({anchor.x * size.width, anchor.y * size.height});
    eng::Rect box = node.getBoundingBox();
    eng::Node* parent = node.getParent();
    eng::Rect wbox = parent ? parent->nodeToWorldTransform().applyToRect(box) : box;
    eng::Json j = eng::Json::object();
    j["file"] = file;
    j["made"] = node.madeFrom();
    j["parent"] = parentIndex;
    j["x"] = world.x;
    j["y"] = world.y;
    j["box"] = boxJson(box);
    j["wbox"] = boxJson(wbox);
    j["visible"] = node.isVisibleInTree();
    j["opacity"] = node.getOpacity();
    j["scale"] = {node.getScaleX(), node.getScaleY()};
    j["rotation"] = node.getRotation();
    j["z"] = node.getLocalZOrder();
    j["tag"] = node.getTag();
    j["actions"] = node.getNumberOfRunningActions();
    return j;
}

}  // namespace

eng::Json dumpFields(eng::Scene* scene) {
    eng::Json fields = eng::Json::object();
    fields["scene"] = scene ? scene->viewName() : "";
    fields["globals"] = {{"whichHero", whichHero}, {"open_check", open_check}};
    eng::Json nodes = eng::Json::array();
    if (scene) {
        std::vector<eng::Node*> order = eng::drawingOrder(scene);
        std::map<const eng::Node*, int> index;
        for (size_t i = 0; i < order.size(); ++i) index[order[i]] = static_cast<int>(i);
        for (eng::Node* node : order) {
            auto parent = index.find(node->getParent());
            nodes.push_back(nodeJson(*node, parent == index.end() ? -1 : parent->second));
        }
    }
    fields["nodes"] = std::move(nodes);
    return fields;
}

void traceDump() { eng::traceEvent("dump", dumpFields(eng::Director::getInstance()->getRunningScene())); }

}  // namespace sim
