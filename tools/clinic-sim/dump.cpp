/*
 * Describes a scene for tests as its name, two game globals and one row per node. The rows come in
 * two forms: dumpFields builds JSON values, while traceDump writes text straight into the trace.
 * Both use the same node walk and the same rowOf, but nodeJson and appendNode each spell out the
 * keys, so a field added, renamed or moved in one must be changed in the other too. The globals
 * are likewise listed in both dumpFields and traceDump.
 */
#include "tools/clinic-sim/dump.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "tools/clinic-sim/trace_writer.h"

namespace sim {
namespace {

// What a dump shows of one node; the JSON and the written form share it.
struct NodeRow {
    // These are views of text held elsewhere, so a row is for use at once, while its node is
    // unchanged. For a node without a picture, file() points into the row's own type and lasts no
    // longer than the row.
    std::string_view picture, made;
    std::string type;  // shown in place of a picture for a node without one
    std::string_view file() const { return picture.empty() ? std::string_view(type) : picture; }
    eng::Vec2 world;
    eng::Rect box, wbox;
};

NodeRow rowOf(const eng::Node& node) {
    NodeRow row;
    row.picture = node.pictureFile();
    if (row.picture.empty()) row.type = node.typeName();
    row.made = node.madeFrom();
    eng::Size size = node.getContentSize();
    eng::Vec2 anchor = node.getAnchorPoint();
    // The anchor is a fraction of the content size: 0.5, 0.5 on a 100 by 40 node gives the local
    // point 50, 20, which is then taken to world space.
    row.world = node.convertToWorldSpace({anchor.x * size.width, anchor.y * size.height});
    row.box = node.getBoundingBox();
    eng::Node* parent = node.getParent();
    // The bounding box is in the parent's space, so the parent's transform, not the node's own,
    // takes it to the world. Using the node's would apply its position and scale twice. Without a
    // parent the box is used as it is.
    row.wbox = parent ? parent->nodeToWorldTransform().applyToRect(row.box) : row.box;
    return row;
}

// Two corners, not a corner and a size: a 30 by 40 box at 10, 20 becomes [10, 20, 40, 60].
eng::Json boxJson(const eng::Rect& r) { return {r.minX(), r.minY(), r.maxX(), r.maxY()}; }

// One node's row; its parent is given as an index into the same array.
eng::Json nodeJson(const eng::Node& node, int parentIndex) {
    const NodeRow row = rowOf(node);
    eng::Json j = eng::Json::object();
    j["file"] = std::string(row.file());
    j["made"] = std::string(row.made);
    j["parent"] = parentIndex;
    j["x"] = row.world.x;
    j["y"] = row.world.y;
    j["box"] = boxJson(row.box);
    j["wbox"] = boxJson(row.wbox);
    j["visible"] = node.isVisibleInTree();
    j["opacity"] = node.getOpacity();
    j["scale"] = {node.getScaleX(), node.getScaleY()};
    j["rotation"] = node.getRotation();
    j["z"] = node.getLocalZOrder();
    j["tag"] = node.getTag();
    j["actions"] = node.getNumberOfRunningActions();
    return j;
}

void appendNumbers(TraceText& out, std::initializer_list<float> values) {
    out.append('[');
    bool first = true;
    for (float v : values) {
        if (!first) out.append(',');
        first = false;
        appendTraceNumber(out, v);
    }
    out.append(']');
}

void appendBox(TraceText& out, const eng::Rect& r) { appendNumbers(out, {r.minX(), r.minY(), r.maxX(), r.maxY()}); }

// nodeJson's bytes, written directly.
void appendNode(TraceText& out, const eng::Node& node, int parentIndex) {
    const NodeRow row = rowOf(node);
    out.append("{\"file\":");
    appendTraceText(out, row.file());
    out.append(",\"made\":");
    appendTraceText(out, row.made);
    out.append(",\"parent\":");
    appendTraceInteger(out, parentIndex);
    out.append(",\"x\":");
    appendTraceNumber(out, row.world.x);
    out.append(",\"y\":");
    appendTraceNumber(out, row.world.y);
    out.append(",\"box\":");
    appendBox(out, row.box);
    out.append(",\"wbox\":");
    appendBox(out, row.wbox);
    out.append(node.isVisibleInTree() ? std::string_view(",\"visible\":true") : std::string_view(",\"visible\":false"));
    out.append(",\"opacity\":");
    appendTraceInteger(out, node.getOpacity());
    out.append(",\"scale\":");
    appendNumbers(out, {node.getScaleX(), node.getScaleY()});
    out.append(",\"rotation\":");
    appendTraceNumber(out, node.getRotation());
    out.append(",\"z\":");
    appendTraceInteger(out, node.getLocalZOrder());
    out.append(",\"tag\":");
    appendTraceInteger(out, node.getTag());
    out.append(",\"actions\":");
    appendTraceInteger(out, node.getNumberOfRunningActions());
    out.append('}');
}

// The scene's nodes in drawing order, each with its parent's index (-1 for
// none): calls row(node, parentIndex) for each.
template <class Row>
void forEachNode(eng::Scene* scene, Row&& row) {
    // Without a scene no row is made, so both forms end up with an empty array.
    if (!scene) return;
    const std::vector<eng::Node*> order = eng::drawingOrder(scene);
    // Each node's place, sorted by address for a binary search: one
    // allocation, where a hash map makes one a node.
    std::vector<std::pair<const eng::Node*, int>> index;
    index.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) index.emplace_back(order[i], static_cast<int>(i));
    std::sort(index.begin(), index.end());
    const auto indexOf = [&](const eng::Node* node) {
        // Places start at 0, so the pair (node, 0) sorts no later than the node's own entry and
        // the search lands right on it. A null parent, or one outside the list, finds no equal
        // address and gives -1.
        auto at = std::lower_bound(index.begin(), index.end(), std::make_pair(node, 0));
        return at != index.end() && at->first == node ? at->second : -1;
    };
    for (eng::Node* node : order) row(*node, indexOf(node->getParent()));
}

}  // namespace

eng::Json dumpFields(eng::Scene* scene) {
    eng::Json fields = eng::Json::object();
    fields["scene"] = scene ? scene->viewName() : "";
    fields["globals"] = {{"whichHero", whichHero}, {"open_check", open_check}};
    eng::Json nodes = eng::Json::array();
    forEachNode(scene, [&](const eng::Node& node, int parent) { nodes.push_back(nodeJson(node, parent)); });
    fields["nodes"] = std::move(nodes);
    return fields;
}

void appendDumpNodes(TraceText& out, eng::Scene* scene) {
    out.append('[');
    bool first = true;
    forEachNode(scene, [&](const eng::Node& node, int parent) {
        if (!first) out.append(',');
        first = false;
        appendNode(out, node, parent);
    });
    out.append(']');
}

void traceDump() {
    // Leaves before walking the tree, so a dump costs next to nothing while tracing is off.
    if (!eng::tracing()) return;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    TraceText globals;
    globals.append("{\"whichHero\":");
    appendTraceInteger(globals, whichHero);
    globals.append(",\"open_check\":");
    appendTraceInteger(globals, open_check);
    globals.append('}');
    TraceText nodes;
    appendDumpNodes(nodes, scene);
    // The name and both texts are locals that live until traceFields returns, since the fields for
    // globals and nodes are given views of them. Those two go in as finished JSON.
    const std::string name = scene ? scene->viewName() : "";
    eng::traceFields("dump", {eng::TraceField::ofText("scene", name), eng::TraceField::ofWritten("globals", globals.view()),
                              eng::TraceField::ofWritten("nodes", nodes.view())});
}

}  // namespace sim
