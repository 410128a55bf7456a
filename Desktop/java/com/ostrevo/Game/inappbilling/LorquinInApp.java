package com.ostrevo.Game.inappbilling;

import com.pallorix.vantorel.sandbox.Checkout;
import com.pallorix.vantorel.sandbox.Sandbox;

/** Billing. The game hears of a purchase only when it succeeds. */
public final class LorquinInApp {
    private LorquinInApp() {}

    private static native void onPurchaseSuccess(String productId);

    public static void buyCallBackWithID(String productId) {
        if (Checkout.buy(productId)) Sandbox.answer(() -> onPurchaseSuccess(productId));
    }

    public static void buyCallBack1() {
        buyCallBackWithID("pointscoins5000");
    }

    public static void buyCallBack2() {
        buyCallBackWithID("pointscoins12000");
    }

    public static void buyCallBack3() {
        buyCallBackWithID("pointscoins50000");
    }

    public static void buyCallBack4() {
        buyCallBackWithID("pointscoins100000");
    }

    public static void buyCallBack5() {
        buyCallBackWithID("pointscoins250000");
    }

    public static void buyCallBack6() {
        buyCallBackWithID("noads");
    }
}
