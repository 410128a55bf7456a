#pragma once

// Calls of static Java methods. The JNI signature follows from the types of the arguments and of the result:
//
//     java::call<bool>("com/example/Shop", "owns", productId, 2);     // (Ljava/lang/String;I)Z
//
// Every call is traced, also without a virtual machine. When the machine, the class or the method is missing, or the
// method throws, the result is false, 0 or empty.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/core/Value.h"
#include "Engine/java/Jni.h"

namespace engine::java {

/// An argument of any other class. The caller keeps the reference, which may be null.
struct Object {
    std::string_view classPath;
    jobject reference = nullptr;
    Value description;  ///< What the trace shows for it.
};

/// A number that the method takes as a `long`.
struct Long {
    int number;
};

/// One argument of a call: its type as a signature spells it, and its value.
struct Argument {
    Argument(bool flag) : type("Z"), value(flag) {}
    Argument(int number) : type("I"), value(number) {}
    Argument(Long wide) : type("J"), value(wide.number) {}
    Argument(float number) : type("F"), value(number) {}
    Argument(double number) : type("D"), value(number) {}
    Argument(std::string_view text) : type("Ljava/lang/String;"), value(text) {}
    Argument(const char* text) : Argument(std::string_view(text)) {}
    Argument(const std::string& text) : Argument(std::string_view(text)) {}
    Argument(const std::vector<std::string>& texts)
        : type("[Ljava/lang/String;"), value(ValueVector(texts.begin(), texts.end())) {}
    Argument(const Object& object)
        : type("L" + std::string(object.classPath) + ";"), value(object.description), reference(object.reference) {}

    std::string type;
    Value value;
    std::optional<jobject> reference;  ///< Passed in place of the value, which is then only traced.
};

enum class Returns { Nothing, Boolean, Integer, Double, String };

/// What `call` does, for callers that learn the types only at run time. Nothing when the call failed.
std::optional<Value> invoke(const char* classPath, const char* method, Returns result,
                            const std::vector<Argument>& arguments);

/// `Result` is void, bool, int, double or std::string.
template <typename Result = void, typename... Args>
Result call(const char* classPath, const char* method, const Args&... args) {
    const auto run = [&](Returns result) {
        return invoke(classPath, method, result, {Argument(args)...}).value_or(Value());
    };
    if constexpr (std::is_void_v<Result>) {
        run(Returns::Nothing);
    } else if constexpr (std::is_same_v<Result, bool>) {
        return run(Returns::Boolean).asBool();
    } else if constexpr (std::is_same_v<Result, int>) {
        return run(Returns::Integer).asInt();
    } else if constexpr (std::is_same_v<Result, double>) {
        return run(Returns::Double).asDouble();
    } else {
        static_assert(std::is_same_v<Result, std::string>);
        return run(Returns::String).asString();
    }
}

}  // namespace engine::java
