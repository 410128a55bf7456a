/*
 * Lists the best players by score and fills in their pictures as they arrive. init loads
 * placeholder rows and sets up the listeners, onEnter asks for the scores, and the answer comes
 * back as an event whose JSON replaces the rows, which are then sorted and redrawn. The table's
 * callbacks build cells from the rows by index, so a change to them needs a reloadData. A picture
 * comes either through the photo loader's event or through downLoadImage, whose answer is stored
 * as a file here.
 */
#include "Social/RankingLayer.h"

#include <algorithm>

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Social/PlayerCell.h"
#include "UI/Avatar.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/GraphObject.h"
#include "plaza/facebook/PhotoLoader.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using namespace plaza::facebook;

namespace {

constexpr int kTopCount = 10;

float rowWidth() {
    return windowSize().width * 0.8f;
}

/// Takes the answer's rows and the placeholders alike. What is missing or unreadable counts as empty or as 0.
std::vector<RankingLayer::Row> rowsOf(const Value& entries) {
    std::vector<RankingLayer::Row> rows;
    for (const Value& entry : entries.asVector()) {
        rows.push_back({.fbId = entry["fbId"].asString(),
                        .name = entry["name"].asString(),
                        .contestId = entry["contestId"].asString(),
                        .points = entry["points"].asInt(),
                        .numberOfAttempts = entry["numberOfAttempts"].asInt(),
                        .totalDurationPlayed = entry["totalDurationPlayed"].asInt()});
    }
    return rows;
}

// A row without an id gets no avatar. Otherwise the cell learns the id before the download starts,
// because the loader's event finds the cell by it.
void addAvatar(RoundAvatarCell& cell, const std::string& id, Vec2 position, float maskScale, float scale) {
    if (id.empty()) return;
    Sprite* standIn = Sprite::createWithPicture(res::kAvatar);
    Avatar* avatar = Avatar::create(res::kCircle, maskScale, standIn);
    if (!standIn || !avatar) return;
    standIn->setTag(Value(id).asInt());
    avatar->setScale(scale);
    cell.addAvatar(avatar, position, id);

    PhotoLoader* photos = PhotoLoader::getInstance();
    if (!photos->isPhotoExist(id)) photos->download(id);
}

Label* nameLabel(const std::string& name) {
    constexpr std::size_t kLongName = 16;
    // The size is in bytes and of the uncut name: 15 bytes give 34, 16 give 25, and eight two-byte
    // letters already count as 16.
    Label* label = look::label(shortened(name), name.size() < kLongName ? 34 : 25, kBlack);
    label->setDimensions({rowWidth() / 2, 0});
    label->shrinkToFit({rowWidth() / 2, 70});
    return label;
}

/// A bar with a caption, and a figure right after it.
void addFigure(Node& cell, float y, const char* captionKey, const std::string& figure) {
    cell.add(Sprite::createWithPicture(res::kRankbox4), {rowWidth() * 0.65f, y});
    const Label* caption = cell.add(look::label(CCLocalizedString(captionKey), 22), {rowWidth() * 0.6f, y});
    Label* value = look::label(figure, 22);
    // Positions are centres, so half of each width puts the figure against the caption's right
    // edge: a caption at 360 and 80 wide with a figure 40 wide gives 360 + 40 + 20 = 420.
    cell.add(value, {caption->getPositionX() + caption->getWidth() / 2 + value->getWidth() / 2, y});
}

void fillRow(RoundAvatarCell& cell, const RankingLayer::Row& row, int index) {
    const float width = rowWidth();
    const Vec2 portrait{width * 0.21f, 125};
    if (Sprite* frame = cell.add(Sprite::createWithPicture(res::kRankbox1), {width / 2, 125})) frame->setTag(index);
    cell.add(nameLabel(row.name), {width * 0.65f, 175});
    cell.add(Sprite::createWithPicture(res::kRankcircle), portrait);
    addAvatar(cell, row.fbId, portrait, 0.27f, 0.95f);
    addFigure(cell, 107.5f, "Score: ", std::to_string(row.points));
    addFigure(cell, 57.5f, "Rank", fmt::format(" : {}", index + 1));
}

}  // namespace

bool RankingLayer::init() {
    if (!Layer::init()) return false;
    const Size window = windowSize();
    rows = rowsOf(plist::read(res::kMissionTable)["Rankings"]);
    online_ = Android::isOnline();

    shopListView = add(TableView::create(this, {window.width, window.height * 0.75f}), {0, window.height * 0.1f});
    shopListView->setDelegate(this);
    loadingLabel = add(look::label(CCLocalizedString(online_ ? "ListLoad" : "Offline"), 30, kBlack),
                       {window.width * 0.4f, window.height * 0.5f});
    loadingLabel->shrinkToFit({rowWidth() * 0.85f, 0});

    listenFor(events::kLeaderboard, [this](const CustomEvent& event) { onLeaderboardData(event.data.asString()); });
    listenFor(PhotoLoaderLoadedNotification, [this](const CustomEvent& event) { onPhotoDownloaded(event); });
    return true;
}

void RankingLayer::onEnter() {
    Layer::onEnter();
    FirebaseBridge::getLeaderboardScores(kTopCount, store::getBool(keys::kContestMode));
}

void RankingLayer::onLeaderboardData(const std::string& json) {
    if (json.empty()) return;
    rows = rowsOf(plaza::utils::JsonUtils::parse(json));
    // The row order is the rank, so sorting comes before the reload. Equal scores keep the
    // answer's order: 50, 80, 50 becomes 80, first 50, second 50.
    std::stable_sort(rows.begin(), rows.end(), compare);
    shopListView->reloadData();
}

void RankingLayer::onTopScoresCallback(std::string json) {
    dispatchEvent(events::kLeaderboard, std::move(json));
}

// Pictures

void RankingLayer::onPhotoDownloaded(const CustomEvent& event) {
    PlayerCell::showArrivedPhoto(*shopListView, rows.size(), event);
}

void RankingLayer::downLoadImage(std::string id, std::string url) {
    if (!isSafeId(id)) return;
    // The id travels as the request's tag, by which the answer finds its row, and later names the
    // file.
    http::get(std::move(url), std::move(id),
              whileAlive(this, [this](const http::Response& response) { onImageDownLoaded(response); }));
}

void RankingLayer::onImageDownLoaded(const http::Response& response) {
    if (response.code != 200 || !response.error.empty()) {
        log("response failed");
        log("error buffer: {}", response.error);
        return;
    }
    // The rows may have been replaced while the picture was on its way, so the player is looked up
    // again; for one who has dropped out of the list nothing is stored.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& each) { return each.fbId == response.tag; });
    if (row == rows.end() || !isSafeId(response.tag)) return;

    // An error page that came with status 200 does not decode, and is not stored.
    const std::string file = files::writablePath() + response.tag + ".jpg";
    if (!Image::decode(response.body) || !files::write(file, response.body)) return;
    // The cell is null for a row out of view; the file is stored all the same. The cast holds
    // because tableCellAtIndex makes no other type.
    if (auto* cell = static_cast<RoundAvatarCell*>(shopListView->cellAtIndex(static_cast<int>(row - rows.begin())))) {
        cell->showPhoto(Texture::loadUncached(file));
    }
}

// The list

int RankingLayer::numberOfCellsInTableView(TableView* /*table*/) {
    // Offline the count is 0 even with placeholder rows, so the label stays. The first count with
    // rows to show removes it, and the exchange clears the field so that later counts skip this.
    if (!online_ || rows.empty()) return 0;
    if (loadingLabel) std::exchange(loadingLabel, nullptr)->removeFromParent();
    return static_cast<int>(rows.size());
}

Size RankingLayer::tableCellSizeForIndex(TableView* /*table*/, int /*index*/) {
    // The contents are placed to match these heights: the avatars' y of 50 and 125 are their
    // middles.
    return {rowWidth(), miniList ? 100.f : 250.f};
}

TableViewCell* RankingLayer::tableCellAtIndex(TableView* /*table*/, int index) {
    // Each cell is made anew: the helpers only add children, so a reused cell would pile one row
    // on another.
    auto* cell = make<RoundAvatarCell>();
    if (miniList) {
        addAvatar(*cell, rows[index].fbId, {rowWidth() * 0.88f, 50}, 0.25f, 0.6f);
    } else {
        fillRow(*cell, rows[index], index);
    }
    return cell;
}

void RankingLayer::tableCellTouched(TableView* /*table*/, TableViewCell* cell) {
    log("{}", cell->getIndex());
}
