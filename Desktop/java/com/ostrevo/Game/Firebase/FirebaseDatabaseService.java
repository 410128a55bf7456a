package com.ostrevo.Game.Firebase;

import com.google.gson.JsonObject;
import com.pallorix.vantorel.sandbox.Cloud;
import com.pallorix.vantorel.sandbox.Sandbox;
import com.pallorix.vantorel.sandbox.social.Person;
import java.util.function.Consumer;

/**
 * The cloud database, as the game's bridge knows it. Offline no query is answered, and rows are taken only from a user
 * who is signed in: the game sends its whole progress at the first login.
 */
public final class FirebaseDatabaseService {
    private FirebaseDatabaseService() {}

    private static native void sendGlobalValuesToGame(String json, String unused);

    private static native void getTopListScores(String json);

    private static native void getFacebookIdScores(String json);

    private static native void getScoreTableData(String json);

    private static native void getMyTopListScore(String json);

    public static boolean isUserLoggedInFirebase() {
        return Cloud.user() != null;
    }

    // Queries. Each reads the tables when it is answered, so it sees every row pushed in the same frame.

    public static void getGlobalValues() {
        answerIfOnline(() -> sendGlobalValuesToGame(Sandbox.services().globalValues(), ""));
    }

    public static void topScoresFromLeaderboard(int count, boolean contest) {
        String table = contest ? Cloud.CONTEST : Cloud.LEADERBOARD;
        answerWithSamples(() -> getTopListScores(Cloud.topScores(table, count).toString()));
    }

    /** Only the best record of a level is kept, so there is one for each whatever the count. */
    public static void topScoresFromLevelFriends(String userId, int count) {
        answerWithSamples(() -> getFacebookIdScores(Cloud.levelScores(userId).toString()));
    }

    public static void getDataFromScoreTable() {
        ifSignedIn(user -> Sandbox.answer(() -> getScoreTableData(user.scoreTable().toString())));
    }

    public static void myTopScoreFromLeaderboard() {
        ifSignedIn(user -> Sandbox.answer(() -> getMyTopListScore(user.topScore().toString())));
    }

    // Rows

    public static void callInsertContest(String contestId, int points, int minutes, int attempts) {
        ifSignedIn(user -> user.putContestScore(contestId, points, minutes, attempts));
    }

    public static void callInsertLevelHighScoreTable(int level, int score, int stars) {
        ifSignedIn(user -> user.putLevelScore(level, score, stars));
    }

    public static void callInsertScoreTable(
            int level, int coins, int horizontal, int vertical, int swap, int crush, int unused) {
        ifSignedIn(user -> {
            JsonObject holdings = new JsonObject();
            holdings.addProperty("CoinsKey", coins);
            holdings.addProperty("KeyOfHorizontalLineCrush", horizontal);
            holdings.addProperty("KeyOfVerticalLineCrush", vertical);
            holdings.addProperty("KeyOfCandySwap", swap);
            holdings.addProperty("KeyOfCandyCrush", crush);
            user.putScoreTable(level, holdings);
        });
    }

    public static void callInsertPurchaseTable(String productId, boolean succeeded, String receipt) {
        ifSignedIn(user -> {
            JsonObject row = new JsonObject();
            row.addProperty("productId", productId);
            row.addProperty("succeeded", succeeded);
            row.addProperty("receipt", receipt);
            user.log("purchases", row);
        });
    }

    public static void callInsertLevelTable(
            int level, String started, String ended, boolean won, int score, String powerUps, int movesLeft) {
        ifSignedIn(user -> {
            JsonObject row = new JsonObject();
            row.addProperty("level", level);
            row.addProperty("started", started);
            row.addProperty("ended", ended);
            row.addProperty("won", won);
            row.addProperty("score", score);
            row.addProperty("powerUps", powerUps);
            row.addProperty("movesLeft", movesLeft);
            user.log("games", row);
        });
    }

    private static void answerIfOnline(Runnable answer) {
        if (Sandbox.isOnline()) Sandbox.answer(answer);
    }

    /** The sample players get their rows when others' scores are first asked for, which keeps the launch short. */
    private static void answerWithSamples(Runnable answer) {
        answerIfOnline(() -> {
            Person.enterSamplesInCloud();
            answer.run();
        });
    }

    private static void ifSignedIn(Consumer<Cloud.Player> action) {
        if (Cloud.user() != null) action.accept(Cloud.user());
    }
}
