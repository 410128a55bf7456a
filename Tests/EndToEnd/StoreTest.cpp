/*
 * Buys, wins and refuses goods in the shop, in the offers, at the slot machine and when moves run
 * out, and compares what the player holds before and after. Most tests empty the player's holdings
 * just before the purchase, so that whatever is there afterwards is exactly what was delivered.
 * The shop tests run twice, once from the map and once over a level in play, which must go on when
 * the shop closes. Stores, videos and remote settings are played by a services description that
 * has to be chosen before the launch.
 */
#include "Engine/Engine.h"
#include "Store/OfferManager.h"
#include "Tests/Support/LevelGame.h"
#include "UI/CCPopup.h"
#include "Utilities/PowerUps.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Coins, hearts, row clears, column clears, swaps, crushes and mega crushes.
using Holdings = std::array<int, 7>;
// In the order of Holdings, because hold() and holdings() pair the two by index.
constexpr std::array kHeldKeys{keys::kCoins, keys::kHearts,  keys::kRowClears,  keys::kColumnClears,
                               keys::kSwaps, keys::kCrushes, keys::kMegaCrushes};

class Store : public LevelGame {
protected:
    /// A player who has met every power-up.
    void loadSave() {
        set(keys::kStoryDone, true);
        set(keys::kHighestLevel, 22);
        skipDailyReward();
        for (const PowerUp& powerUp : kPowerUps) set(powerUp.unlockedKey, true);
    }

    void launch() {
        // The save has to be in place before the game starts and reads it.
        loadSave();
        run("launch");
        waitForScreen("CCMainMenuScene");
    }

    void openMap() {
        tap(res::kBtnPlay);
        arriveOnMap();
    }

    void arriveOnMap() {
        waitForScreen("CCLevelsScene");
        wait(1);
    }

    void openShopFromMap() {
        launch();
        openMap();
        tap(res::kSettingBtn);
        waitForScreen("ShopScene");
        // Empties the holdings last, so that nothing gained on the way here counts as a purchase.
        hold({});
    }

    void startLevel(int moves) {
        loadSave();
        enter(TestLevel{.moves = moves});
        hold({});
    }

    OfferManager* showOffer(EOfferType kind) {
        // There is one shared offer, filled anew for each kind. It has to leave the scene before
        // it is shown again, which is why closeOffer() waits.
        OfferManager* offer = OfferManager::sharedInstance();
        EXPECT_TRUE(offer->SetUpUI(kind));
        return director::runningScene()->add(offer, {}, OfferManager::kZOrder);
    }

    void closeOffer() {
        tap(res::kCloseButton);
        waitUntil("the offer to go", [this] { return !shows("OfferManager"); });
    }

    void hold(const Holdings& counts) {
        // Values left out of the braces are 0: hold({500}) gives 500 coins and takes away the
        // rest.
        for (std::size_t i = 0; i < counts.size(); ++i) set(kHeldKeys[i], counts[i]);
    }

    Holdings holdings() {
        Holdings counts{};
        for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = getInt(kHeldKeys[i]);
        return counts;
    }

    void scrollToTheEnd() {
        drag({100, 150}, {100, 700});
        // Lets the list come to rest, so that a tap lands on the row it was aimed at.
        wait(2);
    }
};

enum class From { Map, Level };

class Shopping : public Store, public testing::WithParamInterface<From> {
protected:
    void SetUp() override {
        // Over a level the shop is reached by tapping a power-up that has run out, which works
        // because startLevel() has emptied the holdings.
        if (GetParam() == From::Map) return openShopFromMap();
        startLevel(20);
        tap(res::kClearRow);  // Of which the player has none.
        waitForScreen("ShopScene");
        hold({});
    }

    void leave() {
        tap(res::kBtnBack);
        if (GetParam() == From::Map) return waitForScreen("CCLevelsScene");
        waitFor("CCGameLayer");
        // A swap that takes the moves from 20 to 19 proves that the level is playable again.
        playAnySwap();
        settle();
        EXPECT_EQ(board()["moves"].asInt(), 19);
    }
};

INSTANTIATE_TEST_SUITE_P(, Shopping, testing::Values(From::Map, From::Level),
                         [](const auto& info) { return info.param == From::Map ? "FromTheMap" : "OverALevel"; });

class ExtraMoves : public Store {
protected:
    void runOutOfMoves() {
        startLevel(1);
        playAnySwap();
        waitFor(res::kKeepPlayingScreen);
        // Gives the offer time to arrive before a test taps it.
        wait(1);
    }

    int movesOnceTheOfferHasGone() {
        waitUntil("the offer to go", [this] { return !shows("OfferManager"); });
        settle();
        return board()["moves"].asInt();
    }
};

}  // namespace

TEST_P(Shopping, EachCoinPackArrivesAndShowsOnTheCounter) {
    // From the map the shop opens on the coin packs; over a level their tab has to be chosen
    // first.
    if (GetParam() == From::Level) tap(res::kBtnCoinActive);
    const std::pair<const char*, int> packs[]{
        {"$0.99", 5000}, {"$1.99", 12000}, {"$6.99", 50000}, {"$11.99", 100000}, {"$24.99", 250000}};
    int total = 0;
    for (const auto& [price, coins] : packs) {
        // The two dearest packs lie further down the list.
        if (coins == 100000) scrollToTheEnd();
        tap(price);
        // The counter shows the running total: 5000, 17000, 67000, 167000 and at last 417000.
        waitFor(std::to_string(total += coins));
        EXPECT_EQ(holdings(), (Holdings{total}));
    }
    EXPECT_TRUE(shows("Sandbox purchase: no money was charged."));
    // Buying coins also turns the adverts off.
    EXPECT_EQ(get(keys::kAdsOn), Value(false));
    leave();
}

TEST_P(Shopping, GoodsCostExactlyTheirPriceAndOneCoinLessLeadsToTheCoinPacks) {
    const std::tuple<const char*, int, Holdings> purchases[]{
        {res::kBtnPackageActive, 4800, {0, 0, 2, 2, 2, 2, 2}},
        {res::kBtnBoosterActive, 1800, {0, 0, 0, 0, 3, 0, 0}},
    };
    for (const auto& [tab, price, goods] : purchases) {
        SCOPED_TRACE(tab);
        // One coin short: 4799 for the package and 1799 for the booster. The refusal must leave
        // them untouched.
        hold({price - 1});
        tap(tab);
        tap(std::to_string(price));
        waitFor("Not enough coins!");
        EXPECT_TRUE(shows("$0.99"));
        EXPECT_EQ(holdings(), (Holdings{price - 1}));
        run("back");
        waitUntil("the message to go", [this] { return popups().empty(); });

        // The refusal has moved the shop to the coin packs, so the tab is chosen again.
        tap(tab);
        waitFor(std::to_string(price));
        // With exactly the price in hand no coins are left, hence the leading 0 in the goods.
        hold({price});
        tap(find(std::to_string(price)).box.center());
        EXPECT_EQ(holdings(), goods);
    }
    leave();
}

TEST_F(Store, AFailedPurchaseChangesNothing) {
    useServices(R"({"purchases": "fail"})");
    openShopFromMap();
    tap("$0.99");
    wait(2);
    EXPECT_EQ(holdings(), Holdings{});
    // Compared with false and not with true, since the key may never have been set.
    EXPECT_NE(get(keys::kAdsOn), Value(false));
}

TEST_F(Store, APowerUpThatIsStillToBeMetIsSoldNeitherAloneNorInAPackage) {
    launch();
    openMap();
    set(findPowerUp(EPowerItemCandySwap)->unlockedKey, false);
    tap(res::kSettingBtn);
    tap(res::kBtnBoosterActive);
    // 1800 is the price of the swaps, which are still locked; another booster remains on sale. The
    // package contains swaps too, so it is withheld as a whole.
    EXPECT_TRUE(shows("1500"));
    EXPECT_FALSE(shows("1800"));
    EXPECT_FALSE(shows(res::kBtnBoosterActive)) << "the chosen tab is uncovered";
    tap(res::kBtnPackageActive);
    EXPECT_TRUE(shows("Offer Unavailable !!!"));
    EXPECT_FALSE(shows(res::kBtnBuy));
}

TEST_F(Store, WithoutItsTableTheShopIsEmptyAndCanBeLeft) {
    launch();
    openMap();
    // An empty table in a folder that becomes the only search path. This happens once the map is
    // open, because the launch needs the real resources.
    dataFolder.write("broken/Shop.plist", "");
    files::setSearchPaths({dataFolder.path() / "broken"});
    tap(res::kSettingBtn);
    for (const char* tab : {res::kBtnPackageActive, res::kBtnBoosterActive, res::kBtnCoinActive}) {
        tap(tab);
        EXPECT_FALSE(shows(res::kCellBg));
    }
    run("back");
    waitForScreen("CCLevelsScene");
}

TEST_F(Store, InAContestNoCoinsAreSoldAndARefusalDoesNotUseUpTheBackKey) {
    launch();
    openMap();
    set(keys::kContestMode, true);
    tap(res::kSettingBtn);
    waitForScreen("ShopScene");
    hold({});
    // Too dear for an empty purse, but a contest has no coin packs to lead to. One press of the
    // back key must then still leave the shop.
    tap("1800");
    EXPECT_FALSE(shows(res::kBtnCoinActive) || shows("$0.99"));
    EXPECT_EQ(holdings(), Holdings{});
    run("back");
    waitForScreen("CCLevelsScene");
}

TEST_F(Store, TheHiddenGiftWantsTheRightNumberOfTapsAndIsGivenOnce) {
    openShopFromMap();
    // The coins are totals, not gains: 7 taps bring nothing, 10 bring 10000, and 5 more leave it
    // at 10000.
    for (const auto& [taps, coins] : {std::pair{7, 0}, {10, 10000}, {5, 10000}}) {
        for (int i = 0; i < taps; ++i) tap(res::kFrameUnit);
        wait(3);
        EXPECT_EQ(getInt(keys::kCoins), coins) << taps;
        if (!popups().empty()) run("back");
        wait(1);
    }
}

TEST_F(Store, EachPackOnOfferDeliversWhatItShows) {
    launch();
    const std::pair<EOfferType, Holdings> packs[]{
        {EOfferFirstBonus, {3000, 2}},
        {EOfferLevel1, {500, 1, 2, 2, 2, 2}},
        {EOfferLevel2, {500, 0, 4, 4, 4, 4}},
        {EOfferLevel3, {0, 0, 7, 7, 7, 7}},
    };
    for (const auto& [kind, goods] : packs) {
        SCOPED_TRACE(kind);
        hold({});
        showOffer(kind);
        // Amounts are written with a space in front. Goods that the pack lacks must not appear as
        // \" 0\".
        for (const int count : goods) EXPECT_EQ(shows(fmt::format(" {}", count)), count > 0);
        tap(res::kBtnOk);
        // The goods have to be there almost at once, not only when the offer closes.
        wait(0.1);
        EXPECT_EQ(holdings(), goods);
        closeOffer();
    }

    hold({});
    set(keys::kAdsOn, true);
    // The purchase is reported as the platform would do it. This product removes the adverts and
    // brings no goods.
    run(R"(native com/ostrevo/Game/inappbilling/LorquinInApp onPurchaseSuccess ["noads"])");
    EXPECT_EQ(holdings(), Holdings{});
    EXPECT_EQ(get(keys::kAdsOn), Value(false));
}

TEST_F(Store, EveryKindOfOfferCoversTheScreenAndCanBeClosed) {
    options.servicesFile = RESOURCES_FOLDER "/Example/services.json";
    launch();
    openMap();
    // Gives the kinds that show a stored picture a file that exists.
    for (const char* key : {"FEATURED_APP_ICON_KEY", "FULLSCREEN_APP_IMAGE_KEY"}) set(key, files::fullPath(res::kGift));
    const Vec2 shopButton = find(res::kSettingBtn).box.center();
    for (int kind = EOfferNone; kind <= EOfferNativeAd; ++kind) {
        SCOPED_TRACE(kind);
        showOffer(static_cast<EOfferType>(kind));
        // Aimed at the shop button beneath the offer. If the touch got through, the screen would
        // be the shop and no longer the map.
        tap(shopButton);
        closeOffer();
        EXPECT_EQ(screenName(), "CCLevelsScene");
    }
}

TEST_F(Store, TheExamplePromotionsAreFetchedOnOneVisitToTheMapAndSoldOnTheNext) {
    options.servicesFile = RESOURCES_FOLDER "/Example/services.json";
    launch();
    openMap();
    EXPECT_FALSE(shows("OfferManager"));
    EXPECT_EQ(get(keys::kContestMode), Value(true));
    // Going to the shop and back makes a second arrival on the map, by which time the promotions
    // have been fetched.
    tap(res::kSettingBtn);
    waitForScreen("ShopScene");
    run("back");
    arriveOnMap();

    hold({});
    tap("Buy");
    closeOffer();
    EXPECT_EQ(holdings(), (Holdings{20000, 10}));

    hold({});
    // The icon is found by the path of the downloaded file, which shows that the fetched picture
    // is the one in use.
    tap(files::writablePath() + "Resources/Offers/hamper-icon.png");
    tap("Get it");
    closeOffer();
    EXPECT_EQ(holdings(), (Holdings{8000, 5, 3, 3, 3, 3}));
}

TEST_F(Store, TheTilesOfMoreGamesAppearAsTheyArriveAndOpenTheirLinks) {
    options.servicesFile = RESOURCES_FOLDER "/Example/services.json";
    launch();
    tap(res::kBtnMoreGame);
    // The tiles come in one by one, so the test waits for all five before it taps.
    waitUntil("five tiles", [this] { return findAll("Download").size() == 5; });
    tap(files::writablePath() + "Resources/MoreGames/game-2.png");
    tap("Download");
    EXPECT_THAT(events("java", "openWebURL"), ElementsAre(ValueVector{"https://www.example.com/games/2"},
                                                          ValueVector{"https://www.example.com/games/4"}));
    closeOffer();
}

TEST_F(Store, RemoteNamesThatAreEmptyOrLeaveTheirFolderAreNeitherFetchedNorShown) {
    useServices(R"({"remote": {
        "promo_mega_offer_enabled": true, "promo_mega_offer_ID": 1, "promo_mega_offer_image": "../../private.png",
        "more_games_0_image": "/private.png", "more_games_1_image": ".."}})");
    launch();
    // Seen from Resources/Offers, the name ../../private.png leads to this real picture. The
    // refusal therefore comes from the name and not from a missing file.
    dataFolder.write("private.png", *files::read(res::kGift));
    dataFolder.write("Resources/Offers/other.png", "");
    set("flashpromoID", 1);
    // Downloads asked for during the launch would spoil the check at the end.
    forgetEvents();

    OfferManager* offer = OfferManager::sharedInstance();
    EXPECT_FALSE(offer->CheckForFlashOffer());
    EXPECT_FALSE(offer->CheckForMoreGamesOffer());
    EXPECT_FALSE(offer->SetUpUI(EOfferFlash));
    EXPECT_THAT(events("java", "downloadFileTo"), IsEmpty());
}

TEST_F(Store, TheFreeSpinIsTakenFromTheMapAndItsPrizeIsKept) {
    launch();
    openMap();
    tap(res::kSlotmachine);
    waitFor("Free");
    // Emptied before the spin, so that anything held afterwards is the prize.
    hold({});
    tap(res::kBtnSpin);
    waitFor("RewardOverlay");
    EXPECT_NE(holdings(), Holdings{});
    // The free spin is used up.
    EXPECT_EQ(getInt("SlotMachine"), 0);
    wait(3);
    run("back");
    wait(1.1);
    EXPECT_FALSE(shows("SlotMachine"));
    EXPECT_EQ(screenName(), "CCLevelsScene");
}

TEST_F(ExtraMoves, FiveAreBoughtAndTheBackKeyJustAfterwardsDoesNotEndTheLevel) {
    runOutOfMoves();
    tap("$1.99");
    wait(0.1);
    // Comes while the bought moves are still being handed over, and must not count as declining
    // the offer.
    run("back");
    EXPECT_EQ(movesOnceTheOfferHasGone(), 5);
    EXPECT_EQ(getInt(keys::kCoins), 2500);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(ExtraMoves, AVideoEarnsOne) {
    runOutOfMoves();
    tap(res::kVideoButton);
    EXPECT_EQ(movesOnceTheOfferHasGone(), 1);
    EXPECT_EQ(getInt(keys::kCoins), 0);
}

TEST_F(ExtraMoves, TheOfferOutlastsAFailedPurchaseAndAMissingVideoAndDecliningItLosesTheLevel) {
    useServices(R"({"purchases": "fail", "video": "not-ready"})");
    runOutOfMoves();
    // Both ways to more moves fail in turn, and the offer has to stay open for another try.
    for (const char* button : {res::kBtnOk, res::kVideoButton}) {
        tap(button);
        wait(1.5);
        EXPECT_TRUE(shows("OfferManager"));
    }
    closeOffer();
    // Closing the offer is the refusal, and one lost result follows.
    waitUntil("the result", [this] { return popups() == std::vector<int>{EPopupGameFailed}; });
}
