#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tests/Support/Sandbox.h"

/// Matches what the JNI check, a missing method or an exception leaves in the log.
inline constexpr char kJavaComplaint[] = "WARNING|Warning|Java side has no|xception";

/// A sandbox with the real Java side, whose JVM checks every JNI call. Any complaint of that check fails the test, and
/// so does a missing method or an exception unless the test took the log. A process can have only one.
class JavaSandbox : public Sandbox {
public:
    /// `services` is the text of the services file, which lies in the sandbox's folder.
    explicit JavaSandbox(std::string_view services = "{}");
    ~JavaSandbox();

    /// Lets background work end and delivers the answers.
    static void settle();
    /// What was logged since the last call.
    static std::string takeLog();
};

/// The traced calls into Java, each as `name[arguments in JSON]`; they are taken out of the sandbox's events.
std::vector<std::string> takeJavaCalls(Sandbox& sandbox);
