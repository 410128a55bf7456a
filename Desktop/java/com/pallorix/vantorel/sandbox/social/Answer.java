package com.pallorix.vantorel.sandbox.social;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.pallorix.vantorel.sandbox.Sandbox;

/** What the sandbox network says to a request or a dialog. The error is 0 for success. */
public record Answer(int error, String message, JsonObject body) {
    public static final Answer UNKNOWN = failure(1, "The sandbox network has no such thing.");

    private static final Answer OFFLINE = failure(2, "You are offline.");
    private static final Answer LOGGED_OUT = failure(3, "Log in on the title screen to play with friends.");

    static Answer of(JsonObject body) {
        return new Answer(0, "", body);
    }

    static Answer of(String key, JsonElement value) {
        JsonObject body = new JsonObject();
        body.add(key, value);
        return of(body);
    }

    /** Why the network cannot serve the player now; null when it can. */
    static Answer refusal() {
        if (!Sandbox.isOnline()) return OFFLINE;
        return Account.isLoggedIn() ? null : LOGGED_OUT;
    }

    private static Answer failure(int error, String message) {
        return new Answer(error, message, new JsonObject());
    }

    public String json() {
        return body.toString();
    }
}
