/*
 * Offers the star milestones one after another, lowest first. The store holds the star total of
 * the last one claimed, and the next is looked up from it. `init` only works out whether a reward
 * waits, while `SetUpUI` draws the panel. Claiming stores the milestone, adds the prize and shows
 * it, and then the lookup runs again for the new goal text.
 */
#include "Challenges/StarChallenge.h"

#include "Challenges/RewardHint.h"
#include "Engine/Engine.h"
#include "Gameplay/CCTutorialLayer.h"
#include "UI/Look.h"
#include "UI/RewardOverlay.h"
#include "Utilities/Balances.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/PowerUps.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Holds the milestone's number of stars, not its index, so 0 means that none was claimed.
constexpr char kLastClaimedKey[] = "KeyOfStarCompleted";

constexpr RewardHint kHint{"KeyOFTutorialStarChallengeReward", "tut_star_challenge_tap",
                           R"({"tut":"star challenge tap"})", "Tutorial:StarChallenge:Complete"};

}  // namespace

StarChallenge* StarChallenge::create(int stars) {
    auto* challenge = make<StarChallenge>(stars);
    return challenge->init() ? challenge : nullptr;
}

bool StarChallenge::init() {
    if (!ModalLayer::init()) return false;
    // Loaded before the lookup, which searches this list.
    milestones = challengeTables::starMilestones();
    ReloadCurrentStarLevel();
    isChallengeAchieved = isReached();
    return true;
}

void StarChallenge::ReloadCurrentStarLevel() {
    const int claimed = store::getInt(kLastClaimedKey);
    // Takes the first total above the claimed one, so the list must be in rising order. With 10,
    // 20 and 40, a claimed 20 gives 40, and a claimed 40 leaves `current_` empty.
    const auto next = std::find_if(milestones.begin(), milestones.end(),
                                   [claimed](const StarMilestone& milestone) { return milestone.stars > claimed; });
    current_ = next == milestones.end() ? std::nullopt : std::optional(*next);
}

std::string StarChallenge::goalText() const {
    return current_ ? formatLocalized("StarRewardFormat", current_->stars) : CCLocalizedString("Congratulations");
}

void StarChallenge::SetUpUI() {
    const Size window = windowSize();
    addBoard(res::kStarMission, {-0.4, 0.44});
    starChallengeText = holderLayer->add(look::label(goalText(), 30, kBlack), window.at(0.5f, 0.54f));
    starChallengeText->setDimensions({window.width * 0.75f, 0});
    addPrize();
    addStarCounter();
    if (isReached()) addRewardButton();
}

void StarChallenge::addPrize() {
    const Vec2 place = windowSize().at(0.5f, 0.4f);
    const PowerUp* powerUp = current_ ? findPowerUp(current_->power) : nullptr;
    // A full star once every milestone is claimed, otherwise the power-up's icon, or coins when
    // there is none.
    const char* picture = !current_ ? res::kResultStarFull : powerUp ? powerUp->icon : res::kCoin3;
    powerBox = holderLayer->add(Sprite::createWithPicture(res::kStarmissionFrameReward), place);
    powerImage = holderLayer->add(Sprite::createWithPicture(picture), place);
    // With no milestone left there is no amount to write.
    if (!current_ || !powerImage) return;
    powerCount = holderLayer->add(look::outlinedLabel(fmt::format("x {}", current_->amount), 32),
                                  place + powerImage->getContentSize().at(0.806f, -0.3f));
}

void StarChallenge::addStarCounter() {
    constexpr float kHolderScale = 1.2f;
    const Vec2 place = windowSize().at(0.5f, 0.65f);
    starCountHolder = holderLayer->add(Sprite::createWithPicture(res::kFrameUnit), place);
    starCountAdd = Sprite::createWithPicture(res::kAddBtn);
    // Both sizes are needed below, so a missing picture ends the counter here.
    if (!starCountHolder || !starCountAdd) return;

    starCountHolder->setScale(kHolderScale);
    // Half the width as drawn: a holder 200 wide reaches 120 to each side at scale 1.2. The star
    // sits on the left end, and an add picture 60 wide is centred 33 inside the right end, at +87.
    const Vec2 halfWidth = starCountHolder->getContentSize().at(kHolderScale / 2, 0);
    holderLayer->add(starCountAdd.get(), place + halfWidth - starCountAdd->getContentSize().at(0.55f, 0));
    starImage = holderLayer->add(Sprite::createWithPicture(res::kIcoStar), place - halfWidth);
    starCount = holderLayer->add(look::label(std::to_string(starTotal_), 30), place);
}

void StarChallenge::addRewardButton() {
    const Vec2 place = windowSize().at(0.5f, 0.27f);
    rewardButton_ = holderLayer->add(
        CCButton::createScalable(res::kBtnOk, this, [this](Ref* sender) { RewardButtonCallBack(sender); }), place);
    if (!rewardButton_) return;
    rewardButton_->setText(CCLocalizedString("Reward"), res::kFont, 30);
    // The hand is kept for the tap to dismiss, and reported only on its first showing.
    if ((tutorialLayer = kHint.showOnce(holderLayer, place))) kHint.report();
}

void StarChallenge::RewardButtonCallBack(Ref* sender) {
    RewardHint::dismiss(tutorialLayer);
    if (isReached()) {
        if (rewardButton_) rewardButton_->setVisible(false);
        // Runs before `pay`, which makes `powerImage` point to the overlay's picture instead of
        // the panel's.
        if (powerImage) powerImage->runAction(sequence({scaleTo(0.8f, 1.2f), scaleTo(0.5f, 0.96f)}));
        pay(*current_);
    } else {
        closeButtonCallback(sender);
    }
    // Must follow `pay`, which stores the claim that this reads. `pay` also works on a reference
    // into `current_`, which is replaced here.
    ReloadCurrentStarLevel();
    starChallengeText->setString(goalText());
    isChallengeAchieved = false;
}

void StarChallenge::pay(const StarMilestone& milestone) {
    const PowerUp* powerUp = findPowerUp(milestone.power);
    store::set(kLastClaimedKey, milestone.stars);
    // The amount goes to the power-up's own count or, without one, to the coins.
    balances::add(powerUp ? powerUp->countKey : keys::kCoins, milestone.amount);
    ShowReward(milestone.power, milestone.amount);
    // The event below records coins, so a power-up prize ends here.
    if (powerUp) return;
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, milestone.amount, "Bonus",
                             fmt::format("StarChallenge{}", milestone.stars));
}

void StarChallenge::ShowReward(EPowerItemType kind, int amount) {
    log("Quantity {}", amount);
    RewardOverlay* prize = RewardOverlay::create(RewardOverlay::pictureOf(kind), std::nullopt, RewardOverlay::kBrisk);
    // From here on the two members refer to the overlay's picture and glow.
    powerImage = prize->getPicture();
    starGlow = prize->getGlow();
    present(prize);
}
