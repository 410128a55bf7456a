/*
 * Turns the property list of a level into a checked `LevelFile`, or into an error text. `read`
 * finds the text by level number and hands it to `parse`, which lets `levelIn` gather the parts
 * one after another. A helper that meets bad data throws `Malformed`, which ends the whole
 * reading, and `parse` turns that into a refusal, so a caller never gets half a level.
 */
#include "Board/LevelFile.h"

#include <fmt/printf.h>

#include <charconv>
#include <stdexcept>

#include "Engine/storage/Files.h"
#include "Engine/storage/PropertyList.h"
#include "Utilities/PowerUps.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

/// Why a file is refused. It never leaves `LevelFile::parse`.
struct Malformed : std::runtime_error {
    template <typename... Args>
    explicit Malformed(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

LevelFileResult refusal(std::string_view fileName, std::string_view cause) {
    return {.error = fmt::format("{}: {}", fileName, cause)};
}

/// A number, or a text that holds a decimal integer and nothing else but blanks.
std::optional<int> integerOf(const Value& value) {
    if (value.isInt() || value.type() == Value::Type::Double) return value.asInt();
    if (!value.isString()) return std::nullopt;

    constexpr char kBlanks[] = " \t\r\n";
    std::string text = value.asString();
    // For a text of blanks alone the search gives `npos`, and this erases all of it. The next
    // search then gives `npos` too, which plus 1 wraps to 0, so the text stays empty and
    // `from_chars` refuses it.
    text.erase(0, text.find_first_not_of(kBlanks));
    text.erase(text.find_last_not_of(kBlanks) + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit, so "12x" gives 12 with `end` at
    // the x and is refused here. A number too large for an int sets `error`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

int countOf(const Value& value, std::string_view name) {
    const std::optional<int> count = integerOf(value);
    if (!count || *count < 0) throw Malformed("\"{}\" is not a whole number of 0 or more", name);
    return *count;
}

/// Each move left at a win is played out on screen, so a downloaded level must not hold days of them.
int movesOf(const Value& value) {
    constexpr int kMostMoves = 999;
    // `countOf` has already refused negative numbers, so what passes is 0 to 999.
    const int moves = countOf(value, "moves");
    if (moves > kMostMoves) throw Malformed("\"moves\" is more than {}", kMostMoves);
    return moves;
}

/// Empty when the file leaves it out.
const ValueMap& dictionaryIn(const Value& root, std::string_view key) {
    const Value& value = root[key];
    if (!value.isNull() && !value.isMap()) throw Malformed("\"{}\" is not a dictionary", key);
    return value.asMap();
}

CellCodes tilesIn(const Value& root) {
    if (root["tiles"].isNull()) throw Malformed("there is no \"tiles\"");
    const ValueVector& rows = root["tiles"].asVector();
    // Rows beyond the board's size are ignored, and so are further codes within a row. Too few
    // would make the loops below read past the end.
    if (rows.size() < kBoardSize) throw Malformed("\"tiles\" is not an array of {} rows", kBoardSize);

    CellCodes tiles;
    for (int line = 0; line < kBoardSize; ++line) {
        const ValueVector& codes = rows[line].asVector();
        if (codes.size() < kBoardSize) {
            throw Malformed("row {} of \"tiles\" is not an array of {} codes", line + 1, kBoardSize);
        }
        for (int column = 0; column < kBoardSize; ++column) {
            // Any whole number passes, even one that `ECellCode` does not list.
            const std::optional<int> code = integerOf(codes[column]);
            if (!code) throw Malformed("code {} in row {} of \"tiles\" is not a whole number", column + 1, line + 1);
            tiles[line][column] = *code;
        }
    }
    return tiles;
}

CandyTargets targetsIn(const Value& root) {
    CandyTargets targets;
    for (const auto& [key, count] : dictionaryIn(root, "targetCandies")) {
        const int type = integerOf(key).value_or(ECandyNone);
        if (type < ECandyYellow || type > ECandyRocket) throw Malformed("target \"{}\" is no kind of piece", key);
        // Two spellings of one number, with and without a leading blank, reach the same entry, and
        // the later count replaces the earlier one.
        targets[static_cast<ECandyType>(type)] = countOf(count, "targetCandies/" + key);
    }
    return targets;
}

LevelFile levelIn(const Value& root) {
    if (!root.isMap()) throw Malformed("it is not a property list that holds a dictionary");

    LevelFile level{.tiles = tilesIn(root), .targets = targetsIn(root)};
    // Only the tiles are required. Without "moves" the level keeps 0, and without "gift" the
    // optional stays empty, which is not the same as a gift of 0.
    if (const Value& moves = root["moves"]; !moves.isNull()) level.moves = movesOf(moves);
    if (const Value& gift = root["gift"]; !gift.isNull() && gift != Value("")) level.gift = countOf(gift, "gift");
    for (const auto& [key, count] : dictionaryIn(root, "power")) {
        // Levels are also downloaded, and must not be able to write to the rest of the save.
        if (!findPowerUp(key)) throw Malformed("power \"{}\" is no power-up", key);
        level.powerUps[key] = countOf(count, "power/" + key);
    }
    return level;
}

}  // namespace

std::string LevelFile::nameOf(int levelNumber) {
    return fmt::sprintf(res::kLevelFiles, levelNumber);
}

LevelFileResult LevelFile::read(int levelNumber) {
    const std::string name = nameOf(levelNumber);
    const std::optional<std::string> text = files::read(name);
    return text ? parse(*text, name) : refusal(name, "the file is missing or unreadable");
}

LevelFileResult LevelFile::parse(std::string_view text, std::string_view fileName) {
    try {
        // Only `Malformed` becomes a refusal. Any other exception goes on to the caller.
        return {.level = levelIn(plist::parse(text))};
    } catch (const Malformed& cause) {
        return refusal(fileName, cause.what());
    }
}
