// Routes touches and key releases to listeners, top-most node first.
#pragma once

#include <functional>
#include <vector>

#include "engine/events/listeners.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    // The tree whose drawing order ranks the listeners (the running scene), or null.
    using RankingTree = std::function<const Node*()>;
    explicit EventDispatcher(RankingTree rankingTree);
    void addListener(TouchListener* listener, Node* node);
    void addListener(KeyboardListener* listener, Node* node);
    void removeListener(EventListener* listener);
    void removeListenersFor(Node* node);

    // The one switch for all touch and key input.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void touchBegan(const Touch& t);
    void touchMoved(const Touch& t);
    void touchEnded(const Touch& t);
    void touchCancelled(const Touch& t);
    void keyReleased(KeyCode key);

    // Drops every listener and claim, and switches input back on.
    void clear();
    size_t listenerCount() const;

private:
    template <class L>
    void sortedFor(const std::vector<Ref<L>>& all, std::vector<Ref<L>>& out);
    template <class L>
    void compact(std::vector<Ref<L>>& v);
    bool hears(const EventListener& l) const;
    void finishTouch(const Touch& t, bool cancelled);
    void compactIfIdle();

    std::vector<Ref<TouchListener>> touch_;
    std::vector<Ref<KeyboardListener>> keyboard_;
    std::vector<Ref<TouchListener>> claimed_;
    std::vector<Ref<TouchListener>> scratchTouch_;
    std::vector<Ref<KeyboardListener>> scratchKeys_;
    std::vector<Node*> scratchOrder_;
    RankingTree rankingTree_;
    bool enabled_ = true;
    // Dispatches now running; the lists are compacted when it is 0.
    int dispatching_ = 0;
};

}  // namespace engine
