#pragma once

// A scrolling list: dragged with inertia, bouncing at its ends, holding only the cells that are in view.

#include "Engine/scene/Layer.h"

namespace engine {

class TableView;

/// One row (or column), placed by its lower-left corner.
class TableViewCell : public Node {
public:
    static TableViewCell* create() { return engine::create<TableViewCell>(); }

    int getIndex() const;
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
class TableView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };
    enum class FillOrder { TopDown, BottomUp };

    /// Vertical and top-down until told otherwise. It asks for no cell before the first `reloadData`.
    static TableView* create(TableViewDataSource* source, Size viewSize);

    void setDelegate(TableViewDelegate* delegate);
    void setDirection(Direction direction);
    void setFillOrder(FillOrder order);

    /// Asks for every cell in view anew, keeping the scroll position as far as the new content allows.
    void reloadData();
    /// Null when that cell is not in view.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has scrolled out of view, or null. Only a few are kept for this.
    TableViewCell* dequeueCell();

    /// How far the list is scrolled from its first cell, in points.
    float getScrollOffset() const;
    void setScrollOffset(float offset);

    bool clipsTouches() const override { return true; }
};

}  // namespace engine
