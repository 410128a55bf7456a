/*
 * Implements timed changes to nodes as a tree of actions that is fed the seconds of each frame. An
 * action that finishes hands back the time it did not use, and its parent passes that on, so
 * chains keep exact time whatever the frame rate. Containers call `start` on a child before its
 * turn, and again to repeat it. Progress is stored in the action objects themselves, so one object
 * can serve only one place at a time. After each child the containers check whether the root was
 * stopped and, if so, touch nothing further.
 */
#include "Engine/actions/Actions.h"

#include <algorithm>
#include <numbers>

#include "Engine/scene/Node.h"

namespace engine {
namespace {

/// Frame times do not add up exactly: twelve sixtieths must still end a delay of 0.2 s.
constexpr double kTimeSlack = 1e-5;

using Children = std::vector<RefPtr<Action>>;

// Runs its effect and gives back all the time, so the next step of a sequence follows in the same
// frame.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    std::optional<float> advance(Node& node, float seconds, const Action& /*root*/) override {
        effect_(node);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

// Runs its steps one after another, several in one frame if time allows: when a delay has 0.02 s
// to go and the frame brings 0.05 s, the next step gets the remaining 0.03 s.
class Sequence : public Action {
public:
    explicit Sequence(Children steps) : steps_(std::move(steps)) {}

    void start(Node& node) override { startStep(node, 0); }

    std::optional<float> advance(Node& node, float seconds, const Action& root) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(node, seconds, root);
            // The step may have run a callback that stopped the whole action, so this check
            // precedes the start of the next step.
            if (!left || root.isStopped()) return std::nullopt;
            seconds = *left;
            startStep(node, current_ + 1);
        }
        return seconds;
    }

private:
    // A step starts only when its turn comes, so it works from what the earlier steps have left
    // behind.
    void startStep(Node& node, std::size_t step) {
        current_ = step;
        if (step < steps_.size()) steps_[step]->start(node);
    }

    Children steps_;
    std::size_t current_ = 0;
};

// Gives every part the same seconds and is over when the last one is.
class Spawn : public Action {
public:
    explicit Spawn(Children parts) : parts_(std::move(parts)) {}

    void start(Node& node) override {
        // Works on a copy of the list, so that a repeated start finds all the parts again.
        unfinished_ = parts_;
        for (Action* part : parts_) part->start(node);
    }

    std::optional<float> advance(Node& node, float seconds, const Action& root) override {
        // The part that ends last decides what is left: if two end in this frame with 0.03 s and
        // 0.01 s over, 0.01 s is passed on.
        float leastLeft = seconds;
        for (RefPtr<Action>& part : unfinished_) {
            const auto left = part->advance(node, seconds, root);
            if (root.isStopped()) return std::nullopt;
            if (!left) continue;
            leastLeft = std::min(leastLeft, *left);
            // Only marked here and erased below, because erasing now would upset the loop.
            part = nullptr;
        }
        std::erase_if(unfinished_, [](const RefPtr<Action>& part) { return !part; });
        return unfinished_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    Children parts_;
    Children unfinished_;
};

// Starts its body anew after each round and spends the rest of the frame on the next. An endless
// round of 0.05 s in a frame of 0.12 s runs twice and has 0.02 s of the third behind it.
class Repeat : public Action {
public:
    /// No count means forever.
    Repeat(Action* body, std::optional<int> times) : body_(body), times_(times) {}

    void start(Node& node) override {
        rounds_ = 0;
        body_->start(node);
    }

    std::optional<float> advance(Node& node, float seconds, const Action& root) override {
        while (!times_ || rounds_ < *times_) {
            const auto left = body_->advance(node, seconds, root);
            if (!left || root.isStopped()) return std::nullopt;
            body_->start(node);
            if (times_) ++rounds_;
            if (!times_ && *left >= seconds) return std::nullopt;  // A round that takes no time runs once a frame.
            seconds = *left;
        }
        return seconds;
    }

private:
    RefPtr<Action> body_;
    std::optional<int> times_;
    int rounds_ = 0;
};

template <typename T>
T between(T from, T to, float share) {
    // Returns the target itself at the end, free of the rounding error of the formula.
    return share == 1 ? to : from + (to - from) * share;
}

}  // namespace

// Dropping the step makes the next `advance` ask the plan again, so a repeated tween sets out from
// where the node is by then.
void Tween::start(Node& /*node*/) {
    elapsed_ = 0;
    step_ = nullptr;
}

std::optional<float> Tween::advance(Node& node, float seconds, const Action& /*root*/) {
    if (plan_ && !step_) step_ = plan_(node);
    elapsed_ += seconds;
    // Also true at once for a duration of 0, which keeps the division below from being reached.
    const bool over = elapsed_ >= duration_ - kTimeSlack;
    if (step_) {
        const float share = over ? 1 : static_cast<float>(elapsed_ / duration_);
        // Easing is skipped at the end because not every curve arrives exactly: `elasticOut` with
        // a period of 0.3 gives about 1.0005 at 1.
        step_(node, easing_ && !over ? easing_(share) : share);
    }
    if (!over) return std::nullopt;
    // The slack can end a tween slightly early, which would leave a negative rest; nor may it
    // return more than it was given.
    return std::clamp(static_cast<float>(elapsed_ - duration_), 0.f, seconds);
}

namespace actions {

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(Children(steps.begin(), steps.end()));
}

Action* spawn(const std::vector<Action*>& together) {
    return make<Spawn>(Children(together.begin(), together.end()));
}

Action* repeat(Action* action, int times) {
    return make<Repeat>(action, times);
}

Action* repeatForever(Action* action) {
    return make<Repeat>(action, std::nullopt);
}

// The wait comes first, so the first call happens after `seconds`, not at once.
Action* every(float seconds, std::function<void()> callback) {
    return repeatForever(sequence({delay(seconds), call(std::move(callback))}));
}

Action* call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* place(Vec2 position) {
    return make<Instant>([position](Node& node) { node.setPosition(position); });
}

Action* delay(float seconds) {
    // A tween without a plan has no step to call and just lets time pass.
    return make<Tween>(seconds, nullptr);
}

Tween* moveTo(float seconds, Vec2 position) {
    return make<Tween>(seconds, [position](Node& target) {
        return [from = target.getPosition(), position](Node& node, float share) {
            node.setPosition(between(from, position, share));
        };
    });
}

Tween* moveBy(float seconds, Vec2 offset) {
    return make<Tween>(seconds, [offset](Node&) {
        return [offset, done = 0.f](Node& node, float share) mutable {
            node.setPosition(node.getPosition() + offset * (share - std::exchange(done, share)));
        };
    });
}

Tween* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return make<Tween>(seconds, [=](Node& target) {
        return [=, from = target.getPosition()](Node& node, float t) {
            const float u = 1 - t;
            // The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
            node.setPosition(from * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

Tween* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween* scaleTo(float seconds, float scaleX, float scaleY) {
    return make<Tween>(seconds, [to = Vec2{scaleX, scaleY}](Node& target) {
        return [from = Vec2{target.getScaleX(), target.getScaleY()}, to](Node& node, float share) {
            const Vec2 scale = between(from, to, share);
            node.setScaleX(scale.x);
            node.setScaleY(scale.y);
        };
    });
}

Tween* rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [degrees](Node& target) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees the turn is 20: the node
        // goes from -10, which looks the same as 350, up to 10.
        const float turn = std::remainder(degrees - target.getRotation(), 360.f);
        return [degrees, turn](Node& node, float share) { node.setRotation(degrees - turn * (1 - share)); };
    });
}

// Sets the angle from the one it began with, so unlike `moveBy` two of these at once do not add
// up.
Tween* rotateBy(float seconds, float degrees) {
    return make<Tween>(seconds, [degrees](Node& target) {
        return [from = target.getRotation(), degrees](Node& node, float share) {
            node.setRotation(from + degrees * share);
        };
    });
}

Tween* fadeTo(float seconds, std::uint8_t opacity) {
    return make<Tween>(seconds, [opacity](Node& target) {
        return [from = target.getOpacity(), opacity](Node& node, float share) {
            // An easing may overshoot, and a value outside 0 to 255 must not reach the conversion
            // to a byte.
            node.setOpacity(static_cast<std::uint8_t>(std::clamp(between<float>(from, opacity, share), 0.f, 255.f)));
        };
    });
}

Tween* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Tween* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

// Changes the given tween and returns the same object; a second call replaces the first easing.
Tween* ease(Tween* tween, Easing easing) {
    tween->setEasing(std::move(easing));
    return tween;
}

// A rate above 1 starts slowly: with 2, half the time covers a quarter of the way.
Easing easeIn(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

// The second half mirrors the first: with a rate of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
Easing easeInOut(float rate) {
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Easing elasticIn(float period) {
    // `elasticOut` run backwards, in time as well as in distance.
    return [out = elasticOut(period)](float t) { return 1 - out(1 - t); };
}

Easing elasticOut(float period) {
    // A swing around the target that fades by half with each tenth of the time. With a period of
    // 0.3 it is furthest past it near 0.15, at about 1.35.
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / period); };
}

Easing backInOut() {
    return [](float t) {
        constexpr float kOvershoot = 2.6f;
        // Negative until its share reaches about 0.72, which is the drawing back, and 0.5 at a
        // share of 1, where the halves meet. So 0.25 gives -0.1, and its mirror 0.75 gives 1.1.
        const auto firstHalf = [](float share) { return share * share * ((kOvershoot + 1) * share - kOvershoot) / 2; };
        return t < 0.5f ? firstHalf(2 * t) : 1 - firstHalf(2 - 2 * t);
    };
}

}  // namespace actions
}  // namespace engine
