package com.plaza.facebook;

import android.os.Bundle;
import com.pallorix.vantorel.sandbox.Sandbox;
import com.pallorix.vantorel.sandbox.social.Answer;
import com.pallorix.vantorel.sandbox.social.Dialogs;

/** The web dialogs. Each completes exactly once, under the code that it came with. */
public final class WebDialog {
    private WebDialog() {}

    private static native void nativeCompleteAppRequest(long code, int error, String message, String json);

    public static void show(long code, String dialog, Bundle params) {
        Answer answer = switch (dialog) {
            case "apprequests" -> Dialogs.sendRequest(params);
            case "stream.publish" -> Dialogs.post();
            default -> Answer.UNKNOWN;
        };
        Sandbox.answer(() -> nativeCompleteAppRequest(code, answer.error(), answer.message(), answer.json()));
    }
}
