package com.ostrevo.Game.Firebase.fcm;

/** Where push messages enter the game. No server sends any to the desktop, so only tools call it. */
public final class FcmPushListenerService {
    private FcmPushListenerService() {}

    static native void sendMessageToJNI(String title, String message);
}
