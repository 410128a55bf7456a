#pragma once

#include <string>
#include <string_view>

class CCGameUtils;

/// Reminders, advertising, analytics and connectivity, as the activity offers them.
/// Without the Java side every call does nothing and answers false or an empty text.
class Android {
public:
    // Reminders. Delays are seconds.
    static void fireLocalNotification(float delay, int kind, std::string_view message, std::string_view title,
                                      bool flag, int id);
    static void fireLocalNotification(float delay);
    static void cancelLocalNotification(int id);

    // Advertising
    static void showChartboostAd();
    static void showAdmobNativeExpress();
    static void hideAdmobNativeExpress();
    static void showAdmobNativeBannerExpress();
    static void hideAdmobNativeBannerExpress();
    /// The outcome arrives later, as the event `kVideoWatched` or `kVideoFailed`.
    static void showAdColonyVideo(CCGameUtils* delegate);

    // Analytics
    static void SendScreenEntered(std::string_view name);
    static void SendEventFired(std::string_view name);
    static void SendEventFiredForDevice(std::string_view name);
    /// `parameters` is the text of a JSON object, or empty.
    static void SendEventFiredForFirebase(std::string_view name, std::string_view parameters);
    static void SetUserPropertyForFirebase(std::string_view name, std::string_view value);

    // The world outside
    static void openURL(std::string_view address);
    static bool isOnline();
    static std::string getCurrentCountry();
    static void showFirebaseInvites();

    static inline CCGameUtils* mShopSceneDelegate = nullptr;  ///< Who last asked for a video.
};
