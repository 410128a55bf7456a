// What each kind of offer shows.

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Store/OfferKinds.h"
#include "Store/Promotions.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"

using namespace engine;
using namespace offers;

namespace {

// One key serves both refuseKind, which schedules the removal, and startAfresh, which cancels it,
// so the two must stay the same.
constexpr char kWithdrawTimer[] = "withdraw";
constexpr float kCardIconWidth = 78;

/// One of the things that a pack can hold.
struct Goods {
    const char* icon;
    // A pointer to a member, so that one loop can read any of the six amounts out of a Grant with
    // `grant.*amount`.
    int Grant::*amount;
};
// The cards appear in this order, whatever order the fields of Grant have.
constexpr Goods kGoods[]{
    {res::kClearRow, &Grant::rowClears}, {res::kClearCol, &Grant::columnClears},
    {res::kSwitchCookie, &Grant::swaps}, {res::kBreakCookie, &Grant::crushes},
    {res::kCoin, &Grant::coins},         {res::kIcoHeart, &Grant::hearts},
};

/// The cards fill rows from the top, and each row is centred.
Vec2 placeOfCard(int index, int count) {
    // Four cards make two rows of two; any other count fills rows of three. With five cards, index
    // 3 is in row 1, which holds min(3, 5 - 3) = 2 cards, so it lies (0 - 0.5) * 164 = -82 across
    // and 180 below the first row.
    constexpr Vec2 kPitch{164, 180};
    const int perRow = count == 4 ? 2 : 3;
    const int row = index / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    return windowSize().at(0.5f, 0.69f) + Vec2{(index % perRow - (inRow - 1) / 2.0) * kPitch.x, -row * kPitch.y};
}

/// Null when the downloaded file is missing or is no picture.
Sprite* downloadedSprite(const std::string& path) {
    Texture* texture = path.empty() ? nullptr : Texture::loadUncached(path);
    return texture ? Sprite::createWithFrame(SpriteFrame::ofTexture(texture)) : nullptr;
}

// Null for a promo or flash picture that cannot be loaded. The table is read by index without a
// test, so SetUpUI has to check the range of the kind first.
Sprite* frameOf(EOfferType kind) {
    if (kind == EOfferPromo) return downloadedSprite(RemotePicture::promo().path());
    if (kind == EOfferFlash) return downloadedSprite(RemotePicture::flashOffer().path());
    return Sprite::createWithPicture(kKinds[kind].picture);
}

const AdvertisedApp* appOf(EOfferType kind) {
    if (kind == EOfferInstallCoins) return &kFeaturedApp;
    return kind == EOfferInstallFullScreen ? &kFullScreenApp : nullptr;
}

}  // namespace

// Everything that can fail is fetched before startAfresh, so a refusal leaves an offer that is
// already showing as it was. The steps after that depend on their order: addFrame sets the picture
// and the labels that the later ones measure and fill, and addContent may create the video button
// that addButtons then places.
bool OfferManager::SetUpUI(EOfferType kind) {
    if (kind < 0 || kind >= std::ssize(kKinds)) return refuseKind();
    const AdvertisedApp* app = appOf(kind);
    Sprite* appPicture = app ? downloadedSprite(store::getString(app->pictureKey)) : nullptr;
    Sprite* frame = frameOf(kind);
    if (!frame || (app && !appPicture)) return refuseKind();

    // Set before the calls below, since addFrame, addContent and addButtons all read the kind from
    // here.
    kind_ = kind;
    startAfresh();
    addFrame(frame);
    if (const char* name = kKinds[kind].screenName) Android::SendScreenEntered(name);
    addContent(appPicture);
    addButtons();
    return true;
}

// With a holder layer an earlier kind was set up, and it stays on show. Without one there is
// nothing to show, so the pop-up is hidden and its removal is scheduled instead of done at once,
// because the caller may still be about to add it.
bool OfferManager::refuseKind() {
    if (!holderLayer) {
        setVisible(false);
        setKeyboardEnabled(false);
        schedule(kWithdrawTimer, actions::removeSelf());
    }
    return false;
}

void OfferManager::startAfresh() {
    // An earlier refusal may have left a removal pending. Without this the offer that is now set
    // up would disappear again.
    unschedule(kWithdrawTimer);
    setVisible(true);
    setKeyboardEnabled(true);

    // Everything of the previous kind hangs on this layer, so removing it clears the pop-up in one
    // step.
    if (holderLayer) holderLayer->removeFromParent();
    holderLayer = add(LayerColor::create(kClear), {});
    // These references outlive the old layer. A kept video button would make addButtons shift the
    // OK button for a kind that has no video, and kept tiles would make ProcessMoreGamesPartialUI
    // take them for already shown.
    videoButton_ = nullptr;
    tiles_.clear();
}

// Both labels are created empty for every kind, so that addContent can set offerManagerText
// without a null test.
void OfferManager::addFrame(Sprite* picture) {
    const Size window = windowSize();
    offerImage = holderLayer->add(picture, window.center(), kFrameZ);
    offerImage->setScale(kKinds[kind_].scale);
    title = holderLayer->add(look::label("", 30), window.at(0.5f, 0.87f), kCaptionZ);
    offerManagerText = holderLayer->add(look::label("", 34), window.at(0.5f, 0.7f), kFrontZ);
}

void OfferManager::addContent(Sprite* appPicture) {
    switch (kind_) {
        case EOfferFirstBonus:
            offerManagerText->setString("HURRY!!! \n 50% Off");
            offerManagerText->setPosition(windowSize().at(0.5f, 0.53f));
            look::outline(offerManagerText);
            return addPackContents();
        case EOfferLevel1:
        case EOfferLevel2:
        case EOfferLevel3: return addPackContents();
        case EOfferInstallQuit: return offerManagerText->setString(formatLocalized("DownloadFormat", 5000));
        case EOfferInstallCoins: return addFeaturedApp(appPicture);
        case EOfferInstallFullScreen: return addFullScreenApp(appPicture);
        case EOfferMovesPlus5: return addExtraMoves();
        case EOfferMoreGames: return ProcessMoreGamesPartialUI();
        case EOfferNativeAd: return Android::showAdmobNativeExpress();
        // The other kinds, such as the promo and the flash offer, have nothing between their frame
        // and their buttons.
        default: return;
    }
}

// Runs after addContent, because only then is it known whether there is a video button to share
// the bottom edge with.
void OfferManager::addButtons() {
    const Vec2 centre = offerImage->getPosition();
    const Size size = offerImage->getContentSize();

    CCButton* ok = CCButton::createScalable(res::kBtnOk, this, [this](Ref*) { OkButtonCallBack(); });
    holderLayer->add(ok, centre - size.at(0, 0.385f), kFrontZ);
    // A kind without a key keeps the button's bare picture.
    if (const char* key = kKinds[kind_].okKey) {
        ok->setText(CCLocalizedString(key), res::kFont, kind_ == EOfferInstallCoins ? 40 : 32);
    }
    // The tiles of the other games bring their own download buttons, so this one would have
    // nothing to answer for.
    ok->setVisible(kind_ != EOfferMoreGames && kind_ != EOfferNativeAd);
    // Replaces the place that addExtraMoves gave the video button: OK goes 70 left of the centre,
    // and the video 230 to the right of that, which is 160 right of the centre.
    if (videoButton_) {
        ok->setPosition(centre - Vec2{70, size.height * 0.42});
        videoButton_->setPosition(ok->getPosition() + Vec2{230, 0});
    }

    // The offset is multiplied by the frame's scale to keep to the corner of the picture as drawn.
    // A frame of 600 by 800 at scale 0.5 puts the button 114 right of and 168 above its centre.
    holderLayer->add(CCButton::createScalable(res::kCloseButton, this, [this](Ref*) { closeButtonCallback(); }),
                     centre + size.at(0.38f, 0.42f) * offerImage->getScale(), kFrontZ);
}

// The caption sits on the icon's lower right part, 0.4 of its width and height from the middle,
// and a layer above it.
void OfferManager::addCountedIcon(const char* frame, Vec2 position, std::string_view caption) {
    const Sprite* icon = holderLayer->add(Sprite::createWithFrameName(frame), position, kIconZ);
    holderLayer->add(look::outlinedLabel(caption, 32), position + icon->getContentSize().at(0.4f, -0.4f), kCaptionZ);
}

void OfferManager::addPackContents() {
    const Grant grant = products::find(kKinds[kind_].sale.productId).grant;
    std::vector<Goods> held;
    for (const Goods& goods : kGoods) {
        // Only what the pack really holds gets a card, and the count that centres the rows is
        // taken afterwards. A pack of 500 coins, no hearts and 4 of each power-up gives five
        // cards, in rows of three and two.
        if (grant.*goods.amount > 0) held.push_back(goods);
    }
    const int count = static_cast<int>(held.size());
    for (int index = 0; index < count; ++index) {
        const Vec2 place = placeOfCard(index, count);
        holderLayer->add(Sprite::create(res::kFrameItem), place, kIconZ);
        Sprite* icon = holderLayer->add(Sprite::createWithFrameName(held[index].icon), place + Vec2{0, 22}, kIconZ);
        // Brings icons of different sizes to the same width: one that is 156 wide is scaled by
        // 0.5.
        icon->setScale(kCardIconWidth / icon->getWidth());
        holderLayer->add(look::outlinedLabel(fmt::format(" {}", grant.*held[index].amount), 32), place - Vec2{5, 44},
                         kCaptionZ);
    }
}

void OfferManager::addExtraMoves() {
    const Size window = windowSize();
    // Read from the product itself, so that the number shown is the number that the purchase
    // grants.
    const int coins = products::find(products::kExtraMoves).grant.coins;
    addCountedIcon(res::kCoin5, window.at(0.35f, 0.4f), fmt::format(" {}", coins));
    addCountedIcon(res::kBoostPlus5, window.at(0.65f, 0.4f), "Moves");
    holderLayer->add(look::outlinedLabel("+", 50), window.at(0.5f, 0.4f), kCaptionZ);

    const Vec2 video = window.at(0.76f, 0.3f);
    videoButton_ = CCButton::createScalable(res::kVideoButton, this, [this](Ref*) { AdColonyVideoCallback(); });
    holderLayer->add(videoButton_.get(), video, kCaptionZ);
    const float drop = 0.3f * videoButton_->getNormalImage()->getHeight();
    holderLayer->add(look::outlinedLabel("+1 Move", 27), video - Vec2{0, drop}, kCaptionZ);
}

void OfferManager::addFeaturedApp(Sprite* icon) {
    const Size window = windowSize();
    // The gap is given in shares of the two widths.
    const auto placeBeside = [](Label* label, const Node* picture, float ofPicture, float ofLabel) {
        const float distance = ofPicture * picture->getWidth() + ofLabel * label->getWidth();
        label->setPosition(picture->getPosition() + Vec2{distance, 0});
    };

    const Sprite* sack = holderLayer->add(Sprite::createWithFrameName(res::kCoin4), window.at(0.25f, 0.6f), kFrontZ);
    Label* headline = holderLayer->add(look::label(CCLocalizedString("FreeCoins"), 70, {255, 200, 100}), {}, kFrontZ);
    headline->shrinkToFit({340, 0});
    placeBeside(headline, sack, 0.5f, 0.55f);

    const Sprite* coin = holderLayer->add(Sprite::createWithFrameName(res::kIcoCoin), window.at(0.4f, 0.35f), kFrontZ);
    Label* reward = holderLayer->add(look::label(fmt::format("x {}", kInstallCoins), 50, kBlack), {}, kFrontZ);
    placeBeside(reward, coin, 0.65f, 0.6f);

    holderLayer->add(icon, window.at(0.3f, 0.45f), kFrontZ)->setScale(90 / icon->getWidth());
    offerManagerText->setString(formatLocalized("InstallFormat", store::getString("FEATURED_APP_NAME_KEY")));
    offerManagerText->setColor(kBlack);
    offerManagerText->shrinkToFit({290, 0});
    placeBeside(offerManagerText, icon, 0.55f, 0.55f);
}

void OfferManager::addFullScreenApp(Sprite* picture) {
    // As large as the frame allows between its two buttons.
    const Vec2 room = offerImage->getContentSize().at(0.8f, 0.56f);
    // The smaller of the two ratios keeps the proportions and lets the whole picture fit. With
    // room for 480 by 448, a picture of 960 by 640 gets min(0.5, 0.7) = 0.5.
    picture->setScale(std::min(room.x / picture->getWidth(), room.y / picture->getHeight()));
    holderLayer->add(picture, offerImage->getPosition(), kIconZ);
}
