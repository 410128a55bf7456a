#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/actions/Actions.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Value.h"
#include "Engine/input/Input.h"

namespace engine {

class DrawList;

/// One element of the scene graph: a place, a size, children, running actions and listeners.
///
/// A parent keeps its children. A removed child stays valid until the end of the frame, so a callback may remove its
/// own node. Callbacks given to a node's actions, timers and listeners end with it and may capture it as `this`.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return engine::create<Node>(); }
    ~Node() override;
    virtual bool init() { return true; }

    // Place

    /// Where the anchor point lies in the parent; for scenes, layers and menus, where the lower-left corner lies.
    virtual void setPosition(Vec2 position) { position_ = position; }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    /// The point that the node scales and turns about, in fractions of its size.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }

    virtual void setContentSize(Size size) { size_ = size; }
    virtual Size getContentSize() const { return size_; }
    /// Unscaled.
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }

    virtual void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    /// Clockwise, in degrees.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    Affine toParent() const;
    Affine toWindow() const;
    /// In the parent's space.
    Rect getBoundingBox() const { return toParent().apply(Rect{{}, getContentSize()}); }
    Rect getWindowBox() const { return toWindow().apply(Rect{{}, getContentSize()}); }
    Vec2 convertToNodeSpace(Vec2 windowPoint) const { return toWindow().inverse().apply(windowPoint); }
    Vec2 convertToWindowSpace(Vec2 nodePoint) const { return toWindow().apply(nodePoint); }
    bool containsWindowPoint(Vec2 point) const {
        return Rect{{}, getContentSize()}.contains(convertToNodeSpace(point));
    }

    // Look. Opacity and colour do not pass to children.

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
    std::uint8_t getOpacity() const { return color_.a; }
    /// Tints the node; the colour's own alpha is ignored.
    virtual void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    /// With the opacity as its alpha.
    Color getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Children. They draw by z, then by arrival; a negative z draws behind the parent.

    /// A null child is reported as a problem and ignored.
    void addChild(Node* child, int z = 0);
    /// Places and adds the child in one go, and hands it back.
    template <typename Child>
    Child* add(Child* child, Vec2 position, int z = 0) {
        if (child) child->setPosition(position);
        addChild(child, z);
        return child;
    }
    /// Removal ends the actions and timers of the node and of everything below it.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    /// In drawing order. Copy the list before changing the children while walking it.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;

    void setZOrder(int z);
    int getZOrder() const { return z_; }
    /// Above 0, the node with its children is drawn after the rest of the scene and unclipped, the highest last.
    void setGlobalZOrder(int z) { globalZ_ = z; }
    int getGlobalZOrder() const { return globalZ_; }

    // Stage

    /// The node became part of the running scene, or its scene came back from under a pushed one.
    virtual void onEnter();
    virtual void onExit();
    bool isOnStage() const { return onStage_; }

    // Actions and timers wait while the node is off stage. Each makes its first step in the next frame.

    /// Returns the action, for `stopAction`. An action runs on one node, once.
    Action* runAction(Action* action);
    /// Shorthand for a delay followed by a call.
    Action* runAfter(float seconds, std::function<void()> callback);
    /// Null and ended actions are ignored.
    void stopAction(Action* action);
    void stopAllActions();
    std::size_t runningActionCount() const;
    /// For a node that is in no scene: its actions run all the same.
    void resumeActions() { actsOffStage_ = true; }

    /// A named one-shot timer; one of the same name that is pending is replaced. `stopAllActions` leaves timers alone.
    void scheduleOnce(std::string_view name, float seconds, std::function<void()> callback);
    /// Runs an action as a named timer, so that it replaces the one that ran under that name before.
    void schedule(std::string_view name, Action* action);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate() { wantsUpdate_ = false; }
    virtual void update(float /*seconds*/) {}

    // Input; see Input.h for who hears what.

    Listener* listen(Listener::Handlers handlers);
    Listener* listenFor(std::string eventName, std::function<void(const CustomEvent&)> callback);
    /// Null and removed listeners are ignored.
    void removeListener(Listener* listener);
    const std::vector<RefPtr<Listener>>& getListeners() const { return listeners_; }

    /// From now on every new touch and key that reaches this node's place in the order stops there: neither the node,
    /// nor its children, nor anything beneath it gets them. For loading covers and for layers that are closing.
    void blockInput() { blocksInput_ = true; }
    bool blocksInput() const { return blocksInput_; }
    /// True for a node that shows, and lets its children be touched, only inside its own box.
    virtual bool clipsTouches() const { return false; }

    // Drawing

    /// Adds the node and its visible descendants to the frame. `toWindowSpace` is this node's own mapping.
    virtual void visit(DrawList& list, const Affine& toWindowSpace);
    /// Adds the node's own look.
    virtual void draw(DrawList& /*list*/, const Affine& /*toWindowSpace*/) {}
    /// Tells development tools what the node shows, such as its "picture" or its "text".
    virtual void describe(ValueMap& /*facts*/) const {}

    /// For the director: steps every node that has something running.
    static void advanceAll(float seconds);
    /// Ends the actions and timers of the node and of everything below it.
    void cleanUp();

protected:
    virtual void setParent(Node* parent) { parent_ = parent; }
    /// Makes the position name the lower-left corner, whatever the anchor point.
    void placeByCorner() { placedByCorner_ = true; }

private:
    struct Running {
        RefPtr<Action> action;
        std::string timerName;    ///< Empty for an action.
        std::uint64_t lastFrame;  ///< The frame in which it started or last stepped.
    };

    void insertChild(RefPtr<Node> child);
    void start(Action* action, std::string_view timerName);
    void stopWhere(const std::function<bool(const Running&)>& matches);
    void markBusy();
    void advance(float seconds);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    int tag_ = kNoTag;
    int z_ = 0;
    int globalZ_ = 0;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    bool actsOffStage_ = false;
    bool wantsUpdate_ = false;
    bool blocksInput_ = false;
    bool busy_ = false;  ///< Listed for `advanceAll`.

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<Running> running_;
    std::vector<RefPtr<Listener>> listeners_;
};

}  // namespace engine
