/*
 * Lets a touch choose one item. Of the two listeners, one for a menu inside a table and one for a
 * menu outside, `press` lets only the one that suits the menu's present place take the touch. The
 * highlight then follows the finger, and lifting it activates the item underneath. `cancelPress`
 * ends every press, also when the menu is disabled or exits.
 */
#include "Engine/widgets/Menu.h"

#include "Engine/widgets/TableView.h"

namespace engine {
namespace {

TableView* tableAround(const Node& node) {
    for (Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (auto* table = dynamic_cast<TableView*>(parent)) return table;
    }
    return nullptr;
}

}  // namespace

Menu::Menu() {
    // The menu has no parent yet, so both listeners are needed until a touch shows where it sits.
    listenForPresses(false);
    listenForPresses(true);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

// Inside a table the touch must go on to the table, which swallows it in the menu's stead.
void Menu::listenForPresses(bool insideTable) {
    listen(OneByOneTouches{
        .began = [this, insideTable](const Touch& touch) { return press(touch, insideTable); },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended = [this](const Touch& touch) { lift(touch); },
        .cancelled = [this](const Touch&) { cancelPress(); },
        .swallows = !insideTable,
    });
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) cancelPress();
}

void Menu::onExit() {
    cancelPress();
    Layer::onExit();
}

bool Menu::canPress(const MenuItem* item) const {
    return item && item->getParent() == this && item->isVisible() && item->isEnabled();
}

MenuItem* Menu::itemAt(Vec2 windowPoint) const {
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (canPress(item) && item->containsWindowPoint(windowPoint)) return item;
    }
    return nullptr;
}

bool Menu::press(const Touch& touch, bool insideTable) {
    // A second finger is refused while one is down.
    MenuItem* item = enabled_ && !isPressed_ ? itemAt(touch.location) : nullptr;
    if (!item) return false;
    TableView* table = tableAround(*this);
    if (insideTable != (table != nullptr) || (table && !table->shareTouchWith(this))) return false;
    isPressed_ = true;
    highlight(item);
    return true;
}

void Menu::follow(const Touch& touch) {
    if (isPressed_) highlight(itemAt(touch.location));
}

void Menu::lift(const Touch& touch) {
    if (touch.delta() != Vec2{}) follow(touch);
    // `cancelPress` clears `highlighted_`, so the item is held here. The press ends before
    // `activate`, so whatever that does finds the menu at rest.
    const RefPtr<MenuItem> item = highlighted_;
    cancelPress();
    if (canPress(item)) item->activate();
}

void Menu::cancelPress() {
    isPressed_ = false;
    highlight(nullptr);
}

void Menu::highlight(MenuItem* item) {
    if (item == highlighted_) return;
    // The new item is stored before either callback runs, and `previous` keeps the old one alive
    // for its own.
    if (const RefPtr<MenuItem> previous = std::exchange(highlighted_, item)) previous->unselected();
    if (item) item->selected();
}

}  // namespace engine
