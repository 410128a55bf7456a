#pragma once

// Touches, keys and custom events, and the listeners through which nodes hear them.
//
// A touch is first offered to the one-by-one listeners (menus, tables), topmost first; one that claims it gets the rest
// of that touch and may swallow it. What is not swallowed goes to every all-at-once listener. Keys go topmost first
// until one listener stops them. Listeners and nodes may come and go during a dispatch.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Value.h"

namespace engine {

class Node;

/// One finger, in window points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

using Touches = std::vector<Touch>;  ///< Never empty when it reaches a listener.

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back, Other };

struct KeyEvent {
    bool stopped = false;

    /// Keeps the key from the listeners beneath.
    void stopPropagation() { stopped = true; }
};

/// Something that happened, announced by name. Senders may derive from it to carry more.
class CustomEvent {
public:
    explicit CustomEvent(std::string eventName, Value eventData = {})
        : name(std::move(eventName)), data(std::move(eventData)) {}
    virtual ~CustomEvent() = default;

    std::string name;
    Value data;
};

/// Asked only while its node and all its ancestors are visible, and not for points that an ancestor clips away.
struct OneByOneTouches {
    std::function<bool(const Touch&)> began;  ///< True claims the touch.
    std::function<void(const Touch&)> moved, ended, cancelled;
    bool swallows = true;
};

/// Told while its node is on stage, visible or not.
struct AllAtOnceTouches {
    std::function<void(const Touches&)> began, moved, ended, cancelled;
};

/// Told while its node is on stage, visible or not.
struct KeyHandlers {
    std::function<void(Key, KeyEvent&)> pressed, released;
};

/// Told while its node is on stage, and also while its scene waits under a pushed one.
struct EventHandler {
    std::string name;
    std::function<void(const CustomEvent&)> callback;
};

/// A set of handlers that belongs to a node (see `Node::listen`) and ends with it.
class Listener : public Ref {
public:
    using Handlers = std::variant<OneByOneTouches, AllAtOnceTouches, KeyHandlers, EventHandler>;

    Listener(Node* owner, Handlers ownHandlers) : node(owner), handlers(std::move(ownHandlers)) {}

    Node* node;  ///< Null once the listener was removed.
    const Handlers handlers;
};

/// Tells every listener of the event's name, at once. This is also the game's notification centre.
void dispatchEvent(const CustomEvent& event);
void dispatchEvent(std::string name, Value data = {});

// For the host.
void dispatchTouch(TouchPhase phase, Vec2 location, int id = 0);
void dispatchKey(Key key, bool pressed);
/// Takes back every finger that is down, as when the window goes away under it.
void cancelTouches();

}  // namespace engine
