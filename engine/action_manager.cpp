// Running actions in start order. Removal only marks an entry and stops its
// action (which keeps compositions from stepping further children); entries
// are dropped and actions freed after a step, when no action code is running.
#include "engine/action_manager.h"
#include "engine/work_counts.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace eng {

namespace {
constexpr size_t kFetchAheadFrom = 256;  // running actions
}  // namespace

struct ActionManager::Impl {
    struct Entry {
        Node* target;
        ActionPtr action;
        bool started = false;
        bool live = true;
    };

    std::vector<Entry> entries;  // in start order
    std::vector<ActionPtr> freed;  // reused between steps: actions waiting to be freed
    std::unordered_map<const Node*, int> running;  // live entries per target
    int live = 0;
    int dead = 0;  // entries marked but not yet dropped
    int busy = 0;  // inside update() or while freeing
    // No live entry comes before this index: a scene released node by node
    // removes its actions in start order, and each search starts past the
    // entries already retired instead of walking all of them again.
    size_t firstLive = 0;
    size_t eligible = SIZE_MAX;  // entries before this index step in the next update

    void retire(Entry& e) {
        if (!e.live) return;
        e.live = false;
        --live;
        ++dead;
        auto it = running.find(e.target);
        if (it != running.end() && --it->second == 0) running.erase(it);
        e.action->stop();
    }

    // Frees retired actions. Freeing one may release a node (a call-back held
    // it), whose destructor removes its actions: those are only marked here
    // and picked up by the next pass.
    void sweep() {
        ++busy;
        while (dead > 0) {
            size_t kept = 0;
            for (size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].live) {
                    if (kept != i) entries[kept] = std::move(entries[i]);
                    ++kept;
                } else {
                    freed.push_back(std::move(entries[i].action));
                }
            }
            entries.erase(entries.begin() + static_cast<long>(kept), entries.end());
            dead = 0;
            firstLive = 0;
            freed.clear();
        }
        --busy;
    }

    template <bool kFetchAhead>
    void stepEntries(size_t count, double step) {
        for (size_t i = 0; i < count; ++i) {
            if (kFetchAhead && i + 2 < count) {
                __builtin_prefetch(entries[i + 2].action.get());
                __builtin_prefetch(entries[i + 2].target);
            }
            Action* a = entries[i].action.get();
            // Most frames of a chain end nothing (nor the chain): its leaves
            // step here. A removed chain is never quiet (stopping it ends that).
            if (a->advanceQuietly(step)) continue;
            if (!entries[i].live) continue;
            if (!entries[i].started) {
                entries[i].started = true;
                a->startWithTarget(entries[i].target);
            }
            a->advance(step);
            // Index again: call-backs may have added entries (moving the vector).
            Entry& e = entries[i];
            if (e.live && a->isDone()) retire(e);
        }
    }

    void shutdown() {
        ++busy;
        while (!entries.empty()) {
            for (auto& e : entries) freed.push_back(std::move(e.action));
            entries.clear();
            running.clear();
            live = dead = 0;
            firstLive = 0;
            freed.clear();
        }
        --busy;
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() { impl_->shutdown(); }

Action* ActionManager::add(Node* target, ActionPtr action) {
    if (!target || !action) return nullptr;
    Action* a = action.get();
    impl_->entries.push_back({target, std::move(action)});
    ++impl_->live;
    ++impl_->running[target];
    return a;
}

void ActionManager::removeAllFromTarget(Node* target) {
    auto it = impl_->running.find(target);
    if (it == impl_->running.end()) return;
    Impl& m = *impl_;
    int left = it->second;  // stop looking once all are found
    for (size_t i = m.firstLive; i < m.entries.size() && left > 0; ++i) {
        Impl::Entry& e = m.entries[i];
        if (e.live && e.target == target) {
            m.retire(e);
            --left;
        }
    }
    while (m.firstLive < m.entries.size() && !m.entries[m.firstLive].live) ++m.firstLive;
}

void ActionManager::remove(Action* action) {
    if (!action) return;
    for (auto& e : impl_->entries) {
        if (e.live && e.action.get() == action) {
            impl_->retire(e);
            return;
        }
    }
}

void ActionManager::removeByTag(Node* target, int tag) {
    for (auto& e : impl_->entries) {
        if (e.live && e.target == target && e.action->getTag() == tag) {
            impl_->retire(e);
            return;
        }
    }
}

Action* ActionManager::getByTag(const Node* target, int tag) const {
    for (const auto& e : impl_->entries)
        if (e.live && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

int ActionManager::runningCount(const Node* target) const {
    auto it = impl_->running.find(target);
    return it == impl_->running.end() ? 0 : it->second;
}

int ActionManager::totalRunning() const { return impl_->live; }

void ActionManager::beginFrame() { impl_->eligible = impl_->entries.size(); }

void ActionManager::update(float dt) {
    Impl& m = *impl_;
    if (m.busy) return;
    const double step = timing::frameStep(dt);
    ++m.busy;
    // Entries added from here on (call-backs) start in the next update, and so
    // do those added since the frame began.
    const size_t count = std::min(m.entries.size(), m.eligible);
    m.eligible = SIZE_MAX;
    // Actions and nodes live all over the heap: with many of them, fetch the
    // next ones early (a few dozen stay cached and need no help).
    if (count > kFetchAheadFrom)
        m.stepEntries<true>(count, step);
    else
        m.stepEntries<false>(count, step);
    --m.busy;
    workCounts().actionSteps += static_cast<uint64_t>(m.live);
    if (m.dead > 0) m.sweep();
}

}  // namespace eng
