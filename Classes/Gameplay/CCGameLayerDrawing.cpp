// The board's cells and pieces as sprites.

#include <array>

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/GameLayerNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

/// By `ERocketDirection`.
constexpr std::array<float, 4> kRocketRotations{0, -270, -180, -90};

/// Row by row from the bottom, each from the left.
void forEachCell(const std::function<void(int column, int row)>& visit) {
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) visit(column, row);
    }
}

}  // namespace

Vec2 CCGameLayer::createPointForCandy(int column, int row) {
    // Column 2 has its centre 2.5 tiles from the left. The range is not checked, and the refill
    // depends on that when it asks for a point one row above the top row.
    return {(column + 0.5f) * tileWidth, (row + 0.5f) * tileHeight};
}

bool CCGameLayer::convertPointToCandyLayer(Vec2 point, int* column, int* row) {
    // The upper edges are excluded, so the division gives at most kBoardSize - 1. Negative values
    // must be sorted out before the cast, which cuts toward zero and would turn -0.4 of a tile
    // into column 0. Outside the board both results are kNoCell.
    const bool inside =
        point.x >= 0 && point.x < kBoardSize * tileWidth && point.y >= 0 && point.y < kBoardSize * tileHeight;
    *column = inside ? static_cast<int>(point.x / tileWidth) : kNoCell;
    *row = inside ? static_cast<int>(point.y / tileHeight) : kNoCell;
    return inside;
}

Vec2 CCGameLayer::cellCentre(const CCCandy* candy) {
    return createPointForCandy(candy->getColumn(), candy->getRow());
}

Vec2 CCGameLayer::pointOnLayer(const CCCandy* candy) const {
    // Follows the sprite while it is moving and falls back to the cell once the piece has none.
    // The layer's own position is added because the result is used for nodes outside candiesLayer.
    return candiesLayer->getPosition() + (candy->sprite ? candy->sprite->getPosition() : cellCentre(candy));
}

CCCandy* CCGameLayer::candyUnder(Vec2 windowPoint) const {
    int column, row;
    // Gives null for a point beside the board as well as for a cell without a piece, so callers
    // test for both with one check.
    if (!convertPointToCandyLayer(candiesLayer->convertToNodeSpace(windowPoint), &column, &row)) return nullptr;
    return level->getCandyAtColumnAndRow(column, row);
}

bool CCGameLayer::isStillOnBoard(const CCCandy* candy) const {
    // Compares identity, not kind: if another piece, or none, now holds the cell that this one
    // names as its own, it has left the board.
    return level->getCandyAtColumnAndRow(candy->getColumn(), candy->getRow()) == candy;
}

void CCGameLayer::addTiles() {
    addCornerFrames();
    forEachCell([this](int column, int row) {
        // A cell without a tile gets neither mask nor background and stays a hole in the board's
        // shape.
        if (!level->getTileAtColumnRow(column, row)) return;
        const Vec2 centre = createPointForCandy(column, row);
        maskLayer->add(Sprite::create(res::kMaskTile), centre);
        // Makes the chequered pattern: cell (0, 0) is even, (1, 0) odd, (1, 1) even again.
        tilesLayer->add(Sprite::createWithFrameName((column + row) % 2 == 0 ? res::kTileEven : res::kTileOdd), centre);
    });
    addWaferCookies();
}

// The board's outline is made of pictures on the cells' corners, each named after the cells that meet there.
void CCGameLayer::addCornerFrames() {
    constexpr int kUpperLeft = 1, kUpperRight = 2, kLowerLeft = 4, kLowerRight = 8;
    constexpr int kCopies = 3;  // The pictures are translucent.
    const auto bit = [this](int column, int row, int value) {
        return level->getTileAtColumnRow(column, row) ? value : 0;
    };
    // There is one more line of corners than of cells, hence <=. At the edges the model is asked
    // for cells just off the board, at -1 and at kBoardSize, and has to answer that there is no
    // tile.
    for (int row = 0; row <= kBoardSize; ++row) {
        for (int column = 0; column <= kBoardSize; ++column) {
            // Each of the four cells around the corner adds its own bit, so the sum names one
            // arrangement. At the lower left corner of a full board only the upper right cell
            // exists, which gives 2 and the picture Tile_2.
            const int cells = bit(column - 1, row, kUpperLeft) + bit(column, row, kUpperRight) +
                              bit(column - 1, row - 1, kLowerLeft) + bit(column, row - 1, kLowerRight);
            // No picture is placed where no cell meets the corner, or where just two touch
            // diagonally: 2 + 4 = 6 and 1 + 8 = 9.
            if (cells == 0 || cells == kUpperRight + kLowerLeft || cells == kUpperLeft + kLowerRight) continue;
            const SpriteFrame frame = SpriteFrame::ofFile(fmt::format("Tiles/Tile_{}@2x.png", cells));
            // A picture that could not be loaded ends the loop before its first round, so the
            // corner is left bare.
            for (int copy = 0; frame && copy < kCopies; ++copy) {
                tilesLayer->add(Sprite::createWithFrame(frame), {column * tileWidth, row * tileHeight});
            }
        }
    }
}

Sprite* CCGameLayer::addSpriteFor(CCCandy* candy, int z) {
    Sprite* sprite = candiesLayer->add(Sprite::create(candy->getSpriteName()), cellCentre(candy), z);
    if (sprite && candy->getIsRocket()) sprite->setRotation(kRocketRotations[candy->getRocketDirection()]);
    // Stored even when the picture could not be made; the null pointer then tells the other
    // methods to pass the piece over.
    candy->sprite = sprite;
    return sprite;
}

void CCGameLayer::addWaferCookies() {
    forEachCell([this](int column, int row) {
        if (CCCandy* wafer = level->getWaferCandyAtColumnAndRow(column, row)) addSpriteFor(wafer, gameZ::kPiece);
    });
}

void CCGameLayer::addBlockerCookies() {
    forEachCell([this](int column, int row) {
        if (CCCandy* ice = level->getBlockerCookieAtColumnAndRow(column, row)) addSpriteFor(ice, gameZ::kBlocker);
    });
}

void CCGameLayer::popIn(const CandyList& candies, float seconds) {
    for (CCCandy* candy : candies) {
        if (Sprite* sprite = addSpriteFor(candy, gameZ::kPiece)) {
            // Starts from nothing and grows on the kScale track, the same one that squash and
            // clearPiece use.
            sprite->setScale(0);
            sprite->schedule(tracks::kScale, scaleTo(seconds, 1));
        }
    }
}

void CCGameLayer::addSpritesForCandies(const CandyList& candies) {
    popIn(candies, 0.3f);
}

void CCGameLayer::addSpritesForCandiesAfterReshuffle(const CandyList& candies) {
    popIn(candies, 0.5f);
}

void CCGameLayer::createCandies() {
    // The model deals the pieces first and their sprites follow; the first lesson is set up last,
    // when the pieces, the ice and the figures in the display are in place.
    addSpritesForCandies(level->shuffleCandies());
    addBlockerCookies();
    hudLayer->setTargetPoints(level->targetScore);
    hudLayer->SetStarData(level->oneStarScore, level->twoStarScore, level->threeStarScore);
    hudLayer->setMainDessertImage(res::kCharacterNormal);
    setUpFirstLesson();
}

void CCGameLayer::updateCandySprites() {
    for (const CCCandy* candy : level->getCandies()) {
        Sprite* sprite = candy->sprite;
        if (!sprite) continue;
        // The file is set only when the name differs from the one shown, as this runs over the
        // whole board in every cascade step.
        if (const std::string picture = candy->getSpriteName(); picture != sprite->getFrame().name) {
            sprite->setFile(picture);
        }
        if (candy->getIsRocket()) {
            // Turned over half a second instead of at once, so a change of direction can be seen.
            sprite->schedule(tracks::kTurn, rotateTo(0.5f, kRocketRotations[candy->getRocketDirection()]));
        }
    }
}
