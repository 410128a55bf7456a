package com.pallorix.vantorel.sandbox;

/** Decides, as the services file says, whether the player gets what a store or an advertiser would hand out. */
public final class Checkout {
    private Checkout() {}

    public static boolean buy(String productId) {
        boolean bought = !productId.isEmpty() && Sandbox.isOnline() && Sandbox.services().purchasesSucceed;
        Sandbox.notice(bought ? "Sandbox purchase: no money was charged." : "The sandbox purchase did not go through.");
        return bought;
    }

    public static boolean watchVideo() {
        boolean watched = Sandbox.isOnline() && Sandbox.services().videoFinishes;
        Sandbox.notice(watched ? "Sandbox video: counted as watched." : "No video is ready just now.");
        return watched;
    }
}
