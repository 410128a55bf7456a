#pragma once

// The offer pop-up: packs for real money, five more moves, remote promotions and other games. Each showing takes a new
// one, sets it up as one kind and adds it at `kZOrder`. A purchase is only asked for here; CCShopDelegate delivers it.

#include <string_view>
#include <vector>

#include "Engine/network/Http.h"
#include "Store/CCShopDelegate.h"
#include "UI/CCButton.h"
#include "UI/ModalLayer.h"

enum EOfferType : int {
    EOfferNone = 0,
    EOfferFirstBonus = 1,
    EOfferLevel1 = 2,
    EOfferLevel2 = 3,
    EOfferLevel3 = 4,
    EOfferInstallQuit = 5,
    EOfferDailyReward = 6,
    EOfferInstallCoins = 7,
    EOfferInstallFullScreen = 8,
    EOfferSocialCoins = 9,
    EOfferSocialHearts = 10,
    EOfferMovesPlus5 = 11,
    EOfferTimedIAP = 12,
    EOfferPromo = 13,
    EOfferFlash = 14,
    EOfferMoreGames = 15,
    EOfferNativeAd = 16,
};

/// The files that the promotion server holds for the two install offers.
enum EDownloadType : int {
    EDownloadFeatureImage = 1,
    EDownloadFullscreenImage = 2,
    EDownloadFeatureText = 3,
    EDownloadFullscreenText = 4,
};

class OfferManager : public ModalLayer, public CCShopDelegate {
public:
    static constexpr int kZOrder = 200;

    /// A new pop-up on every call.
    static OfferManager* sharedInstance();
    bool init() override;

    /// False when the kind is unknown or its picture is not to be had. A pop-up that is left with nothing to show
    /// stays invisible, takes no input and removes itself, so a caller may add it all the same.
    bool SetUpUI(EOfferType kind);

    // Answers. No sender is used.
    /// A pop-up that sells something stays open, since the purchase may fail.
    void OkButtonCallBack(engine::Ref* sender = nullptr);
    /// Declines the offer.
    void closeButtonCallback(engine::Ref* sender = nullptr) override;
    void TransButtonCallback(engine::Ref* /*sender*/) {}
    /// Leaves without declining.
    void RemovePopup() { slideOut(); }
    void removeSelf(engine::Node* node) { node->removeFromParent(); }
    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }

    // The video that earns a move. The parent is the board layer, which hears of the outcome by itself.
    void AdColonyVideoCallback(engine::Ref* sender = nullptr);
    void onAdColonyVideoDidFinish();
    void onAdColonyVideoNotReady();

    /// Shows the time between the two stored moments of this timer, and removes the label after a day.
    void UpdateOfferTime(engine::Label* label, int index);
    void OnPurchaseSuccess(const char* productId) { onPurchaseSuccess(productId); }
    void ShowIndicator() {}
    void HideIndicator() {}
    void ShowAdmobNativeAd() {}

    // Remote promotions (OfferManagerPromotions.cpp). A check is true when the pictures are here; otherwise it asks
    // for them, and a later check finds them.
    bool CheckForPromoOffer();
    bool CheckForFlashOffer();
    bool CheckForMoreGamesOffer();
    /// Adds the tiles whose pictures have arrived, and looks again every second until all are there.
    void ProcessMoreGamesPartialUI();
    void DownloadButtonCallback(engine::Ref* sender);
    /// A link that has changed is followed by its picture. The chain ends with the pop-up.
    void downLoadImage(EDownloadType type, std::string_view unused = {});
    void onImageDownLoaded(const engine::http::Response& response);

    REF_PROPERTY(engine::Sprite, offerImage, OfferImage);  ///< The frame, from which the buttons are measured.
    REF_PROPERTY(engine::Label, title, Title);
    REF_PROPERTY(engine::Label, offerManagerText, OfferManagerText);
    REF_PROPERTY(engine::LayerColor, holderLayer, HolderLayer);  ///< Holds all that belongs to the kind.

private:
    // OfferManagerContent.cpp
    void startAfresh();
    void addFrame(engine::Sprite* picture);
    void addContent(engine::Sprite* appPicture);
    void addButtons();
    void addPackContents();
    void addExtraMoves();
    void addFeaturedApp(engine::Sprite* icon);
    void addFullScreenApp(engine::Sprite* picture);
    void addCountedIcon(const char* frame, engine::Vec2 position, std::string_view caption);
    bool refuseKind();

    void addMoreGamesTile(int index);

    EOfferType kind_ = EOfferNone;
    engine::RefPtr<CCButton> videoButton_;
    std::vector<engine::RefPtr<CCButton>> tiles_;  ///< In order of arrival, each tagged with its index.
};
