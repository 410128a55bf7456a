/*
 * Presents share dialogs through static methods of a Java class and routes each answer back to the
 * caller. Both present overloads end in show, which numbers the dialog, files its callback and
 * calls Java with the parameters as a Bundle. Java later calls the exported function at the end
 * with the same number, and onDialogComplete takes the callback out and runs it. The counter and
 * the callback map are static and serve both kinds of dialog.
 */
#include "jni/plaza/facebook/DialogAndroid.h"

#include "Engine/core/Log.h"
#include "jni/plaza/facebook/Helper.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using namespace plaza::facebook;

namespace plaza::jni {
namespace {

constexpr char kClass[] = "com/plaza/facebook/Dialog";

}  // namespace

std::map<int, Dialog::Callback> DialogAndroid::_callbacks;

bool DialogAndroid::canPresent(const GraphObject* /*params*/) {
    return java::call<bool>(kClass, "canPresentShareDialog");
}

void DialogAndroid::present(ShareDialogParams* params, Dialog::Callback callback) {
    show("presentShareDialog", *params, std::move(callback));
}

void DialogAndroid::present(OpenGraphActionShareDialogParams* params, Dialog::Callback callback) {
    constexpr auto& kAction = OpenGraphActionShareDialogParams::ACTION;
    // A map would reach Java as a nested Bundle, so the action goes as JSON text instead. This
    // changes the caller's params; when they are presented again, the action is already text and
    // is left alone.
    if (const Value& action = params->get(kAction); action.isMap()) {
        params->set(kAction, utils::JsonUtils::toJsonString(action));
    }
    show("presentShareOpenGraphActionDialog", *params, std::move(callback));
}

void DialogAndroid::show(const char* method, const GraphObject& params, Dialog::Callback callback) {
    const int code = ++_requestCode;
    log("DialogAndroid::show - showing dialog #{}...", code);
    // Filed before the call, so that an answer which arrives during it finds its callback.
    if (callback) _callbacks[code] = std::move(callback);
    java::call(kClass, method, java::Long{code}, Bundle(params.getValue().asMap()).argument());
}

void DialogAndroid::onDialogComplete(std::int64_t code, bool didCancel, const std::string& completionGesture,
                                     const std::string& postId, int error) {
    // The entry is gone before the callback runs, so a second answer with the same code does
    // nothing.
    if (const auto callback = takeCallback(_callbacks, code)) {
        const ValueMap result{{"didCancel", didCancel}, {"completionGesture", completionGesture}, {"postId", postId}};
        callback(GraphObject::create(result), error);
    }
}

}  // namespace plaza::jni

extern "C" JNIEXPORT void JNICALL Java_com_plaza_facebook_Dialog_nativeCompleteDialog(JNIEnv*, jclass, jlong code,
                                                                                      jboolean didCancel,
                                                                                      jstring completionGesture,
                                                                                      jstring postId, jint error) {
    using plaza::jni::Helper;
    plaza::jni::DialogAndroid::onDialogComplete(code, didCancel, Helper::jString2String(completionGesture),
                                                Helper::jString2String(postId), error);
}
