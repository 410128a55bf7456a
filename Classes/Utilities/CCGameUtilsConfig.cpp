// The configuration files, and the download of levels that came out after the game was packaged.

#include "Engine/core/Log.h"
#include "Engine/storage/Files.h"
#include "Engine/storage/Store.h"
#include "Platform/FirebaseBridge.h"
#include "Utilities/Bounds.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;

namespace {

// loadUpdateFiles joins the file name straight on, so the final slash must stay; the same folder
// serves the disk check and the download.
constexpr char kDownloadedLevelsFolder[] = "Resources/Levels/";

const char* configFile(eConfigTypes kind) {
    switch (kind) {
        case eConfigUtilities: return "Data/utilities.json";
        case eConfigTutorial: return "Data/tutorial.json";
        case eConfigDownload: return "Data/download.json";
        case eConfigShops: break;
    }
    return "Data/shops.json";
}

/// A value of the wrong kind leaves its field at the default. For a fraction, 1 is of the wrong kind and 1.0 is not.
TutorialData tutorialRecord(const Value& element) {
    const auto isFraction = [&](const char* key) { return element[key].type() == Value::Type::Double; };
    const auto fraction = [&](const char* key) { return isFraction(key) ? element[key].asFloat() : 0; };
    const auto integer = [&](const char* key) { return element[key].isInt() ? element[key].asInt() : 0; };
    const auto text = [&](const char* key) { return element[key].isString() ? element[key].asString() : ""; };
    // Both coordinates must be fractions: startX 0.5 with startY 1 gives the origin, not (0.5, 0).
    const auto point = [&](const char* x, const char* y) {
        return isFraction(x) && isFraction(y) ? Vec2{fraction(x), fraction(y)} : Vec2{};
    };

    TutorialData record;
    record.setId(integer("id"));
    record.setPageNumber(integer("page"));
    record.setType(text("type"));
    record.setImage(text("image"));
    record.setStartPoint(point("startX", "startY"));
    record.setEndPoint(point("endX", "endY"));
    record.setMoveDuration(fraction("moveDuration"));
    record.setStartScale(fraction("scaleMin"));
    record.setEndScale(fraction("scaleMax"));
    record.setScaleDuration(fraction("scaleDuration"));
    return record;
}

}  // namespace

void CCGameUtils::loadAndParseConfig(eConfigTypes kind) {
    parseConfig(kind, loadConfigFromFile(kind));
}

std::string CCGameUtils::loadConfigFromFile(eConfigTypes kind) {
    return files::read(configFile(kind)).value_or("");
}

void CCGameUtils::parseConfig(eConfigTypes kind, std::string_view text) {
    // The other kinds' text is dropped: only the tutorial has a parser.
    if (kind == eConfigTutorial) parseTasksConfig(kind, text);
}

void CCGameUtils::parseTasksConfig(eConfigTypes kind, std::string_view text) {
    const Value document = plaza::utils::JsonUtils::parse(text);
    if (!document.isVector()) {
        warn("The game cannot go on: {} is missing or is no JSON array.", configFile(kind));
        // This does not leave the function: the lines below still run, and empty the list.
        director::end(1);
    }
    tutorialData.clear();
    for (const Value& element : document.asVector()) tutorialData.push_back(tutorialRecord(element));
}

// Example with 400 playable and 403 announced: the loop covers levels 401 to 403. The first call
// requests the missing files and leaves the count at 400; a later call that finds all three on
// disk stores 403. A call with force requests all three whatever is on disk, so it never raises
// the count itself.
void CCGameUtils::loadUpdateFiles(bool force) {
    constexpr char kAnnouncedKey[] = "total_number_of_levels";
    const int announced = getFirebaseIntegerValue(kAnnouncedKey);
    const int playable = bounds::levelCount();
    // The comparison comes first, so the 0 of an unknown key returns without a warning; 20000 is
    // logged and refused before it can drive the loop.
    if (announced <= playable || !bounds::isLevelNumber(kAnnouncedKey, announced)) return;

    bool complete = true;
    for (int previous = playable; previous < announced; ++previous) {
        const std::string name = fmt::format("Level{}.plist", previous + 1);
        if (!force && files::exists(files::writablePath() + kDownloadedLevelsFolder + name)) continue;
        FirebaseBridge::downloadFileTo(name, files::writablePath(), kDownloadedLevelsFolder);
        // The download is only requested here, so even a file that arrives soon counts as missing
        // until the next call.
        complete = false;
    }
    if (complete) store::set(keys::kLevelCount, announced);
}
