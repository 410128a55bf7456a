/*
 * Turns a list of typed arguments into one static JNI call and its answer into a Value. invoke
 * traces the arguments, looks up the method by the signature built from them, converts them to
 * jvalues, runs the call and then checks for an exception. An empty optional means failure,
 * whereas a void method that succeeds gives a null Value.
 */
#include "Engine/java/Java.h"

#include <array>

#include "Engine/core/Log.h"

namespace engine::java {
namespace {

// The order must follow the enumerators of Returns, whose numbers index this array.
constexpr std::array kResultTypes{"V", "Z", "I", "D", "Ljava/lang/String;"};  ///< By `Returns`.

// An int and a Long with no result give "(IJ)V".
std::string signatureOf(Returns result, const std::vector<Argument>& arguments) {
    std::string signature = "(";
    for (const Argument& argument : arguments) signature += argument.type;
    return signature + ")" + kResultTypes[static_cast<int>(result)];
}

/// The objects that it makes are added to `made`, which has to outlive the call.
jvalue toJava(const Argument& argument, std::vector<Local<>>& made) {
    // This tests whether a reference was given, not whether it is null, so a null object is passed
    // on as null.
    if (argument.reference) return {.l = *argument.reference};
    const Value& value = argument.value;
    // A Long holds its number as an Integer value. The switch would fill only the int member of
    // the union, so the type is checked first.
    if (argument.type == "J") return {.j = value.asInt()};
    switch (value.type()) {
        case Value::Type::Boolean: return {.z = value.asBool()};
        case Value::Type::Integer: return {.i = value.asInt()};
        case Value::Type::Float: return {.f = value.asFloat()};
        case Value::Type::Double: return {.d = value.asDouble()};
        case Value::Type::Vector: {
            std::vector<std::string> texts;
            for (const Value& item : value.asVector()) texts.push_back(item.asString());
            // The jvalue keeps the raw reference, which stays valid when the vector grows and
            // moves its owners.
            return {.l = made.emplace_back(toJavaStrings(texts)).get()};
        }
        default: return {.l = made.emplace_back(toJavaString(value.asString())).get()};
    }
}

/// Leaves the method's exception pending.
Value run(const StaticMethod& method, Returns result, const jvalue* arguments) {
    const jclass owner = method.owner.get();
    switch (result) {
        case Returns::Nothing: env()->CallStaticVoidMethodA(owner, method.id, arguments); break;
        case Returns::Boolean: return env()->CallStaticBooleanMethodA(owner, method.id, arguments) != 0;
        case Returns::Integer: return env()->CallStaticIntMethodA(owner, method.id, arguments);
        case Returns::Double: return env()->CallStaticDoubleMethodA(owner, method.id, arguments);
        case Returns::String: {
            const Local<jstring> string(env()->CallStaticObjectMethodA(owner, method.id, arguments));
            // With an exception pending, toText must not make its JNI calls; the empty result is
            // dropped by invoke.
            if (!env()->ExceptionCheck()) return toText(string.get());
        }
    }
    return {};
}

}  // namespace

std::optional<Value> invoke(const char* classPath, const char* method, Returns result,
                            const std::vector<Argument>& arguments) {
    ValueVector traced;
    for (const Argument& argument : arguments) traced.push_back(argument.value);
    trace("java", method, std::move(traced));

    // The lookup comes before the conversions because those need an environment, and without one
    // it finds nothing.
    const StaticMethod found = findStaticMethod(classPath, method, signatureOf(result, arguments).c_str());
    if (!found) return std::nullopt;

    std::vector<Local<>> made;
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) values.push_back(toJava(argument, made));
    Value answer = run(found, result, values.data());
    if (clearException(method)) return std::nullopt;
    return answer;
}

}  // namespace engine::java
