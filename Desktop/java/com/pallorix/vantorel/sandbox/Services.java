package com.pallorix.vantorel.sandbox;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/** How the sandbox behaves: the defaults, changed by the services file. The host has checked that file's types. */
public final class Services {
    boolean online = true;
    String country = "US";
    String globalValues = "{}";
    boolean purchasesSucceed = true;
    boolean videoFinishes = true;
    boolean openLinks;
    /** A web address or an absolute folder; empty when there is nothing to download. */
    String downloads = "";

    private final Map<String, String> remote = new HashMap<>();

    Services() {
        remote.put("more_games_link", "https://www.example.com/games");
    }

    public String country() {
        return country;
    }

    /** The cloud's global values, as the text of a JSON object. */
    public String globalValues() {
        return globalValues;
    }

    /** Remote values are texts, which each reader converts. An unknown key is empty. */
    public String remoteText(String key) {
        return remote.getOrDefault(key, "");
    }

    public boolean remoteFlag(String key) {
        return remoteText(key).equals("true") || remoteText(key).equals("1");
    }

    /** Without its fraction; 0 for what is no number. */
    public int remoteNumber(String key) {
        try {
            return (int) Double.parseDouble(remote.getOrDefault(key, "0"));
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }

    void load(Path file) throws IOException {
        JsonObject root = JsonParser.parseString(Files.readString(file)).getAsJsonObject();
        for (String key : root.keySet()) {
            JsonElement value = root.get(key);
            switch (key) {
                case "online" -> online = value.getAsBoolean();
                case "country" -> country = value.getAsString();
                case "remote" -> loadRemote(value.getAsJsonObject());
                case "globalValues" -> globalValues = value.toString();
                case "purchases" -> purchasesSucceed = value.getAsString().equals("succeed");
                case "video" -> videoFinishes = value.getAsString().equals("finish");
                case "downloads" -> downloads = locate(value.getAsString(), file);
                case "openLinks" -> openLinks = value.getAsBoolean();
                default -> {} // The host's own.
            }
        }
    }

    private void loadRemote(JsonObject values) {
        for (String key : values.keySet()) {
            if (values.get(key).isJsonPrimitive()) remote.put(key, values.get(key).getAsString());
        }
    }

    /** A relative folder lies beside the services file. */
    private static String locate(String source, Path file) {
        if (source.isEmpty() || Links.isWebAddress(source)) return source;
        return file.toAbsolutePath().resolveSibling(source).toString();
    }
}
