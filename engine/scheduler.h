// Timers on a node's methods, keyed by (node, name). First firing one interval
// after scheduling. A timer shorter than a frame fires as often as its interval
// fits (catch-up), so a 0.01 s fade takes its stated time. Cancel one or all,
// also from inside its own tick; a tick may start another timer. Time is kept
// on the exact frame clock, so a 0.1 s timer fires every 6 frames without drift.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Node;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    // repeat: number of extra firings after the first (kRepeatForever = forever).
    // The first firing comes delay seconds after scheduling when delay > 0,
    // else one interval after (a timer made during update() starts counting
    // in the next one); interval 0 fires once a frame. A key already
    // pending on target keeps its place and clock and takes the new interval,
    // repeat count (counted from now) and function; if its clock has already
    // passed the new interval it fires once in the next update.
    static constexpr unsigned kRepeatForever = ~0u;
    void schedule(Node* target, const std::string& key, std::function<void()> fn, float interval,
                  unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    int timerCount() const;
    // Marks the start of a frame: timers scheduled from here on (by input of
    // this frame) start counting in the next frame's update.
    void beginFrame();
    // One frame of dt seconds.
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
