/*
 * Drives a scrolling list with simulated touches and checks which cells it holds, where they stand
 * and who receives each touch. The fixture is both data source and delegate: it builds cells on
 * demand, and their buttons and the delegate call write into `pressed` and `touched`. The tests
 * let time run, then read those lists, the scroll offset and the cells' window boxes.
 */
#include "Engine/widgets/TableView.h"

#include "Engine/widgets/Menu.h"
#include "Tests/Engine/EngineStage.h"

using namespace engine;

namespace {

using Indices = std::vector<int>;

/// Twenty cells of 400 by 100, each with a button on its left, in a view from (100, 200) to (500, 550).
class Tables : public EngineStage, public TableViewDataSource, public TableViewDelegate {
protected:
    Tables() {
        scene->addChild(holder);
        holder->add(table, {100, 200});
        table->setDelegate(this);
        table->reloadData();
    }

    int numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, int) override { return {400, 100}; }
    TableViewCell* tableCellAtIndex(TableView*, int index) override {
        auto* cell = TableViewCell::create();
        auto* button = MenuItem::create({100, 100}, [this, index](Ref*) { pressed.push_back(index); });
        cell->add(Menu::create({button}), {50, 50});
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIndex()); }

    Indices shown() const {
        Indices found;
        for (int index = 0; index < 20; ++index) {
            if (table->cellAtIndex(index)) found.push_back(index);
        }
        return found;
    }

    /// In five frames. A finger that rests before it lifts leaves the list standing.
    static void drag(Vec2 from, Vec2 by, double rest = 0.5) {
        down(from);
        for (int step = 1; step <= 5; ++step) move(from + by * (step / 5.f));
        if (rest > 0) Sandbox::run(rest);
        up(from + by);
    }

    int count = 20;
    Indices pressed, touched;
    Node* holder = Node::create();
    TableView* table = TableView::create(this, {400, 350});
};

TEST_F(Tables, HoldOnlyTheCellsInViewFromTheTopDown) {
    EXPECT_EQ(shown(), (Indices{0, 1, 2, 3}));
    EXPECT_EQ(table->cellAtIndex(0)->getWindowBox(), (Rect{{100, 450}, {400, 100}}));
    // The offset is held at the end: 20 cells of 100 less the view's 350 give 1650, which cuts
    // cell 16 in half.
    table->setScrollOffset(1e6);
    EXPECT_EQ(shown(), (Indices{16, 17, 18, 19}));

    // Two cells fill only 200 of the 350 and must still hang from the top of the view.
    count = 2;
    table->reloadData();
    EXPECT_EQ(shown(), (Indices{0, 1}));
    EXPECT_EQ(table->cellAtIndex(0)->getWindowBox().origin, (Vec2{100, 450}));
}

TEST_F(Tables, ATapGoesToTheButtonOrElseToTheCellButNotBeyondTheView) {
    // Cell 1 spans the heights 350 to 450, and x 150 lies on its button. The next tap, at x 400,
    // is beside the button of cell 2.
    tap({150, 400});
    tap({400, 300});
    tap({150, 180});  // The fourth button reaches down here, out of view.
    EXPECT_EQ(pressed, Indices{1});
    EXPECT_EQ(touched, Indices{2});
}

TEST_F(Tables, ADragFromAButtonScrollsAndPressesNothing) {
    drag({150, 300}, {0, 200});
    Sandbox::run(1);
    EXPECT_NEAR(table->getScrollOffset(), 200, 0.1);
    EXPECT_EQ(pressed.size() + touched.size(), 0);
}

TEST_F(Tables, AFlickGlidesOnUntilATapStopsIt) {
    // With no rest before the lift, the finger accounts for 150 and the glide for all beyond that.
    drag({400, 300}, {0, 150}, 0);
    Sandbox::run(0.2);
    const float caughtAt = table->getScrollOffset();
    EXPECT_GT(caughtAt, 300);

    tap({150, 400});
    Sandbox::run(1);
    EXPECT_EQ(table->getScrollOffset(), caughtAt);
    EXPECT_EQ(pressed.size() + touched.size(), 0);
}

TEST_F(Tables, TheEndsResistAndSpringBack) {
    drag({400, 500}, {0, -300});
    EXPECT_LT(table->getScrollOffset(), -30);
    EXPECT_GT(table->getScrollOffset(), -200);
    Sandbox::run(1);
    EXPECT_EQ(table->getScrollOffset(), 0);

    // The finger alone brings the list to 1600 at most, so the glide must carry it on, and it must
    // come to rest on the end exactly.
    table->setScrollOffset(1300);
    drag({400, 220}, {0, 300}, 0);
    Sandbox::run(1.5);
    EXPECT_EQ(table->getScrollOffset(), 1650);
}

TEST_F(Tables, TheListFollowsTheFingerUnderAScaledParent) {
    holder->setScale(0.5);
    // At half scale, 100 points in the window are 200 of the list's own.
    drag({200, 120}, {0, 100});
    EXPECT_NEAR(table->getScrollOffset(), 200, 0.1);
}

TEST_F(Tables, TheLastCellOfAViewWiderThanTheWindowCanBeReached) {
    count = 4;
    table->setPositionX(0);
    table->setContentSize({3 * 640, 100});
    table->setDirection(TableView::Direction::Horizontal);
    // The cells are 1600 wide, less than the view's 1920, but the window shows only 640 of that.
    // The last cell therefore needs an offset of 960, which three swipes of 500 exceed.
    for (int swipe = 0; swipe < 3; ++swipe) drag({600, 250}, {-500, 0});
    Sandbox::run(1);
    EXPECT_NEAR(table->cellAtIndex(3)->getWindowBox().maxX(), 640, 0.1);
}

}  // namespace
