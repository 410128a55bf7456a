/*
 * Brings an older save into today's form, preloads the sounds and then hands over to the main
 * menu. Entering the scene starts a short timer, after which `LoadAssets` runs the whole sequence.
 * Two flags in the store make the first-run defaults and the score division happen once per save,
 * while the check for negative coins runs on every launch.
 */
#include "Scenes/CCSplashScene.h"

#include <algorithm>
#include <array>
#include <climits>

#include "Engine/Engine.h"
#include "Platform/Share.h"
#include "Scenes/CCMainMenuScene.h"
#include "Utilities/Configured.h"
#include "Utilities/Hearts.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

constexpr char kInstalled[] = "GameInstall";
constexpr char kCoinsMultiplied[] = "CoinMultiplier";
constexpr char kScoreDivided[] = "oldscorebool";
constexpr char kScoreBeforeDividing[] = "KeyOfOldScore";

constexpr int kRepairedCoins = 10000;

constexpr std::array kMusic{res::kSoundMusic, res::kSoundGameplay1, res::kSoundGameplay2};
constexpr std::array kEffects{
    res::kSoundAlright,
    res::kSoundFantastic,
    res::kSoundYipee,
    res::kSoundWohoo,
    res::kSoundWow,
    res::kSoundInvalidSwap,
    res::kSoundMatch31,
    res::kSoundSwosh,
    res::kSoundCrunch,
    res::kSoundWinShortSound,
    res::kSoundCorrect,
    res::kSoundPopup,
    res::kSoundPullSlot,
    res::kSoundSpinLoop,
    res::kSoundStop,
    res::kSoundWinLoop,
    res::kSoundWinLoopEndSound,
};

// `coins` is the new balance, not an amount to add.
void setCoins(int coins, std::string_view itemType, std::string_view itemId) {
    store::set(keys::kCoins, coins);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, coins, itemType, itemId);
}

void applyFirstRunDefaults() {
    if (store::getBool(kInstalled)) return;
    store::set(kInstalled, true);

    // Coins from before the first run were earned in a version whose prices were a tenth of today's.
    const int coins = store::getInt(keys::kCoins);
    if (coins > 0 && !store::getBool(kCoinsMultiplied)) {
        store::set(kCoinsMultiplied, true);
        // Capping at `INT_MAX / 10` before multiplying keeps the product within an int: 214748364
        // becomes 2147483640 at most.
        setCoins(std::min(coins, INT_MAX / 10) * 10, "Bonus", "CoinMultiplier10");
        analytics::errorEvent(analytics::Severity::Warning, "Coins Multiplied!!");
    }
    // `coins` still holds the balance read before any multiplication, so a player gets either the
    // multiplied coins or the starting ones.
    if (coins == 0) setCoins(keys::kStartingCoins, "StartCurrency", "InitialCoins");
    // The default of -1 tells a save without hearts from one whose hearts are used up; a stored 0
    // stays 0.
    if (store::getInt(keys::kHearts, -1) == -1) store::set(keys::kHearts, hearts::kFull);
}

void repairNegativeCoins() {
    if (store::getInt(keys::kCoins) >= 0) return;
    setCoins(kRepairedCoins, "NegativeCurrency", "FixCurrency10000");
    analytics::errorEvent(analytics::Severity::Critical, "Coins Negative!!");
}

void rescaleOldScore() {
    if (store::getBool(kScoreDivided)) return;
    if (const int score = store::getInt(keys::kTotalScore); score > 0) {
        // Integer division loses the last digit, 23457 becoming 2345, so the full score is put
        // aside first.
        store::set(kScoreBeforeDividing, score);
        store::set(keys::kTotalScore, score / 10);
    }
    // Set for a score of 0 too, or points earned later would be divided on the next launch.
    store::set(kScoreDivided, true);
}

}  // namespace

Scene* CCSplashScene::GetScene() {
    return Scene::createWith(engine::create<CCSplashScene>());
}

void CCSplashScene::onEnter() {
    FrontLayer::onEnter();
    runAfter(0.1f, [this] { LoadAssets(); });
    analytics::designEvent("SplashScreen");
}

void CCSplashScene::LoadAssets() {
    sheets::add(res::kGenericSheet);
    applyFirstRunDefaults();
    repairNegativeCoins();
    rescaleOldScore();
    for (const char* music : kMusic) audio::preloadMusic(music);
    for (const char* effect : kEffects) audio::preloadEffect(effect);
    director::replaceScene(CCMainMenuScene::GetScene());
}

void CCSplashScene::MoreGamesCallback(Ref* /*sender*/) {
    Share::OpenUrl(configured::makersLink());
}
