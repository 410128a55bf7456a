package com.pallorix.vantorel.sandbox;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;

/** Shows a web address as a notice, and hands it to the browser when the services file allows that. */
public final class Links {
    private Links() {}

    public static void open(String address) {
        if (!isWebAddress(address)) {
            Sandbox.notice("This link cannot be opened.");
            return;
        }
        Sandbox.notice("Link: " + address);
        if (!Sandbox.services().openLinks) return;
        try {
            new ProcessBuilder("xdg-open", address)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start();
        } catch (IOException failure) {
            Sandbox.warn("Cannot start the browser: " + failure.getMessage());
        }
    }

    /** Addresses come from remote values, and any other scheme could open a local file or start a program. */
    static boolean isWebAddress(String address) {
        try {
            URI parsed = new URI(address);
            boolean web = "http".equalsIgnoreCase(parsed.getScheme()) || "https".equalsIgnoreCase(parsed.getScheme());
            return web && parsed.getAuthority() != null;
        } catch (URISyntaxException malformed) {
            return false;
        }
    }
}
