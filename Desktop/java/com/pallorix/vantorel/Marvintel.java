package com.pallorix.vantorel;

/** The answers of a phone's "leave this level?" dialog. The desktop shows none, so only tools call them. */
public final class Marvintel {
    private Marvintel() {}

    static native void quitGame();

    static native void resumeGame();
}
