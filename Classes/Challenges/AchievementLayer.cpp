/*
 * Shows the goals as table rows and pays those that have been reached. `init` loads the goals, and
 * a row's index in that list is also the tag by which `BuyButtonCallBack` finds its goal. Both the
 * bar and the payment read the goal's counter from the store, so progress is not held here.
 */
#include "Challenges/AchievementLayer.h"

#include "Engine/Engine.h"
#include "Engine/widgets/ProgressBar.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

constexpr int kClaimed = 2;

}  // namespace

bool AchievementLayer::init() {
    // Loaded first, so that the goals are there should the base class ask for rows while it sets
    // itself up.
    goals = challengeTables::achievements();
    return MissionTab::init();
}

TableViewCell* AchievementLayer::tableCellAtIndex(TableView* /*table*/, int index) {
    const Achievement& goal = goals[index];
    TableViewCell* cell = framedCell();
    if (Sprite* star = cell->add(Sprite::create(res::kResultStarFull), inCell(0.21f, 125))) star->setScale(0.75f);
    cell->add(textIn({250, 56}, goal.text, 24, look::kInkBlue), inCell(0.65f, 126));
    cell->add(Sprite::create(res::kRankbox3), inCell(0.65f, 187.5f));
    cell->add(textIn({240, 36}, goal.title, 28, kBlack), inCell(0.65f, 187.5f));
    // The count is capped for display: a counter of 130 for a target of 100 reads 100/100.
    addProgress(cell, std::min(store::getInt(goal.counterKey), goal.target), goal.target);
    return cell;
}

void AchievementLayer::addProgress(Node* cell, int count, int target) {
    const Vec2 barPlace = inCell(0.65f, 45);
    cell->add(Sprite::create(res::kRankbar1), barPlace);
    if (ProgressBar* bar = cell->add(ProgressBar::create(Sprite::create(res::kRankbar2)), barPlace)) {
        // A target of 0 shows a full bar and avoids a division by zero. Otherwise 3 of 4 gives 75.
        bar->runAction(actions::progressFromTo(0.6f, 0, target > 0 ? 100.f * count / target : 100));
    }

    const Label* value = cell->add(look::outlinedLabel(std::to_string(count), 22), inCell(0.58f, 75));
    Label* goal = look::label(fmt::format("/{}", target), 22, kBlack);
    cell->add(goal, value->getPosition() + Vec2{value->getWidth() + goal->getWidth() / 2, 0});
}

void AchievementLayer::BuyButtonCallBack(Ref* sender) {
    const auto* button = dynamic_cast<Node*>(sender);
    if (!isVisible() || !button || button->getTag() < 0 || button->getTag() >= std::ssize(goals)) return;

    const Achievement& goal = goals[button->getTag()];
    if (store::getInt(goal.counterKey) < goal.target || store::getInt(goal.claimedKey) == kClaimed) return;
    // Marked before it is paid, so that a further call stops at the check above.
    store::set(goal.claimedKey, kClaimed);
    for (const auto& [key, amount] : goal.reward) balances::add(key, amount);
}
