package com.pallorix.vantorel.sandbox;

import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import com.google.gson.JsonParser;
import com.google.gson.JsonPrimitive;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.Consumer;

/**
 * A JSON object that persists in the sandbox's folder. It is read when first needed and saved in the background, a
 * burst of changes in few writes. A damaged file is set aside, never overwritten.
 */
public final class JsonFile {
    private final String name;
    private JsonObject root;
    private boolean saveQueued;
    private boolean mustNotSave;

    public JsonFile(String name) {
        this.name = name;
    }

    /** The object under the key, which is added when there is none. For use inside {@link #change}. */
    public static JsonObject child(JsonObject parent, String key) {
        if (!(parent.get(key) instanceof JsonObject)) parent.add(key, new JsonObject());
        return parent.getAsJsonObject(key);
    }

    /** The object at the end of the keys, or an empty one; adds nothing. */
    public static JsonObject find(JsonObject parent, String... keys) {
        for (String key : keys) parent = parent.get(key) instanceof JsonObject found ? found : new JsonObject();
        return parent;
    }

    /** 0 when there is no number under the key. */
    public static int number(JsonObject parent, String key) {
        return parent.get(key) instanceof JsonPrimitive value && value.isNumber() ? value.getAsInt() : 0;
    }

    /** Stores the number unless a higher one is there. */
    public static void raise(JsonObject parent, String key, int value) {
        parent.addProperty(key, Math.max(number(parent, key), value));
    }

    /** To look at only: changes go through {@link #change}. */
    public synchronized JsonObject read() {
        if (root == null) root = load(Sandbox.file(name));
        return root;
    }

    public synchronized void change(Consumer<JsonObject> change) {
        change.accept(read());
        if (saveQueued || mustNotSave) return;
        saveQueued = true;
        Worker.DISK.run("save " + name, () -> {
            byte[] bytes = snapshot();
            WholeFiles.write(Sandbox.file(name), out -> out.write(bytes));
        });
    }

    private synchronized byte[] snapshot() {
        saveQueued = false;
        return root.toString().getBytes(StandardCharsets.UTF_8);
    }

    private JsonObject load(Path file) {
        if (!Files.exists(file)) return new JsonObject();
        try {
            return JsonParser.parseString(Files.readString(file)).getAsJsonObject();
        } catch (IOException | JsonParseException | IllegalStateException damaged) {
            setAside(file);
            return new JsonObject();
        }
    }

    private void setAside(Path file) {
        Path aside = file.resolveSibling(name + ".damaged-" + System.currentTimeMillis());
        try {
            Files.move(file, aside);
            Sandbox.warn(file + " was damaged and has been set aside as " + aside.getFileName() + ".");
        } catch (IOException failure) {
            mustNotSave = true;
            Sandbox.warn(file + " is damaged and cannot be set aside: " + failure);
        }
    }
}
