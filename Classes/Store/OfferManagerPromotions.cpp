// The offers whose pictures come from outside.

#include "Engine/Engine.h"
#include "Platform/FirebaseBridge.h"
#include "Store/OfferKinds.h"
#include "Store/Promotions.h"
#include "Utilities/Configured.h"

using namespace engine;
using namespace offers;

namespace {

/// The remote values that switch a promotion on and number it, and the stored number of the one last asked for.
struct Campaign {
    const char* enabledKey;
    const char* numberKey;
    const char* requestedKey;
};
constexpr Campaign kPromo{"promo_level_screen_enabled", "promo_level_screen_ID", "promoID"};
constexpr Campaign kFlash{"promo_mega_offer_enabled", "promo_mega_offer_ID", "flashpromoID"};

/// A new number has the pictures fetched again, since they may have changed under the same names.
bool isReady(const Campaign& campaign, const std::vector<RemotePicture>& pictures) {
    // If 3 is stored and the remote number becomes 4, this check requests the pictures, stores 4
    // and returns false even though files are there. The next check finds equal numbers and needs
    // only the files.
    const int number = FirebaseBridge::getFirebaseIntValue(campaign.numberKey);
    const bool arrived = std::all_of(pictures.begin(), pictures.end(), std::mem_fn(&RemotePicture::hasArrived));
    if (arrived && number >= 1 && number == store::getInt(campaign.requestedKey)) return true;

    // Nothing reports a finished or failed download, so each check that is not ready asks for all
    // the pictures again, including those already here.
    for (const RemotePicture& picture : pictures) picture.request();
    store::set(campaign.requestedKey, number);
    return false;
}

struct Tile {
    Vec2 offset;  ///< From the panel's centre, in fractions of its size.
    float scale;
};
constexpr std::array kTiles{
    Tile{{0, 0.19}, 1.12f},      Tile{{-0.25, -0.14}, 0.55f}, Tile{{0.25, -0.14}, 0.55f},
    Tile{{-0.25, -0.36}, 0.55f}, Tile{{0.25, -0.36}, 0.55f},
};

struct Download {
    EDownloadType type;
    const char* fileName;  ///< Also the request's tag.
    const char* serverPath;
    const AdvertisedApp& app;
    std::optional<EDownloadType> picture;  ///< For a link, the picture that goes with it.
};
// A text row names the picture row that follows it, and a picture row names none, so a chain is
// two requests at most: feature.txt, then feature.png.
constexpr Download kDownloads[]{
    {EDownloadFeatureImage, "feature.png", "/Orbelune/Icon-144.jpg", kFeaturedApp, {}},
    {EDownloadFullscreenImage, "fullscreen.png", "/Orbelune/adsInstall3.jpeg", kFullScreenApp, {}},
    {EDownloadFeatureText, "feature.txt", "/Orbelune/feature.txt", kFeaturedApp, EDownloadFeatureImage},
    {EDownloadFullscreenText, "fullscreen.txt", "/Orbelune/fullscreen.txt", kFullScreenApp, EDownloadFullscreenImage},
};

void keepPicture(const Download& download, std::string_view bytes) {
    // A web page can come back with code 200 in place of the file, and must not replace the
    // picture.
    if (bytes.find("!DOCTYPE html") != bytes.npos) return;
    const std::optional<Image> image = Image::decode(bytes);
    const std::string path = files::writablePath() + download.fileName;
    // The path is stored only once the file has been written, so the stored value does not point
    // to a picture that failed to decode or save.
    if (image && image->savePng(path, false)) store::set(download.app.pictureKey, path);
}

/// False when the link is the one that was known.
bool keepLink(const Download& download, std::string_view text) {
    // For text that is all white space the search gives npos, and adding 1 wraps it to 0, so the
    // link becomes empty instead of running past the end.
    const std::string_view link = text.substr(0, text.find_last_not_of(" \n\r\t") + 1);
    if (link == store::getString(download.app.linkKey)) return false;
    store::set(download.app.linkKey, link);
    return true;
}

}  // namespace

bool OfferManager::CheckForPromoOffer() {
    // The switch is tested first, so a promotion that is off downloads nothing.
    return FirebaseBridge::getFirebaseBoolValue(kPromo.enabledKey) &&
           isReady(kPromo, {RemotePicture::promo(), RemotePicture::promoIcon()});
}

bool OfferManager::CheckForFlashOffer() {
    return FirebaseBridge::getFirebaseBoolValue(kFlash.enabledKey) && isReady(kFlash, {RemotePicture::flashOffer()});
}

bool OfferManager::CheckForMoreGamesOffer() {
    bool allArrived = true;
    // Goes through all the tiles instead of stopping at the first missing one, so that one call
    // requests every picture that is still needed.
    for (int index = 0; index < std::ssize(kTiles); ++index) {
        const RemotePicture picture = RemotePicture::moreGamesTile(index);
        if (picture.hasArrived()) continue;
        picture.request();
        allArrived = false;
    }
    return allArrived;
}

void OfferManager::ProcessMoreGamesPartialUI() {
    // A timer started for this kind may fire after the pop-up was set up as another one. Returning
    // here ends the repetition.
    if (kind_ != EOfferMoreGames) return;
    for (int index = 0; index < std::ssize(kTiles); ++index) {
        // Tiles are stored as they arrive, so a position in the list says nothing about the index;
        // only the tag does. If tile 3 arrives first, it is tiles_[0].
        const auto hasIndex = [index](const CCButton* tile) { return tile->getTag() == index; };
        if (std::none_of(tiles_.begin(), tiles_.end(), hasIndex)) addMoreGamesTile(index);
    }
    if (tiles_.size() < kTiles.size()) scheduleOnce("more games", 1, [this] { ProcessMoreGamesPartialUI(); });
}

void OfferManager::addMoreGamesTile(int index) {
    const RemotePicture picture = RemotePicture::moreGamesTile(index);
    // A file that is there but does not load as a picture is passed over too, and the next round
    // tries it again.
    if (!picture.isUsable()) return;

    const auto addButton = [&](std::string_view file, Vec2 centre) {
        CCButton* button = CCButton::createScalable(file, this, [this](Ref* item) { DownloadButtonCallback(item); });
        // The picture and the button below it carry the same tag, so the callback opens the same
        // link from either.
        button->setTag(index);
        button->setScale(kTiles[index].scale);
        button->setPositionRelative(centre);
        holderLayer->addChild(button, kFrontZ);
        return button;
    };
    const Vec2 offset = kTiles[index].offset;
    const Vec2 centre = offerImage->getPosition() + offerImage->getContentSize().at(offset.x, offset.y);
    CCButton* tile = addButton(picture.path(), centre);
    // A quarter of the picture's height as scaled: a tile 200 high at scale 1.12 has its download
    // button 56 below its centre.
    const float drop = 0.25f * tile->getNormalImage()->getHeight() * tile->getScale();
    addButton(res::kDownloadButton1, centre - Vec2{0, drop})->setText("Download", res::kFont, 32);
    // Only the picture button is recorded, not the second one, so that the size of the list can be
    // compared with the number of tiles.
    tiles_.emplace_back(tile);
}

void OfferManager::DownloadButtonCallback(Ref* sender) {
    if (const CCButton* button = CCButton::of(sender)) {
        // The tag picks the remote value: tag 2 reads `more_games_2_link`. A value that is not a
        // web link opens nothing.
        openPromotionLink(FirebaseBridge::getFirebaseStringValue(fmt::format("more_games_{}_link", button->getTag())));
    }
}

void OfferManager::downLoadImage(EDownloadType type, std::string_view /*unused*/) {
    for (const Download& download : kDownloads) {
        if (download.type != type) continue;
        // The file name travels as the tag, and onImageDownLoaded uses it to find the row that the
        // answer belongs to.
        http::get(configured::promotionServer() + download.serverPath, download.fileName,
                  whileAlive(this, [this](const http::Response& response) { onImageDownLoaded(response); }));
    }
}

void OfferManager::onImageDownLoaded(const http::Response& response) {
    if (response.code != 200 || !response.error.empty()) return;
    for (const Download& download : kDownloads) {
        if (response.tag != download.fileName) continue;
        if (!download.picture) {
            keepPicture(download, response.body);
        } else if (keepLink(download, response.body)) {
            downLoadImage(*download.picture);
        }
    }
}
