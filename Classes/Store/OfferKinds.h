#pragma once

// What tells the kinds of offer apart, and what the pop-up's files share.

#include <array>

#include "Store/OfferManager.h"
#include "Store/Products.h"
#include "Utilities/ResourceNames.h"

namespace offers {

/// What the OK button asks the store for.
struct Sale {
    const char* productId = nullptr;    ///< Of a fixed product,
    const char* remoteIdKey = nullptr;  ///< or else the remote value that holds the id.
    const char* name = nullptr;         ///< In the analytics events. Null when nothing is sold.
};

struct Kind {
    const char* screenName;  ///< Null for none.
    const char* picture;     ///< Null for a remote one.
    float scale = 1;
    const char* okKey = nullptr;  ///< The OK button's text; null for none.
    Sale sale{};
};

/// Indexed by `EOfferType`.
inline constexpr std::array kKinds{
    Kind{"Offer Wall- None", res::kFrame},
    Kind{"Offer Wall- First Bonus", res::kSaleOffFrame, 1, "Buy199", {"bigsale50", nullptr, "50"}},
    Kind{"Offer Wall- Level1", res::kSaleOffFrame, 1, "Buy199", {"bigsale60", nullptr, "60"}},
    Kind{"Offer Wall- Level2", res::kSaleOffFrame, 1, "Buy499", {"bigsale65", nullptr, "65"}},
    Kind{"Offer Wall- Level3", res::kSaleOffFrame, 1, "Buy999", {"bigsale15", nullptr, "15"}},
    Kind{"Offer Wall- InstallQuit", res::kAdsInstall1},
    Kind{nullptr, res::kDailyReward},
    Kind{"Offer Wall- InstallCoins", res::kFeaturedChallenge, 1, "Install"},
    Kind{"Offer Wall- Install FullScreen", res::kFrame},
    Kind{"Offer Wall- Socail Coins", res::kFrame},
    Kind{"Offer Wall- Social Hearts", res::kFrame},
    Kind{"Offer Wall- Moves +5", res::kKeepPlayingScreen, 1.2f, "Buy199", {products::kExtraMoves, nullptr, "5"}},
    Kind{"Offer Wall- Timed IAP", res::kKeepPlayingScreen, 1, "Buy199"},
    Kind{"Offer Wall- Promo", nullptr, 1, "Get", {nullptr, products::kPromoIdKey, "Promo"}},
    Kind{"Offer Wall- Flash", nullptr, 1, "Buy", {nullptr, products::kFlashIdKey, "Flash"}},
    Kind{"Offer Wall- MoreGames", res::kMoreGamesPopup},
    Kind{"Offer Wall- NativeAd", res::kFrame2, 1.3f},
};
static_assert(kKinds.size() == EOfferNativeAd + 1);

/// Where the store keeps what was fetched for an install offer.
struct AdvertisedApp {
    const char* linkKey;
    const char* pictureKey;  ///< Holds the full path of the saved file.
};
inline constexpr AdvertisedApp kFeaturedApp{"FEATURED_APP_LINK", "FEATURED_APP_ICON_KEY"};
inline constexpr AdvertisedApp kFullScreenApp{"FULLSCREEN_APP_LINK", "FULLSCREEN_APP_IMAGE_KEY"};
inline constexpr int kInstallCoins = 500;

enum Z { kFrameZ = 10, kIconZ = 11, kCaptionZ = 12, kFrontZ = 15 };

}  // namespace offers
