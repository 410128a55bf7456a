#pragma once

// The raw Java Native Interface, made safe to hold: references that release themselves, texts as true UTF-8, and
// exceptions that never stay pending. Everything here belongs to the engine's thread, and but for the first three
// functions may be used only while `env()` is not null.

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::java {

/// For the host: the environment of the engine's thread, or null when the virtual machine goes away.
void setEnv(JNIEnv* environment);
/// Null when there is no virtual machine.
JNIEnv* env();
/// Logs and clears the pending exception, and tells whether there was one. `during` names the call for the log.
bool clearException(std::string_view during);

/// Owns a local reference. The engine's thread never returns to Java, so nothing else would release it.
template <typename Reference = jobject>
class Local {
public:
    Local() = default;
    explicit Local(jobject reference) : reference_(static_cast<Reference>(reference)) {}
    template <typename Other>
    Local(Local<Other>&& other) noexcept : reference_(other.release()) {}
    Local(Local&& other) noexcept : reference_(other.release()) {}
    Local& operator=(Local other) noexcept {
        std::swap(reference_, other.reference_);
        return *this;
    }
    ~Local() {
        if (reference_ && env()) env()->DeleteLocalRef(reference_);
    }

    Reference get() const { return reference_; }
    Reference release() { return std::exchange(reference_, nullptr); }
    explicit operator bool() const { return reference_ != nullptr; }

private:
    Reference reference_ = nullptr;
};

/// Null when there is no virtual machine or no such class; the first miss of each class is logged.
Local<jclass> findClass(const char* classPath);
/// The same as a global reference, which is made once and lives as long as the virtual machine.
jclass globalClass(const char* classPath);

/// A static method, ready to be called.
struct StaticMethod {
    Local<jclass> owner;
    jmethodID id = nullptr;

    explicit operator bool() const { return id != nullptr; }
};

/// Empty when there is no virtual machine, class or method; the first miss of each is logged.
StaticMethod findStaticMethod(const char* classPath, const char* name, const char* signature);

// JNI's own text functions speak a modified UTF-8 that garbles four-byte characters and zero bytes; these do not.

/// Bytes that are no UTF-8 become replacement characters.
Local<jstring> toJavaString(std::string_view text);
Local<jobjectArray> toJavaStrings(const std::vector<std::string>& texts);
/// A null string reads as empty.
std::string toText(jstring string);
/// A null array reads as empty.
std::vector<std::string> toTexts(jobjectArray strings);

}  // namespace engine::java
