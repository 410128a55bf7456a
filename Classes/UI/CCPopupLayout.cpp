// The pop-up's frame, texts and buttons, by kind.

#include "Engine/Engine.h"
#include "UI/CCPopup.h"
#include "UI/Look.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

// The dimming is a sibling below the pop-up layer, not its child, so it does not scale with the
// frame.
constexpr int kDimmingZ = 10;
constexpr int kPopupLayerZ = 20;
constexpr int kFrameZ = 21;
constexpr float kSmallButton = 0.8f;

struct Frame {
    const char* picture = res::kFrame;
    float height = 0.5f;  ///< Of its centre, in window heights.
    // Applies to the frame's picture alone. fromFrameCentre measures the unscaled size, so
    // addButtons multiplies the scale in for the close and OK buttons.
    float scale = 1;
};

// Kinds without a case get the plain frame at half the window's height.
Frame frameOf(EPopupType type) {
    switch (type) {
        case EPopupGameWon: return {res::kGameOverPopup, 0.55f};
        case EPopupGameFailed: return {res::kTutorialPopup, 0.55f};
        case EPopupLevelStart: return {res::kTarget, 0.6f};
        case EPopupOutOfMoves:
        case EPopupTutorialFrame: return {res::kTutorialPopup};
        case EPopupGift: return {.scale = 0.8f};
        default: return {};
    }
}

void show(CCButton* button, std::string_view text, float size) {
    button->setText(text, res::kFont, size);
    button->setVisible(true);
}

/// The one large button of an offer.
void showLarge(CCButton* button, std::string_view text, Vec2 position) {
    show(button, text, 39);
    // Undoes the small scale from addButtons, so the position is again the picture's centre and
    // needs no correction.
    button->setScale(1);
    button->setPosition(position);
    button->getButtonTextLabelBlack()->setColor(kBlack);
}

}  // namespace

// The order matters: texts and buttons are measured from the frame, and arrangeForKind then
// changes what those steps made. Without the frame's picture there is no pop-up, and creation
// gives null.
bool CCPopup::init() {
    gradientLayer = add(LayerColor::create({0, 0, 0, 165}), {}, kDimmingZ);
    popupLayer = add(LayerColor::create(kClear), {}, kPopupLayerZ);
    look::catchTouches(this);
    if (!addFrame()) return false;
    addTexts();
    addButtons();
    arrangeForKind();
    // Calls this class's override, which plays the sound and the pop-in, so a new pop-up shows
    // itself without its owner asking.
    setVisible(true);
    setKeyboardEnabled(true);
    return true;
}

Vec2 CCPopup::fromFrameCentre(float across, float up) const {
    // Zero is the centre and 0.5 an edge. For a 600 by 800 frame at (360, 640), the fractions
    // (0.38, 0.42) give (360 + 228, 640 + 336) = (588, 976).
    return background->getPosition() + background->getContentSize().at(across, up);
}

bool CCPopup::addFrame() {
    const Frame frame = frameOf(popupType);
    background = Sprite::createWithPicture(frame.picture);
    if (!background) return false;
    background->setScale(frame.scale);
    popupLayer->add(background.get(), windowSize().at(0.5f, frame.height), kFrameZ);
    return true;
}

void CCPopup::addTexts() {
    title = popupLayer->add(look::label("", 47, look::kBrown), fromFrameCentre(0, 0.28f), kContentZ);
    title->shrinkToFit({0.64f * background->getWidth(), 0});
    mDescription = popupLayer->add(look::label("", 26, kBlack), fromFrameCentre(0, 0.05f), kContentZ);
    mDescription->setDimensions({0.7f * windowSize().width, 0});
}

CCButton* CCPopup::addButton(std::string_view picture, void (CCPopup::*action)(Ref*), Vec2 position) {
    // Binding the pop-up leaves the sender as the action's one argument. The bound pointer does
    // not keep the pop-up alive, so the button must not be pressed after it is gone.
    CCButton* button = CCButton::createScalable(picture, this, std::bind_front(action, this));
    return popupLayer->add(button, position, kButtonZ);
}

void CCPopup::replaceOkButton(std::string_view picture, void (CCPopup::*action)(Ref*), Vec2 position) {
    okButton->removeFromParent();
    // The new button has none of what addButtons set: it is at full size, visible and without a
    // text.
    okButton = addButton(picture, action, position);
}

void CCPopup::addButtons() {
    const float scale = background->getScale();
    // The scale keeps the button on the same corner of a smaller frame: at 0.8 it stands at 0.38 *
    // 0.8 = 0.304 of the unscaled width.
    close = addButton(res::kCloseButton, &CCPopup::CloseButtonCallback, fromFrameCentre(0.38f * scale, 0.42f * scale));
    // A button shrinks towards its upper right, so these stand to the left of where they are seen.
    okButton = addButton(res::kBtnOk, &CCPopup::OkButtonCallback, fromFrameCentre(0, -0.3f * scale) - Vec2{20, 0});
    yesButton = addButton(res::kBtnOk, &CCPopup::OkButtonCallback, fromFrameCentre(-0.28f, -0.3f));
    noButton = addButton(res::kBtnOk, &CCPopup::CancelOksOKButtonCallBack, fromFrameCentre(0.17f, -0.3f));
    okButton->setText("OK", res::kFont, 36);
    for (CCButton* button : {okButton, yesButton, noButton}) {
        // At 0.8 a 200 wide button is seen 20 to the right of its position, which is the 20 taken
        // off for the OK button above.
        button->setScale(kSmallButton);
        // All start hidden; arrangeForKind then shows those that the kind needs.
        button->setVisible(false);
    }
}

void CCPopup::arrangeForKind() {
    switch (popupType) {
        // These two kinds keep the "OK" text from addButtons.
        case EPopupMessage:
        case EPopupClaim: okButton->setVisible(true); break;
        case EPopupYesNo:
            show(yesButton, CCLocalizedString("Yes"), 36);
            show(noButton, CCLocalizedString("No"), 36);
            break;
        case EPopupLevelStart:
            title->setPosition(fromFrameCentre(0, 0.04f));
            // The frame ends at -0.5, so -0.75 puts the button below it. A new button replaces the
            // small one to stand there at full size.
            replaceOkButton(res::kBtnOk, &CCPopup::OkButtonCallback, fromFrameCentre(0, -0.75f));
            show(okButton, CCLocalizedString(res::kPlayText), 30);
            break;
        case EPopupRate: arrangeRateRequest(); break;
        case EPopupOutOfMoves: arrangeOutOfMoves(); break;
        case EPopupGift:
            title->setScale(0.6f);
            if (auto* gift = popupLayer->add(Sprite::createWithPicture(res::kGift), windowSize().center(), kContentZ)) {
                gift->setScale(1.5f);
            }
            break;
        // The won, failed, tutorial and unlock kinds leave here with their answer buttons still
        // hidden.
        default: break;
    }
}

void CCPopup::arrangeRateRequest() {
    const float windowWidth = windowSize().width;
    title->setPosition(fromFrameCentre(0, 0.22f));
    mDescription->setPosition(fromFrameCentre(0, 0));
    mDescription->setDimensions({0.6f * windowWidth, 0});
    mDescription->setFontSize(31);
    // The gift stands left of the title, which is narrowed to make room. In a window 720 wide the
    // gift's centre is at about 166, and the title, at most 230 wide around 360, begins no further
    // left than 245.
    if (!CCGameUtils::sharedManager()->getFirebaseBooleanValue("showSafeRating")) {
        popupLayer->add(Sprite::createWithPicture(res::kGift), {0.23f * windowWidth, title->getPositionY()}, kContentZ);
        title->shrinkToFit({0.32f * windowWidth, 0});
    }
    showLarge(okButton, CCLocalizedString("Rate"), fromFrameCentre(0, -0.22f));
}

void CCPopup::arrangeOutOfMoves() {
    SetTitle(CCLocalizedString("OutOfMoves"));
    title->setColor(kWhite);
    look::outline(title);
    // Above 0.5, so the title's centre lies just over the frame's upper edge.
    title->setPosition(fromFrameCentre(0, 0.55f));
    SetDescription(CCLocalizedString("Buy5ForOffer"));
    mDescription->setPosition(fromFrameCentre(0, 0.02f));
    mDescription->setDimensions({0.6f * windowSize().width, 0});
    // Close to -0.5, so the button straddles the frame's lower edge.
    showLarge(okButton, CCLocalizedString("PlayOn"), fromFrameCentre(0, -0.48f));
    // Turns on the button's touch hooks, without which touchMoved is not kept.
    okButton->setTouchEnabled(true);
}
