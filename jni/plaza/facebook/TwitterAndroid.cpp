/*
 * Sends a tweet through Java and reports its result. There is one callback slot and no request
 * number, so a tweet started while another waits takes over the slot.
 */
#include "jni/plaza/facebook/TwitterAndroid.h"

#include "Engine/core/Log.h"
#include "Engine/java/Java.h"

using namespace engine;
using plaza::twitter::Twitter;

namespace plaza::jni {

Twitter::Callback TwitterAndroid::_currentCallback;

void TwitterAndroid::tweet(const std::string& text, const std::string& link, Twitter::Callback callback) {
    if (_currentCallback) log("TwitterAndroid::tweet - possible bug");
    _currentCallback = std::move(callback);
    java::call("com/plaza/twitter/Twitter", "tweet", text, link);
}

void TwitterAndroid::onComplete(int result) {
    // The slot is emptied before the callback runs, so the callback can start another tweet.
    if (const Twitter::Callback callback = std::exchange(_currentCallback, nullptr)) callback(result);
}

}  // namespace plaza::jni

extern "C" JNIEXPORT void JNICALL Java_com_plaza_twitter_Twitter_nativeCallback(JNIEnv*, jclass, jint result) {
    plaza::jni::TwitterAndroid::onComplete(result);
}
