/*
 * Wraps the JNI environment of one thread, kept in a global that the functions here share. Lookups
 * clear their own exceptions and log each miss once, while clearException handles those thrown by
 * called methods. Texts cross as byte arrays that Java's String encodes or decodes as UTF-8, with
 * the String class taken from a cache of global references. setEnv has to come first, and it
 * empties that cache.
 */
#include "Engine/java/Jni.h"

#include "Engine/core/Containers.h"
#include "Engine/core/Log.h"

namespace engine::java {
namespace {

constexpr char kStringClass[] = "java/lang/String";

JNIEnv* threadEnv = nullptr;
OrderedMap<std::string, jclass> globalClasses;
OrderedSet<std::string> reportedMisses;

/// Clears the exception of a failed lookup. A miss recurs with every call, so it is logged only once.
void noteMiss(const std::string& what) {
    // A failed lookup leaves an exception pending, and most JNI calls are forbidden until it is
    // cleared, so this happens for repeated misses too.
    threadEnv->ExceptionClear();
    if (reportedMisses.insert(what)) warn("The Java side has no {}; the game goes on without it.", what);
}

/// Clears a pending exception without describing it, which would itself need the conversions that call this.
bool threw() {
    const bool pending = threadEnv->ExceptionCheck();
    if (pending) threadEnv->ExceptionClear();
    return pending;
}

// The name is plain ASCII, which modified UTF-8 encodes identically. toJavaString cannot make it,
// as it calls this function itself.
Local<jstring> utf8Name() {
    return Local<jstring>(threadEnv->NewStringUTF("UTF-8"));
}

}  // namespace

void setEnv(JNIEnv* environment) {
    // The cached references are released through the old environment, which must therefore still
    // be usable when its replacement, or null, is set.
    for (const auto& entry : globalClasses) threadEnv->DeleteGlobalRef(entry.second);
    globalClasses.clear();
    threadEnv = environment;
}

JNIEnv* env() {
    return threadEnv;
}

bool clearException(std::string_view during) {
    if (!threadEnv || !threadEnv->ExceptionCheck()) return false;
    // The exception is fetched before it is cleared, and cleared before the calls below, which may
    // not run while it is pending.
    const Local<> exception(threadEnv->ExceptionOccurred());
    threadEnv->ExceptionClear();

    const Local<jclass> type(threadEnv->GetObjectClass(exception.get()));
    const jmethodID toString = threadEnv->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    const Local<jstring> description(threadEnv->CallObjectMethod(exception.get(), toString));
    // toString may throw as well; threw clears that, and the log then says "unknown".
    warn("Java exception in {}: {}", during, threw() ? "unknown" : toText(description.get()));
    return true;
}

Local<jclass> findClass(const char* classPath) {
    if (!threadEnv) return {};
    Local<jclass> found(threadEnv->FindClass(classPath));
    if (!found) noteMiss(fmt::format("class {}", classPath));
    return found;
}

jclass globalClass(const char* classPath) {
    // Only classes that were found are cached, so a missing one is looked up again each time.
    if (const jclass* known = globalClasses.find(classPath)) return *known;
    const Local<jclass> found = findClass(classPath);
    if (!found) return nullptr;
    // The local reference ends with this function; the global one keeps the class usable
    // afterwards.
    return globalClasses[classPath] = static_cast<jclass>(threadEnv->NewGlobalRef(found.get()));
}

StaticMethod findStaticMethod(const char* classPath, const char* name, const char* signature) {
    StaticMethod method{.owner = findClass(classPath)};
    if (!method.owner) return {};
    method.id = threadEnv->GetStaticMethodID(method.owner.get(), name, signature);
    // The signature is part of the text, so a miss of another overload is logged separately.
    if (!method) noteMiss(fmt::format("method {}.{}{}", classPath, name, signature));
    return method;
}

Local<jstring> toJavaString(std::string_view text) {
    // This counts bytes, not characters: "é" takes two.
    const auto length = static_cast<jsize>(text.size());
    const Local<jbyteArray> bytes(threadEnv->NewByteArray(length));
    if (threw()) return {};
    threadEnv->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(text.data()));

    const jclass type = globalClass(kStringClass);
    const jmethodID decode = threadEnv->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    Local<jstring> string(threadEnv->NewObject(type, decode, bytes.get(), utf8Name().get()));
    // Local cannot be copied, so the conditional has to move it out.
    return threw() ? Local<jstring>() : std::move(string);
}

Local<jobjectArray> toJavaStrings(const std::vector<std::string>& texts) {
    const auto count = static_cast<jsize>(texts.size());
    Local<jobjectArray> array(threadEnv->NewObjectArray(count, globalClass(kStringClass), nullptr));
    if (threw()) return {};
    for (jsize index = 0; index < count; ++index) {
        // Each element's local reference is released at the end of this statement, so a long list
        // does not pile them up. A text that fails to convert leaves its element null.
        threadEnv->SetObjectArrayElement(array.get(), index, toJavaString(texts[index]).get());
    }
    return array;
}

std::string toText(jstring string) {
    if (!string) return {};
    const jmethodID encode = threadEnv->GetMethodID(globalClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    const Local<jbyteArray> bytes(threadEnv->CallObjectMethod(string, encode, utf8Name().get()));
    // After a failed call bytes is null, and asking for its length would be invalid.
    if (threw()) return {};

    const jsize length = threadEnv->GetArrayLength(bytes.get());
    std::string text(length, '\0');
    threadEnv->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::vector<std::string> toTexts(jobjectArray strings) {
    // A null array gives size 0, so the loop never touches it.
    std::vector<std::string> texts(strings ? threadEnv->GetArrayLength(strings) : 0);
    for (jsize index = 0; index < std::ssize(texts); ++index) {
        texts[index] = toText(Local<jstring>(threadEnv->GetObjectArrayElement(strings, index)).get());
    }
    return texts;
}

}  // namespace engine::java
