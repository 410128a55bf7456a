#pragma once

#include <gtest/gtest.h>

#include "Tests/Support/Sandbox.h"
#include "jni/plaza/facebook/RequestAndroid.h"
#include "jni/plaza/facebook/WebDialogAndroid.h"
#include "plaza/facebook/Session.h"

/// A fixture in which the test plays the Java side: it reads the calls from the trace and answers them by hand.
class ScriptedNetwork : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    static void startSession(plaza::facebook::Session::State state) {
        plaza::facebook::Session::initActiveSession(state, "123", {});
    }

    /// The arguments of each call of this Java method so far.
    std::vector<engine::ValueVector> calls(std::string_view method) const {
        std::vector<engine::ValueVector> found;
        for (const engine::TraceEvent& event : sandbox.events) {
            if (event.kind == "java" && event.name == method) found.push_back(event.args);
        }
        return found;
    }

    /// The graph requests so far, each as "GET me".
    Texts requests() const {
        const Texts methods{"GET ", "POST ", "DELETE "};
        Texts lines;
        for (const auto& args : calls("request")) lines.push_back(methods.at(args[3].asInt()) + args[1].asString());
        return lines;
    }

    /// Answers the latest request for this path.
    void answer(std::string_view path, std::string_view json, int error = 0) const {
        int code = 0;
        for (const auto& args : calls("request")) {
            if (args[1].asString() == path) code = args[0].asInt();
        }
        ASSERT_NE(code, 0) << "Nothing asked for " << path;
        plaza::jni::RequestAndroid::onRequestComplete(code, error, json);
    }

    /// The parameters of the latest web dialog.
    engine::Value dialog() const { return calls("show").empty() ? engine::Value() : calls("show").back()[2]; }

    /// Completes the latest web dialog.
    void completeDialog(std::string_view json, int error = 0) const {
        ASSERT_FALSE(calls("show").empty());
        plaza::jni::WebDialogAndroid::onDialogComplete(calls("show").back()[0].asInt(), error, json);
    }

    Sandbox sandbox;
};
