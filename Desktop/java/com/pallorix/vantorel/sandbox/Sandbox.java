package com.pallorix.vantorel.sandbox;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * What the desktop's Java classes stand on in place of a phone. No money moves, no advertisement is fetched and no
 * data leaves the machine.
 *
 * <p>The game calls in on the engine's thread, and may be called only there and only between frames. Whatever has to
 * reach it therefore goes through {@link #answer}.
 */
public final class Sandbox {
    private static final Queue<Runnable> answers = new ConcurrentLinkedQueue<>();
    private static final List<String> notices = new ArrayList<>();
    private static Path dataFolder;
    private static String servicesFile;
    private static Services services;

    private Sandbox() {}

    /** The services file's settings, read when they are first needed. */
    public static synchronized Services services() {
        if (services == null) {
            services = new Services();
            try {
                if (!servicesFile.isEmpty()) services.load(Path.of(servicesFile));
            } catch (IOException | RuntimeException failure) {
                warn("Cannot read the services file " + servicesFile + "; the game plays offline.");
                services.online = false;
            }
        }
        return services;
    }

    public static boolean isOnline() {
        return services().online;
    }

    /** The game's writable folder. */
    public static Path dataFolder() {
        return dataFolder;
    }

    /** Where the sandbox keeps a file of its own. */
    public static Path file(String name) {
        return dataFolder.resolve("sandbox").resolve(name);
    }

    /** Queues a call into the game for the next pause between frames. Any thread may do so. */
    public static void answer(Runnable call) {
        answers.add(call);
    }

    /** Shows one short line in the window, in place of what a phone would show over the game. */
    public static synchronized void notice(String text) {
        notices.add(text);
    }

    /** One line for the log. */
    public static void warn(String text) {
        System.err.println(text);
    }

    // For the host.

    /** The library is in the process already; loading it again lets the JVM find the native methods in it. */
    static void start(String library, String folder, String services) {
        System.load(library);
        dataFolder = Path.of(folder).toAbsolutePath().normalize();
        servicesFile = services;
    }

    /** Answers that are queued meanwhile wait for the next frame, so a request made by a handler cannot spin here. */
    static void deliverAnswers() {
        for (int waiting = answers.size(); waiting > 0; waiting--) answers.remove().run();
    }

    /** Null when there is none, so that an idle frame allocates nothing. */
    static synchronized String[] takeNotices() {
        if (notices.isEmpty()) return null;
        String[] taken = notices.toArray(new String[0]);
        notices.clear();
        return taken;
    }

    static void waitUntilIdle() throws InterruptedException {
        Worker.NETWORK.waitUntilIdle();
        Worker.DISK.waitUntilIdle();
    }

    /** Saves are finished. Downloads are left: the game asks again for what it misses. */
    static void stop() throws InterruptedException {
        Worker.DISK.waitUntilIdle();
    }
}
