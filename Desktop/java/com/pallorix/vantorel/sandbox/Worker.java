package com.pallorix.vantorel.sandbox;

import java.io.IOException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** The background threads. Each takes its jobs in order, and starts with its first. */
public enum Worker {
    /** Writes the sandbox's files; the game does not end before it is done. */
    DISK,
    /** Fetches downloads, which may take long. */
    NETWORK;

    /** Work that may fail. */
    public interface Job {
        void run() throws IOException;
    }

    private ExecutorService thread;
    private int unfinished;

    /** A failure is logged as "Cannot {@code purpose}: cause". */
    public synchronized void run(String purpose, Job job) {
        if (thread == null) thread = Executors.newSingleThreadExecutor(this::newThread);
        unfinished++;
        thread.execute(() -> {
            try {
                job.run();
            } catch (IOException | RuntimeException failure) {
                Sandbox.warn("Cannot " + purpose + ": " + failure);
            } finally {
                finishOne();
            }
        });
    }

    synchronized void waitUntilIdle() throws InterruptedException {
        while (unfinished > 0) wait();
    }

    private synchronized void finishOne() {
        if (--unfinished == 0) notifyAll();
    }

    private Thread newThread(Runnable loop) {
        Thread made = new Thread(loop, name());
        made.setDaemon(true);
        return made;
    }
}
