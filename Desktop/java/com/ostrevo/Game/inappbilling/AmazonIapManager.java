package com.ostrevo.Game.inappbilling;

/** The second store's billing. On the desktop both stores sell the same products the same way. */
public final class AmazonIapManager {
    private AmazonIapManager() {}

    public static void buyCallBack1() {
        LorquinInApp.buyCallBack1();
    }

    public static void buyCallBack2() {
        LorquinInApp.buyCallBack2();
    }

    public static void buyCallBack3() {
        LorquinInApp.buyCallBack3();
    }

    public static void buyCallBack4() {
        LorquinInApp.buyCallBack4();
    }

    public static void buyCallBack5() {
        LorquinInApp.buyCallBack5();
    }
}
