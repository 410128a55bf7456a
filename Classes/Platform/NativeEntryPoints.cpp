// What the Java side calls. It does so on the engine's thread, between frames.

#include "Engine/java/Jni.h"
#include "Gameplay/CCGameLayer.h"
#include "Platform/FirebaseBridge.h"
#include "Store/CCShopDelegate.h"
#include "Utilities/CCGameUtils.h"

using engine::java::toText;

extern "C" {

// Rewarded video

JNIEXPORT void JNICALL Java_com_pallorix_vantorel_AppActivity_onAdColonyAdFinished(JNIEnv*, jclass) {
    // The JVM finds these functions by their exported names, which spell package, class and
    // method. Renaming or moving the Java class without changing the name here breaks the link,
    // and it shows only when Java makes the call. The `jclass` parameter means that the Java
    // methods are declared static.
    CCGameUtils::onAdColonyVideoDidFinish();
}

JNIEXPORT void JNICALL Java_com_pallorix_vantorel_AppActivity_onAdColonyAdNotReady(JNIEnv*, jclass) {
    CCGameUtils::onAdColonyVideoNotReady();
}

// The status is ignored, but the function has to exist: Java throws an UnsatisfiedLinkError when
// it calls a native method that has no implementation.
JNIEXPORT void JNICALL Java_com_pallorix_vantorel_AppActivity_onAdColonyAdStatus(JNIEnv*, jclass, jboolean) {}

// Quit and resume

JNIEXPORT void JNICALL Java_com_pallorix_vantorel_Marvintel_quitGame(JNIEnv*, jclass) {
    CCGameLayer::quitGame();
}

JNIEXPORT void JNICALL Java_com_pallorix_vantorel_Marvintel_resumeGame(JNIEnv*, jclass) {
    CCGameLayer::resumeGame();
}

// Billing and push messages

JNIEXPORT void JNICALL Java_com_ostrevo_Game_inappbilling_LorquinInApp_onPurchaseSuccess(JNIEnv*, jclass,
                                                                                         jstring productId) {
    // The text behind `c_str()` lives only until this call returns, so the handler must copy the
    // id if it keeps it.
    CCShopDelegate::onPurchaseSuccess(toText(productId).c_str());
}

JNIEXPORT void JNICALL Java_com_ostrevo_Game_Firebase_fcm_FcmPushListenerService_sendMessageToJNI(JNIEnv*, jclass,
                                                                                                  jstring first,
                                                                                                  jstring second) {
    CCGameUtils::sharedManager()->GetAdsID(toText(first), toText(second));
}

// The cloud database

JNIEXPORT void JNICALL Java_com_ostrevo_Game_Firebase_FirebaseDatabaseService_sendGlobalValuesToGame(JNIEnv*, jclass,
                                                                                                     jstring json,
                                                                                                     jstring second) {
    // The delegate is tested when the answer arrives, not when the question was asked. A
    // `getGlobalValues` call with a delegate therefore also drops the answer to an earlier call
    // that passed null.
    if (!FirebaseBridge::mFirebaseDelegate) CCGameUtils::onKeyValueQuery(toText(json), toText(second));
}

JNIEXPORT void JNICALL Java_com_ostrevo_Game_Firebase_FirebaseDatabaseService_getTopListScores(JNIEnv*, jclass,
                                                                                               jstring json) {
    // This and the handlers below pass the JSON on unparsed, as a C++ string, so dealing with
    // empty or malformed text is left to `CCGameUtils`.
    CCGameUtils::sharedManager()->TopScoresOfLeaderboard(toText(json));
}

JNIEXPORT void JNICALL Java_com_ostrevo_Game_Firebase_FirebaseDatabaseService_getFacebookIdScores(JNIEnv*, jclass,
                                                                                                  jstring json) {
    CCGameUtils::sharedManager()->UserScoreOfFbID(toText(json));
}

JNIEXPORT void JNICALL Java_com_ostrevo_Game_Firebase_FirebaseDatabaseService_getScoreTableData(JNIEnv*, jclass,
                                                                                                jstring json) {
    CCGameUtils::sharedManager()->ScoreTableData(toText(json));
}

JNIEXPORT void JNICALL Java_com_ostrevo_Game_Firebase_FirebaseDatabaseService_getMyTopListScore(JNIEnv*, jclass,
                                                                                                jstring json) {
    // A further handler needs its exported name to follow the same pattern, with dots turned into
    // underscores; an underscore within a Java name would have to be written as _1.
    CCGameUtils::sharedManager()->MyHighScore(toText(json));
}

}  // extern "C"
