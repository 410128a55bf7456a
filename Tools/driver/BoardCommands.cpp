// The driver's commands for the level being played.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCGameScene.h"
#include "Tools/driver/Driver.h"
#include "Tools/driver/ShownNodes.h"

using namespace engine;

namespace {

/// Null unless a level is the running scene and still has the board.
CCGameLayer* runningLevel() {
    const auto* scene = dynamic_cast<CCGameScene*>(director::runningScene());
    return scene && scene->gameLayer == CCGameScene::getSharedGameLayer() ? scene->gameLayer : nullptr;
}

// Uses the same words that put accepts. An ordinary piece and an empty cell both give a null
// value.
Value specialOf(const CCCandy* candy) {
    if (!candy) return {};
    if (candy->getIsComboCandy()) return candy->getDirection() == EComboHorizontal ? "row" : "column";
    if (candy->getIsSpecialComboCandy()) return "block";
    return candy->getIsBombCandy() ? Value("bomb") : Value();
}

// Goes by rows from row 0. Places without a tile are left out, so the list can be shorter than the
// full square, while a tile without a piece is listed with type 0.
ValueVector cellsOf(const CCLevel& level) {
    ValueVector cells;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            if (!level.getTileAtColumnRow(column, row)) continue;
            const CCCandy* candy = level.getCandyAtColumnAndRow(column, row);
            cells.emplace_back(ValueMap{{"column", column},
                                        {"row", row},
                                        {"type", candy ? static_cast<int>(candy->getCandyType()) : 0},
                                        {"special", specialOf(candy)},
                                        {"wafer", level.getWaferCandyAtColumnAndRow(column, row) != nullptr},
                                        {"blocker", level.getBlockerCookieAtColumnAndRow(column, row) != nullptr}});
        }
    }
    return cells;
}

/// The piece stays the same object, so that its sprite and whatever names it stay valid.
void turnInto(CCCandy& candy, ECandyType type, const std::string& special) {
    // Every flag is set either way, not just those of the new kind, so nothing of the old one
    // remains: a bomb turned into a mouse must stop being a bomb.
    candy.setCandyType(type);
    candy.setIsComboCandy(special == "row" || special == "column");
    // Only a row or column piece has its direction read by specialOf; the others get the
    // horizontal one as a plain default.
    candy.setDirection(special == "column" ? EComboVertical : EComboHorizontal);
    candy.setIsSpecialComboCandy(special == "block");
    candy.setIsBombCandy(special == "bomb");
    candy.setIsJellyCookie(type == ECandyJellyCookie);
    candy.setIsColoredJellyCookie(type == ECandyColoredJellyCookie);
    candy.setCandyColor(type == ECandyColoredJellyCookie ? ECandyColorYellow : ECandyColorNone);
    candy.setCollectibleCandy(isCollectibleType(type));
    // The collectibles follow one another in both enums, so the distance from the cupcake is the
    // collectible's own number: a cupcake gives 0.
    if (isCollectibleType(type)) candy.setCollectibleType(static_cast<ECollectibleItem>(type - ECandyCupcake));
    candy.setIsEnemyMouse(type == ECandyEnemyMouse);
    candy.setIsEnemyGingerBread(type == ECandyEnemyGingerBread);
    candy.setIsEnemyMonster(type == ECandyEnemyMonster);
    candy.setIsMovingEnemy(isEnemyType(type));
    candy.setIsRocket(type == ECandyRocket);
    candy.setRocketDirection(ERocketUp);
    // The sprite outlives the change, so a rotation from its former kind has to be undone.
    if (candy.sprite) candy.sprite->setRotation(0);
}

// Removes the piece before adding it, so it is listed at most once however often put names it.
// Removing an absent piece changes nothing.
CandyList withMember(CandyList list, CCCandy* candy, bool belongs) {
    std::erase(list, candy);
    if (belongs) list.emplace_back(candy);
    return list;
}

}  // namespace

Driver::Reply Driver::level(Arguments& arguments) {
    int number = 0;
    if (!(arguments >> number)) return failure("usage: level N");
    // The splash screen is about to put the title screen in its own place, and would put it in the level's.
    for (int frame = 0; frame < 60 && screenName() == "CCSplashScene"; ++frame) runFrames();

    const bool loaded = CCGameScene::enterLevel(number);
    // Weak, so that waiting for the change does not keep the old scene alive.
    const WeakPtr<Scene> left = director::runningScene();
    // The new scene takes over in a later frame, and commands such as board need it to be running.
    // The wait ends after 60 frames in any case; the answer depends on the loading alone.
    for (int frame = 0; frame < 60 && director::runningScene() == left; ++frame) runFrames();
    return loaded ? Reply{} : failure(fmt::format("level {} cannot be loaded", number));
}

Driver::Reply Driver::board(Arguments&) {
    const CCGameLayer* layer = runningLevel();
    if (!layer) return failure("no level is running");
    const CCLevel& model = *layer->level;

    ValueMap targets;
    // Map keys are texts, so a target of type 3 is found under "3".
    for (const auto& [type, count] : model.getCandyTargets()) targets[std::to_string(type)] = count;
    ValueVector swaps;
    // Each swap becomes four numbers: column and row of the one piece, then of the other.
    for (const CCSwap* swap : model.getPossibleSwaps()) {
        swaps.emplace_back(ValueVector{swap->candyA->getColumn(), swap->candyA->getRow(), swap->candyB->getColumn(),
                                       swap->candyB->getRow()});
    }
    // The position of the layer of pieces, from which a caller can work out where a cell lies in
    // the window.
    const Vec2 origin = layer->getCandiesLayer()->getPosition();
    return {{"level", model.levelNumber},    {"moves", model.movesLeft},    {"score", model.currentScore},
            {"targets", std::move(targets)}, {"ready", layer->isSettled()}, {"origin", ValueVector{origin.x, origin.y}},
            {"swaps", std::move(swaps)},     {"cells", cellsOf(model)}};
}

// Checks all arguments before it looks for the level, and changes nothing unless the cell already
// holds a piece to turn into the new one.
Driver::Reply Driver::put(Arguments& arguments) {
    int column = 0, row = 0, number = 0;
    if (!(arguments >> column >> row >> number)) return failure("usage: put COLUMN ROW TYPE [row|column|block|bomb]");
    // Wafers and blockers lie within the range of types but are no pieces: board reports them as
    // flags of the cell.
    if (number < ECandyYellow || number > ECandyRocket || number == ECandyWaferCookie ||
        number == ECandyBlockerCookie) {
        return failure("no piece has that type");
    }
    const auto type = static_cast<ECandyType>(number);
    std::string special;
    // Without a fourth word the reading fails, the text stays empty and the piece becomes an
    // ordinary one.
    if (arguments >> special) {
        const bool isKnown = special == "row" || special == "column" || special == "block" || special == "bomb";
        if (!isKnown || !isColorType(type)) return failure("a special is a row, column, block or bomb of a colour");
    }

    CCGameLayer* layer = runningLevel();
    if (!layer) return failure("no level is running");
    CCLevel& model = *layer->level;
    CCCandy* candy = model.getCandyAtColumnAndRow(column, row);
    if (!candy) return failure("that cell holds no piece");

    turnInto(*candy, type, special);
    // The model keeps rockets and enemies in lists besides the flags on the pieces. Both must
    // agree, so the piece enters or leaves each list by its new type.
    model.setRocketCandies(withMember(model.getRocketCandies(), candy, type == ECandyRocket));
    model.setEnemyActiveList(withMember(model.getEnemyActiveList(), candy, isEnemyType(type)));
    // The changed piece can make or break swaps, so they are searched again before a caller reads
    // them from board.
    model.detectPossibleSwaps();
    layer->updateCandySprites();
    return {};
}
