#pragma once

// Ids, keys and addresses that differ from one publisher's account to the next. Each is a setting of the host, and
// has a default that leads nowhere.

#include <string>
#include <string_view>

#include "Engine/core/Device.h"

namespace configured {

inline std::string analyticsGameKey() {
    return engine::setting("analyticsGameKey", std::string(32, '0'));
}

inline std::string analyticsSecretKey() {
    return engine::setting("analyticsSecretKey", std::string(40, '0'));
}

inline std::string storeAddress() {
    return "https://" + engine::setting("storeHost", "store.example.com");
}

/// The game's page in the platform's store.
inline std::string storeLink() {
    return storeAddress() + "/store/apps/details?id=com.pallorix.vantorel";
}

/// The makers' page there.
inline std::string makersLink() {
    return storeAddress() + "/store/apps/developer?id=" + engine::setting("developerName", "Example");
}

/// The makers' web site.
inline std::string websiteLink() {
    return engine::setting("websiteLink", "https://www.example.com");
}

/// The social network's id of the heart that requests between friends point at.
inline std::string heartObjectId() {
    return engine::setting("heartObjectId", "1000");
}

/// Where the social network serves profile pictures, ending with a slash; empty when it does nowhere.
inline std::string graphAddress() {
    const std::string address = engine::setting("graphAddress");
    return address.empty() || address.ends_with('/') ? address : address + '/';
}

/// Where the install offers' links and pictures come from; without a final slash.
inline std::string promotionServer() {
    return engine::setting("promotionServer", "https://promotions.example.com");
}

/// The game services' id of the achievement that the game knows by this name; by default the name itself.
inline std::string achievementId(std::string_view name) {
    return engine::setting("achievement." + std::string(name), name);
}

}  // namespace configured
