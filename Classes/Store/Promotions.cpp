/*
 * Ties remote values to picture files below the writable folder, and passes web links on to the
 * system. A RemotePicture reads its name once, on construction, and empties it there if it is
 * unfit. Its other methods take an empty name to mean no path, no file and no request, so none of
 * them has to check the name again.
 */
#include "Store/Promotions.h"

#include "Engine/core/Log.h"
#include "Engine/render/Texture.h"
#include "Engine/storage/Files.h"
#include "Platform/FirebaseBridge.h"
#include "Platform/Share.h"

using namespace engine;

namespace {

constexpr char kOffersFolder[] = "Resources/Offers/";
constexpr char kMoreGamesFolder[] = "Resources/MoreGames/";

bool isPlainFileName(std::string_view name) {
    // The length is given because the null character would otherwise end the string. It is refused
    // too, since a C path would be cut off at it.
    constexpr std::string_view kForbidden{"/\\\0", 3};
    return name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

}  // namespace

RemotePicture RemotePicture::promoIcon() {
    return {kOffersFolder, "promo_level_screen_icon"};
}

RemotePicture RemotePicture::promo() {
    return {kOffersFolder, "promo_level_screen_image"};
}

RemotePicture RemotePicture::flashOffer() {
    return {kOffersFolder, "promo_mega_offer_image"};
}

RemotePicture RemotePicture::moreGamesTile(int index) {
    return {kMoreGamesFolder, fmt::format("more_games_{}_image", index)};
}

RemotePicture::RemotePicture(const char* folder, std::string_view remoteKey)
    : folder_(folder), name_(FirebaseBridge::getFirebaseStringValue(remoteKey)) {
    if (isPlainFileName(name_)) return;
    log("The remote value {} is no plain file name", remoteKey);
    name_.clear();
}

std::string RemotePicture::path() const {
    return name_.empty() ? "" : files::writablePath() + folder_ + name_;
}

bool RemotePicture::hasArrived() const {
    return !name_.empty() && files::exists(path());
}

bool RemotePicture::isUsable() const {
    return hasArrived() && Texture::loadUncached(path());
}

void RemotePicture::request() const {
    if (!name_.empty()) FirebaseBridge::downloadFileTo(name_, files::writablePath(), folder_);
}

bool openPromotionLink(std::string_view link) {
    if (!link.starts_with("http://") && !link.starts_with("https://")) return false;
    Share::OpenUrl(link);
    return true;
}
