/*
 * Builds the rows of offers and handles their buttons. Each row is drawn from one OfferTask, and
 * its button carries the row index as its tag, which is how a press finds the task again. A press
 * performs the task first, then pays for it if the device is online and the task's stored flag is
 * still zero, and logs the event last.
 */
#include "Challenges/TravelLayer.h"

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Platform/Share.h"
#include "Social/FacebookManager.h"
#include "UI/CCButton.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr char kInvitationId[] = "cookieInviteFriends5";
// A shorter address counts as no link, so a url of five characters falls through to the invitation
// check.
constexpr std::size_t kShortestLink = 6;
// Keeps picture tags clear of button tags, which are the bare row: in row 3 the button has tag 3
// and the picture 5003.
constexpr int kPictureTag = 5000;     ///< Plus the row.
constexpr int kReportedCoins = 2000;  ///< Analytics counts every task alike.

bool isPaid(const OfferTask& task) {
    return store::getInt(task.paidKey) != 0;
}

/// False when the task cannot count as done: an invitation that had to go round the social network.
bool perform(const OfferTask& task) {
    if (task.url.size() >= kShortestLink) {
        Share::OpenUrl(task.url);
    } else if (task.id == kInvitationId) {
        if (!plaza::facebook::Session::isLoggedIn()) {
            Android::showFirebaseInvites();
            return false;
        }
        FacebookManager::sharedManager()->inviteFriends();
    }
    return true;
}

// Sets the flag that isPaid reads, so a later press on the same task adds no coins. The caller
// must have checked that flag, because nothing here does.
void pay(const OfferTask& task) {
    store::set(task.paidKey, 1);
    balances::add(keys::kCoins, task.coins, keys::kStartingCoins);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, kReportedCoins, "Bonus",
                             "TravelChallenge" + task.id);
}

}  // namespace

bool TravelLayer::init() {
    // Loaded before the base class starts, so that the row count and the cells have their data
    // whenever the table asks for them.
    tasks = challengeTables::offerTasks();
    return MissionTab::init();
}

TableViewCell* TravelLayer::tableCellAtIndex(TableView* /*table*/, int index) {
    const OfferTask& task = tasks[index];
    TableViewCell* cell = framedCell();
    cell->add(textIn({269, 80}, task.text, 24, look::kInkBlue), inCell(0.65f, 130));
    cell->add(textIn({307, 36}, task.title, 28, kBlack), inCell(0.65f, 190));
    // The picture is optional: without its file the row still gets its texts and button.
    if (files::exists(task.image)) {
        if (Sprite* picture = cell->add(Sprite::create(task.image), inCell(0.2f, 140)))
            picture->setTag(kPictureTag + index);
    }
    cell->add(look::label(formatLocalized("FormatCoins", task.coins), 22), inCell(0.2f, 100))->shrinkToFit({104, 0});

    CCButton* button =
        cell->add(CCButton::createScalable(res::kRankbutton, this, [this](Ref* sender) { BuyButtonCallBack(sender); }),
                  inCell(0.5f, 55));
    if (button) {
        // Both the press handler and tableCellTouched rely on this tag being the row index.
        button->setTag(index);
        button->setText(CCLocalizedString(isPaid(task) ? "Claimed" : "Free"), res::kFont, 23);
    }
    return cell;
}

void TravelLayer::tableCellTouched(TableView* /*table*/, TableViewCell* cell) {
    if (Node* button = cell->getChildByTag(cell->getIndex())) {
        button->runAction(sequence({scaleTo(0.08f, 0.8f), scaleTo(0.06f, 1.13f), scaleTo(0.05f, 0.95f)}));
    }
}

void TravelLayer::BuyButtonCallBack(Ref* sender) {
    const OfferTask& task = tasks.at(CCButton::of(sender)->getTag());
    if (!perform(task)) return;
    // Offline, the task is still performed and logged but not paid. Its flag stays zero, so a
    // later press can earn the coins.
    if (Android::isOnline() && !isPaid(task)) pay(task);
    Android::SendEventFired(formatLocalized("DownloadFormat2", task.title));
}
