package com.pallorix.vantorel.sandbox;

import com.google.gson.Gson;
import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonParser;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/** Lets development tools play the platform: calls one of the game's native methods with arguments given as JSON. */
final class NativeCalls {
    private NativeCalls() {}

    /** Returns what went wrong, or an empty text. */
    static String call(String classPath, String name, String json) {
        try {
            JsonArray given = JsonParser.parseString(json).getAsJsonArray();
            for (Method method : Class.forName(classPath.replace('/', '.')).getDeclaredMethods()) {
                boolean isNative = Modifier.isNative(method.getModifiers());
                if (!isNative || !method.getName().equals(name) || method.getParameterCount() != given.size()) continue;
                Class<?>[] types = method.getParameterTypes();
                Object[] arguments = new Object[types.length];
                for (int i = 0; i < arguments.length; i++) arguments[i] = convert(given.get(i), types[i]);
                method.setAccessible(true);
                method.invoke(null, arguments);
                return "";
            }
            return classPath + " has no native method " + name + " with " + given.size() + " arguments";
        } catch (ReflectiveOperationException | RuntimeException failure) {
            return "Cannot call " + name + ": " + (failure.getCause() == null ? failure : failure.getCause());
        }
    }

    /** An object or an array may stand for its own JSON text. */
    private static Object convert(JsonElement given, Class<?> type) {
        if (type == String.class && (given.isJsonObject() || given.isJsonArray())) return given.toString();
        return new Gson().fromJson(given, type);
    }
}
