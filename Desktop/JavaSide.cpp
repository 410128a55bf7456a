#include "Desktop/JavaSide.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Engine/core/Device.h"
#include "Engine/core/Log.h"
#include "Engine/java/Jni.h"
#include "Engine/storage/Files.h"
#include "Platform/JavaClasses.h"

using namespace engine;

namespace javaSide {
namespace {

constexpr char kSandboxClass[] = "com/pallorix/vantorel/sandbox/Sandbox";
constexpr char kNativeCallsClass[] = "com/pallorix/vantorel/sandbox/NativeCalls";
constexpr char kPictureServerClass[] = "com/pallorix/vantorel/sandbox/social/PictureServer";

JavaVM* machine = nullptr;

/// What every frame calls, looked up once. The host's own calls are not the game's, so they bypass the trace.
struct FrameCalls {
    java::StaticMethod deliverAnswers;
    java::StaticMethod takeNotices;
    java::StaticMethod waitUntilIdle;
};
FrameCalls frameCalls;

/// The JVM takes the encoding of file names from the environment, and leaves the whole process in that locale, where
/// a decimal comma could garble numbers in files. While this lives it sees UTF-8; afterwards all is as it was.
class Utf8LocaleScope {
public:
    Utf8LocaleScope() : locale_(std::setlocale(LC_ALL, nullptr)) {
        if (const char* variable = std::getenv("LC_ALL")) variable_ = variable;
        ::setenv("LC_ALL", "C.UTF-8", 1);
    }
    Utf8LocaleScope(const Utf8LocaleScope&) = delete;
    ~Utf8LocaleScope() {
        variable_ ? ::setenv("LC_ALL", variable_->c_str(), 1) : ::unsetenv("LC_ALL");
        std::setlocale(LC_ALL, locale_.c_str());
    }

private:
    std::string locale_;
    std::optional<std::string> variable_;
};

bool playOffline(std::string_view cause) {
    warn("{}; the game plays offline.", cause);
    return false;
}

/// Opened and not linked, so that the game also starts where there is no Java.
void* openJvmLibrary() {
    if (const char* home = std::getenv("JAVA_HOME")) {
        if (void* library = ::dlopen(fmt::format("{}/lib/server/libjvm.so", home).c_str(), RTLD_NOW)) return library;
    }
    return ::dlopen(JVM_LIBRARY, RTLD_NOW);
}

std::vector<std::string> jvmFlags(const Options& options, const std::string& jar) {
    std::vector<std::string> flags{
        fmt::format("-Djava.class.path={}:{}", jar, GSON_JAR),
        "-XX:+UseSerialGC",
        "-Xmx32m",
        "-Xmn2m",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
        "-Xrs",    // Interrupts and hang-ups are the host's to handle.
        "-Xss8m",  // The JVM fences in the stack of the thread that starts it, which is the game's.
        "-XX:+DisplayVMOutputToStderr",
        fmt::format("-XX:ErrorFile={}/crash.log", options.dataFolder),
    };
    if (options.checkJni) flags.emplace_back("-Xcheck:jni");
    return flags;
}

bool createMachine(const Options& options) {
    const std::string jar = options.programFolder + "/vantorel.jar";
    for (const std::string& file : {jar, std::string(GSON_JAR)}) {
        if (std::error_code error; !std::filesystem::exists(file, error)) return playOffline(file + " is missing");
    }
    void* library = openJvmLibrary();
    void* create = library ? ::dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create) return playOffline("No Java runtime was found");

    std::vector<std::string> flags = jvmFlags(options, jar);
    std::vector<JavaVMOption> jvmOptions;
    for (std::string& flag : flags) jvmOptions.push_back({.optionString = flag.data()});
    JavaVMInitArgs arguments{
        .version = JNI_VERSION_10, .nOptions = static_cast<jint>(jvmOptions.size()), .options = jvmOptions.data()};

    const Utf8LocaleScope locale;
    JavaVM* created = nullptr;
    void* env = nullptr;
    if (reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&created, &env, &arguments) != JNI_OK) {
        return playOffline("The Java runtime did not start");
    }
    machine = created;
    java::setEnv(static_cast<JNIEnv*>(env));
    return true;
}

void destroyMachine() {
    frameCalls = {};
    java::setEnv(nullptr);
    std::exchange(machine, nullptr)->DestroyJavaVM();
}

/// False when the method is missing or throws.
template <typename... Args>
bool run(const java::StaticMethod& method, Args... args) {
    if (!method) return false;
    java::env()->CallStaticVoidMethod(method.owner.get(), method.id, args...);
    return !java::clearException("the sandbox");
}

template <typename Result, typename... Args>
java::Local<Result> ask(const java::StaticMethod& method, Args... args) {
    if (!method) return {};
    java::Local<Result> answer(java::env()->CallStaticObjectMethod(method.owner.get(), method.id, args...));
    java::clearException("the sandbox");
    return answer;
}

/// Each step that fails has logged why.
bool startSandbox(const Options& options) {
    using namespace javaClasses;
    for (const char* needed : {kSandboxClass, kActivity, kDeviceInfo, kBilling, kCloudDatabase}) {
        if (!java::findClass(needed)) return false;
    }
    frameCalls = {.deliverAnswers = java::findStaticMethod(kSandboxClass, "deliverAnswers", "()V"),
                  .takeNotices = java::findStaticMethod(kSandboxClass, "takeNotices", "()[Ljava/lang/String;"),
                  .waitUntilIdle = java::findStaticMethod(kSandboxClass, "waitUntilIdle", "()V")};
    const std::string library = std::filesystem::absolute(options.programFolder + "/libvantorel.so");
    return run(
        java::findStaticMethod(kSandboxClass, "start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        java::toJavaString(library).get(), java::toJavaString(options.dataFolder).get(),
        java::toJavaString(options.servicesFile).get());
}

/// Returns the address of the sample players' pictures, or nothing when they are not served.
std::string startPictureServer() {
    const std::string folder = std::filesystem::path(files::fullPath("Portraits/1000.png")).parent_path();
    if (!machine || folder.empty()) return {};
    const auto address =
        ask<jstring>(java::findStaticMethod(kPictureServerClass, "start", "(Ljava/lang/String;)Ljava/lang/String;"),
                     java::toJavaString(folder).get());
    return java::toText(address.get());
}

}  // namespace

bool start(const Options& options) {
    if (!createMachine(options)) return false;
    // Started when the first picture is wanted, which in most runs is never.
    setSettingSource("graphAddress", startPictureServer);
    if (startSandbox(options)) return true;
    destroyMachine();
    return false;
}

void deliverAnswers() {
    run(frameCalls.deliverAnswers);
}

void waitUntilIdle() {
    run(frameCalls.waitUntilIdle);
}

std::vector<std::string> takeNotices() {
    return java::toTexts(ask<jobjectArray>(frameCalls.takeNotices).get());
}

std::string callNative(std::string_view classPath, std::string_view method, std::string_view jsonArray) {
    if (!machine) return "The Java side is not running";
    const auto error = ask<jstring>(
        java::findStaticMethod(kNativeCallsClass, "call",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
        java::toJavaString(classPath).get(), java::toJavaString(method).get(), java::toJavaString(jsonArray).get());
    return error ? java::toText(error.get()) : "The Java side failed; see the log";
}

void stop() {
    if (!machine) return;
    run(java::findStaticMethod(kPictureServerClass, "stop", "()V"));
    run(java::findStaticMethod(kSandboxClass, "stop", "()V"));
    destroyMachine();
}

}  // namespace javaSide
