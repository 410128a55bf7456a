#pragma once

// Things that happen to a node over time, composed from small factories. Times are seconds.
//
//     star->runAction(sequence({delay(0.4f), ease(scaleTo(0.3f, 1), elasticOut()), call([this] { burst(); })}));

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    /// Begins, or begins again, from the node's present state.
    virtual void start(Node& /*node*/) {}
    /// Uses up to `seconds`. Returns what is left of them once the action is over, and nothing while it goes on.
    /// `root` is the action that the node runs: a callback may stop it, and then no further step may be taken.
    virtual std::optional<float> advance(Node& node, float seconds, const Action& root) = 0;

    void stop() { stopped_ = true; }
    /// True once a node has run it to its end, or it was cut short.
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// Maps the share of time that has passed to the share of the way, both from 0 to 1.
using Easing = std::function<float(float)>;

/// A change that takes a fixed time.
class Tween : public Action {
public:
    using Step = std::function<void(Node&, float share)>;
    /// Looks at the node as the tween starts and gives the function that moves it along.
    using Plan = std::function<Step(Node&)>;

    Tween(float duration, Plan plan) : duration_(duration), plan_(std::move(plan)) {}

    void setEasing(Easing easing) { easing_ = std::move(easing); }
    void start(Node& node) override;
    std::optional<float> advance(Node& node, float seconds, const Action& root) override;

private:
    float duration_;
    double elapsed_ = 0;
    Plan plan_;
    Step step_;
    Easing easing_;
};

namespace actions {

// Combining
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& together);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
/// Forever: waits, then calls.
Action* every(float seconds, std::function<void()> callback);

// At once
Action* call(std::function<void()> callback);
Action* removeSelf();
Action* place(Vec2 position);

// Over time. Several `moveBy` add up; of several changes to the same property, the one started last shows.
Action* delay(float seconds);
Tween* moveTo(float seconds, Vec2 position);
Tween* moveBy(float seconds, Vec2 offset);
/// A cubic curve from where the node stands.
Tween* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);
Tween* scaleTo(float seconds, float scale);
Tween* scaleTo(float seconds, float scaleX, float scaleY);
/// The shorter way round.
Tween* rotateTo(float seconds, float degrees);
Tween* rotateBy(float seconds, float degrees);
Tween* fadeTo(float seconds, std::uint8_t opacity);
Tween* fadeIn(float seconds);
Tween* fadeOut(float seconds);

Tween* ease(Tween* tween, Easing easing);
Easing easeIn(float rate);
Easing easeInOut(float rate);
Easing elasticIn(float period = 0.3f);
Easing elasticOut(float period = 0.3f);
/// Draws back before it starts, and overshoots before it stops.
Easing backInOut();

}  // namespace actions
}  // namespace engine
