// One builder for the scenes' picture tables. A scene writes its pictures as
// rows in the order they are made (which is their drawing order and the order
// `@file#K` references count); the builder makes each row's node, gives it its
// first state, adds it to its parent, keeps it by role and starts its endless
// motion. What a scene makes or moves in its own way it does through two hooks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/node.h"
#include "scenes/common/place.h"

namespace surgery {

// What a row's node is. Animated: a picture showing file, second frame, file
// at 0.1 s a frame, forever from set-up. Layer: an empty layer, optionally
// holding rows of its own. Own: made by the scene's makeOwn hook.
enum class Make : uint8_t { Picture, Animated, Bar, Particles, Layer, Own };

// Mean: the mean layout factor times kx; PerAxis: each layout factor times kx,
// ky; Plain: kx, ky as written; Keep: the scale the node is made with.
enum class Scaling : uint8_t { Mean, PerAxis, Plain, Keep };

// A row's node and first state, apart from its role, parent and motion.
struct Look {
    Make make = Make::Picture;
    const char* file = "";
    const char* secondFrame = nullptr;
    bool placed = false;  // unplaced nodes stay at (0, 0)
    Place place;
    Scaling scaling = Scaling::Mean;
    float kx = 1, ky = 1;
    int z = 0;
    bool visible = true;
    int opacity = -1;  // -1: as made
    bool anchored = false;
    float anchorX = 0.5f, anchorY = 0.5f;
    float rotation = 0;
    int tag = -1;  // -1: the engine's default
    bool flippedX = false, flippedY = false;
    bool aboveAll = false;  // global z-order 1
    // Bars start empty, filling from their midpoint; rated bars also get a change rate.
    float midX = 0, midY = 0;
    bool rated = false;
    float rateX = 0, rateY = 0;
    bool endless = false;  // particles that emit until stopped
};

// Where a row's node is set up, laid out for the running window (parent space).
inline eng::Vec2 placeOf(const Look& look) { return look.placed ? look.place.laidOut() : eng::Vec2{}; }

// The node of a row that is not Own, before its first state.
eng::NodePtr makePicture(const Look& look);
// Position, scale, anchor, rotation, opacity, visibility, tag and flips.
void applyLook(eng::Node* node, const Look& look);

// The motions of a scene whose rows start none.
enum class NoMotion : uint8_t { None };

// A row of a scene's table: Role is the scene's enum of roles (ending in
// Count), Motion its enum of endless motions (value-initialised: none).
template <class Role, class Motion>
struct PictureRowOf {
    Role role = Role::Count;
    Role parent = Role::Count;  // Count: the layer the rows are built into
    Motion motion{};
    int motionArg = 0;  // which one, for motions that come in several
    Look look;
    const PictureRowOf* children = nullptr;  // Layer rows: rows built into the layer first
    std::size_t childCount = 0;

    constexpr PictureRowOf at(float x, float y, float dx = 0, float dy = 0) const {
        return with([&](PictureRowOf& r) { r.look.placed = true; r.look.place = {x, y, dx, dy}; });
    }
    constexpr PictureRowOf at(Place p) const { return at(p.x, p.y, p.dx, p.dy); }
    constexpr PictureRowOf scaled(float k) const { return scaledBy(Scaling::Mean, k, k); }
    constexpr PictureRowOf perAxis(float kx, float ky) const { return scaledBy(Scaling::PerAxis, kx, ky); }
    constexpr PictureRowOf perAxis(float k = 1) const { return perAxis(k, k); }
    constexpr PictureRowOf plainScale(float kx, float ky) const { return scaledBy(Scaling::Plain, kx, ky); }
    constexpr PictureRowOf plainScale(float k) const { return plainScale(k, k); }
    constexpr PictureRowOf madeScale() const { return scaledBy(Scaling::Keep, 1, 1); }
    constexpr PictureRowOf hidden() const { return with([](PictureRowOf& r) { r.look.visible = false; }); }
    constexpr PictureRowOf shown(bool v) const { return with([&](PictureRowOf& r) { r.look.visible = v; }); }
    constexpr PictureRowOf opacity(int o) const { return with([&](PictureRowOf& r) { r.look.opacity = o; }); }
    constexpr PictureRowOf z(int z) const { return with([&](PictureRowOf& r) { r.look.z = z; }); }
    constexpr PictureRowOf anchor(float x, float y) const {
        return with([&](PictureRowOf& r) {
            r.look.anchored = true;
            r.look.anchorX = x;
            r.look.anchorY = y;
        });
    }
    constexpr PictureRowOf turned(float degrees) const {
        return with([&](PictureRowOf& r) { r.look.rotation = degrees; });
    }
    constexpr PictureRowOf tagged(int t) const { return with([&](PictureRowOf& r) { r.look.tag = t; }); }
    constexpr PictureRowOf flippedX(bool f = true) const {
        return with([&](PictureRowOf& r) { r.look.flippedX = f; });
    }
    constexpr PictureRowOf flippedY() const { return with([](PictureRowOf& r) { r.look.flippedY = true; }); }
    constexpr PictureRowOf aboveAll() const { return with([](PictureRowOf& r) { r.look.aboveAll = true; }); }
    constexpr PictureRowOf in(Role p) const { return with([&](PictureRowOf& r) { r.parent = p; }); }
    constexpr PictureRowOf moving(Motion m, int arg = 0) const {
        return with([&](PictureRowOf& r) {
            r.motion = m;
            r.motionArg = arg;
        });
    }
    constexpr PictureRowOf animated(const char* second) const {
        return with([&](PictureRowOf& r) {
            r.look.make = Make::Animated;
            r.look.secondFrame = second;
        });
    }
    constexpr PictureRowOf midpoint(float x, float y) const {
        return with([&](PictureRowOf& r) {
            r.look.midX = x;
            r.look.midY = y;
        });
    }
    constexpr PictureRowOf changeRate(float x, float y) const {
        return with([&](PictureRowOf& r) {
            r.look.rated = true;
            r.look.rateX = x;
            r.look.rateY = y;
        });
    }
    constexpr PictureRowOf holding(const PictureRowOf* rows, std::size_t count) const {
        return with([&](PictureRowOf& r) {
            r.children = rows;
            r.childCount = count;
        });
    }
    constexpr PictureRowOf endless() const { return with([](PictureRowOf& r) { r.look.endless = true; }); }
    template <std::size_t N>
    constexpr PictureRowOf holding(const PictureRowOf (&rows)[N]) const { return holding(rows, N); }

private:
    template <class Edit>
    constexpr PictureRowOf with(Edit edit) const {
        PictureRowOf r = *this;
        edit(r);
        return r;
    }
    constexpr PictureRowOf scaledBy(Scaling s, float kx, float ky) const {
        return with([&](PictureRowOf& r) {
            r.look.scaling = s;
            r.look.kx = kx;
            r.look.ky = ky;
        });
    }
};

// Whether every row naming a parent comes after its parent's row, so that the
// builder finds the parent made (checked when a scene's table compiles).
template <class Row, std::size_t N>
constexpr bool parentsComeFirst(const std::array<Row, N>& rows) {
    using Role = decltype(Row::role);
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].parent == Role::Count) continue;
        bool before = false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].role == rows[i].parent) before = true;
        if (!before) return false;
    }
    return true;
}

// The row factories; the modifiers above say the rest.
template <class Row, class Role>
constexpr Row pictureRow(Role role, const char* file, Make make = Make::Picture) {
    Row r;
    r.role = role;
    r.look.file = file;
    r.look.make = make;
    return r;
}

// The scene's own ways: the nodes of Own rows and the endless motions. A row
// with a motion and no startMotion hook starts none.
template <class Row>
struct PictureHooks {
    std::function<eng::NodePtr(const Row&)> makeOwn;
    std::function<void(eng::Node*, const Row&)> startMotion;
};

// Builds rows[0..count) in order into `into` (rows naming a parent go into
// that role's node, made before them) and keeps each node at nodes[role].
template <class Row, std::size_t N>
void buildPictureTable(eng::Node* into, const Row* rows, std::size_t count, std::array<eng::Node*, N>& nodes,
                       const PictureHooks<Row>& hooks = {}) {
    using Role = decltype(Row::role);
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        eng::NodePtr made = row.look.make == Make::Own ? hooks.makeOwn(row) : makePicture(row.look);
        if (row.children) buildPictureTable(made.get(), row.children, row.childCount, nodes, hooks);
        applyLook(made.get(), row.look);
        eng::Node* parent = row.parent == Role::Count ? into : nodes[static_cast<std::size_t>(row.parent)];
        parent->addChild(made, row.look.z);
        nodes[static_cast<std::size_t>(row.role)] = made.get();
        if (row.motion != decltype(row.motion){} && hooks.startMotion) hooks.startMotion(made.get(), row);
    }
}

template <class Row, std::size_t Rows, std::size_t N>
void buildPictureTable(eng::Node* into, const std::array<Row, Rows>& rows, std::array<eng::Node*, N>& nodes,
                       const PictureHooks<Row>& hooks = {}) {
    buildPictureTable(into, rows.data(), Rows, nodes, hooks);
}

}  // namespace surgery
