package com.pallorix.vantorel.sandbox;

import com.google.gson.JsonObject;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/** The activity's analytics, one JSON object a line. A full file replaces the one before it, so two exist at most. */
public final class EventLog {
    private static final long FULL_BYTES = 256 * 1024;

    private EventLog() {}

    public static void record(String kind, String name, String detail) {
        long time = System.currentTimeMillis() / 1000;
        Worker.DISK.run("record an event", () -> {
            JsonObject event = new JsonObject();
            event.addProperty("time", time);
            event.addProperty("kind", kind);
            event.addProperty("name", name);
            if (!detail.isEmpty()) event.addProperty("detail", detail);

            Path file = Sandbox.file("events.jsonl");
            Files.createDirectories(file.getParent());
            Files.writeString(file, event + "\n", StandardOpenOption.CREATE, StandardOpenOption.APPEND);
            if (Files.size(file) >= FULL_BYTES) {
                Files.move(file, Sandbox.file("events.old.jsonl"), StandardCopyOption.REPLACE_EXISTING);
            }
        });
    }
}
