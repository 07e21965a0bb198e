// Timers in scheduling order on the exact clock. Cancelling only marks a timer;
// timers are dropped after an update, so a tick may cancel itself or others.
// Each timer lives in its own allocation, so a running tick stays put while
// it schedules new timers.
#include "engine/scheduler.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/action.h"

namespace eng {

namespace {

struct Timer {
    Node* target;
    std::string key;
    std::function<void()> fn;
    std::function<void()> nextFn;  // set while fn runs: replaces it afterwards
    bool hasNextFn = false;
    double interval = 0;
    double firstWait = 0;  // delay, or the interval when no delay was given
    bool usesDelay = false;
    bool forever = false;
    unsigned long long left = 1;  // firings still to come
    double elapsed = 0;
    bool fired = false;
    bool live = true;
    bool firing = false;

    void setCount(unsigned repeat) {
        forever = repeat == Scheduler::kRepeatForever;
        left = static_cast<unsigned long long>(repeat) + 1;
    }
};

double nonNegativeSeconds(float s) { return s > 0 ? timing::exactSeconds(s) : 0; }

}  // namespace

struct Scheduler::Impl {
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::unique_ptr<Timer>> freed;  // reused: timers waiting to be freed
    int live = 0;
    int dead = 0;
    int busy = 0;
    size_t eligible = SIZE_MAX;  // timers before this index count in the next update

    Timer* find(const Node* target, const std::string& key) const {
        for (const auto& t : timers)
            if (t->live && t->target == target && t->key == key) return t.get();
        return nullptr;
    }

    void retire(Timer& t) {
        if (!t.live) return;
        t.live = false;
        --live;
        ++dead;
    }

    // Fires t as often as its wait fits into the time it has gathered; interval
    // 0 fires once a frame.
    void run(Timer& t, double dt) {
        t.elapsed += dt;
        bool firedNow = false;
        while (t.live) {
            double wait = t.fired ? t.interval : t.firstWait;
            if (t.elapsed + timing::kTimeTolerance < wait) break;
            if (wait <= timing::kTimeTolerance) {
                if (firedNow) break;
                t.elapsed = 0;
            } else {
                t.elapsed -= wait;
            }
            t.fired = firedNow = true;
            if (!t.forever && --t.left == 0) retire(t);
            fire(t);
        }
    }

    void fire(Timer& t) {
        if (!t.fn) return;
        t.firing = true;
        t.fn();
        t.firing = false;
        if (t.hasNextFn) {
            t.fn = std::move(t.nextFn);
            t.nextFn = nullptr;
            t.hasNextFn = false;
        }
    }

    // Freeing a timer's function may release a node, whose destructor cancels
    // its timers: those are only marked here and dropped by the next pass.
    void sweep() {
        ++busy;
        while (dead > 0) {
            size_t kept = 0;
            for (size_t i = 0; i < timers.size(); ++i) {
                if (timers[i]->live) {
                    if (kept != i) timers[kept] = std::move(timers[i]);
                    ++kept;
                } else {
                    freed.push_back(std::move(timers[i]));
                }
            }
            timers.erase(timers.begin() + static_cast<long>(kept), timers.end());
            dead = 0;
            freed.clear();
        }
        --busy;
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() {
    Impl& m = *impl_;
    ++m.busy;
    while (!m.timers.empty()) {
        for (auto& t : m.timers) m.freed.push_back(std::move(t));
        m.timers.clear();
        m.live = m.dead = 0;
        m.freed.clear();
    }
    --m.busy;
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void()> fn,
                         float interval, unsigned repeat, float delay) {
    double every = nonNegativeSeconds(interval);
    if (Timer* t = impl_->find(target, key)) {
        t->interval = every;
        if (!t->usesDelay) t->firstWait = every;
        // A clock already past the new wait fires once, not a burst.
        t->elapsed = std::min(t->elapsed, t->fired ? t->interval : t->firstWait);
        t->setCount(repeat);
        if (t->firing) {
            t->nextFn = std::move(fn);  // the running tick still needs its own
            t->hasNextFn = true;
        } else {
            t->fn = std::move(fn);
        }
        return;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = every;
    t->usesDelay = delay > 0;
    t->firstWait = t->usesDelay ? nonNegativeSeconds(delay) : every;
    t->setCount(repeat);
    impl_->timers.push_back(std::move(t));
    ++impl_->live;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = impl_->find(target, key)) impl_->retire(*t);
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : impl_->timers)
        if (t->live && t->target == target) impl_->retire(*t);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return impl_->find(target, key) != nullptr;
}

int Scheduler::timerCount() const { return impl_->live; }

void Scheduler::beginFrame() { impl_->eligible = impl_->timers.size(); }

void Scheduler::update(float dt) {
    Impl& m = *impl_;
    if (m.busy) return;
    if (m.timers.empty()) {  // most frames of most scenes
        m.eligible = SIZE_MAX;
        return;
    }
    const double step = timing::frameStep(dt);
    ++m.busy;
    // Timers scheduled by ticks from here on start counting in the next update,
    // and so do those scheduled since the frame began.
    const size_t count = std::min(m.timers.size(), m.eligible);
    m.eligible = SIZE_MAX;
    for (size_t i = 0; i < count; ++i) {
        Timer* t = m.timers[i].get();
        if (t->live) m.run(*t, step);
    }
    --m.busy;
    if (m.dead > 0) m.sweep();
}

}  // namespace eng
