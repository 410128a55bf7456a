/*
 * Connects the session with its Java class in both directions. Requests to open, close or extend
 * permissions go out as static Java calls that return nothing here. Their outcome comes back
 * through nativeUpdateState, which passes the new state and permissions to the active session.
 * nativeInit sets up the shared JNI lookups and creates that session.
 */
#include "jni/plaza/facebook/SessionAndroid.h"

#include "jni/plaza/facebook/Helper.h"

using namespace engine;
using namespace plaza::facebook;
using plaza::jni::Helper;

namespace plaza::jni {
namespace {

constexpr char kClass[] = "com/plaza/facebook/Session";

}  // namespace

void SessionAndroid::start() {
    java::call(kClass, "start");
}

void SessionAndroid::open(bool allowUi, const Permissions& permissions, DefaultAudience audience,
                          LoginBehavior behavior) {
    // The enums cross as plain numbers, so their values have to agree with those the Java class
    // expects.
    java::call(kClass, "open", allowUi, permissions, static_cast<int>(audience), static_cast<int>(behavior));
}

void SessionAndroid::close() {
    java::call(kClass, "close");
}

void SessionAndroid::requestReadPermissions(const Permissions& permissions) {
    java::call(kClass, "requestReadPermissions", permissions);
}

void SessionAndroid::requestPublishPermissions(const Permissions& permissions) {
    java::call(kClass, "requestPublishPermissions", permissions);
}

}  // namespace plaza::jni

extern "C" {

JNIEXPORT void JNICALL Java_com_plaza_facebook_Session_nativeInit(JNIEnv*, jclass, jint state, jstring appId,
                                                                  jobjectArray permissions) {
    // The other back ends need these lookups to build their Bundles. Since they may be made only
    // once, Java may call nativeInit only once per process.
    Helper::initialize();
    Session::initActiveSession(static_cast<Session::State>(state), Helper::jString2String(appId),
                               Helper::jStringArray2StringList(permissions));
}

JNIEXPORT void JNICALL Java_com_plaza_facebook_Session_nativeUpdateState(JNIEnv*, jclass, jint state,
                                                                         jobjectArray permissions) {
    // A state that arrives while no session is active is dropped.
    if (Session* session = Session::getActiveSession()) {
        session->updateState(static_cast<Session::State>(state), Helper::jStringArray2StringList(permissions), nullptr);
    }
}
}
