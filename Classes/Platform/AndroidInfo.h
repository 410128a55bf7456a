#pragma once

/// The measures of the screen. Each is 0 without the Java side.
class AndroidInfo {
public:
    static int calculateDPI();
    /// The platform's size class of the screen.
    static int screenSize();
    /// The diagonal.
    static double screenSizeInches();
    static double getScreenHeight();
    static double getScreenWidth();
};
