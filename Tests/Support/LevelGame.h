#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Board/BoardTypes.h"
#include "Tests/Support/Game.h"

class CCGameLayer;

struct Cell {
    int column;
    int row;
};

/// A level file, short enough to stand in a test.
struct TestLevel {
    int moves = 20;
    std::vector<std::pair<ECandyType, int>> targets{{ECandyYellow, 999}};
    /// From the top. '.' plain, ' ' no cell, 'w' wafer, 'i' ice, 'j' jelly, 'J' coloured jelly; and plain cells that
    /// queue 'c' a cupcake, 'p' a pastry, 'e' an ice cream, 'M' a mouse, 'G' a gingerbread, 'X' a monster.
    /// What is left out, at the bottom or the right, is plain.
    std::vector<std::string> rows{};
    int gift = 0;  ///< Coins; 0 for a level without a gift.

    std::string toPropertyList() const;
};

/// The fixture of the stories that play a level.
class LevelGame : public Game {
protected:
    /// Marks all lessons and power-up introductions as shown.
    void skipLessons();
    /// Marks today's reward as claimed, so that the map opens without it.
    void skipDailyReward();
    /// Puts a level file into the data folder, as a download would. Only numbers above the packaged ones are free.
    void writeLevel(int number, const TestLevel& level);
    /// Launches the game if need be, enters the level and waits until it can be played.
    void enter(int number);
    /// Writes the level as `kOwnLevel` and enters it, with no lessons.
    void enter(const TestLevel& level);
    /// The same, followed by `calmBoard`.
    void enterCalm(const TestLevel& level);

    /// The running level's layer.
    CCGameLayer& layer();
    engine::Value board() { return run("board"); }
    engine::Value cell(Cell cell);
    /// The cells that hold this kind of piece, by rows from the bottom.
    std::vector<Cell> cellsOf(ECandyType type);
    int target(ECandyType type) { return board()["targets"][std::to_string(type)].asInt(); }
    /// A cell's centre in the window.
    engine::Vec2 pointOf(Cell cell);

    void put(Cell cell, ECandyType type, const std::string& special = "");
    /// Recolours the board so that nothing matches and no swap would, in colours other than yellow and red.
    void calmBoard();
    /// Lays out two pieces of the colour from this cell to the right and swaps a third one down beside them.
    void matchThree(Cell left, ECandyType color);

    /// Drags the one piece onto the other, without waiting for what follows.
    void swap(Cell from, Cell to) { drag(pointOf(from), pointOf(to), 1); }
    void playAnySwap();
    /// Drags the piece that the lesson's hand starts from to where the hand goes.
    void followTheHand();
    /// Waits until the board takes the next move, or the player is asked something.
    void settle();
    /// Plays any swaps until the player is asked something.
    void playToTheEnd();

    /// Every cell holds a piece, each piece and cookie has one sprite, on its cell and with its picture, and the layer
    /// of pieces shows nothing else. For a settled board.
    void expectSoundBoard();

    static constexpr int kOwnLevel = 401;

private:
    bool isAsking();

    bool launched_ = false;
};
