/*
 * Opens popups of several types on a test stage, answers them by direct calls, taps or the back
 * key, and checks what their delegate hears, what the store gains and whether the popup leaves the
 * scene. The fixture is itself the delegate and appends a word to one string for each callback, so
 * both the number and the order of answers can be compared. Time moves only when a test runs the
 * sandbox.
 */
#include "Tests/Classes/UI/Stage.h"
#include "UI/CCPopup.h"
#include "Utilities/Keys.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Popup : public Stage, public CCPopupDelegate {
protected:
    // Returns a counted reference, so a test can still ask a popup for its parent after the scene
    // has let go of it.
    RefPtr<CCPopup> open(EPopupType type) {
        CCPopup* popup = scene->add(CCPopup::createPopupWithType(type), {});
        popup->setDelegate(this);
        Sandbox::run(0.4);
        return popup;
    }

    void popupOkCallBack(Ref*) override { answers += "ok "; }
    void popupCancelCallBack(Ref*) override { answers += "cancel "; }

    std::string answers;
};

TEST_F(Popup, TakesOneAnswerHoweverManyArriveInAFrame) {
    using Answer = void (CCPopup::*)(Ref*);
    constexpr Answer kOk = &CCPopup::OkButtonCallback, kNo = &CCPopup::CancelOksOKButtonCallBack,
                     kClose = &CCPopup::CloseButtonCallback, kNext = &CCPopup::PlayCallback,
                     kReplay = &CCPopup::ReplayCallback;
    // The word in heard is what reaches the delegate from the whole list of calls, and stays tells
    // whether the popup is still in the scene afterwards.
    const struct {
        EPopupType type;
        std::vector<Answer> given;
        const char* heard;
        bool stays;
    } cases[] = {
        {EPopupYesNo, {kOk, kNo, kClose, kOk}, "ok ", false},
        {EPopupYesNo, {kNo, kOk, kClose}, "cancel ", false},
        {EPopupOutOfMoves, {kOk, kClose}, "ok ", false},
        {EPopupOutOfMoves, {kClose, kOk, kClose}, "cancel ", false},
        {EPopupGameWon, {kNext, kReplay, kClose}, "ok ", true},
        {EPopupPowerUnlock, {kClose}, "cancel ok ", false},
        {EPopupPowerUnlock, {kOk}, "ok ", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        answers.clear();
        const RefPtr<CCPopup> popup = open(each.type);
        // No time runs between these calls, so they land in one frame and the first has to win.
        // Closing a power unlock is the odd case: that single call is heard as a cancel followed
        // by an ok.
        for (Answer answer : each.given) (popup->*answer)(nullptr);
        Sandbox::run(0.1);
        EXPECT_EQ(answers, each.heard);
        EXPECT_EQ(popup->getParent() != nullptr, each.stays);
        // A later Replay must not overwrite an earlier Play. Popups that never got a Play report
        // the replay option, whatever their type.
        EXPECT_EQ(popup->getGameOverOption(), each.given[0] == kNext ? EGameOverPlayNext : EGameOverReplay);
    }
}

TEST_F(Popup, KeepsTouchesFromTheScreenAndTheBackKeyClosesOnlyTheTopmost) {
    const RefPtr<CCPopup> lower = open(EPopupMessage), upper = open(EPopupMessage);
    tap({5, 5});
    pressBack();
    EXPECT_EQ(upper->getParent(), nullptr);
    EXPECT_NE(lower->getParent(), nullptr);
    EXPECT_EQ(touchesBeneath + keysBeneath, 0);

    // Without a visible close button the popup lets the back key pass to the scene, so the count
    // beneath goes from 0 to 1 and no second cancel is heard.
    lower->getClose()->setVisible(false);
    pressBack();
    EXPECT_EQ(keysBeneath, 1);
    EXPECT_EQ(answers, "cancel ");
}

TEST_F(Popup, ALevelStartIsLeftToItsOwnerAndAMessageWithoutOneGoesAtOnce) {
    const RefPtr<CCPopup> start = open(EPopupLevelStart);
    start->setPopupScreen(EPopupScreenLevelStart);
    tap(start->okButton->getPosition());
    Sandbox::run(1);
    EXPECT_EQ(answers, "ok ");
    EXPECT_NE(start->getParent(), nullptr);

    const RefPtr<CCPopup> message = open(EPopupMessage);
    // With nobody to answer to, the popup removes itself during the tap; no time is run before the
    // check.
    message->setDelegate(nullptr);
    tap(message->okButton->getNormalImage()->getWindowBox().center());
    EXPECT_EQ(message->getParent(), nullptr);
}

TEST_F(Popup, AGiftPaysThePendingRewardOnce) {
    const struct {
        Value type, count;
        const char* paidTo;
        int paid;
    } cases[] = {
        {keys::kCoins, 10, keys::kCoins, 50},
        {keys::kCoins, 11, keys::kHearts, 11},
        {keys::kCoins, 49, keys::kHearts, 49},
        {keys::kCoins, 300, keys::kCoins, 300},
        {"nil", 0, keys::kCoins, 50},
        {keys::kSwaps, {}, keys::kSwaps, 1},
        {keys::kRowClears, 3, keys::kRowClears, 3},
        {keys::kMegaCrushes, 2, keys::kCoins, 50},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Starting from 1000 makes the payment visible as a difference. Of the coin rewards, 300
        // is paid as it is, 11 and 49 go to hearts, and 10 becomes 50 coins. A missing count pays
        // 1, and a type the gift does not hand out also ends as 50 coins.
        store::set(each.paidTo, 1000);
        store::set(keys::kPendingRewardType, each.type);
        store::set(keys::kPendingRewardCount, each.count);
        const RefPtr<CCPopup> gift = open(EPopupGift);
        gift->OkButtonCallback();
        // The first call has set the pending type back to "nil", and this one must add nothing,
        // not even the 50 coins that "nil" pays to a newly opened gift.
        gift->OkButtonCallback();
        EXPECT_EQ(store::getInt(each.paidTo), 1000 + each.paid);
        EXPECT_EQ(store::getString(keys::kPendingRewardType), "nil");
        Sandbox::run(3.1);
        EXPECT_EQ(gift->getParent(), nullptr);
    }
    EXPECT_EQ(answers, "");
}

TEST_F(Popup, TheWonViewPaysByItsStars) {
    // Star counts outside 1 to 3 pay no coins, yet their 700 points still join the total, which
    // makes 5 * 700 at the end. The second star sounds for the views with 2 and 3 stars, the third
    // for one view.
    for (const auto& [stars, coins] : {std::pair{0, 0}, {1, 300}, {2, 400}, {3, 500}, {4, 0}}) {
        store::set(keys::kCoins, 1000);
        const RefPtr<CCPopup> won = open(EPopupGameWon);
        won->SetGameOverPopup(stars, 700);
        Sandbox::run(2.5);
        EXPECT_EQ(store::getInt(keys::kCoins), 1000 + coins);
        EXPECT_EQ(won->getCoinLabel()->getString(), fmt::format(" x {}", 1000 + coins));
    }
    EXPECT_EQ(store::getInt(keys::kTotalScore), 5 * 700);
    EXPECT_EQ(timesPlayed(res::kSoundAchievementStar2), 2);
    EXPECT_EQ(timesPlayed(res::kSoundAchievementStar3), 1);
}

TEST_F(Popup, AReachedTargetShowsATickInPlaceOfItsCount) {
    const RefPtr<CCPopup> failed = open(EPopupGameFailed);
    failed->ShowTargetProgress({{ECandyRed, 0}, {ECandyYellow, 3}}, 1);

    std::vector<std::string> shown;
    for (const RefPtr<Node>& node : failed->getBackground()->getChildren()) {
        ValueMap facts;
        node->describe(facts);
        // A child is expected to have either a picture or a text, so joining the two gives one
        // readable entry per child, in child order. Red has 0 left and shows the tick; yellow
        // shows its 3.
        shown.push_back(facts["picture"].asString() + facts["text"].asString());
    }
    EXPECT_THAT(shown, ElementsAre(res::kItemRed, res::kItemYellow, res::kTick, "3", "3"));
}

}  // namespace
