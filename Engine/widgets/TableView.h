#pragma once

// A scrolling list: dragged with inertia, bouncing at its ends, holding only the cells that are in view.

#include "Engine/scene/Layer.h"

namespace engine {

class Menu;
class TableView;

/// One row (or column), placed by its lower-left corner.
class TableViewCell : public Node {
public:
    static TableViewCell* create() { return engine::create<TableViewCell>(); }

    int getIndex() const { return index_; }

private:
    friend class TableView;

    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// A new cell, or one from `TableView::dequeueCell`.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// A tap that did not become a drag.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// Placed by its lower-left corner; its content size is the view. It does not keep its source or its delegate.
/// It swallows the touches that begin in its view, but for the margin beside its cells. Of a view longer than the
/// window, only a window's length counts for how far the list scrolls.
class TableView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    /// Vertical, from the top down, until told otherwise. It asks for no cell before the first `reloadData`.
    static TableView* create(TableViewDataSource* source, Size viewSize);

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    void setDirection(Direction direction);

    /// Asks for every cell in view anew, keeping the scroll position as far as the new content allows.
    void reloadData();
    /// Null when that cell is not in view.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has scrolled out of view, or null. Only a few are kept for this.
    TableViewCell* dequeueCell();

    /// How far the list is scrolled from its first cell, in points.
    float getScrollOffset() const { return offset_; }
    void setScrollOffset(float offset);

    bool clipsTouches() const override { return true; }
    /// For a menu in a cell: asks to take the touch that is beginning as a press, until it turns into a drag.
    /// Refused when another menu has it, or when the finger only stops the moving list.
    bool shareTouchWith(Menu* menu);

    void update(float seconds) override;
    void visit(DrawList& list, const Affine& toWindowSpace) override;

private:
    enum class Finger { Up, Resting, Dragging };

    bool isVertical() const { return direction_ == Direction::Vertical; }
    int cellCount() const { return static_cast<int>(starts_.size()) - 1; }
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    /// How far along the list, from the view's edge at the first cell, a point of the table's own space lies.
    float distanceAlong(Vec2 point) const;
    /// The cell at this distance from the start of the list: -1 before the first, the count after the last.
    int indexAt(float distance) const;
    float largestOffset() const;
    /// How far the list is pulled beyond its start (negative) or its end.
    float overshoot() const;
    bool isGliding() const;

    void scrollTo(float offset);
    void addCell(int index);
    void retire(TableViewCell* cell);
    void place(TableViewCell* cell) const;

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Vertical;

    std::vector<float> starts_{0};  ///< Where each cell starts along the list, and where the last one ends.
    std::vector<RefPtr<TableViewCell>> cells_;
    std::vector<RefPtr<TableViewCell>> spareCells_;

    float offset_ = 0;
    float speed_ = 0;    ///< Points a second.
    float dragged_ = 0;  ///< Since the last frame.
    Finger finger_ = Finger::Up;
    bool mayBeTap_ = false;
    WeakPtr<Menu> pressedMenu_;
};

}  // namespace engine
