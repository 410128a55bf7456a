#pragma once

/// A screen that asks the store for products. Delivery does not depend on who asked: the answer may come long after
/// that screen has gone, so screens find the new balances at their next refresh.
class CCShopDelegate {
public:
    /// Delivers one purchase that was paid for. Every purchase, whatever it is, ends the full-screen advertisements.
    static void onPurchaseSuccess(const char* productId);
};
