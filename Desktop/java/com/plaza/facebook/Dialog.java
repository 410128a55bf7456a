package com.plaza.facebook;

import android.os.Bundle;
import com.pallorix.vantorel.sandbox.Sandbox;
import com.pallorix.vantorel.sandbox.social.Answer;
import com.pallorix.vantorel.sandbox.social.Dialogs;

/** The share dialogs of the social network's own app. The sandbox keeps no stories, so both kinds end alike. */
public final class Dialog {
    private Dialog() {}

    private static native void nativeCompleteDialog(long code, boolean didCancel, String gesture, String postId, int error);

    public static boolean canPresentShareDialog() {
        return Sandbox.isOnline();
    }

    public static void presentShareDialog(long code, Bundle params) {
        Answer answer = Dialogs.post();
        boolean failed = answer.error() != 0;
        String postId = failed ? "" : answer.body().get("post_id").getAsString();
        Sandbox.answer(() -> nativeCompleteDialog(code, failed, failed ? "cancel" : "post", postId, answer.error()));
    }

    public static void presentShareOpenGraphActionDialog(long code, Bundle params) {
        presentShareDialog(code, params);
    }
}
