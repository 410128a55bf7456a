package com.pallorix.vantorel.sandbox;

import static com.pallorix.vantorel.sandbox.JsonFile.child;
import static com.pallorix.vantorel.sandbox.JsonFile.find;
import static com.pallorix.vantorel.sandbox.JsonFile.number;
import static com.pallorix.vantorel.sandbox.JsonFile.raise;

import com.google.gson.JsonArray;
import com.google.gson.JsonObject;
import java.util.Comparator;
import java.util.function.Consumer;

/**
 * The cloud database: who is signed in, and the tables, which are one file with an entry for each social user id.
 * Points, stars and the highest level only ever rise. Rows have the shape in which the game reads them.
 */
public final class Cloud {
    public static final String LEADERBOARD = "globalContestID";
    public static final String CONTEST = "telvaroContestID";

    private static final String HIGHEST_LEVEL = "KeyOfLevel";
    private static final int LOG_LENGTH = 100;
    private static final JsonFile tables = new JsonFile("cloud.json");
    private static Player signedIn;

    private Cloud() {}

    /** The social network calls this whenever a session opens, also one that is restored at launch. */
    public static void signIn(String id, String name) {
        signedIn = new Player(id, name);
    }

    public static void signOut() {
        signedIn = null;
    }

    /** Null while nobody is signed in or the cloud is out of reach. */
    public static Player user() {
        return signedIn != null && Sandbox.isOnline() ? signedIn : null;
    }

    /** The best rows of {@link #LEADERBOARD} or {@link #CONTEST}, highest first. */
    public static JsonArray topScores(String contestId, int count) {
        JsonArray rows = new JsonArray();
        tables.read().keySet().stream()
                .map(id -> find(tables.read(), id, "contests", contestId))
                .filter(row -> row.size() > 0)
                .sorted(Comparator.comparingInt((JsonObject row) -> number(row, "points")).reversed())
                .limit(Math.max(count, 0))
                .forEach(rows::add);
        return rows;
    }

    /** A user's best record of each level. */
    public static JsonArray levelScores(String id) {
        JsonArray rows = new JsonArray();
        find(tables.read(), id, "levels").entrySet().forEach(level -> rows.add(level.getValue()));
        return rows;
    }

    /** One user's rows. The social network makes its made-up friends' rows through this as well. */
    public record Player(String id, String name) {
        public boolean hasRows() {
            return tables.read().has(id);
        }

        public void putLevelScore(int level, int points, int stars) {
            change(entry -> {
                JsonObject row = child(child(entry, "levels"), Integer.toString(level));
                row.addProperty("currentLevel", level);
                row.addProperty("fbId", id);
                raise(row, "levelPoints", points);
                raise(row, "levelStars", stars);
            });
        }

        public void putContestScore(String contestId, int points, int minutes, int attempts) {
            change(entry -> {
                JsonObject row = child(child(entry, "contests"), contestId);
                row.addProperty("contestId", contestId);
                row.addProperty("fbId", id);
                row.addProperty("name", name);
                row.addProperty("numberOfAttempts", attempts);
                raise(row, "points", points);
                raise(row, "totalDurationPlayed", minutes);
            });
        }

        /** {@code holdings} are counts under the keys of the game's store; they replace the ones before. */
        public void putScoreTable(int level, JsonObject holdings) {
            change(entry -> {
                JsonObject row = child(entry, "scoreTable");
                raise(row, HIGHEST_LEVEL, level);
                holdings.keySet().forEach(key -> row.add(key, holdings.get(key)));
            });
        }

        /** Adds to a table that is only ever written, and keeps its latest rows. */
        public void log(String table, JsonObject row) {
            change(entry -> {
                JsonArray rows = entry.get(table) instanceof JsonArray kept ? kept : new JsonArray();
                rows.add(row);
                if (rows.size() > LOG_LENGTH) rows.remove(0);
                entry.add(table, rows);
            });
        }

        public JsonObject scoreTable() {
            return find(tables.read(), id, "scoreTable");
        }

        public JsonObject topScore() {
            return find(tables.read(), id, "contests", LEADERBOARD);
        }

        private void change(Consumer<JsonObject> change) {
            tables.change(root -> change.accept(child(root, id)));
        }
    }
}
