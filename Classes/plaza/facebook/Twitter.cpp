/*
 * Passes a tweet straight on to the Android side, together with ownership of its callback.
 */
#include "plaza/facebook/Twitter.h"

#include "jni/plaza/facebook/TwitterAndroid.h"

namespace plaza::twitter {

void Twitter::tweet(const std::string& text, const std::string& link, Callback callback) {
    jni::TwitterAndroid::tweet(text, link, std::move(callback));
}

}  // namespace plaza::twitter
