#pragma once

#include <set>
#include <string>

#include "Engine/input/Input.h"
#include "Engine/network/Http.h"
#include "Engine/render/Texture.h"

namespace plaza::facebook {

/// The name of a `PhotoLoaderEvent`.
inline constexpr char PhotoLoaderLoadedNotification[] = "PhotoLoaderLoadedNotification";

/// Somebody's picture has arrived and is on disk.
class PhotoLoaderEvent : public engine::CustomEvent {
public:
    PhotoLoaderEvent(std::string eventName, std::string uid) : CustomEvent(std::move(eventName), std::move(uid)) {}

    std::string getUid() const { return data.asString(); }
};

/// Downloads profile pictures into the folder "facebook-images". Unless the host has configured
/// a graph address, everybody keeps the default picture.
class PhotoLoader : public engine::Ref {
public:
    /// The size that the game's screens ask for, in pixels.
    static constexpr int kSize = 128;

    static PhotoLoader* getInstance();

    /// Does nothing while that picture is being downloaded already.
    void download(const std::string& uid, int size = kSize);
    bool isPhotoExist(const std::string& uid) const;
    /// The default picture when the user's own is missing or broken.
    engine::Texture* loadTexture(const std::string& uid) const;

private:
    PhotoLoader();
    void httpCallback(const engine::http::Response& response);

    static inline PhotoLoader* _instance = nullptr;
    std::set<std::string> pending_;
};

}  // namespace plaza::facebook
