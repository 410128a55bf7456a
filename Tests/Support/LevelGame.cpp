/*
 * Puts small hand-written levels into the game, plays them through driver commands and looks into
 * the running level to judge the result. Entering a test level writes its file and sets the lesson
 * flags before the level opens, then waits for the board to settle. Helpers place pieces and swap
 * them, while `layer()` gives direct access to the live board.
 */
#include "Tests/Support/LevelGame.h"

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCGameScene.h"
#include "Utilities/TimeString.h"

using namespace engine;

std::string TestLevel::toPropertyList() const {
    constexpr std::string_view kCodes = " .wijJcpeMGX";
    std::string text = fmt::format("<plist><dict><key>moves</key><integer>{}</integer>", moves);
    if (gift > 0) text += fmt::format("<key>gift</key><integer>{}</integer>", gift);
    text += "<key>targetCandies</key><dict>";
    for (const auto& [type, count] : targets) text += fmt::format("<key>{}</key><integer>{}</integer>", +type, count);
    text += "</dict><key>tiles</key><array>";
    for (std::size_t line = 0; line < kBoardSize; ++line) {
        // Short rows are filled up with '.', long ones are cut, and lines that the test leaves out
        // are all '.'. A row of just 'w' becomes the code 2 followed by 1s.
        std::string row = line < rows.size() ? rows[line] : "";
        row.resize(kBoardSize, '.');
        text += "<array>";
        // The position of a sign in `kCodes` is its code, so the order there must not change. A
        // sign must be one of these, since `find` returns a huge number for any other.
        for (const char sign : row) text += fmt::format("<integer>{}</integer>", kCodes.find(sign));
        text += "</array>";
    }
    return text + "</array></dict></plist>";
}

void LevelGame::skipLessons() {
    for (const char* lesson :
         {"Match3", "MatchCross", "MatchTarget", "Match4", "MatchT", "MatchPowerUp", "MatchSquare", "MatchRocket",
          "MatchBiscuit", "MatchIce", "MatchWeight", "MatchBar", "Mouse", "Gingerbread", "Collectible", "Level2"}) {
        set(fmt::format("KeyOFTutorial{}", lesson), true);
    }
    for (const int number : {11, 22, 33, 44, 55}) set(fmt::format("KEY_OF_POWERSTART{}", number), false);
}

void LevelGame::skipDailyReward() {
    set("KeyOfDailyChallengePreviousDay", 1);
    set("firstDate", timeString::today());
}

void LevelGame::writeLevel(int number, const TestLevel& level) {
    dataFolder.write("Resources/" + LevelFile::nameOf(number), level.toPropertyList());
}

void LevelGame::enter(int number) {
    if (!std::exchange(launched_, true)) {
        run("launch");
        wait(1);
    }
    // For a level past the packaged ones the stored count is raised to reach it, but never
    // lowered.
    if (number > keys::kPackagedLevelCount && getInt(keys::kLevelCount) < number) set(keys::kLevelCount, number);
    run("level {}", number);
    wait(0.4);  // The pieces pop in.
    settle();
}

void LevelGame::enter(const TestLevel& level) {
    writeLevel(kOwnLevel, level);
    skipLessons();
    enter(kOwnLevel);
}

void LevelGame::enterCalm(const TestLevel& level) {
    enter(level);
    calmBoard();
}

CCGameLayer& LevelGame::layer() {
    const auto* scene = dynamic_cast<CCGameScene*>(director::runningScene());
    if (!scene) throw std::runtime_error("No level is running");
    return *scene->gameLayer;
}

Value LevelGame::cell(Cell cell) {
    // Held in a variable because the loop walks a list inside it; before C++23, a temporary in the
    // loop's head could be gone by then.
    const Value state = board();
    for (const Value& entry : state["cells"].asVector()) {
        if (entry["column"] == cell.column && entry["row"] == cell.row) return entry;
    }
    return {};
}

std::vector<Cell> LevelGame::cellsOf(ECandyType type) {
    std::vector<Cell> cells;
    const Value state = board();
    for (const Value& entry : state["cells"].asVector()) {
        if (entry["type"].asInt() == type) cells.push_back({entry["column"].asInt(), entry["row"].asInt()});
    }
    return cells;
}

Vec2 LevelGame::pointOf(Cell cell) {
    return layer().getCandiesLayer()->convertToWindowSpace(CCGameLayer::createPointForCandy(cell.column, cell.row));
}

void LevelGame::put(Cell cell, ECandyType type, const std::string& special) {
    run("put {} {} {} {}", cell.column, cell.row, +type, special);
}

// The colour depends only on the cell, whatever was dealt: column 3, row 1 gives 5 % 4 = 1, the
// colour after `ECandyGreen`. The four colours must therefore follow one another in the enum.
// Pieces without a colour are left alone, so a level's obstacles remain.
void LevelGame::calmBoard() {
    for (const CCCandy* candy : layer().level->getCandies()) {
        if (!isColorType(candy->getCandyType())) continue;
        // Equal colours are a knight's move apart, or two cells in a column.
        const int color = ECandyGreen + (candy->getColumn() + 2 * candy->getRow()) % 4;
        put({candy->getColumn(), candy->getRow()}, static_cast<ECandyType>(color));
    }
}

// With `left` at (2, 3) the colour goes to (2, 3), (3, 3) and (4, 4), and swapping (4, 4) with the
// gap at (4, 3) completes the line. The board must reach two columns to the right of `left` and
// one row above it.
void LevelGame::matchThree(Cell left, ECandyType color) {
    const Cell gap{left.column + 2, left.row};
    const Cell above{gap.column, gap.row + 1};
    for (const Cell cell : {left, Cell{left.column + 1, left.row}, above}) put(cell, color);
    swap(above, gap);
}

void LevelGame::playAnySwap() {
    // A swap is listed as four numbers, the column and row of each cell. `at(0)` throws when no
    // swap is possible, which ends the story.
    const ValueVector cells = board()["swaps"].asVector().at(0).asVector();
    swap({cells[0].asInt(), cells[1].asInt()}, {cells[2].asInt(), cells[3].asInt()});
}

void LevelGame::followTheHand() {
    // The two pieces that the hand moves between are the ones that pulse.
    wait(0.1);
    std::vector<Cell> pulsing;
    for (const CCCandy* candy : layer().level->getCandies()) {
        if (candy->sprite->isScheduled("scale")) pulsing.push_back({candy->getColumn(), candy->getRow()});
    }
    if (pulsing.size() != 2 || findAll(res::kSwap).size() != 1) throw std::runtime_error("No one swap is pointed at");
    swap(pulsing[0], pulsing[1]);
}

bool LevelGame::isAsking() {
    return layer().hasResult() || layer().isContinueOffered();
}

void LevelGame::settle() {
    // A result or an offer to continue also ends the wait, or a board that stays unsettled behind
    // it would run into the watchdog.
    waitUntil(
        "the board to settle", [this] { return layer().isSettled() || isAsking(); }, 180);
}

void LevelGame::playToTheEnd() {
    for (settle(); !isAsking(); settle()) playAnySwap();
}

void LevelGame::expectSoundBoard() {
    const CCLevel& level = *layer().level;
    // Counts the sprites that belong on the layer, the selection among them, to compare with its
    // children at the end. A sprite left behind by a removed piece passes every check on the cells
    // and fails only that last one.
    std::size_t sprites = layer().getSelectedSprite() ? 1 : 0;
    for (int column = 0; column < kBoardSize; ++column) {
        for (int row = 0; row < kBoardSize; ++row) {
            SCOPED_TRACE(fmt::format("cell {} {}", column, row));
            const CCCandy* piece = level.getCandyAtColumnAndRow(column, row);
            ASSERT_EQ(piece != nullptr, level.getTileAtColumnRow(column, row) != nullptr);
            for (const CCCandy* candy :
                 std::initializer_list<const CCCandy*>{piece, level.getWaferCandyAtColumnAndRow(column, row),
                                                       level.getBlockerCookieAtColumnAndRow(column, row)}) {
                if (!candy) continue;
                ++sprites;
                ASSERT_TRUE(candy->sprite && candy->sprite->getParent() == layer().getCandiesLayer());
                ASSERT_LT(candy->sprite->getPosition().distanceTo(CCGameLayer::createPointForCandy(column, row)), 0.01);
                ASSERT_EQ(candy->sprite->getFrame().name, candy->getSpriteName());
                ASSERT_EQ(candy->sprite->getOpacity(), 255);
            }
        }
    }
    ASSERT_EQ(layer().getCandiesLayer()->getChildren().size(), sprites);
}
