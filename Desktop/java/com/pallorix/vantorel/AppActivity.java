package com.pallorix.vantorel;

import com.pallorix.vantorel.sandbox.Checkout;
import com.pallorix.vantorel.sandbox.Downloads;
import com.pallorix.vantorel.sandbox.EventLog;
import com.pallorix.vantorel.sandbox.GameServices;
import com.pallorix.vantorel.sandbox.Links;
import com.pallorix.vantorel.sandbox.Reminders;
import com.pallorix.vantorel.sandbox.Sandbox;

/** The activity, as the game's bridges know it. The game finds these methods by name and signature. */
public final class AppActivity {
    private AppActivity() {}

    private static native void onAdColonyAdFinished();

    private static native void onAdColonyAdNotReady();

    private static native void onAdColonyAdStatus(boolean available);

    // Reminders

    public static void fireLocalNotification(
            float delay, int kind, String message, String title, boolean flag, int id) {
        Reminders.schedule(id, delay, title, message);
    }

    public static void fireLocalNotification(float delay) {
        Reminders.schedule(0, delay, "Vantorel", "");
    }

    public static void cancelLocalNotification(int id) {
        Reminders.cancel(id);
    }

    // Advertising. Banners and interstitials show nothing here.

    public static void loadRewardedAd() {
        boolean watched = Checkout.watchVideo();
        Sandbox.answer(() -> onAdColonyAdStatus(watched));
        Sandbox.answer(watched ? AppActivity::onAdColonyAdFinished : AppActivity::onAdColonyAdNotReady);
    }

    public static void showNativeExpressAd() {
        Sandbox.notice("The sandbox fetches no advertisement.");
    }

    public static void hideNativeExpressAd() {}

    public static void showNativeExpressBannerAd() {}

    public static void showChartboostAd() {}

    public static void displayAdmobInterstitial() {}

    public static void displayAdmobBaner() {}

    public static void hideAdmobBaner() {}

    // Analytics

    public static void SendScreenEntered(String name) {
        EventLog.record("screen", name, "");
    }

    public static void SendEventFired(String name) {
        EventLog.record("event", name, "");
    }

    public static void SendEventFiredForDevice(String name) {
        EventLog.record("device", name, "");
    }

    public static void SendEventFiredForFirebase(String name, String parameters) {
        EventLog.record("cloud", name, parameters);
    }

    public static void SetUserPropertyForFirebase(String name, String value) {
        EventLog.record("property", name, value);
    }

    public static void backButtonClicked() {
        EventLog.record("key", "back", "");
    }

    // Game services

    public static void postArcadeScore(int score) {
        GameServices.postScore(score);
    }

    public static void showLeaderBoard() {
        GameServices.showLeaderboard();
    }

    public static void showAchievements() {
        GameServices.showAchievements();
    }

    public static void unlockAchievement(String id) {
        GameServices.unlock(id);
    }

    public static void incrementAchievement(String id, int steps) {
        GameServices.advance(id, steps);
    }

    // Links, invitations and shares

    public static void openURL(String address) {
        Links.open(address);
    }

    public static void openWebURL(String address) {
        Links.open(address);
    }

    public static void loadFirebaseInvite() {
        Sandbox.notice("Sandbox invitation: nothing was sent.");
    }

    public static void shareOnFacebook() {
        share();
    }

    public static void shareOnTwitter() {
        share();
    }

    public static void shareOnGooglePlus() {
        share();
    }

    private static void share() {
        Sandbox.notice("Sandbox share: nothing was posted.");
    }

    // The network

    public static boolean isInternetConnected() {
        return Sandbox.isOnline();
    }

    public static String getCurrentCountry() {
        return Sandbox.services().country();
    }

    public static void downloadFileTo(String name, String root, String subFolder) {
        Downloads.fetch(name, root, subFolder);
    }

    public static boolean getFirebaseBoolValue(String key) {
        return Sandbox.services().remoteFlag(key);
    }

    public static String getFirebaseStringValue(String key) {
        return Sandbox.services().remoteText(key);
    }

    public static int getFirebaseIntValue(String key) {
        return Sandbox.services().remoteNumber(key);
    }
}
