package com.plaza.facebook;

import android.os.Bundle;
import com.pallorix.vantorel.sandbox.Sandbox;
import com.pallorix.vantorel.sandbox.social.Answer;
import com.pallorix.vantorel.sandbox.social.Graph;

/** Graph requests. Each is answered exactly once, under the code that it came with. */
public final class Request {
    private Request() {}

    private static native void nativeCallback(long code, int error, String message, String json);

    /** {@code method} is 0 for GET, 1 for POST and 2 for DELETE. */
    public static void request(long code, String path, Bundle params, int method) {
        Answer answer = Graph.perform(method, path, params);
        Sandbox.answer(() -> nativeCallback(code, answer.error(), answer.message(), answer.json()));
    }
}
