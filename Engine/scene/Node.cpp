/*
 * Runs the scene graph: it maps nodes to the window, keeps children sorted by z, passes stage
 * entry and exit down the tree and steps actions, timers and updates. A node with work enters
 * itself in busyNodes, and advanceAll walks that list instead of the tree. Leaving the stage only
 * pauses the work, while cleanUp ends actions and timers. Removed nodes and stopped actions go to
 * keepForFrame, so a callback may end its own node or action.
 */
#include "Engine/scene/Node.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/render/DrawList.h"

namespace engine {
namespace {

std::uint64_t frameNumber = 0;

/// The nodes with actions, timers or updates, in the order in which they got their first.
std::vector<WeakPtr<Node>>& busyNodes() {
    // The entries are weak, so being listed keeps no node alive; advanceAll drops the dead ones.
    static auto* nodes = new std::vector<WeakPtr<Node>>;
    return *nodes;
}

}  // namespace

Node::~Node() {
    // Children and listeners may be referenced elsewhere and outlive this node, so their pointers
    // back to it are cleared.
    for (Node* child : children_) child->parent_ = nullptr;
    for (Listener* listener : listeners_) listener->node = nullptr;
    for (const Running& running : running_) running.action->stop();
}

Affine Node::toParent() const {
    // Most nodes stand plainly on their corner, and then a label's size need not even be measured.
    const bool isPlain = rotation_ == 0 && scale_ == Vec2{1, 1};
    if (anchor_ == Vec2{} || (placedByCorner_ && isPlain)) return Affine::of(position_, rotation_, scale_);

    // The right-hand factor acts first and moves the pivot to the origin, so scaling and turning
    // leave it in place. A 100 by 50 node with anchor 0.5, 0.5 has its pivot at 50, 25. Unscaled
    // at position 200, 100, its corner lies at 150, 75.
    const Vec2 pivot = getContentSize().at(anchor_.x, anchor_.y);
    return Affine::of(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_) *
           Affine{.tx = -pivot.x, .ty = -pivot.y};
}

Affine Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::addChild(Node* child, int z) {
    if (!check(child, "A child must not be null") || !check(!child->parent_, "A child has one parent")) return;
    // Set before insertChild, which sorts by it. Entering the stage comes last, so that onEnter
    // finds the parent already set.
    child->z_ = z;
    insertChild(child);
    child->setParent(this);
    if (onStage_) child->onEnter();
}

void Node::insertChild(RefPtr<Node> child) {
    // Finds the first sibling with a greater z, so equals stay in order of arrival: among 0, 0, 1
    // a new 0 goes just before the 1.
    const auto after = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const RefPtr<Node>& sibling) { return z < sibling->z_; });
    children_.insert(after, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent may hold the last reference, and the erase below would then destroy this node
    // while the method still runs.
    keepForFrame(this);
    if (onStage_) onExit();
    cleanUp();
    // Tested again because onExit is virtual and may itself have removed the node.
    if (parent_) std::erase(parent_->children_, this);
    setParent(nullptr);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    // An unchanged z returns early, so the node keeps its place among equals. Without a parent the
    // value is just stored for later.
    if (std::exchange(z_, z) == z || !parent_) return;
    // Keeps the node alive while it is in no list.
    RefPtr<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(std::move(self));
}

void Node::onEnter() {
    onStage_ = true;
    // Walks a copy because an onEnter may add or remove children. The test passes over a child
    // that was removed meanwhile or has entered already, and stops entering more once this node
    // itself has left the stage.
    for (Node* child : std::vector(children_)) {
        if (onStage_ && child->parent_ == this && !child->onStage_) child->onEnter();
    }
}

void Node::onExit() {
    onStage_ = false;
    for (Node* child : std::vector(children_)) {
        if (child->onStage_) child->onExit();
    }
}

void Node::cleanUp() {
    if (!running_.empty()) stopWhere([](const Running&) { return true; });
    for (Node* child : children_) child->cleanUp();
}

Action* Node::runAction(Action* action) {
    start(action, {});
    return action;
}

Action* Node::runAfter(float seconds, std::function<void()> callback) {
    return runAction(actions::sequence({actions::delay(seconds), actions::call(std::move(callback))}));
}

void Node::stopAction(Action* action) {
    stopWhere([action](const Running& running) { return running.action == action; });
}

void Node::stopAllActions() {
    stopWhere([](const Running& running) { return running.timerName.empty(); });
}

std::size_t Node::runningActionCount() const {
    return std::count_if(running_.begin(), running_.end(), [](const Running& running) {
        return running.timerName.empty() && !running.action->isStopped();
    });
}

void Node::scheduleOnce(std::string_view name, float seconds, std::function<void()> callback) {
    schedule(name, actions::sequence({actions::delay(seconds), actions::call(std::move(callback))}));
}

void Node::schedule(std::string_view name, Action* action) {
    // Must come before the start: afterwards it would match the new timer's name too and stop it.
    unschedule(name);
    start(action, name);
}

bool Node::isScheduled(std::string_view name) const {
    return std::any_of(running_.begin(), running_.end(),
                       [name](const Running& running) { return running.timerName == name; });
}

void Node::unschedule(std::string_view name) {
    stopWhere([name](const Running& running) { return running.timerName == name; });
}

void Node::scheduleUpdate() {
    wantsUpdate_ = true;
    markBusy();
}

void Node::start(Action* action, std::string_view timerName) {
    if (!check(action && !action->isStopped(), "An action runs once")) return;
    action->start(*this);
    // Stamped with the current frame, so an action started by a callback in frame 7 is first
    // stepped in frame 8.
    running_.push_back({action, std::string(timerName), frameNumber});
    markBusy();
}

void Node::stopWhere(const std::function<bool(const Running&)>& matches) {
    std::erase_if(running_, [&](const Running& running) {
        if (!matches(running)) return false;
        running.action->stop();
        keepForFrame(running.action);  // Its callback may be the caller, or hold the last reference to this node.
        return true;
    });
}

void Node::markBusy() {
    // The flag keeps a node from being listed twice; advanceAll recomputes it after each round.
    if (!std::exchange(busy_, true)) busyNodes().emplace_back(this);
}

void Node::advance(float seconds) {
    // Callbacks start and stop actions, so the list is searched anew for each one that has not had this frame's step.
    const auto isDue = [](const Running& running) { return running.lastFrame != frameNumber; };
    while (true) {
        const auto due = std::find_if(running_.begin(), running_.end(), isDue);
        if (due == running_.end()) break;
        // Marked before the step, so the next search moves on to another entry. The iterator is
        // not used after the step, as callbacks may reallocate the list; the plain pointer stays
        // valid because stopWhere hands stopped actions to keepForFrame.
        due->lastFrame = frameNumber;
        Action* action = due->action;
        if (action->advance(*this, seconds, *action)) stopAction(action);
    }
    // Runs after the actions, and not if one of them took the node off stage. Off-stage nodes that
    // called resumeActions get their actions stepped but no update.
    if (wantsUpdate_ && onStage_) update(seconds);
}

void Node::advanceAll(float seconds) {
    ++frameNumber;
    auto& nodes = busyNodes();
    // The count is fixed up front, so nodes that become busy during the round wait for the next
    // frame. Indices are used because the list may grow and reallocate.
    for (std::size_t index = 0, count = nodes.size(); index < count; ++index) {
        // Holds the node through its own step, in which a callback may drop every other reference.
        const RefPtr<Node> node = nodes[index].get();
        if (node && (node->onStage_ || node->actsOffStage_)) node->advance(seconds);
    }
    std::erase_if(nodes, [](const WeakPtr<Node>& node) {
        // A paused node with actions left stays listed, so it carries on when it returns to the
        // stage.
        if (node) node->busy_ = node->wantsUpdate_ || !node->running_.empty();
        return !node || !node->busy_;
    });
}

Listener* Node::listen(Listener::Handlers handlers) {
    return listeners_.emplace_back(makeRef<Listener>(this, std::move(handlers)));
}

Listener* Node::listenFor(std::string eventName, std::function<void(const CustomEvent&)> callback) {
    return listen(EventHandler{std::move(eventName), std::move(callback)});
}

void Node::removeListener(Listener* listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end()) return;
    listener->node = nullptr;
    listeners_.erase(found);
}

// The children are sorted by z, so one iterator serves both loops: with children at -1, 0 and 2,
// the first is added, then the node's own look, then the other two.
void Node::visit(DrawList& list, const Affine& toWindowSpace) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) list.addNode(**child, toWindowSpace);
    draw(list, toWindowSpace);
    for (; child != children_.end(); ++child) {
        if ((*child)->visible_) list.addNode(**child, toWindowSpace);
    }
}

}  // namespace engine
