package com.pallorix.vantorel.sandbox;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/** Fetches files by name from the folder or web address of the services file into the game's writable folder. */
public final class Downloads {
    private static final int TIMEOUT_MILLISECONDS = 15_000;

    private Downloads() {}

    /** The file appears whole or not at all. Names come from remote values, so they are not trusted to stay put. */
    public static void fetch(String name, String root, String subFolder) {
        String source = Sandbox.services().downloads;
        if (source.isEmpty() || name.isEmpty() || !Sandbox.isOnline()) return;
        Worker.NETWORK.run("download " + name, () -> {
            Path folder = Path.of(root, subFolder).toAbsolutePath().normalize();
            if (!isPlainName(name) || !folder.startsWith(Sandbox.dataFolder())) {
                throw new IOException("it would leave its folder");
            }
            WholeFiles.write(folder.resolve(name), out -> {
                if (Links.isWebAddress(source)) {
                    copyFromWeb(source, name, out);
                } else {
                    Files.copy(Path.of(source, name), out);
                }
            });
        });
    }

    private static boolean isPlainName(String name) {
        return !name.contains("/") && !name.equals(".") && !name.equals("..");
    }

    private static void copyFromWeb(String base, String name, OutputStream out) throws IOException {
        String escaped = URLEncoder.encode(name, StandardCharsets.UTF_8).replace("+", "%20");
        URI address = URI.create(base.endsWith("/") ? base + escaped : base + "/" + escaped);
        HttpURLConnection connection = (HttpURLConnection) address.toURL().openConnection();
        connection.setConnectTimeout(TIMEOUT_MILLISECONDS);
        connection.setReadTimeout(TIMEOUT_MILLISECONDS);
        try {
            int status = connection.getResponseCode();
            if (status != HttpURLConnection.HTTP_OK) throw new IOException("the server answered " + status);
            try (InputStream in = connection.getInputStream()) {
                // A connection that breaks off reads like the end of the file.
                if (in.transferTo(out) < connection.getContentLengthLong()) throw new IOException("it was cut short");
            }
        } finally {
            connection.disconnect();
        }
    }
}
