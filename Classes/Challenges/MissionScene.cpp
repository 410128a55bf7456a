/*
 * Builds a pop-up of three stacked tab layers and shows one at a time. A tab button's handler sets
 * the title, then `showTab` switches the layers and relights the buttons, and `setMiniList`
 * returns to the full form. Both forms go through `arrange`, which moves the buttons and reloads
 * the leaderboard. The close button's visibility also decides whether stray touches are kept, so
 * the compact form lets them through. Closing slides the pop-up out before removing it.
 */
#include "Challenges/MissionScene.h"

#include "Challenges/AchievementLayer.h"
#include "Challenges/TravelLayer.h"
#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Social/RankingLayer.h"
#include "UI/CCButton.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

/// A tab button that is not chosen slips behind the frame.
enum ZOrder { kIdleTabButtonZ = 19, kFrameZ = 20, kScoreLineZ = 21, kButtonZ = 22, kTabZ = 24, kCloseZ = 26 };

// The pop-up's own place among the map's children.
constexpr int kNormalZ = 105;
// Lower than the normal place, so map children between 90 and 105 lie above the compact form and
// below the full one.
constexpr int kCompactZ = 90;

void light(CCButton* button, bool chosen, const char* litPicture, const char* dimPicture) {
    // The second picture is for the pressed button, which thus previews the state that a tap leads
    // to.
    button->setPictures(chosen ? litPicture : dimPicture, chosen ? dimPicture : litPicture);
    button->setZOrder(chosen ? kButtonZ : kIdleTabButtonZ);
}

}  // namespace

bool MissionScene::init() {
    setFill(look::kModalBackdrop);
    background = Sprite::create(res::kRankbgBox1);
    // The frame must exist before the buttons, since `onFrame` measures by its width.
    if (!background || !addButtons()) return false;
    add(background.get(), onFrame(0.46f, 0.5f), kFrameZ);
    addScoreLine();

    achievementLayer = add(engine::create<AchievementLayer>(), {}, kTabZ);
    travelLayer = add(engine::create<TravelLayer>(), {}, kTabZ);
    rankingLayer = add(engine::create<RankingLayer>(), {}, kTabZ);
    title1 = add(look::outlinedLabel("Achievement", 54), windowSize().at(0.38f, 0.94f), kTabZ);
    // Needs the title and all three layers. It also sets the backdrop's opacity, the order among
    // the map's children and the places of the tab buttons.
    ShowRankingScreen(this);

    Android::SendScreenEntered("Mission Layer");
    setKeyboardEnabled(true);
    setTouchEnabledV3(true);
    return true;
}

Vec2 MissionScene::onFrame(float across, float up) const {
    // Counted from the left edge, not from the frame's corner: with a frame 600 wide and a window
    // 960 high, (0.5, 0.9) gives (300, 864).
    return {background->getWidth() * across, windowSize().height * up};
}

bool MissionScene::addButtons() {
    const auto action = [this](void (MissionScene::*handler)(Ref*)) { return std::bind_front(handler, this); };
    const auto tabButton = [&](const char* picture, void (MissionScene::*handler)(Ref*)) {
        CCButton* button = CCButton::create(picture, picture, this, action(handler));
        // A button that stayed pressed would go on showing the opposite of its tab's state.
        if (button) button->getMenuItem()->setIsSingleTapButton(false);
        return button;
    };
    playChallengeButton =
        add(CCButton::createScalable(res::kRankplay, this, action(&MissionScene::PlayContestChallenge)),
            onFrame(0.5f, 0.9f), kButtonZ);
    // Made but not added to the scene, so it is not among the buttons checked at the end.
    achievementButton = tabButton(res::kRankbutton2a, &MissionScene::ShowAchievementScreen);
    // The two tab buttons start at the origin, and `arrange` places them when the first tab opens.
    travelButton = add(tabButton(res::kRankbutton2a, &MissionScene::ShowTravelScreen), {}, kButtonZ);
    rankingButton = add(tabButton(res::kRankbutton2l, &MissionScene::ShowRankingScreen), {}, kButtonZ);
    closeButton_ = add(CCButton::createScalable(res::kCloseButton, this, action(&MissionScene::BackButtonCallBack)),
                       onFrame(0.84f, 0.9f), kCloseZ);
    return playChallengeButton && travelButton && rankingButton && closeButton_;
}

void MissionScene::addScoreLine() {
    const bool isContest = store::getBool(keys::kContestMode);
    // Only contest mode shows the play button, and there the line below invites to win prizes
    // instead of giving the total score.
    playChallengeButton->setVisible(isContest);

    const std::string text =
        isContest ? CCLocalizedString("WinPrizes") : formatLocalized("MyScoreFormat", store::getInt(keys::kTotalScore));
    Label* line = add(look::label(text, 24), windowSize().at(0.38f, 0.05f), kScoreLineZ);
    line->setDimensions({windowSize().width * 0.6f, 0});
}

void MissionScene::ShowRankingScreen(Ref* /*sender*/) {
    Android::SendScreenEntered("Rankings Screen");
    Android::SendEventFiredForFirebase("tap_ranking_button", R"({"button":"ranking_button"})");
    title1->setString("Leaderboard");
    showTab(rankingLayer);
    setMiniList(false);
}

void MissionScene::ShowTravelScreen(Ref* /*sender*/) {
    Android::SendScreenEntered("Travel Screen");
    Android::SendEventFiredForFirebase("tap_travel_button", R"({"button":"travel_button"})");
    title1->setString("Offers");
    showTab(travelLayer);
    setMiniList(false);
}

void MissionScene::ShowAchievementScreen(Ref* /*sender*/) {
    Android::SendScreenEntered("Achievement Screen");
    title1->setString("Achievement");
    showTab(achievementLayer);
    setMiniList(false);
}

void MissionScene::showTab(const Node* tab) {
    for (Node* layer : std::initializer_list<Node*>{achievementLayer, rankingLayer, travelLayer}) {
        layer->setVisible(layer == tab);
    }
    // Reads the visibility set by the loop above, so it must follow it. With the achievements
    // open, both buttons are dim.
    light(rankingButton, rankingLayer->isVisible(), res::kRankbutton1l, res::kRankbutton2l);
    light(travelButton, travelLayer->isVisible(), res::kRankbutton1a, res::kRankbutton2a);
}

void MissionScene::setMiniList(bool compact) {
    if (compact) {
        // The compact form has only the leaderboard, so another open tab is left first.
        showTab(rankingLayer);
        ShowMiniList(this);
        miniList_ = true;
    } else {
        ShowNormalList(this);
    }
    // Zero opacity removes the dimming; the full form gets back the backdrop's own alpha.
    setOpacity(compact ? 0 : look::kModalBackdrop.a);
    setZOrder(compact ? kCompactZ : kNormalZ);
}

void MissionScene::ShowNormalList(Ref* /*sender*/) {
    arrange(false, onFrame(0.845f, 0.75f), onFrame(0.845f, 0.65f));
}

void MissionScene::ShowMiniList(Ref* /*sender*/) {
    // An `across` of 1 is the right edge of the frame. The leaderboard's button is the lower one
    // here, and the upper one in the full form.
    arrange(true, onFrame(1, 0.61f), onFrame(1, 0.68f));
}

void MissionScene::arrange(bool compact, Vec2 rankingPlace, Vec2 travelPlace) {
    closeButton_->setVisible(!compact);
    rankingButton->setPosition(rankingPlace);
    travelButton->setPosition(travelPlace);
    for (CCButton* button : {rankingButton.get(), travelButton.get()})
        button->getMenuItem()->setScale(compact ? 0.5f : 1);
    rankingLayer->setMiniList(compact);
    // Reloaded after the form is set, so that the rows are built anew for it.
    rankingLayer->getShopListView()->reloadData();
}

void MissionScene::BackButtonCallBack(Ref* /*sender*/) {
    // Input is blocked first, so a second tap cannot start another slide during the half second.
    blockInput();
    runAction(sequence({ease(moveTo(0.5f, {-740, 0}), backInOut()), call([this] { removeSelf(this); })}));
}

void MissionScene::setTouchEnabledV3(bool enabled) {
    // The old listener goes first, so repeated calls leave one at most.
    removeListener(std::exchange(touchListener_, nullptr));
    // The visibility is read at each touch, so a change of form needs no new listener.
    if (enabled)
        touchListener_ = listen(OneByOneTouches{.began = [this](const Touch&) { return closeButton_->isVisible(); }});
}

void MissionScene::onKeyReleased(Key key, KeyEvent& event) {
    if (key != Key::Back) return;
    // Stops the key here, so that it does not also reach the listeners after this one.
    event.stopPropagation();
    BackButtonCallBack(this);
}
