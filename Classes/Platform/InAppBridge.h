#pragma once

#include <string_view>

class CCShopDelegate;

/// Asks the platform's stores for a purchase. One that succeeds comes back later through
/// `CCShopDelegate::onPurchaseSuccess`; one that fails or is cancelled is never heard of again.
class InAppBridge {
public:
    static void buyCallBackWithID(CCShopDelegate* delegate, std::string_view productId);

    // Products that the Java side knows by number.
    static void buyCallBack();
    static void buyCallBack1(CCShopDelegate* delegate) { buyNumbered(delegate, 1); }
    static void buyCallBack2(CCShopDelegate* delegate) { buyNumbered(delegate, 2); }
    static void buyCallBack3(CCShopDelegate* delegate) { buyNumbered(delegate, 3); }
    static void buyCallBack4(CCShopDelegate* delegate) { buyNumbered(delegate, 4); }
    static void buyCallBack5(CCShopDelegate* delegate) { buyNumbered(delegate, 5); }
    static void buyCallBack6(CCShopDelegate* delegate) { buyNumbered(delegate, 6); }
    static void buyCallBackAmazon1(CCShopDelegate* delegate) { buyNumberedFromSecondStore(delegate, 1); }
    static void buyCallBackAmazon2(CCShopDelegate* delegate) { buyNumberedFromSecondStore(delegate, 2); }
    static void buyCallBackAmazon3(CCShopDelegate* delegate) { buyNumberedFromSecondStore(delegate, 3); }
    static void buyCallBackAmazon4(CCShopDelegate* delegate) { buyNumberedFromSecondStore(delegate, 4); }
    static void buyCallBackAmazon5(CCShopDelegate* delegate) { buyNumberedFromSecondStore(delegate, 5); }

    static inline CCShopDelegate* mShopSceneDelegate = nullptr;  ///< Who asked last; may be gone.

private:
    static void buyNumbered(CCShopDelegate* delegate, int number);
    static void buyNumberedFromSecondStore(CCShopDelegate* delegate, int number);
};
