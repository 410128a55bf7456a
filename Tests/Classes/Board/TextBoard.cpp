/*
 * Turns text into a board and a board back into text, so that tests can compare the two as
 * strings. `boardOf` reads the tokens and hands each to `place`; `picture` asks `tokenAt` for each
 * cell. Both directions use the same letter table, and the tiles live in `mCandyTiles`, outside
 * the level.
 */
#include "Tests/Classes/Board/TextBoard.h"

#include <cctype>
#include <sstream>

using namespace engine;

namespace {

/// By `ECandyType`.
constexpr std::string_view kLetters = ".YRGPOB??J?C??MHX^";

// The position in the table is the type: both G and g give 3. The letter must be in the table, as
// a failed search is not caught.
ECandyType typeOf(char letter) {
    return static_cast<ECandyType>(kLetters.find(static_cast<char>(std::toupper(letter))));
}

void place(CCLevel& level, const std::string& token, int column, int row) {
    if (token == "#") return;
    mCandyTiles[cellIndex(column, row)] = makeRef<CCTile>();
    if (token == ".") return;

    const bool coloredJelly = std::islower(token[0]);
    CCCandy* candy =
        level.createCandyAtColumnRow(column, row, coloredJelly ? ECandyColoredJellyCookie : typeOf(token[0]));
    // Relies on the colours having the same numbers in both enums, so `r` gives 2 either way.
    if (coloredJelly) candy->setCandyColor(static_cast<ECandyColor>(typeOf(token[0])));
    if (token.size() > 1) mark(*candy, token[1]);
    candy->setIsRocket(token == "^");
    if (candy->getIsMovingEnemy()) level.getEnemyActiveList().emplace_back(candy);
}

// The rocket flag is not read: a rocket shows as `^` only if its type has changed too.
std::string tokenAt(const CCLevel& level, int column, int row) {
    const CCCandy* candy = level.getCandyAtColumnAndRow(column, row);
    if (!candy) return level.getTileAtColumnRow(column, row) ? "." : "#";
    if (candy->getIsColoredJellyCookie()) return {static_cast<char>(std::tolower(kLetters[candy->getCandyColor()]))};

    std::string token{kLetters[candy->getCandyType()]};
    if (candy->getIsComboCandy()) token += candy->getDirection() == EComboHorizontal ? '-' : '|';
    if (candy->getIsSpecialComboCandy()) token += '*';
    if (candy->getIsBombCandy()) token += '!';
    return token;
}

}  // namespace

RefPtr<CCLevel> boardOf(const Rows& rows) {
    auto level = makeRef<CCLevel>();
    level->load({.moves = 20, .targets = {{ECandyRed, 10}}});
    // Counts down because the top row is drawn first: of three lines the first is row 2 and the
    // last is row 0.
    int row = static_cast<int>(rows.size());
    for (const std::string& line : rows) {
        --row;
        std::istringstream tokens(line);
        int column = 0;
        for (std::string token; tokens >> token;) place(*level, token, column++, row);
    }
    return level;
}

Rows picture(const CCLevel& level) {
    int width = 0, height = 0;
    // An index is column times board size plus row, so on nine rows index 10 is column 1, row 1.
    // Outer columns on the right and rows on top without a tile are cut off, and a board without
    // tiles gives no rows.
    for (int index = 0; index < kBoardSize * kBoardSize; ++index) {
        if (!mCandyTiles[index]) continue;
        width = std::max(width, index / kBoardSize + 1);
        height = std::max(height, index % kBoardSize + 1);
    }
    Rows rows;
    for (int row = height - 1; row >= 0; --row) {
        std::string line = tokenAt(level, 0, row);
        for (int column = 1; column < width; ++column) line += " " + tokenAt(level, column, row);
        rows.push_back(line);
    }
    return rows;
}

LevelFile openLevel(int moves) {
    LevelFile file{.moves = moves};
    for (auto& codes : file.tiles) codes.fill(ECellPlain);
    return file;
}

// Sets every flag anew, so a sign such as a space wipes earlier marks.
void mark(CCCandy& candy, char sign) {
    candy.setIsComboCandy(sign == '-' || sign == '|');
    candy.setDirection(sign == '|' ? EComboVertical : EComboHorizontal);
    candy.setIsSpecialComboCandy(sign == '*');
    candy.setIsBombCandy(sign == '!');
}

bool playSwap(CCLevel& level, board::Cell from, board::Cell to) {
    const auto swap = makeRef<CCSwap>(board::candyAt(from.column, from.row), board::candyAt(to.column, to.row));
    // The possible swaps must be worked out for the present board before the question below means
    // anything.
    level.detectPossibleSwaps();
    if (!level.isPossibleSwap(swap)) return false;
    level.performSwap(swap);
    return true;
}

int scoreOf(const ChainList& chains) {
    int total = 0;
    for (const CCChain* chain : chains) total += chain->getScore();
    return total;
}
