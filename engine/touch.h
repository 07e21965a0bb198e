// Single-touch and key-released input. Touch listeners belong to nodes and are
// offered a touch-began in drawing order from the topmost node down (global z
// plays no part). A listener whose began returns true claims the touch and gets
// its moves and its end; with swallowing on, nobody below sees the touch. One
// active touch at a time: while a touch is down, a second finger is ignored.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Node;

struct Touch {
    int id = 0;
    Vec2 locationInView;  // window pixels, y down from the top
    Vec2 location;        // design space (world), y up from the bottom
    Vec2 previousLocation;
    Vec2 startLocation;
    Vec2 getLocationInView() const { return locationInView; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
};

class TouchListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;
};

// Key codes the game can receive; the game looks at none of them.
enum class KeyCode { Back, Menu, Other };

class KeyListener {
public:
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }
    std::function<void(KeyCode)> onKeyReleased;
    bool enabled = true;
};

// Delivers input to the listeners of the running scene. Owned by the director.
class TouchDispatcher {
public:
    // Points in design space. began while a touch is down is ignored;
    // moved/ended without a touch down are ignored.
    void touchBegan(Node* scene, Vec2 designPoint, Vec2 viewPoint);
    void touchMoved(Node* scene, Vec2 designPoint, Vec2 viewPoint);
    void touchEnded(Node* scene, Vec2 designPoint, Vec2 viewPoint);
    void touchCancelled(Node* scene, Vec2 designPoint, Vec2 viewPoint);
    // Key released: every enabled key listener of the scene, in drawing order
    // from the topmost.
    void keyReleased(Node* scene, KeyCode key);
    bool touchDown() const { return down_; }
    // A modal layer opens: whoever claimed the touch in progress (also later in
    // the began being dispatched) hears no more of it, neither moves nor end.
    void holdTouchInProgress();
    // The modal layer closes: the held claimers hear a cancel at the last point
    // they heard, so what a finger held is let go once and late, never lost.
    void cancelHeldTouch();
    bool holdsATouch() const { return !held_.empty(); }
    // Forget the current touch, its claimers and held ones (scene replaced).
    void reset();

private:
    // Ends the touch: its claimers hear phase (ended or cancelled) once.
    void finishTouch(Vec2 designPoint, Vec2 viewPoint, std::function<void(const Touch&)> TouchListener::*phase);
    bool down_ = false;
    int nextId_ = 0;
    Touch touch_;
    std::vector<std::weak_ptr<TouchListener>> claimers_;
    std::vector<std::weak_ptr<TouchListener>> held_;
    Touch heldTouch_;
    int heldId_ = -1;  // claims made for this touch's began go to held_
    // Reused by every move so that a held, moving finger allocates nothing.
    std::vector<std::weak_ptr<TouchListener>> moveBuffer_;
};

}  // namespace eng
