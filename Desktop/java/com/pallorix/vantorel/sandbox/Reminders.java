package com.pallorix.vantorel.sandbox;

import com.google.gson.JsonObject;
import java.time.Instant;

/** The reminders that a phone would have pending. Nothing outlives the game here, so they are only listed. */
public final class Reminders {
    private static final JsonFile pending = new JsonFile("reminders.json");

    private Reminders() {}

    /** Replaces a pending one of the same id. */
    public static void schedule(int id, float delaySeconds, String title, String message) {
        JsonObject reminder = new JsonObject();
        reminder.addProperty("due", Instant.now().getEpochSecond() + (long) delaySeconds);
        reminder.addProperty("title", title);
        reminder.addProperty("message", message);
        pending.change(root -> root.add(Integer.toString(id), reminder));
    }

    public static void cancel(int id) {
        pending.change(root -> root.remove(Integer.toString(id)));
    }
}
