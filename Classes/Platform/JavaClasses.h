#pragma once

// The Java classes that the bridges call. The names exported by NativeEntryPoints.cpp spell the same paths.

namespace javaClasses {

inline constexpr char kActivity[] = "com/pallorix/vantorel/AppActivity";
inline constexpr char kDeviceInfo[] = "com/pallorix/vantorel/CCAndroidInfo";
inline constexpr char kBilling[] = "com/ostrevo/Game/inappbilling/LorquinInApp";
inline constexpr char kSecondStoreBilling[] = "com/ostrevo/Game/inappbilling/AmazonIapManager";
inline constexpr char kCloudDatabase[] = "com/ostrevo/Game/Firebase/FirebaseDatabaseService";

}  // namespace javaClasses
