/*
 * Offers each touch or key release to the listeners in reverse drawing order. The start of a touch
 * picks its claimers, and they alone are offered its moves and its end or cancel. Callbacks may
 * remove listeners in the middle of a dispatch: removal only unmarks an entry, and the lists are
 * compacted once no dispatch is running.
 */
#include "engine/events/event_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/node.h"

namespace engine {

namespace {

// Nodes of the tree in drawing order (the last one is the top-most).
void drawingOrder(const Node& node, std::vector<Node*>& out) {
    // Children with a negative z come before their node and the others after it: for z -1, 0 and 2
    // the order is the -1 child, the node, the 0 child, the 2 child. The first loop stops at the
    // first z that is not negative, so this relies on children being sorted by z.
    const auto& children = node.children();
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
        drawingOrder(*children[i], out);
    out.push_back(const_cast<Node*>(&node));
    for (; i < children.size(); ++i) drawingOrder(*children[i], out);
}

// Room for a screen's listeners and a room's whole tree, so touches never grow the lists.
constexpr size_t kListenersReserved = 32;
constexpr size_t kNodesReserved = 2048;

}  // namespace

EventDispatcher::EventDispatcher(RankingTree rankingTree) : rankingTree_(std::move(rankingTree)) {
    for (auto* list : {&touch_, &claimed_, &scratchTouch_}) list->reserve(kListenersReserved);
    keyboard_.reserve(kListenersReserved);
    scratchKeys_.reserve(kListenersReserved);
    scratchOrder_.reserve(kNodesReserved);
}

void EventDispatcher::addListener(TouchListener* l, Node* node) {
    // A listener still registered stays with its present node; adding it again changes nothing.
    if (!l || !node || l->registered_) return;
    l->node_ = node;
    l->registered_ = true;
    touch_.push_back(Ref<TouchListener>(l));
}

void EventDispatcher::addListener(KeyboardListener* l, Node* node) {
    if (!l || !node || l->registered_) return;
    l->node_ = node;
    l->registered_ = true;
    keyboard_.push_back(Ref<KeyboardListener>(l));
}

template <class L>
void EventDispatcher::compact(std::vector<Ref<L>>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<L>& l) { return !l->registered_; }),
            v.end());
}

void EventDispatcher::removeListener(EventListener* l) {
    if (!l) return;
    l->registered_ = false;
    l->node_ = nullptr;
    compactIfIdle();
}

void EventDispatcher::removeListenersFor(Node* node) {
    bool any = false;
    for (auto& l : touch_)
        if (l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
            any = true;
        }
    for (auto& l : keyboard_)
        if (l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
            any = true;
        }
    if (any) compactIfIdle();
}

bool EventDispatcher::hears(const EventListener& l) const {
    // The order matters: node_ is null after a removal, so it is tested before isRunning is called
    // through it.
    return enabled_ && l.enabled_ && l.registered_ && l.node_ && l.node_->isRunning();
}

template <class L>
void EventDispatcher::sortedFor(const std::vector<Ref<L>>& all, std::vector<Ref<L>>& out) {
    out.clear();
    for (auto& l : all)
        if (hears(*l)) out.push_back(l);
    // One listener needs no ranking, which saves the walk over the whole tree.
    if (out.size() < 2) return;
    scratchOrder_.clear();
    if (const Node* tree = rankingTree_()) drawingOrder(*tree, scratchOrder_);
    auto rank = [this](const Ref<L>& l) {
        auto it = std::find(scratchOrder_.begin(), scratchOrder_.end(), l->node_);
        // A later place in drawing order is a higher rank. A node outside the tree gets -1 and is
        // asked last.
        return it == scratchOrder_.end() ? -1 : static_cast<int>(it - scratchOrder_.begin());
    };
    // Stable, so listeners of equal rank, such as two on one node, are asked in the order they
    // were added.
    std::stable_sort(out.begin(), out.end(),
                     [&](const Ref<L>& a, const Ref<L>& b) { return rank(a) > rank(b); });
}

void EventDispatcher::touchBegan(const Touch& t) {
    if (!enabled_) return;
    // While input is off, finishTouch returns before it drops the claims, so some may be left from
    // an earlier touch; without this they would hear the new one's moves.
    claimed_.clear();
    ++dispatching_;
    sortedFor(touch_, scratchTouch_);
    for (auto& l : scratchTouch_) {
        if (!hears(*l)) continue;  // an earlier listener may have switched it off
        if (l->onBegan && l->onBegan(t)) {
            claimed_.push_back(l);
            if (l->swallowTouches) break;
        }
    }
    scratchTouch_.clear();
    --dispatching_;
    compactIfIdle();
}

void EventDispatcher::touchMoved(const Touch& t) {
    if (!enabled_) return;
    ++dispatching_;
    for (size_t i = 0; i < claimed_.size(); ++i) {
        // The copied Ref keeps the listener alive through its own callback, even if that clears
        // the dispatcher and empties claimed_.
        Ref<TouchListener> l = claimed_[i];
        if (hears(*l) && l->onMoved) l->onMoved(t);
    }
    --dispatching_;
    compactIfIdle();
}

void EventDispatcher::finishTouch(const Touch& t, bool cancelled) {
    if (!enabled_) return;
    ++dispatching_;
    for (size_t i = 0; i < claimed_.size(); ++i) {
        Ref<TouchListener> l = claimed_[i];
        if (!hears(*l)) continue;
        auto& fn = cancelled ? l->onCancelled : l->onEnded;
        if (fn) fn(t);
    }
    // Every claim ends here, also that of a listener which was disabled and so missed the end.
    claimed_.clear();
    --dispatching_;
    compactIfIdle();
}

void EventDispatcher::touchEnded(const Touch& t) {
    finishTouch(t, false);
}
void EventDispatcher::touchCancelled(const Touch& t) {
    finishTouch(t, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    if (!enabled_) return;
    ++dispatching_;
    sortedFor(keyboard_, scratchKeys_);
    for (auto& l : scratchKeys_)
        if (hears(*l) && l->onKeyReleased) l->onKeyReleased(key);
    scratchKeys_.clear();
    --dispatching_;
    compactIfIdle();
}

void EventDispatcher::compactIfIdle() {
    // A count rather than a flag, so a key release sent from a touch callback does not compact the
    // lists while the outer dispatch still walks them.
    if (dispatching_ != 0) return;
    compact(touch_);
    compact(keyboard_);
    compact(claimed_);
}

void EventDispatcher::clear() {
    // Others may still hold a Ref to the listener, and addListener would refuse it later if it
    // stayed marked.
    for (auto& l : touch_) l->registered_ = false;
    for (auto& l : keyboard_) l->registered_ = false;
    touch_.clear();
    keyboard_.clear();
    claimed_.clear();
    enabled_ = true;
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    // Counts marks, not entries, because a listener removed during a dispatch stays in the list
    // until it is compacted.
    for (auto& l : touch_) n += l->registered_ ? 1 : 0;
    for (auto& l : keyboard_) n += l->registered_ ? 1 : 0;
    return n;
}

}  // namespace engine
