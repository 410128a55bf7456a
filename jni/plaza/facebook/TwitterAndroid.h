#pragma once

#include "plaza/facebook/Twitter.h"

namespace plaza::jni {

/// Hands a tweet to the Java side, and keeps its callback until the result comes back.
class TwitterAndroid {
public:
    static void tweet(const std::string& text, const std::string& link, twitter::Twitter::Callback callback);
    static void onComplete(int result);

private:
    static twitter::Twitter::Callback _currentCallback;
};

}  // namespace plaza::jni
