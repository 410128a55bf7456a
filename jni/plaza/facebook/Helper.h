#pragma once

// What the social library's Android back ends share: conversions to and from Java, and the calls that wait for an
// answer.

#include <map>
#include <string>
#include <vector>

#include "Engine/java/Java.h"

namespace plaza::jni {

class Helper {
public:
    /// Looks up what building a Bundle takes. Until then, and without a Java side, every Bundle is null.
    static void initialize();

    static engine::java::Local<jstring> string2jString(std::string_view text) {
        return engine::java::toJavaString(text);
    }
    static std::string jString2String(jstring string) { return engine::java::toText(string); }
    static engine::java::Local<jobjectArray> stringList2jStringArray(const std::vector<std::string>& texts) {
        return engine::java::toJavaStrings(texts);
    }
    static std::vector<std::string> jStringArray2StringList(jobjectArray strings) {
        return engine::java::toTexts(strings);
    }
    static std::vector<std::string> valueVector2StringList(const engine::ValueVector& vector);

    /// A vector becomes a string array, a map a nested Bundle, and anything else its text.
    static engine::java::Local<> valueMap2jBundle(const engine::ValueMap& map);
    /// Of texts, nested arrays and Bundles.
    static engine::java::Local<jobjectArray> valueVector2jObjectArray(const engine::ValueVector& vector);

private:
    static inline bool _initialized = false;
    static inline jclass jObjectClassID = nullptr;
    static inline jclass jBundleClassID = nullptr;
    static inline jmethodID jBundleConstructor = nullptr;
    static inline jmethodID jBundlePutStringMethodID = nullptr;
    static inline jmethodID jBundlePutBundleMethodID = nullptr;
    static inline jmethodID jBundlePutStringArrayMethodID = nullptr;
};

/// A map as the Bundle argument of a call. It owns the Bundle, so it has to outlive that call.
class Bundle {
public:
    explicit Bundle(const engine::ValueMap& map) : map_(map), bundle_(Helper::valueMap2jBundle(map)) {}
    engine::java::Object argument() const;

private:
    const engine::ValueMap& map_;
    engine::java::Local<> bundle_;
};

/// Removes and returns the callback that waits under a code that came back from Java; an empty one when none does.
template <typename Callback>
Callback takeCallback(std::map<int, Callback>& callbacks, jlong code) {
    auto entry = callbacks.extract(static_cast<int>(code));
    return entry ? std::move(entry.mapped()) : Callback();
}

}  // namespace plaza::jni
