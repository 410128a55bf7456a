/*
 * Fetches profile pictures over HTTP, stores each as a PNG named after its user, and announces the
 * ones that reached the disk. The id travels as the request's tag, which tells the callback whose
 * picture arrived. Reading looks at the disk alone and falls back to the default picture.
 */
#include "plaza/facebook/PhotoLoader.h"

#include "Engine/core/Log.h"
#include "Utilities/Configured.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/GraphObject.h"
#include "plaza/utils/PlazaFileUtils.h"

using namespace engine;
using plaza::utils::PlazaFileUtils;

namespace plaza::facebook {
namespace {

constexpr char kFolder[] = "facebook-images";
constexpr long kHttpOk = 200;

std::string fileOf(const std::string& uid) {
    return PlazaFileUtils::getDocumentPath(fmt::format("{}/{}.png", kFolder, uid));
}

}  // namespace

PhotoLoader* PhotoLoader::getInstance() {
    if (!_instance) _instance = new PhotoLoader;
    return _instance;
}

PhotoLoader::PhotoLoader() {
    if (!PlazaFileUtils::isFileExist(PlazaFileUtils::getDocumentPath(kFolder)))
        PlazaFileUtils::createDirectory(kFolder);
}

void PhotoLoader::download(const std::string& uid, int size) {
    const std::string address = configured::graphAddress();
    // The insertion comes last, so an id refused by the earlier tests never stays behind in
    // `pending_`.
    if (address.empty() || !isSafeId(uid) || !pending_.insert(uid).second) return;
    // Nothing is put between address and id, so the address must end with its own slash.
    http::get(fmt::format("{0}{1}/picture?width={2}&height={2}", address, uid, size), uid,
              std::bind_front(&PhotoLoader::httpCallback, this));
}

void PhotoLoader::httpCallback(const http::Response& response) {
    const std::string& uid = response.tag;
    // Released before any return, so that a failed download can be tried again.
    pending_.erase(uid);
    log("httpCallback, code = {}, error = {}", response.code, response.error.empty() ? "(null)" : response.error);
    if (response.code != kHttpOk || !response.error.empty()) return;  // A transfer that broke off has both.
    // Listeners may load the picture at once, so the file has to be written before the event.
    if (!PlazaFileUtils::createFile(response.body.data(), response.body.size(), fileOf(uid))) return;
    dispatchEvent(PhotoLoaderEvent(PhotoLoaderLoadedNotification, uid));
}

bool PhotoLoader::isPhotoExist(const std::string& uid) const {
    return isSafeId(uid) && PlazaFileUtils::isFileExist(fileOf(uid));
}

Texture* PhotoLoader::loadTexture(const std::string& uid) const {
    Texture* own = isPhotoExist(uid) ? Texture::loadUncached(fileOf(uid)) : nullptr;
    return own ? own : Texture::load(res::kFbDefault);
}

}  // namespace plaza::facebook
