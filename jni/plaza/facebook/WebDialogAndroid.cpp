/*
 * Shows web dialogs through Java and returns their results as maps. show files the dialog's
 * callback under a new number and sends it along with the dialog's name and parameters. The
 * exported function brings that number back with a JSON text, which onDialogComplete parses for
 * the waiting callback.
 */
#include "jni/plaza/facebook/WebDialogAndroid.h"

#include "Engine/core/Log.h"
#include "jni/plaza/facebook/Helper.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using plaza::facebook::WebDialog;

namespace plaza::jni {

std::map<int, WebDialog::Callback> WebDialogAndroid::_callbacks;

void WebDialogAndroid::show(WebDialog* dialog) {
    const int code = ++_requestCode;
    log("WebDialogAndroid::show - showing dialog #{}...", code);
    _callbacks[code] = dialog->getCallback();
    // The temporary Bundle lives until the end of this whole statement, and so through the call.
    java::call("com/plaza/facebook/WebDialog", "show", java::Long{code}, dialog->getDialog(),
               Bundle(dialog->getParams()).argument());
}

void WebDialogAndroid::onDialogComplete(std::int64_t code, int error, std::string_view json) {
    // Taking the callback out first means that each dialog is answered at most once.
    if (const auto callback = takeCallback(_callbacks, code)) callback(error, utils::JsonUtils::parse(json).asMap());
}

}  // namespace plaza::jni

extern "C" JNIEXPORT void JNICALL Java_com_plaza_facebook_WebDialog_nativeCompleteAppRequest(JNIEnv*, jclass,
                                                                                             jlong code, jint error,
                                                                                             jstring /*message*/,
                                                                                             jstring result) {
    const std::string json = plaza::jni::Helper::jString2String(result);
    log("Dialog_nativeCompleteAppRequest - request code = {}, error = {}", code, error);
    log("Dialog_nativeCompleteAppRequest - json response = {}", json);
    plaza::jni::WebDialogAndroid::onDialogComplete(code, error, json);
}
