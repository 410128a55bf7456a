/*
 * Passes reminders, advertising, analytics and connectivity calls on to the activity class, whose
 * Java methods are looked up by the names given here as text. Those names must match the Java side
 * exactly, and some differ from the C++ ones: `isOnline` asks for "isInternetConnected". Arguments
 * travel in the order written. The one piece of state is the delegate of the last video request,
 * which stays on the C++ side.
 */
#include "Platform/Android.h"

#include "Engine/core/Log.h"
#include "Engine/java/Java.h"
#include "Platform/JavaClasses.h"

using namespace engine;
using namespace javaClasses;

// Both overloads use the same Java name, so the Java side has to tell them apart by their
// arguments: six here, the delay alone in the other.
void Android::fireLocalNotification(float delay, int kind, std::string_view message, std::string_view title, bool flag,
                                    int id) {
    java::call(kActivity, "fireLocalNotification", delay, kind, message, title, flag, id);
}

void Android::fireLocalNotification(float delay) {
    java::call(kActivity, "fireLocalNotification", delay);
}

void Android::cancelLocalNotification(int id) {
    java::call(kActivity, "cancelLocalNotification", id);
}

void Android::showChartboostAd() {
    java::call(kActivity, "showChartboostAd");
}

void Android::showAdmobNativeExpress() {
    java::call(kActivity, "showNativeExpressAd");
}

void Android::hideAdmobNativeExpress() {
    java::call(kActivity, "hideNativeExpressAd");
}

void Android::showAdmobNativeBannerExpress() {
    java::call(kActivity, "showNativeExpressBannerAd");
}

void Android::hideAdmobNativeBannerExpress() {
    java::call(kActivity, "hideNativeExpressAd");
}

// Remembers the delegate before asking, so that it is in place by the time an outcome arrives. A
// new request replaces the previous delegate, and the pointer is not owned.
void Android::showAdColonyVideo(CCGameUtils* delegate) {
    mShopSceneDelegate = delegate;
    java::call(kActivity, "loadRewardedAd");
}

void Android::SendScreenEntered(std::string_view name) {
    java::call(kActivity, "SendScreenEntered", name);
}

void Android::SendEventFired(std::string_view name) {
    log("Call Func {}", name);
    java::call(kActivity, "SendEventFired", name);
}

void Android::SendEventFiredForDevice(std::string_view name) {
    log("Call Func {}", name);
    java::call(kActivity, "SendEventFiredForDevice", name);
}

// Only the name is logged; the parameters go to Java as they are, so malformed JSON would not be
// noticed here.
void Android::SendEventFiredForFirebase(std::string_view name, std::string_view parameters) {
    log("Call Func {}", name);
    java::call(kActivity, "SendEventFiredForFirebase", name, parameters);
}

void Android::SetUserPropertyForFirebase(std::string_view name, std::string_view value) {
    log("Call Func {}", name);
    java::call(kActivity, "SetUserPropertyForFirebase", name, value);
}

void Android::openURL(std::string_view address) {
    java::call(kActivity, "openURL", address);
}

bool Android::isOnline() {
    return java::call<bool>(kActivity, "isInternetConnected");
}

std::string Android::getCurrentCountry() {
    return java::call<std::string>(kActivity, "getCurrentCountry");
}

void Android::showFirebaseInvites() {
    java::call(kActivity, "loadFirebaseInvite");
}
