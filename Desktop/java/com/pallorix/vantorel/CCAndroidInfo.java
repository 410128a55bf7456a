package com.pallorix.vantorel;

/** The screen of the phone that the window stands for. Sizes are pixels. */
public final class CCAndroidInfo {
    private static final int WIDTH = 640;
    private static final int HEIGHT = 1136;
    private static final int DPI = 320;
    private static final int NORMAL_LAYOUT = 2;

    private CCAndroidInfo() {}

    public static int calculateDPIValue() {
        return DPI;
    }

    public static int calculateScreenLayout() {
        return NORMAL_LAYOUT;
    }

    public static double calculateScreenSizeInInches() {
        return Math.hypot(WIDTH, HEIGHT) / DPI;
    }

    public static double getScreenHeight() {
        return HEIGHT;
    }

    public static double getScreenWidth() {
        return WIDTH;
    }
}
