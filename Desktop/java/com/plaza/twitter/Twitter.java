package com.plaza.twitter;

import com.pallorix.vantorel.sandbox.Sandbox;

/** Tweets, which the sandbox only shows as a notice. The result is 0, or 1 when offline. */
public final class Twitter {
    private Twitter() {}

    private static native void nativeCallback(int result);

    public static void tweet(String text, String link) {
        boolean sent = Sandbox.isOnline();
        Sandbox.notice(sent ? "Sandbox tweet: " + text + " " + link : "You are offline.");
        Sandbox.answer(() -> nativeCallback(sent ? 0 : 1));
    }
}
