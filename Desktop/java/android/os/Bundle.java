package android.os;

import java.util.LinkedHashMap;
import java.util.Map;

/** Named parameters on their way from the game to the social classes: texts, arrays of texts and further bundles. */
public final class Bundle {
    private final Map<String, Object> values = new LinkedHashMap<>();

    public Bundle() {}

    public void putString(String key, String value) {
        values.put(key, value);
    }

    public void putStringArray(String key, String[] value) {
        values.put(key, value);
    }

    public void putBundle(String key, Bundle value) {
        values.put(key, value);
    }

    /** Null when the key holds nothing. */
    public Object get(String key) {
        return values.get(key);
    }

    public String getString(String key, String fallback) {
        return get(key) instanceof String text ? text : fallback;
    }
}
