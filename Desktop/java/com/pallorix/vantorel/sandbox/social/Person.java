package com.pallorix.vantorel.sandbox.social;

import com.google.gson.JsonObject;
import com.pallorix.vantorel.sandbox.Cloud;
import java.util.List;
import java.util.Random;

/** Somebody on the sandbox network: the player, or a sample who has won the levels below {@code level}. */
public record Person(String id, String firstName, String lastName, int level) {
    static final Person PLAYER = new Person("1000", "Sandbox", "Player", 0);

    static final List<Person> FRIENDS = List.of(
            sample("1001", "Fox", 61), sample("1002", "Panda", 38), sample("1003", "Rabbit", 19), sample("1004", "Koala", 8));

    /** They appear on the leaderboard, and can be invited. */
    static final List<Person> STRANGERS = List.of(
            sample("1005", "Lion", 96), sample("1006", "Frog", 49), sample("1007", "Cat", 27), sample("1008", "Hamster", 13),
            sample("1009", "Unicorn", 4));

    private static Person sample(String id, String animal, int level) {
        return new Person(id, "Sample", animal, level);
    }

    /** Gives the samples their rows in the cloud's tables, unless they have them already. */
    public static void enterSamplesInCloud() {
        for (Person friend : FRIENDS) friend.enterInCloud(true);
        for (Person stranger : STRANGERS) stranger.enterInCloud(false);
    }

    String name() {
        return firstName + " " + lastName;
    }

    JsonObject profile() {
        JsonObject profile = new JsonObject();
        profile.addProperty("id", id);
        profile.addProperty("name", name());
        profile.addProperty("first_name", firstName);
        profile.addProperty("last_name", lastName);
        profile.addProperty("installed", true);
        return profile;
    }

    /** The points are drawn from the id, so they are the same on every machine. */
    private void enterInCloud(boolean withLevels) {
        Cloud.Player rows = new Cloud.Player(id, name());
        if (rows.hasRows()) return;
        Random luck = new Random(id.hashCode());
        int total = 0;
        for (int won = 1; won < level; won++) {
            int stars = 1 + luck.nextInt(3);
            int points = 2000 * stars + 60 * won + 10 * luck.nextInt(200);
            if (withLevels) rows.putLevelScore(won, points, stars);
            total += points;
        }
        rows.putContestScore(Cloud.LEADERBOARD, total, 4 * level, level);
        rows.putContestScore(Cloud.CONTEST, 3000 + 10 * luck.nextInt(900), 5, 1);
    }
}
