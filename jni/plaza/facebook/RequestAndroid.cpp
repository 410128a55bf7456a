/*
 * Sends graph requests to Java and gives the parsed answers to their callbacks. execute files the
 * callback under a fresh number and passes that number on with the path, parameters and method.
 * The exported function receives it back with the answer, and onRequestComplete finds the callback
 * by it.
 */
#include "jni/plaza/facebook/RequestAndroid.h"

#include "Engine/core/Log.h"
#include "jni/plaza/facebook/Helper.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using namespace plaza::facebook;

namespace plaza::jni {

std::map<int, Request::Callback> RequestAndroid::_callbacks;

void RequestAndroid::execute(Request* request) {
    const int code = ++_requestCode;
    log("RequestAndroid::execute - executing request #{}...", code);
    // Must precede the call, in case Java answers before it returns. An empty callback is filed
    // too, and its answer is then dropped.
    _callbacks[code] = request->getCallback();
    java::call("com/plaza/facebook/Request", "request", java::Long{code}, request->getGraphPath(),
               Bundle(request->getParams()).argument(), static_cast<int>(request->getMethod()));
}

void RequestAndroid::onRequestComplete(std::int64_t code, int error, std::string_view json) {
    // The JSON is parsed only when a callback waits for it.
    if (const auto callback = takeCallback(_callbacks, code)) {
        callback(error, GraphObject::create(utils::JsonUtils::parse(json)));
    }
}

}  // namespace plaza::jni

extern "C" JNIEXPORT void JNICALL Java_com_plaza_facebook_Request_nativeCallback(JNIEnv*, jclass, jlong code,
                                                                                 jint error, jstring /*message*/,
                                                                                 jstring answer) {
    const std::string json = plaza::jni::Helper::jString2String(answer);
    log("Request_nativeCallback - error = {}", error);
    log("Request_nativeCallback - Result = {}", json);
    plaza::jni::RequestAndroid::onRequestComplete(code, error, json);
}
