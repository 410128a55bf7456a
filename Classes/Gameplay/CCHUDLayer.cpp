// The heads-up display's panels, score, moves, stars and characters.

#include "Gameplay/CCHUDLayer.h"

#include "Board/CCLevel.h"
#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "UI/Look.h"
#include "Utilities/CCGameUtils.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Stars are drawn over the characters, and the surprise with its cover lies over both.
constexpr int kCharacterZ = 50;
constexpr int kStarZ = 55;
constexpr int kSurpriseZ = 250;
constexpr int kTrack = 1;
constexpr float kUnlockDelay = 2;

// The two beats take 0.8 seconds together and end at scale 1.
void showNumber(Label* label, int number) {
    label->setString(std::to_string(number));
    label->schedule("pulse", repeat(sequence({scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)}), 2));
}

}  // namespace

CCHUDLayer* CCHUDLayer::create() {
    return engine::create<CCHUDLayer>();
}

bool CCHUDLayer::init() {
    if (!Layer::init()) return false;
    // The panels come first, because the star bar is placed by hudTarget and the characters by
    // hudPlatform.
    addPanels();
    addPowerUps();
    addStarBar();
    addCharacters();
    startTime = CCGameUtils::getCurrentStringTime();
    setTouchEnabled(true);
    runAfter(kUnlockDelay, [this] { ProcessPowerUnlock(); });
    return true;
}

// The parent must be a CCGameLayer, as the cast doesn't check it. The result is null until the
// display has been added to one, which includes the whole of init.
CCGameLayer* CCHUDLayer::gameLayer() const {
    return static_cast<CCGameLayer*>(getParent());
}

// Gives 0 while there is no parent or the parent has no level yet, so callers can ask at any time.
int CCHUDLayer::levelNumber() const {
    const CCGameLayer* board = gameLayer();
    return board && board->level ? board->level->levelNumber : 0;
}

void CCHUDLayer::addPanels() {
    const Size window = windowSize();
    // `lift` raises the picture's centre by that share of its own height.
    const auto addPanel = [&](const char* frame, float across, float up, float lift) {
        // The height is known only once the sprite exists. A lift of -0.5 at the window's top puts
        // the panel's upper edge on that of the window, and 0.5 at the bottom does the same for
        // the lower edges.
        Sprite* panel = Sprite::createWithFrameName(frame);
        return add(panel, window.at(across, up) + Vec2{0, lift * panel->getHeight()});
    };
    constexpr float kPlatformHeight = 0.77f;
    hudBackground = addPanel(res::kTopPanel, 0.5f, 1, -0.5f);
    hudPlatform = addPanel(res::kHorizontalLine, 0.5f, kPlatformHeight, 0);
    hudMoves = addPanel(res::kMove, 0.14375f, kPlatformHeight, 0.335f);
    hudTarget = addPanel(res::kScore, 0.8202f, kPlatformHeight, 0.335f);
    hudBottomBanner = addPanel(res::kBottomPanel, 0.5f, 0, 0.5f);

    movesLabel = add(look::outlinedLabel("15", 35), hudMoves->getPosition() + Vec2{5, -8});
    currentScore = add(look::outlinedLabel("0", 27), hudTarget->getPosition() + Vec2{-6, -12});

    const Rect banner = hudBottomBanner->getBoundingBox();
    // The button takes its horizontal place from the bottom banner, nine tenths along it, but its
    // height from the window.
    pauseButton = add(CCButton::createScalable(res::kPause, this, [this](Ref* sender) { pauseButtonCallback(sender); }),
                      {banner.minX() + 0.9f * banner.size.width, 0.95f * window.height});
}

void CCHUDLayer::addStarBar() {
    // Turns shares of the score panel's size into an offset from its position, so the bar and the
    // stars follow the panel if it moves or changes size.
    const auto onScoreBoard = [&](float across, float up) {
        return hudTarget->getPosition() + hudTarget->getContentSize().at(across, up);
    };
    const Vec2 barCentre = onScoreBoard(0, 0.29f) - Vec2{13, 0};
    mStarProgressImageBack = add(Sprite::createWithFrameName(res::kTimerBarBack), barCentre);
    starProgressImage = Sprite::create(res::kTimerBar);
    starProgressBar = add(ProgressBar::create(starProgressImage), barCentre);
    starProgressBar->setPercentage(0);

    mStarProgress1Image = add(Sprite::createWithFrameName(res::kStar), onScoreBoard(-0.2f, 0.66f), kStarZ);
    mStarProgress2Image = add(Sprite::createWithFrameName(res::kStar), onScoreBoard(0.01f, 0.64f), kStarZ);
    mStarProgress3Image = add(Sprite::createWithFrameName(res::kStar), onScoreBoard(0.2f, 0.62f), kStarZ);
}

void CCHUDLayer::addCharacters() {
    iceQueenAnimation = SkeletonAnimation::create(res::kQueenSkeleton, res::kQueenAtlas, 0.2f);
    // Half the skeleton's height is added to the platform's position, so that the queen stands on
    // it.
    const Vec2 place{0.35f * windowSize().width, hudPlatform->getPositionY() + iceQueenAnimation->getHeight() / 2};
    add(iceQueenAnimation.get(), place, kCharacterZ);
    iceQueenAnimation->setScaleX(-1);
    iceQueenAnimation->addAnimation(kTrack, "idle", true);

    // The companion starts at the queen's place; setMainDessertImage moves it to its own, using
    // its own height.
    characterAnimation =
        add(SkeletonAnimation::create(res::kCompanionSkeleton, res::kCompanionAtlas, 0.5f), place, kCharacterZ);
    characterAnimation->setScale(0.5f);
    characterAnimation->addAnimation(kTrack, "Normal", true);
}

// The label has to be set first, because UpdateStarVal reads the score back from its text.
void CCHUDLayer::setPointsLabel(int points) {
    showNumber(currentScore, points);
    UpdateStarVal();
}

void CCHUDLayer::setNumberOfMoves(int moves) {
    // A negative count leaves the last number standing.
    if (moves >= 0) showNumber(movesLabel, moves);
}

// The third value is also the full length of the bar. Until it is above 0, UpdateStarVal does
// nothing.
void CCHUDLayer::SetStarData(int star1, int star2, int star3) {
    mStar1Val = star1;
    mStar2Val = star2;
    mStar3Val = star3;
}

// Works in percent of the third star's points. With stars at 1000, 2000 and 4000, a score going
// from 900 to 1200 moves the bar from 22.5 to 30 and passes the first star at 25, which then
// pulses.
void CCHUDLayer::UpdateStarVal() {
    if (mStar3Val <= 0) return;
    const auto percentOf = [&](int points) { return static_cast<float>(points) / static_cast<float>(mStar3Val) * 100; };
    const float shown = starProgressBar->getPercentage();
    const float reached = percentOf(Value(currentScore->getString()).asInt());
    if (reached == shown) return;

    const std::array stars{std::pair{mStar1Val, mStarProgress1Image}, std::pair{mStar2Val, mStarProgress2Image},
                           std::pair{mStar3Val, mStarProgress3Image}};
    for (const auto& [points, star] : stars) {
        // The lower bound is strict, so a star that the bar already stands on does not pulse
        // again. The loop stops at the first star passed, so one update pulses at most one.
        if (shown < percentOf(points) && percentOf(points) <= reached) {
            star->runAction(sequence({scaleTo(0.4f, 1.1f), scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1)}));
            break;
        }
    }
    starProgressBar->schedule("fill", progressFromTo(0.6f, shown, reached));
}

void CCHUDLayer::setMainDessertImage(std::string_view /*name*/) {
    // The height is multiplied by the scale, since the companion is drawn at half size and would
    // otherwise float above the platform.
    const float height = characterAnimation->getHeight() * characterAnimation->getScale();
    characterAnimation->setPosition({0.6f * windowSize().width, hudPlatform->getPositionY() + height / 2});
    characterAnimation->addAnimation(kTrack, "Normal", true);
}

void CCHUDLayer::DisplayDessertProgress(float percent) {
    if (percent <= progressPercent) return;
    // The happy animation replaces the current one and plays once; the normal one is queued behind
    // it and loops, so the companion doesn't freeze on the last frame.
    characterAnimation->setAnimation(kTrack, "Happy", false);
    characterAnimation->addAnimation(kTrack, "Normal", true);
}

void CCHUDLayer::ShowLabelSurprise(std::string_view text) {
    constexpr float kSwell = 1.2f;
    Node* cover = add(LayerColor::create(look::kCoverGrey), {}, kSurpriseZ);
    Label* label = add(look::label(text, 100), windowSize().center(), kSurpriseZ);
    label->enableShadow({10, 10}, 255, 10);
    label->enableStroke(kBlack, 10);
    // The width is divided by the swell because the label keeps growing to 1.2 times its size. It
    // is fitted to about 78% of the window and reaches 94% at its largest.
    label->shrinkToFit({0.94f * windowSize().width / kSwell, 0});
    label->runAction(repeatForever(sequence({scaleTo(0.1f, kSwell), scaleTo(0.1f, 1)})));
    // The label's pulse has no end of its own; it stops when the label is removed along with the
    // cover after two seconds.
    for (Node* node : std::initializer_list<Node*>{cover, label}) node->runAction(sequence({delay(2), removeSelf()}));
}
