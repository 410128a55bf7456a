/*
 * Scrolls a list of cells, asking the data source only for those in view. Touches and the frame
 * update both work out a new offset and hand it to scrollTo, which retires the cells that left,
 * adds the missing ones and places them all. While a finger is down the update only measures its
 * speed; once it is up, that speed carries the list on and any overshoot springs back. A menu
 * inside a cell may hold the same touch until it becomes a drag.
 */
#include "Engine/widgets/TableView.h"

#include <algorithm>

#include "Engine/render/DrawList.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Menu.h"

namespace engine {
namespace {

constexpr std::size_t kSpareCells = 4;

constexpr float kDragThreshold = 12;   // Window points that a tap may stray.
constexpr float kPullResistance = 60;  // Points beyond an end at which the list follows the finger at half its pace.

// Points a second.
constexpr float kRestingSpeed = 8;
constexpr float kGlidingSpeed = 150;
constexpr float kTopSpeed = 5000;

// Rates of exponential decay, a second.
constexpr float kFriction = 3;
constexpr float kBrakeBeyondEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kSpeedMemory = 30;

// The share left after this time. Two half steps multiply to one whole step, so motion hardly
// depends on the frame rate.
float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

TableView* TableView::create(TableViewDataSource* source, Size viewSize) {
    auto* table = make<TableView>();
    table->source_ = source;
    table->setContentSize(viewSize);
    table->scheduleUpdate();
    table->listen(OneByOneTouches{
        .began = [table](const Touch& touch) { return table->touchBegan(touch); },
        .moved = [table](const Touch& touch) { table->touchMoved(touch); },
        .ended = [table](const Touch& touch) { table->touchEnded(touch); },
        .cancelled = [table](const Touch&) { table->finger_ = Finger::Up; },
    });
    return table;
}

void TableView::setDirection(Direction direction) {
    // Before the first load there are no cells, so a direction set then asks the source for
    // nothing.
    if (std::exchange(direction_, direction) != direction && cellCount() > 0) reloadData();
}

// Cells

void TableView::reloadData() {
    for (TableViewCell* cell : std::exchange(cells_, {})) retire(cell);
    // Holds one entry more than there are cells: lengths 40 and 60 give 0, 40, 100.
    starts_ = {0};
    for (int index = 0, count = source_ ? source_->numberOfCellsInTableView(this) : 0; index < count; ++index) {
        starts_.push_back(starts_.back() + lengthOf(source_->tableCellSizeForIndex(this, index)));
    }
    // Offset less overshoot is the nearest allowed offset: at 500 with a largest of 300 it is 300.
    scrollTo(offset_ - overshoot());
}

TableViewCell* TableView::cellAtIndex(int index) const {
    for (TableViewCell* cell : cells_) {
        if (cell->index_ == index) return cell;
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    TableViewCell* cell = spareCells_.back();
    // The spare list may hold the last reference, so the cell is kept alive before it is popped.
    keepForFrame(cell);
    spareCells_.pop_back();
    return cell;
}

void TableView::addCell(int index) {
    if (index >= source_->numberOfCellsInTableView(this)) return;  // The data shrank, and a reload is yet to come.
    TableViewCell* cell = source_->tableCellAtIndex(this, index);
    if (!cell) return;
    // A source may return a cell it kept itself instead of dequeuing it; a cell in use must not
    // stay among the spares.
    std::erase(spareCells_, cells_.emplace_back(cell));
    cell->index_ = index;
    cell->setContentSize(source_->tableCellSizeForIndex(this, index));
    addChild(cell, index);
}

void TableView::retire(TableViewCell* cell) {
    cell->removeFromParent();
    cell->index_ = -1;
    if (spareCells_.size() < kSpareCells) spareCells_.emplace_back(cell);
}

void TableView::place(TableViewCell* cell) const {
    const float start = starts_[cell->index_] - offset_;
    const float end = starts_[cell->index_ + 1] - offset_;
    // Vertical lists run down while y runs up: in a view 300 high at offset 20, a cell from 40 to
    // 100 stands at y 220.
    cell->setPosition(isVertical() ? Vec2{0, getHeight() - end} : Vec2{start, 0});
}

void TableView::visit(DrawList& list, const Affine& toWindowSpace) {
    list.clipped(
        false, 1, [&] { list.fill(toWindowSpace, getContentSize(), kWhite); },
        [&] { Layer::visit(list, toWindowSpace); });
}

// Scrolling

float TableView::distanceAlong(Vec2 point) const {
    return isVertical() ? getHeight() - point.y : point.x;
}

int TableView::indexAt(float distance) const {
    // With starts 0, 40, 100 a distance of 40 gives cell 1, -5 gives -1 and 100 gives 2, the
    // count.
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), distance) - starts_.begin()) - 1;
}

float TableView::largestOffset() const {
    const float inWindow = lengthOf(getWindowBox().size);
    // A view 600 long in a window of 480 counts as 480, so content of 1000 scrolls as far as 520
    // at equal scale.
    const float shownShare = inWindow > lengthOf(windowSize()) ? lengthOf(windowSize()) / inWindow : 1;
    return std::max(0.f, starts_.back() - lengthOf(getContentSize()) * shownShare);
}

float TableView::overshoot() const {
    return offset_ - std::clamp(offset_, 0.f, largestOffset());
}

bool TableView::isGliding() const {
    return std::abs(speed_) > kGlidingSpeed;
}

void TableView::setScrollOffset(float offset) {
    speed_ = 0;
    scrollTo(std::clamp(offset, 0.f, largestOffset()));
}

void TableView::scrollTo(float offset) {
    offset_ = offset;
    const float viewEnd = offset_ + lengthOf(getContentSize());
    const auto isInView = [&](int index) { return starts_[index + 1] > offset_ && starts_[index] < viewEnd; };
    // The loop erases from cells_, so it walks a copy, which also keeps each cell alive until it
    // is retired. Retiring comes before adding, so that the source can dequeue a cell that has
    // just left.
    for (TableViewCell* cell : std::vector(cells_)) {
        if (isInView(cell->index_)) continue;
        std::erase(cells_, cell);
        retire(cell);
    }
    for (int index = std::max(0, indexAt(offset_)); index < cellCount() && isInView(index); ++index) {
        if (!cellAtIndex(index)) addCell(index);
    }
    for (TableViewCell* cell : cells_) place(cell);
}

void TableView::update(float seconds) {
    if (seconds <= 0) return;
    if (finger_ != Finger::Up) {
        const float latest = std::clamp(std::exchange(dragged_, 0.f) / seconds, -kTopSpeed, kTopSpeed);
        // At 60 frames a second the old speed keeps about 61 percent of its weight. A finger held
        // still feeds in zeros, so the list does not glide on release.
        speed_ = std::lerp(latest, speed_, decay(kSpeedMemory, seconds));
        return;
    }
    const float beyond = overshoot();
    if (speed_ == 0 && beyond == 0) return;

    speed_ *= decay(beyond == 0 ? kFriction : kBrakeBeyondEnd, seconds);
    if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
    // Decay alone never reaches zero, so the last half point is dropped.
    const float stillBeyond = std::abs(beyond) < 0.5f ? 0 : beyond * decay(kSpringBack, seconds);
    const float nearestAllowed = std::clamp(offset_, 0.f, largestOffset());
    scrollTo(nearestAllowed + stillBeyond + speed_ * seconds);
}

// Touches

bool TableView::shareTouchWith(Menu* menu) {
    // finger_ is still Up only before the table's own touchBegan takes the touch, so a menu must
    // ask first.
    if (finger_ != Finger::Up || isGliding() || (pressedMenu_ && pressedMenu_->isPressed())) return false;
    pressedMenu_ = menu;
    return true;
}

bool TableView::touchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    const auto isAbreast = [&](const TableViewCell* cell) {
        return isVertical() ? point.x <= cell->getWidth() : point.y <= cell->getHeight();
    };
    if (finger_ != Finger::Up || std::none_of(cells_.begin(), cells_.end(), isAbreast)) return false;
    finger_ = Finger::Resting;
    // Must be read before the speed is cleared in the next step, or a touch that stops a gliding
    // list would count as a tap.
    mayBeTap_ = !isGliding() && !(pressedMenu_ && pressedMenu_->isPressed());
    speed_ = dragged_ = 0;
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    Vec2 from = touch.previous;
    if (finger_ == Finger::Resting) {
        if (touch.location.distanceTo(touch.start) < kDragThreshold) return;
        finger_ = Finger::Dragging;
        // Measuring from the start makes up for the movement held back below the threshold.
        from = touch.start;
        if (pressedMenu_) pressedMenu_->cancelPress();
    }
    const float step = distanceAlong(convertToNodeSpace(from)) - distanceAlong(convertToNodeSpace(touch.location));
    const float wanted = offset_ + step;
    // The bounds stretch to the current offset, so a list already beyond an end does not jump
    // back, and moving inwards meets no resistance.
    const float allowed = std::clamp(wanted, std::min(offset_, 0.f), std::max(offset_, largestOffset()));
    const float pulledOut = wanted - allowed;
    // Pulling 60 points out from rest at an end divides by 1 + 30 / 60 and moves the list 40.
    const float reached = allowed + pulledOut / (1 + std::abs(overshoot() + pulledOut / 2) / kPullResistance);
    dragged_ += reached - offset_;
    scrollTo(reached);
}

void TableView::touchEnded(const Touch& touch) {
    // The exchange stands first so that the finger is put up whatever the other conditions say.
    const bool isTap = std::exchange(finger_, Finger::Up) == Finger::Resting && mayBeTap_ &&
                       touch.location.distanceTo(touch.start) < kDragThreshold;
    if (!isTap || !delegate_) return;
    TableViewCell* cell = cellAtIndex(indexAt(offset_ + distanceAlong(convertToNodeSpace(touch.location))));
    if (cell) delegate_->tableCellTouched(this, cell);
}

}  // namespace engine
