package com.pallorix.vantorel.sandbox.social;

import static com.pallorix.vantorel.sandbox.JsonFile.child;
import static com.pallorix.vantorel.sandbox.JsonFile.find;
import static com.pallorix.vantorel.sandbox.JsonFile.number;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.pallorix.vantorel.sandbox.Cloud;
import com.pallorix.vantorel.sandbox.JsonFile;
import com.pallorix.vantorel.sandbox.Sandbox;
import java.nio.file.Files;
import java.util.Collection;

/** The player's account on the sandbox network: the login with its permissions, the score and the waiting requests. */
public final class Account {
    public static final String APP_ID = "2000";

    /** The kinds of request as the game numbers them. */
    static final int GIFT = 2;
    static final int ASK = 3;

    private static final String FILE = "social.json";
    private static final String LOGIN = "login";
    private static final String REQUESTS = "requests";
    private static final String LAST_ID = "lastId";
    private static final String SCORE = "score";

    private static final JsonFile file = new JsonFile(FILE);
    private static boolean loggedIn;

    private Account() {}

    /** True when the player logged in during an earlier run. Without the file, launch is spared the JSON library. */
    public static boolean restoreLogin() {
        if (Files.exists(Sandbox.file(FILE)) && file.read().has(LOGIN)) signIn();
        return loggedIn;
    }

    /** The first login of all finds two gifts and an ask waiting. */
    public static boolean logIn(String[] permissions) {
        if (!Sandbox.isOnline()) {
            Sandbox.notice("You are offline and cannot log in.");
            return false;
        }
        if (!file.read().has(REQUESTS)) {
            receive(Person.FRIENDS.get(0), GIFT);
            receive(Person.FRIENDS.get(1), GIFT);
            receive(Person.FRIENDS.get(2), ASK);
        }
        grant(permissions);
        signIn();
        Sandbox.notice("Sandbox login: your friends here are samples.");
        return true;
    }

    public static void logOut() {
        file.change(root -> root.remove(LOGIN));
        loggedIn = false;
        Cloud.signOut();
    }

    public static void grant(String[] permissions) {
        file.change(root -> {
            JsonObject granted = child(root, LOGIN);
            for (String permission : permissions) granted.addProperty(permission, true);
        });
    }

    public static String[] permissions() {
        return loggedIn ? find(file.read(), LOGIN).keySet().toArray(new String[0]) : new String[0];
    }

    static boolean isLoggedIn() {
        return loggedIn;
    }

    static int score() {
        return number(file.read(), SCORE);
    }

    static void setScore(int score) {
        file.change(root -> root.addProperty(SCORE, score));
    }

    /** An id that no request or post has had. */
    static String newId() {
        file.change(root -> root.addProperty(LAST_ID, number(root, LAST_ID) + 1));
        return number(file.read(), LAST_ID) + "_" + Person.PLAYER.id();
    }

    static Collection<JsonElement> requests() {
        return find(file.read(), REQUESTS).asMap().values();
    }

    static void receive(Person sender, int kind) {
        String id = newId();
        JsonObject request = new JsonObject();
        request.addProperty("id", id);
        request.addProperty("action_type", kind == GIFT ? "send" : "askfor");
        child(request, "application").addProperty("id", APP_ID);
        request.add("from", sender.profile());
        request.add("to", Person.PLAYER.profile());
        request.addProperty("message", kind == GIFT ? "Here is a heart!" : "Can you spare a heart?");
        request.addProperty("data", "{\"_t\":" + kind + "}");
        file.change(root -> child(root, REQUESTS).add(id, request));
    }

    /** False when there is no such request. */
    static boolean deleteRequest(String id) {
        if (!find(file.read(), REQUESTS).has(id)) return false;
        file.change(root -> child(root, REQUESTS).remove(id));
        return true;
    }

    private static void signIn() {
        loggedIn = true;
        Cloud.signIn(Person.PLAYER.id(), Person.PLAYER.name());
    }
}
