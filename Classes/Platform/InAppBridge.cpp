/*
 * Starts purchases by calling one of two billing classes, either with a product id or through a
 * Java method numbered per product. Calls that take a delegate store it first, replacing the
 * previous one.
 */
#include "Platform/InAppBridge.h"

#include "Engine/java/Java.h"
#include "Platform/JavaClasses.h"

using namespace engine;
using namespace javaClasses;

namespace {

// The number becomes part of the Java method's name: 3 calls "buyCallBack3".
void requestProduct(const char* billingClass, int number) {
    java::call(billingClass, ("buyCallBack" + std::to_string(number)).c_str());
}

}  // namespace

void InAppBridge::buyCallBackWithID(CCShopDelegate* delegate, std::string_view productId) {
    mShopSceneDelegate = delegate;
    java::call(kBilling, "buyCallBackWithID", productId);
}

void InAppBridge::buyCallBack() {
    requestProduct(kBilling, 1);
}

void InAppBridge::buyNumbered(CCShopDelegate* delegate, int number) {
    mShopSceneDelegate = delegate;
    requestProduct(kBilling, number);
}

void InAppBridge::buyNumberedFromSecondStore(CCShopDelegate* delegate, int number) {
    mShopSceneDelegate = delegate;
    requestProduct(kSecondStoreBilling, number);
}
