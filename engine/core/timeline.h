// Where a node's life outside itself is kept: its actions, its timers and its input listeners.
// The director owns all three (they are the game's time and input); a node is handed them when
// made, and what they hold for it goes when the node does.
#pragma once

namespace engine {

class ActionManager;
class EventDispatcher;
class Scheduler;

struct Timeline {
    ActionManager& actions;
    Scheduler& timers;
    EventDispatcher& listeners;
};

}  // namespace engine
