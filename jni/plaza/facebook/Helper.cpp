/*
 * Converts the engine's values into Java Bundles and arrays for the social back ends.
 * Helper::initialize looks up the classes and method IDs once and keeps them in static fields,
 * which the conversions then read. Maps and vectors are walked recursively, with textOf turning
 * the remaining values into strings. When a class is missing or an object can't be created, the
 * result is an empty reference instead of a pending Java exception.
 */
#include "jni/plaza/facebook/Helper.h"

#include "Engine/core/Log.h"
#include "plaza/utils/StringUtils.h"

using namespace engine;
using java::env;
using java::Local;

namespace plaza::jni {
namespace {

constexpr char kBundleClass[] = "android/os/Bundle";

// Float and Double go through StringUtils, so their text format is decided there and not by
// asString.
std::string textOf(const Value& value) {
    switch (value.type()) {
        case Value::Type::Float: return utils::StringUtils::toString(value.asFloat());
        case Value::Type::Double: return utils::StringUtils::toString(value.asDouble());
        default: return value.asString();
    }
}

}  // namespace

void Helper::initialize() {
    log("plaza::jni::Helper::initializing ...");
    // The fields are filled once for the life of the process, so a second call is treated as an
    // error.
    check(!_initialized, "Try to init twice ???");
    _initialized = true;

    jObjectClassID = java::globalClass("java/lang/Object");
    jBundleClassID = java::globalClass(kBundleClass);
    // A Bundle that lacks one of its methods is no use, and counts as missing.
    const auto find = [](const char* name, const char* signature) -> jmethodID {
        // A failed lookup leaves a Java exception pending, which must be cleared before the next
        // JNI call. It also nulls the class, so the remaining lookups are skipped, and a check of
        // the class alone tells whether all the method IDs can be used.
        const jmethodID method = jBundleClassID ? env()->GetMethodID(jBundleClassID, name, signature) : nullptr;
        if (java::clearException(name)) jBundleClassID = nullptr;
        return method;
    };
    jBundleConstructor = find("<init>", "()V");
    jBundlePutStringMethodID = find("putString", "(Ljava/lang/String;Ljava/lang/String;)V");
    jBundlePutBundleMethodID = find("putBundle", "(Ljava/lang/String;Landroid/os/Bundle;)V");
    jBundlePutStringArrayMethodID = find("putStringArray", "(Ljava/lang/String;[Ljava/lang/String;)V");
}

std::vector<std::string> Helper::valueVector2StringList(const ValueVector& vector) {
    std::vector<std::string> texts;
    for (const Value& element : vector) texts.push_back(textOf(element));
    return texts;
}

// For example, {"to": ["7", "8"], "data": {"k": "v"}} becomes a Bundle with a string array under
// "to" and an inner Bundle under "data".
Local<> Helper::valueMap2jBundle(const ValueMap& map) {
    if (!env() || !jBundleClassID) return {};
    Local<> bundle(env()->NewObject(jBundleClassID, jBundleConstructor));
    if (java::clearException("Bundle")) return {};

    const auto put = [&bundle](jmethodID method, const std::string& key, const Local<>& value) {
        env()->CallVoidMethod(bundle.get(), method, string2jString(key).get(), value.get());
        // An entry that Java refuses is left out, and the ones after it are still put.
        java::clearException("Bundle");
    };
    for (const auto& [key, value] : map) {
        if (value.isVector()) {
            put(jBundlePutStringArrayMethodID, key, stringList2jStringArray(valueVector2StringList(value.asVector())));
        } else if (value.isMap()) {
            put(jBundlePutBundleMethodID, key, valueMap2jBundle(value.asMap()));
        } else {
            put(jBundlePutStringMethodID, key, string2jString(textOf(value)));
        }
    }
    return bundle;
}

Local<jobjectArray> Helper::valueVector2jObjectArray(const ValueVector& vector) {
    if (!env() || !jObjectClassID) return {};
    // An Object[], because a String[] would refuse the nested arrays and the Bundles.
    Local<jobjectArray> array(env()->NewObjectArray(static_cast<jsize>(vector.size()), jObjectClassID, nullptr));
    if (java::clearException("Object[]")) return {};

    // The return type is spelled out because the branches return different kinds of Local, which a
    // lambda can't deduce.
    const auto convert = [](const Value& value) -> Local<> {
        if (value.isVector()) return valueVector2jObjectArray(value.asVector());
        if (value.isMap()) return valueMap2jBundle(value.asMap());
        return string2jString(textOf(value));
    };
    for (jsize index = 0; index < std::ssize(vector); ++index) {
        env()->SetObjectArrayElement(array.get(), index, convert(vector[index]).get());
    }
    return array;
}

// The reference is only borrowed from bundle_, and the description refers to the caller's map, so
// both must still exist when the call is made.
java::Object Bundle::argument() const {
    return {.classPath = kBundleClass, .reference = bundle_.get(), .description = map_};
}

}  // namespace plaza::jni
