package com.pallorix.vantorel.sandbox.social;

import android.os.Bundle;
import com.google.gson.JsonObject;
import com.google.gson.JsonPrimitive;
import com.pallorix.vantorel.sandbox.Sandbox;
import java.util.ArrayDeque;
import java.util.List;
import java.util.Queue;

/** The social network's dialogs. Each completes at once, as if the player had agreed, and a notice says what it did. */
public final class Dialogs {
    /** Each friend answers one ask in a run of the game, so that asking is no endless source of hearts. */
    private static final Queue<Person> willingToGive = new ArrayDeque<>(Person.FRIENDS);

    private Dialogs() {}

    /** Goes to the friends named in "to", or else to all of them. */
    public static Answer sendRequest(Bundle params) {
        if (Answer.refusal() != null) return shown(Answer.refusal());
        List<String> named = List.of(params.getString("to", "").split(","));
        List<Person> recipients = Person.FRIENDS.stream()
                .filter(friend -> params.get("to") == null || named.contains(friend.id()))
                .toList();
        if (recipients.isEmpty()) return shown(Answer.UNKNOWN);

        if (params.getString("action_type", "").equals("askfor")) {
            answerAsk();
        } else {
            Sandbox.notice("Heart sent to " + (recipients.size() == 1 ? recipients.get(0).name() : "your sample friends") + ".");
        }

        JsonObject result = new JsonObject();
        result.addProperty("request", Account.newId());
        for (int i = 0; i < recipients.size(); i++) result.addProperty("to[" + i + "]", recipients.get(i).id());
        return Answer.of(result);
    }

    /** A story or a link. The answer holds its "post_id". */
    public static Answer post() {
        if (Answer.refusal() != null) return shown(Answer.refusal());
        Sandbox.notice("Sandbox post: nothing was published.");
        return Answer.of("post_id", new JsonPrimitive(Account.newId()));
    }

    private static void answerAsk() {
        Person giver = willingToGive.poll();
        if (giver == null) {
            Sandbox.notice("Your sample friends have no hearts to spare just now.");
            return;
        }
        Account.receive(giver, Account.GIFT);
        Sandbox.notice(giver.name() + " will have a heart for you when you come back.");
    }

    private static Answer shown(Answer failure) {
        Sandbox.notice(failure.message());
        return failure;
    }
}
