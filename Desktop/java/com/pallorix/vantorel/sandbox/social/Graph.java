package com.pallorix.vantorel.sandbox.social;

import android.os.Bundle;
import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonPrimitive;
import java.util.Arrays;
import java.util.stream.Stream;

/** The graph paths that the sandbox network answers. */
public final class Graph {
    private static final int GET = 0;
    private static final int POST = 1;
    private static final int DELETE = 2;

    private static final Answer DONE = Answer.of("success", new JsonPrimitive(true));

    private Graph() {}

    public static Answer perform(int method, String path, Bundle params) {
        if (Answer.refusal() != null) return Answer.refusal();
        return switch (method) {
            case GET -> get(path);
            case POST -> path.equals("me/scores") ? postScore(params) : Answer.UNKNOWN;
            case DELETE -> delete(path);
            default -> Answer.UNKNOWN;
        };
    }

    private static Answer get(String path) {
        return switch (path) {
            case "me" -> Answer.of(Person.PLAYER.profile());
            case "me/friends" -> list(Person.FRIENDS.stream().map(Person::profile));
            case "me/invitable_friends" -> list(Person.STRANGERS.stream().map(Person::profile));
            case "me/permissions" -> list(Arrays.stream(Account.permissions()).map(Graph::granted));
            case "me/apprequests" -> list(Account.requests().stream());
            case "me/score" -> list(ownScore());
            case Account.APP_ID + "/scores" ->
                list(Stream.concat(ownScore(), Person.FRIENDS.stream().map(friend -> score(friend, friend.level()))));
            default -> Answer.UNKNOWN;
        };
    }

    private static Answer postScore(Bundle params) {
        try {
            Account.setScore(Integer.parseInt(params.getString("score", "")));
            return DONE;
        } catch (NumberFormatException noScore) {
            return Answer.UNKNOWN;
        }
    }

    /** Taking back the permissions ends the login. */
    private static Answer delete(String path) {
        if (!path.equals("me/permissions")) return Account.deleteRequest(path) ? DONE : Answer.UNKNOWN;
        Account.logOut();
        return DONE;
    }

    private static Answer list(Stream<? extends JsonElement> entries) {
        JsonArray data = new JsonArray();
        entries.forEach(data::add);
        return Answer.of("data", data);
    }

    private static JsonObject granted(String permission) {
        JsonObject entry = new JsonObject();
        entry.addProperty("permission", permission);
        entry.addProperty("status", "granted");
        return entry;
    }

    /** Nothing until a score was posted. */
    private static Stream<JsonObject> ownScore() {
        return Account.score() == 0 ? Stream.empty() : Stream.of(score(Person.PLAYER, Account.score()));
    }

    private static JsonObject score(Person person, int score) {
        JsonObject entry = new JsonObject();
        entry.add("user", person.profile());
        entry.addProperty("score", score);
        return entry;
    }
}
