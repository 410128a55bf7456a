package com.pallorix.vantorel.sandbox;

import static com.pallorix.vantorel.sandbox.JsonFile.child;
import static com.pallorix.vantorel.sandbox.JsonFile.find;
import static com.pallorix.vantorel.sandbox.JsonFile.number;

/** The platform's own achievements and leaderboard, for the one player of this data folder. */
public final class GameServices {
    private static final JsonFile record = new JsonFile("game-services.json");

    private GameServices() {}

    public static void postScore(int score) {
        record.change(root -> JsonFile.raise(root, "bestScore", score));
    }

    public static void unlock(String id) {
        if (find(record.read(), "unlocked").has(id)) return;
        record.change(root -> child(root, "unlocked").addProperty(id, true));
        Sandbox.notice("Achievement unlocked!");
    }

    public static void advance(String id, int steps) {
        record.change(root -> child(root, "steps").addProperty(id, number(find(root, "steps"), id) + steps));
    }

    public static void showLeaderboard() {
        Sandbox.notice("Your best score: " + number(record.read(), "bestScore"));
    }

    public static void showAchievements() {
        Sandbox.notice("Achievements unlocked: " + find(record.read(), "unlocked").size());
    }
}
