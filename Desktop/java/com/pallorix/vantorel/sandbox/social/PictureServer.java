package com.pallorix.vantorel.sandbox.social;

import com.pallorix.vantorel.sandbox.Sandbox;
import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Serves the sandbox network's profile pictures at "/ID/picture", to this machine only and in one size. */
final class PictureServer {
    private static final String HOST = "127.0.0.1";
    private static final Pattern PICTURE_PATH = Pattern.compile("/(\\d+)/picture");

    private static HttpServer server;

    private PictureServer() {}

    /** For the host: starts serving the folder's "ID.png" files. Returns the address, or nothing when offline. */
    static String start(String folder) throws IOException {
        if (!Sandbox.isOnline()) return "";
        System.setProperty("sun.net.httpserver.nodelay", "true");
        server = HttpServer.create(new InetSocketAddress(HOST, 0), 0);
        server.createContext("/", exchange -> serve(exchange, Path.of(folder)));
        server.start();
        return "http://" + HOST + ":" + server.getAddress().getPort() + "/";
    }

    /** For the host: the JVM does not end while the server runs. */
    static void stop() {
        if (server != null) server.stop(0);
    }

    private static void serve(HttpExchange exchange, Path folder) throws IOException {
        try (exchange) {
            Matcher path = PICTURE_PATH.matcher(exchange.getRequestURI().getPath());
            Path file = path.matches() ? folder.resolve(path.group(1) + ".png") : null;
            if (file == null || !Files.isRegularFile(file)) {
                exchange.sendResponseHeaders(HttpURLConnection.HTTP_NOT_FOUND, -1);
                return;
            }
            exchange.getResponseHeaders().set("Content-Type", "image/png");
            exchange.sendResponseHeaders(HttpURLConnection.HTTP_OK, Files.size(file));
            Files.copy(file, exchange.getResponseBody());
        }
    }
}
