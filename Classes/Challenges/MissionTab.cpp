/*
 * Builds the shared list of the tabs and the framed cells and fitted texts for its rows.
 */
#include "Challenges/MissionTab.h"

#include "Engine/Engine.h"
#include "UI/Look.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

bool MissionTab::init() {
    const Size window = windowSize();
    shopListView = add(TableView::create(this, {window.width, window.height * 0.75f}), window.at(0, 0.1f));
    shopListView->setDelegate(this);
    shopListView->reloadData();
    return true;
}

TableViewCell* MissionTab::framedCell() {
    TableViewCell* cell = TableViewCell::create();
    cell->add(Sprite::create(res::kRankbox1), kCell.center());
    // Lands at about (107.5, 125), halfway up the 250 high cell.
    cell->add(Sprite::create(res::kRankcircle), inCell(0.21f, 125));
    return cell;
}

Label* MissionTab::textIn(Size room, std::string_view text, float size, Color color) {
    Label* label = look::label(text, size, color);
    // Wrapping comes first, so that the shrinking measures the wrapped text.
    label->setDimensions({room.width, 0});
    label->shrinkToFit(room);
    return label;
}
