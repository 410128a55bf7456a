package com.plaza.facebook;

import com.pallorix.vantorel.sandbox.Sandbox;
import com.pallorix.vantorel.sandbox.social.Account;

/** The login to the social network. It decides the session's state and reports each change to the game. */
public final class Session {
    private static final int CREATED = 1;
    private static final int CREATED_TOKEN_LOADED = 2;
    private static final int OPENING = 3;
    private static final int OPENED = 4;
    private static final int OPENED_TOKEN_UPDATED = 5;
    private static final int CLOSED_LOGIN_FAILED = 6;
    private static final int CLOSED = 7;

    private static int state;

    private Session() {}

    private static native void nativeInit(int state, String appId, String[] permissions);

    private static native void nativeUpdateState(int state, String[] permissions);

    public static void start() {
        int first = Account.restoreLogin() ? CREATED_TOKEN_LOADED : CREATED;
        String[] permissions = Account.permissions();
        state = first;
        Sandbox.answer(() -> nativeInit(first, Account.APP_ID, permissions));
    }

    /** A stored login opens without a word, also offline. The sandbox has one audience and one way to log in. */
    public static void open(boolean allowUi, String[] permissions, int audience, int behavior) {
        if (state == CREATED_TOKEN_LOADED) {
            report(OPENED);
        } else if (allowUi && !isOpened()) {
            report(OPENING);
            report(Account.logIn(permissions) ? OPENED : CLOSED_LOGIN_FAILED);
        }
    }

    public static void close() {
        Account.logOut();
        report(CLOSED);
    }

    public static void requestReadPermissions(String[] permissions) {
        if (!isOpened() || !Sandbox.isOnline()) return;
        Account.grant(permissions);
        report(OPENED_TOKEN_UPDATED);
    }

    public static void requestPublishPermissions(String[] permissions) {
        requestReadPermissions(permissions);
    }

    private static boolean isOpened() {
        return state == OPENED || state == OPENED_TOKEN_UPDATED;
    }

    private static void report(int next) {
        String[] permissions = Account.permissions();
        state = next;
        Sandbox.answer(() -> nativeUpdateState(next, permissions));
    }
}
