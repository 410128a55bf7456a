/*
 * Runs the Java side for one test, with standard error captured from before its start until after
 * its stop, so that complaints from either end are found too.
 */
#include "Tests/Support/JavaSandbox.h"

#include <gmock/gmock.h>

#include "Desktop/Host.h"
#include "Desktop/JavaSide.h"
#include "Engine/storage/Files.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using testing::ContainsRegex;
using testing::Not;

JavaSandbox::JavaSandbox(std::string_view services) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(javaSide::start({programFolder(), files::writablePath(), write("services.json", services), true}));
}

JavaSandbox::~JavaSandbox() {
    javaSide::stop();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(ContainsRegex(kJavaComplaint)));
}

void JavaSandbox::settle() {
    // Answers from background work exist only once it has ended, so the delivery comes second.
    javaSide::waitUntilIdle();
    javaSide::deliverAnswers();
}

std::string JavaSandbox::takeLog() {
    std::string log = testing::internal::GetCapturedStderr();
    // Reading the log ends the capture, and the destructor needs one to read, so a new one opens
    // at once.
    testing::internal::CaptureStderr();
    EXPECT_THAT(log, Not(ContainsRegex("WARNING|Warning")));
    return log;
}

std::vector<std::string> takeJavaCalls(Sandbox& sandbox) {
    std::vector<std::string> calls;
    for (const TraceEvent& event : sandbox.events) {
        if (event.kind == "java") calls.push_back(event.name + plaza::utils::JsonUtils::toJsonString(event.args));
    }
    std::erase_if(sandbox.events, [](const TraceEvent& event) { return event.kind == "java"; });
    return calls;
}
