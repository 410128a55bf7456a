#include "Engine/input/Input.h"

#include <algorithm>

#include "Engine/scene/Director.h"

namespace engine {
namespace {

using Listeners = std::vector<RefPtr<Listener>>;

/// A finger that is down, with the listeners that hear the rest of its touch.
struct Finger {
    Touch touch;
    Listeners hearing;
};

std::vector<Finger>& fingers() {
    static auto* down = new std::vector<Finger>;
    return *down;
}

/// Calls `enter` for a node before anything below it, and `take` for the nodes topmost first; `enter` returning false
/// leaves out the node with its children. The walk ends, returning false, when `take` does.
bool walkTopmostFirst(Node& node, const auto& enter, const auto& take) {
    if (!enter(node)) return true;
    if (node.blocksInput() && !take(node)) return false;
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) {
        if (!walkTopmostFirst(**child, enter, take)) return false;
    }
    if (!node.blocksInput() && !take(node)) return false;
    for (; child != children.rend(); ++child) {
        if (!walkTopmostFirst(**child, enter, take)) return false;
    }
    return true;
}

template <typename Handlers>
void addListenersOf(const Node& node, Listeners& found) {
    for (const RefPtr<Listener>& listener : node.getListeners()) {
        if (std::holds_alternative<Handlers>(listener->handlers)) found.push_back(listener);
    }
}

/// The running scene's listeners of one kind, topmost first, down to the first node that blocks input.
template <typename Handlers>
Listeners inputListeners(const auto& enter) {
    Listeners found;
    if (Scene* scene = director::runningScene()) {
        walkTopmostFirst(*scene, enter, [&](Node& node) {
            if (node.blocksInput()) return false;
            addListenersOf<Handlers>(node, found);
            return true;
        });
    }
    return found;
}

constexpr auto kEveryNode = [](Node&) { return true; };

/// False once the listener was removed, or its node left the stage or came to lie in one that blocks input.
bool isHearing(const Listener& listener) {
    if (!listener.node || !listener.node->isOnStage()) return false;
    for (const Node* node = listener.node; node; node = node->getParent()) {
        if (node->blocksInput()) return false;
    }
    return true;
}

void tell(const auto& handlers, TouchPhase phase, const auto& touches) {
    const auto& handler = phase == TouchPhase::Moved   ? handlers.moved
                          : phase == TouchPhase::Ended ? handlers.ended
                                                       : handlers.cancelled;
    if (handler) handler(touches);
}

void beginTouch(const Touch& touch) {
    const auto isTouchable = [&](Node& node) {
        return node.isVisible() && (!node.clipsTouches() || node.containsWindowPoint(touch.location));
    };
    Finger finger{touch, {}};
    bool swallowed = false;
    for (const RefPtr<Listener>& listener : inputListeners<OneByOneTouches>(isTouchable)) {
        const auto& handlers = std::get<OneByOneTouches>(listener->handlers);
        if (!isHearing(*listener) || !handlers.began(touch)) continue;
        finger.hearing.push_back(listener);
        if ((swallowed = handlers.swallows)) break;
    }
    for (const RefPtr<Listener>& listener : swallowed ? Listeners() : inputListeners<AllAtOnceTouches>(kEveryNode)) {
        if (!isHearing(*listener)) continue;
        finger.hearing.push_back(listener);
        if (const auto& began = std::get<AllAtOnceTouches>(listener->handlers).began) began({touch});
    }
    fingers().push_back(std::move(finger));
}

/// Whether a tap may still be completed: a cover can come down between a press and its release.
bool isReachable(const Listener& listener) {
    const Listeners reachable = inputListeners<OneByOneTouches>([](Node& node) { return node.isVisible(); });
    return std::find(reachable.begin(), reachable.end(), &listener) != reachable.end();
}

void continueTouch(const Finger& finger, TouchPhase phase) {
    for (const RefPtr<Listener>& listener : finger.hearing) {
        if (!listener->node) continue;
        const RefPtr<Node> held = listener->node;
        if (const auto* oneByOne = std::get_if<OneByOneTouches>(&listener->handlers)) {
            if (phase == TouchPhase::Moved && !isHearing(*listener)) continue;
            const bool isCutOff = phase == TouchPhase::Ended && !isReachable(*listener);
            tell(*oneByOne, isCutOff ? TouchPhase::Cancelled : phase, finger.touch);
        } else if (isHearing(*listener)) {
            tell(std::get<AllAtOnceTouches>(listener->handlers), phase, Touches{finger.touch});
        }
    }
}

}  // namespace

void dispatchTouch(TouchPhase phase, Vec2 location, int id) {
    const auto down =
        std::find_if(fingers().begin(), fingers().end(), [id](const Finger& finger) { return finger.touch.id == id; });
    if (down != fingers().end()) {
        down->touch.previous = std::exchange(down->touch.location, location);
        const Finger finger = *down;
        if (phase != TouchPhase::Moved) fingers().erase(down);
        // A finger that comes down twice was lifted unseen.
        continueTouch(finger, phase == TouchPhase::Began ? TouchPhase::Cancelled : phase);
    }
    if (phase == TouchPhase::Began) beginTouch({id, location, location, location});
}

void cancelTouches() {
    for (const Finger& finger : std::exchange(fingers(), {})) continueTouch(finger, TouchPhase::Cancelled);
}

void dispatchKey(Key key, bool pressed) {
    KeyEvent event;
    for (const RefPtr<Listener>& listener : inputListeners<KeyHandlers>(kEveryNode)) {
        const auto& handlers = std::get<KeyHandlers>(listener->handlers);
        const auto& handler = pressed ? handlers.pressed : handlers.released;
        if (handler && isHearing(*listener)) handler(key, event);
        if (event.stopped) return;
    }
}

void dispatchEvent(const CustomEvent& event) {
    Listeners found;
    for (Scene* scene : director::sceneStack()) {
        walkTopmostFirst(*scene, kEveryNode, [&](Node& node) {
            addListenersOf<EventHandler>(node, found);
            return true;
        });
    }
    for (const RefPtr<Listener>& listener : found) {
        const auto& handler = std::get<EventHandler>(listener->handlers);
        if (listener->node && handler.name == event.name) handler.callback(event);
    }
}

void dispatchEvent(std::string name, Value data) {
    dispatchEvent(CustomEvent(std::move(name), std::move(data)));
}

}  // namespace engine
