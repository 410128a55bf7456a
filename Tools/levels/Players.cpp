/*
 * Picks the next move for the two simulated players. For each decision of the bot, an
 * `Imagination` is built afresh from the level: it notes the pieces in a grid of its own, adds up
 * what places are worth from the targets still lacking, and scores a move by the cells that it
 * would clear. Rockets are tried first, then matching swaps and pairs of special pieces, and the
 * highest score wins. The random player draws from the matching swaps without scoring them. Both
 * fall back on tapping a rocket when they have no swap.
 */
#include "Tools/levels/Players.h"

#include <algorithm>

#include "Tools/levels/Drawings.h"

using board::Cell;
using board::Span;

namespace levels {
namespace {

// What the bot thinks things are worth, in sweets of the colour that it lacks most of.
constexpr double kAnyPiece = 0.05;
constexpr double kObstacle = 3;
constexpr double kEnemy = 5;
// Makes a gingerbread in a higher row count for more: in row 4 it is worth 5 + 3 * 4 = 17.
constexpr double kGingerbreadPerRow = 3;
constexpr double kCollectible = 12;
constexpr double kCollectibleStep = 2;  ///< A piece cleared under a collectible.
constexpr double kStirring = 0.08;      ///< A piece cleared beside or under something wanted, which brings new chances.
// What a match earns for the special pieces it leaves, on top of the cells it clears.
constexpr double kNewRocket = 1.5;
constexpr double kNewLineSpecial = 2;
constexpr double kNewBomb = 7;

/// By `ERocketDirection`; these are also a cell's four neighbours.
constexpr std::array<Cell, 4> kSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

Cell operator+(Cell cell, Cell step) {
    return {cell.column + step.column, cell.row + step.row};
}

int indexOf(Cell cell) {
    return cellIndex(cell.column, cell.row);
}

Cell cellOf(const CCCandy& candy) {
    return {candy.getColumn(), candy.getRow()};
}

// Both ends of a span belong to it. A span that ends before it begins gives no cells, on which
// `appraise` relies for row 0.
Cells area(Span columns, Span rows) {
    Cells cells;
    for (int column = columns.first; column <= columns.last; ++column) {
        for (int row = rows.first; row <= rows.last; ++row) cells.set(cellIndex(column, row));
    }
    return cells;
}

// Goes through the cells by index, a column at a time. The division has to undo `cellIndex`, or
// the visitor would be given the wrong cell.
void forEach(const Cells& cells, const auto& visit) {
    for (int index = 0; index < kBoardSize * kBoardSize; ++index) {
        if (cells[index]) visit(Cell{index / kBoardSize, index % kBoardSize});
    }
}

bool isBlaster(const CCCandy& candy) {
    return candy.getIsComboCandy() || candy.getIsSpecialComboCandy();
}

/// The board in the bot's head, on which it tries moves out.
class Imagination {
public:
    // The order matters: the appraisal looks up both the targets and the pieces, so it comes last.
    // The pieces are kept as plain pointers, so the object is of use only until the board changes.
    explicit Imagination(const CCLevel& level) : level_(level) {
        for (const auto& [type, count] : level.getCandyTargets()) {
            lacking_[type] = count;
            if (isColorType(type)) mostOfAColor_ = std::max(mostOfAColor_, count);
        }
        for (const CCCandy* candy : level.getCandies()) pieces_[indexOf(cellOf(*candy))] = candy;
        forEach(~Cells(), [this](Cell cell) { appraise(cell); });
    }

    double worthOfTap(const CCCandy& rocket) const { return worthOf(blastOf(rocket, cellOf(rocket))); }

    // Makes the swap in the grid, scores it and takes it back, since the same grid serves for the
    // next move. Both cells must hold a piece.
    double worthOfSwap(Move move) {
        std::swap(pieces_[indexOf(move.from)], pieces_[indexOf(move.to)]);
        Cells cleared = clearedByPair(move);
        double worth = 0;
        // Runs and squares are looked for only when the two pieces set nothing off together. Both
        // calls add to one set, so a cell in both matches is counted once, and it does not matter
        // which call goes first.
        if (cleared.none()) worth = match(move.from, cleared) + match(move.to, cleared);
        worth += worthOf(cleared);
        std::swap(pieces_[indexOf(move.from)], pieces_[indexOf(move.to)]);
        return worth;
    }

private:
    const CCCandy* pieceAt(Cell cell) const {
        return isOnBoard(cell.column, cell.row) ? pieces_[indexOf(cell)] : nullptr;
    }

    // An empty cell and one off the board both give `ECandyNone`, so callers may look past the
    // edge without a check.
    ECandyType typeAt(Cell cell) const { return pieceAt(cell) ? pieceAt(cell)->getCandyType() : ECandyNone; }

    /// Notes what clearing this cell and those around it is worth, whichever pieces stand there.
    void appraise(Cell cell) {
        const auto [column, row] = cell;
        const ECandyType type = typeAt(cell);
        // A cookie is looked up by its place, apart from the pieces, so its worth stays with the
        // cell when pieces are swapped. It counts only while its kind is still lacking.
        const bool hasCookie =
            (lacking_[ECandyWaferCookie] > 0 && level_.getWaferCandyAtColumnAndRow(column, row)) ||
            (lacking_[ECandyBlockerCookie] > 0 && level_.getBlockerCookieAtColumnAndRow(column, row));
        const auto add = [this](const Cells& cells, double worth) {
            forEach(cells, [&](Cell other) { placeWorth_[indexOf(other)] += worth; });
        };
        if (hasCookie) placeWorth_[indexOf(cell)] += kObstacle;
        // A wanted cupcake in column 4, row 5 adds 2 to rows 0 to 4 of that column. In row 0 the
        // span ends at -1 and nothing is added.
        if (lacking_[type] > 0 && isCollectibleType(type)) {
            add(area(board::only(column), {0, row - 1}), kCollectibleStep);
        }
        if (hasCookie || (lacking_[type] > 0 && !isColorType(type))) {
            add(area(board::blockAround(column), {0, std::min(row + 1, kLastLine)}), kStirring);
        }
    }

    double worthOfPiece(Cell cell) const {
        const ECandyType type = typeAt(cell);
        // Comes before the check of what is lacking, so a gingerbread counts even where it is no
        // target.
        if (type == ECandyEnemyGingerBread) return kEnemy + kGingerbreadPerRow * cell.row;
        if (lacking_[type] <= 0) return kAnyPiece;
        // Lies between 0.3 and 1. With 20 red and 10 blue lacking, a red sweet is worth 1 and a
        // blue one 0.3 + 0.7 * 10 / 20 = 0.65.
        if (isColorType(type)) return 0.3 + 0.7 * lacking_[type] / mostOfAColor_;
        return isJellyType(type) ? kObstacle : isEnemyType(type) ? kEnemy : kCollectible;
    }

    /// Counts the jelly and the enemies that are hit beside the cells too.
    double worthOf(const Cells& cleared) const {
        // Neighbours go into a copy, so what is hit from the side does not hit its own neighbours
        // in turn, and a cell hit from two sides counts once.
        Cells gone = cleared;
        forEach(cleared, [&](Cell cell) {
            if (!isColorType(typeAt(cell))) return;
            for (const Cell step : kSteps) {
                const ECandyType beside = typeAt(cell + step);
                // The unary plus turns both enumerators into integers to compare them, so a
                // jelly's colour and the sweet's type must be numbered alike.
                const bool isItsJelly =
                    beside == ECandyColoredJellyCookie && +pieceAt(cell + step)->getCandyColor() == +typeAt(cell);
                if (isItsJelly || beside == ECandyJellyCookie || isEnemyType(beside)) gone.set(indexOf(cell + step));
            }
        });
        double worth = 0;
        forEach(gone, [&](Cell cell) { worth += pieceAt(cell) ? worthOfPiece(cell) + placeWorth_[indexOf(cell)] : 0; });
        return worth;
    }

    /// What a special piece clears when it goes off in that cell.
    static Cells blastOf(const CCCandy& piece, Cell cell) {
        using namespace board;
        // Stays empty for an ordinary piece, so `match` can ask for the blast of each piece that
        // it clears.
        Cells cells;
        if (piece.getIsRocket()) {
            for (; isOnBoard(cell.column, cell.row); cell = cell + kSteps[piece.getRocketDirection()]) {
                cells.set(indexOf(cell));
            }
        } else if (piece.getIsComboCandy()) {
            const bool isRow = piece.getDirection() == EComboHorizontal;
            cells = isRow ? area(kAllLines, only(cell.row)) : area(only(cell.column), kAllLines);
        } else if (piece.getIsSpecialComboCandy() || piece.getIsBombCandy()) {
            cells = area(blockAround(cell.column), blockAround(cell.row));
        }
        return cells;
    }

    /// Roughly what two special pieces, or a bomb and any other, clear together. Empty for an ordinary swap.
    Cells clearedByPair(Move move) const {
        using namespace board;
        // The swap is already made in the grid, so `a` is the piece that was dragged and `b` the
        // one that gave way.
        const CCCandy& a = *pieceAt(move.to);
        const CCCandy& b = *pieceAt(move.from);
        if (a.getIsBombCandy() && b.getIsBombCandy()) return ~Cells();
        const auto isSpecial = [](const CCCandy& candy) { return isBlaster(candy) || candy.getIsBombCandy(); };
        if (isSpecial(a) && isSpecial(b)) {
            if (a.getIsComboCandy() && b.getIsComboCandy()) {
                return area(kAllLines, only(move.to.row)) | area(only(move.from.column), kAllLines);
            }
            // Two line pieces have returned above, so at most one is left. If `a` is not it, `b`
            // need not be either, hence the second check.
            const CCCandy& line = a.getIsComboCandy() ? a : b;
            if (line.getIsComboCandy() && line.getDirection() == EComboVertical) {
                return area(linesAround(move.to.column), kAllLines);
            }
            const bool areBlocks = a.getIsSpecialComboCandy() && b.getIsSpecialComboCandy();
            // Two block pieces clear an area around the end of the drag. What else gets here, a
            // horizontal line with a block or a bomb, or a bomb with a block, clears whole rows.
            return area(areBlocks ? linesAround(move.to.column) : kAllLines, linesAround(move.to.row));
        }
        Cells cells;
        if (a.getIsBombCandy() || b.getIsBombCandy()) {
            // Here just one of the two is a bomb and the other is ordinary, so the bomb takes each
            // cell that has the other's type.
            const ECandyType color = (a.getIsBombCandy() ? b : a).getCandyType();
            forEach(~Cells(), [&](Cell cell) { cells[indexOf(cell)] = typeAt(cell) == color; });
        }
        return cells;
    }

    /// Adds what the runs and squares through the cell clear, and returns the worth of the special pieces they leave.
    double match(Cell cell, Cells& cleared) const {
        // The cell must hold a piece. Beyond the edge the type is `ECandyNone`, which stops
        // `reach`; from an empty cell it would match there without end.
        const auto isAlike = [&](Cell other) { return typeAt(other) == typeAt(cell); };
        const auto reach = [&](Cell step) {
            int count = 0;
            for (Cell next = cell + step; isAlike(next); next = next + step) ++count;
            return count;
        };
        const Span across{cell.column - reach({-1, 0}), cell.column + reach({1, 0})};
        const Span upright{cell.row - reach({0, -1}), cell.row + reach({0, 1})};

        Cells matched;
        double worth = 0;
        for (const Cells& run : {area(across, board::only(cell.row)), area(board::only(cell.column), upright)}) {
            const std::size_t length = run.count();
            if (length < 3) continue;
            // A run of 3 earns nothing by itself, but an upright one that crosses a matched run
            // earns a line piece. So 4 across and 3 upright give 2 + 2 = 4.
            worth += length == 5 ? kNewBomb : length == 4 || matched.any() ? kNewLineSpecial : 0;
            matched |= run;
        }
        // The cell can be any corner of a 2 by 2 square, so each possible low corner is tried. In
        // the middle of a long side of a 2 by 3 block it belongs to two squares and earns 1.5
        // twice.
        for (const Cell corner : {Cell{-1, -1}, Cell{-1, 0}, Cell{0, -1}, Cell{0, 0}}) {
            const Cell low = cell + corner;
            if (isAlike(low) && isAlike(low + Cell{1, 0}) && isAlike(low + Cell{0, 1}) && isAlike(low + Cell{1, 1})) {
                matched |= area({low.column, low.column + 1}, {low.row, low.row + 1});
                worth += kNewRocket;
            }
        }
        cleared |= matched;
        // Sets off the special pieces in the match, but not those that their blasts reach.
        forEach(matched, [&](Cell member) { cleared |= blastOf(*pieceAt(member), member); });
        return worth;
    }

    const CCLevel& level_;
    std::array<const CCCandy*, kBoardSize * kBoardSize> pieces_{};
    std::array<double, kBoardSize * kBoardSize> placeWorth_{};
    std::array<int, ECandyRocket + 1> lacking_{};  ///< By type.
    int mostOfAColor_ = 1;
};

std::vector<Move> matchingSwaps(const CCLevel& level) {
    std::vector<Move> moves;
    for (const CCSwap* swap : level.getPossibleSwaps()) moves.push_back({cellOf(*swap->candyA), cellOf(*swap->candyB)});
    return moves;
}

/// The rocket's lesson lays out a board on which the tap is the only move.
std::optional<Move> tapAnyRocket(const CCLevel& level) {
    const CandyList rockets = level.getRocketCandies();
    if (rockets.empty()) return std::nullopt;
    return Move{cellOf(*rockets.front()), cellOf(*rockets.front())};
}

/// The swaps that need no match: a bomb with any sweet, and two special pieces.
void addSpecialPairs(const CCLevel& level, std::vector<Move>& moves) {
    // The special piece has to pass this as well as its partner. A null pointer, which stands for
    // no piece, does not pass.
    const auto canMove = [&](const CCCandy* candy) {
        return candy && isColorType(candy->getCandyType()) &&
               !level.getBlockerCookieAtColumnAndRow(candy->getColumn(), candy->getRow());
    };
    for (const CCCandy* candy : level.getCandies()) {
        if (!(isBlaster(*candy) || candy->getIsBombCandy()) || !canMove(candy)) continue;
        // Covers the 3 by 3 block around the piece, diagonals too; place 4 is the piece itself.
        // Two blasters are listed from both ends, as the direction can change what `clearedByPair`
        // gives. A bomb with a blaster is listed from the bomb alone.
        for (int place = 0; place < 9; ++place) {
            const Cell to = cellOf(*candy) + Cell{place / 3 - 1, place % 3 - 1};
            const CCCandy* other = level.getCandyAtColumnAndRow(to.column, to.row);
            if (other != candy && canMove(other) && (candy->getIsBombCandy() || isBlaster(*other))) {
                moves.push_back({cellOf(*candy), to});
            }
        }
    }
}

}  // namespace

std::optional<Move> bestMove(const CCLevel& level, Dice& dice) {
    Imagination imagination(level);
    // A rocket costs no move, so it is fired as soon as it points at something wanted.
    for (const CCCandy* rocket : level.getRocketCandies()) {
        // Leaving the worth of places aside, nine ordinary pieces come to 0.45 and do not reach
        // the limit, while one sweet of the colour lacked most does so alone.
        if (imagination.worthOfTap(*rocket) >= 1) return Move{cellOf(*rocket), cellOf(*rocket)};
    }

    std::vector<Move> moves = matchingSwaps(level);
    addSpecialPairs(level, moves);
    std::optional<Move> best;
    // Lower than any score, so the first move is taken even if it is worth next to nothing.
    double bestWorth = -1;
    for (const Move& move : moves) {
        // The dice add less than 0.01, so they cannot outweigh even one ordinary piece at 0.05.
        const double worth = imagination.worthOfSwap(move) + dice.between(0, 99) * 1e-4;  // The dice settle a tie.
        if (worth <= bestWorth) continue;
        best = move;
        bestWorth = worth;
    }
    return best ? best : tapAnyRocket(level);
}

std::optional<Move> randomMove(const CCLevel& level, Dice& dice) {
    std::vector<Move> moves = matchingSwaps(level);
    return moves.empty() ? tapAnyRocket(level) : dice.take(moves);
}

}  // namespace levels
