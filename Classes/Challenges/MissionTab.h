#pragma once

#include "Engine/core/Property.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/TableView.h"

/// A list of framed rows in the missions pop-up.
class MissionTab : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    /// Builds the list, so a subclass reads its rows first.
    bool init() override;
    engine::Size tableCellSizeForIndex(engine::TableView* /*table*/, int /*index*/) override { return kCell; }

    REF_PROPERTY(engine::TableView, shopListView, ShopListView);

protected:
    static constexpr engine::Size kCell{512, 250};

    /// A point of a cell: a fraction of its width, and points up.
    static constexpr engine::Vec2 inCell(float across, float y) { return {kCell.width * across, y}; }
    /// A cell with the row's frame, and the ring on its left.
    static engine::TableViewCell* framedCell();
    /// A text that wraps at the room's width and shrinks to its height.
    static engine::Label* textIn(engine::Size room, std::string_view text, float size, engine::Color color);
};
