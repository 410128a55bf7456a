/*
 * Shows a horizontal strip of score tiles, with the invite button below. The table pulls its tile
 * count, sizes and tiles from this layer, which answers from `rows`, or with samples while `rows`
 * is empty. `populateLevelStatus` picks out one level's records, sorts them and reloads the table.
 * Photos are requested as tiles are built and arrive later through a notification, and a repeating
 * action keeps the login bonus and the invite button up to date.
 */
#include "Social/CCFriendsLevelStatusLayer.h"

#include <algorithm>
#include <array>

#include "Engine/Engine.h"
#include "Social/FacebookManager.h"
#include "Social/PlayerCell.h"
#include "UI/Avatar.h"
#include "UI/CCButton.h"
#include "UI/Look.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/PhotoLoader.h"

using namespace engine;
using namespace engine::actions;
using namespace plaza::facebook;

namespace {

constexpr Size kTile{120, 150};
constexpr Vec2 kTileCentre{kTile.width / 2, kTile.height / 2};
constexpr int kFirstAvatarTag = 6000;

constexpr std::array kSamplePictures{res::kPenguin, res::kSeal, res::kCharacterHappy, res::kYeti, res::kPolarBear};
constexpr int kSampleCount = kSamplePictures.size();
constexpr std::array kMedals{res::kFirst, res::kSecond, res::kThird};

/// The picture of a sample tile, which also stands in for a friend's own until that arrives.
Sprite* samplePicture(int index) {
    // Indexes past the last sample share its picture, so the eighth friend, index 7, gets picture
    // 4.
    Sprite* picture = Sprite::createWithPicture(kSamplePictures[std::min(index, kSampleCount - 1)]);
    if (!picture) return nullptr;
    picture->setScale(0.6f);
    picture->setTag(kFirstAvatarTag + index);
    return picture;
}

std::string samplePoints(int index) {
    // The steps of 4000 outweigh the random part, so the samples also run from best to worst: the
    // first starts at 23000, the fifth at 7000. The number is drawn anew each time a tile is
    // built.
    return std::to_string(23000 - 4000 * index + randomBelow(900));
}

Label* pointsLabel(const std::string& points) {
    constexpr Size kRoom{96, 30};
    Label* label = look::label(shortened(points), 20);
    label->setDimensions({kRoom.width, 0});
    label->shrinkToFit(kRoom);
    return label;
}

}  // namespace

bool CCFriendsLevelStatusLayer::init() {
    if (!LayerColor::init()) return false;
    const Size window = windowSize();

    if (Sprite* panel = add(Sprite::createWithPicture(res::kBottomPanel), {window.width / 2, window.height * 0.12f})) {
        panel->setScale(1.2f);
    }
    shopListView = add(TableView::create(this, {window.width * 3, kTile.height}), {0, window.height * 0.07f});
    shopListView->setDirection(TableView::Direction::Horizontal);
    shopListView->reloadData();
    listenFor(PhotoLoaderLoadedNotification, [this](const CustomEvent& event) { onPhotoDownloaded(event); });

    inviteButton = add(CCButton::createScalable(res::kInviteFriendsButtion, this,
                                                [this](Ref* sender) { inviteFriendsButton(sender); }),
                       {window.width / 2, window.height * 0.04f});

    // The call comes before the delay, so the first check does not wait a second.
    runAction(repeatForever(sequence({call([this] { UpdateValues(); }), delay(1)})));
    return true;
}

void CCFriendsLevelStatusLayer::populateLevelStatus(const ValueMap* friendsPoints, int level) {
    if (!friendsPoints) return;
    std::vector<Row> found;
    for (const auto& [friendId, levels] : *friendsPoints) {
        for (const auto& [number, record] : levels.asMap()) {
            // The level number is the key of the inner map and is converted before comparing.
            // Entries that are not maps are skipped, since the fields below are read from a
            // record.
            if (Value(number).asInt() != level || !record.isMap()) continue;
            found.push_back({record["fbId"].asString(), record["levelPoints"].asString()});
        }
    }
    if (found.empty()) return;
    // Friends with equal points keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(), compare);
    // The table reads `rows` while it reloads, so the new rows must be in place first.
    rows = std::move(found);
    shopListView->reloadData();
}

bool CCFriendsLevelStatusLayer::compare(const Row& first, const Row& second) {
    // Points are stored as text and must be compared as numbers, or "900" would rank above
    // "12000". The strict comparison puts neither of two equal rows first, as the sort requires.
    return Value(second.levelPoints).asInt() < Value(first.levelPoints).asInt();
}

void CCFriendsLevelStatusLayer::inviteFriendsButton(Ref* /*sender*/) {
    FacebookManager::sharedManager()->inviteFriends();
}

void CCFriendsLevelStatusLayer::facebookLoginButton(Ref* /*sender*/) {
    // `login` closes a session that is open, so without this check the button would log the player
    // out.
    if (!Session::isActiveSessionOpened()) FacebookManager::sharedManager()->login();
}

void CCFriendsLevelStatusLayer::onPhotoDownloaded(const CustomEvent& event) {
    PlayerCell::showArrivedPhoto(*shopListView, rows.size(), event);
}

void CCFriendsLevelStatusLayer::UpdateValues() {
    const bool loggedIn = Session::isLoggedIn();
    // Runs every second for as long as the player is logged in, so the call has to bear
    // repetition.
    if (loggedIn) CCGameUtils::ProcessFacebookLoginBonus();
    // With `gameEndPopup` set the button goes even for a player who is logged in.
    if (inviteButton && (!loggedIn || gameEndPopup)) inviteButton->setVisible(false);
}

int CCFriendsLevelStatusLayer::numberOfCellsInTableView(TableView* /*table*/) {
    return rows.empty() ? kSampleCount : static_cast<int>(rows.size());
}

Size CCFriendsLevelStatusLayer::tableCellSizeForIndex(TableView* /*table*/, int /*index*/) {
    return kTile;
}

TableViewCell* CCFriendsLevelStatusLayer::tableCellAtIndex(TableView* /*table*/, int index) {
    // With no rows each index is a sample; otherwise the table asks only for indexes within
    // `rows`.
    const bool isSample = index >= std::ssize(rows);
    const Row row = isSample ? Row{"", samplePoints(index)} : rows[index];
    const bool hasAvatar = isSample || !row.fbId.empty();

    auto* tile = make<RoundAvatarCell>();
    tile->add(Sprite::createWithPicture(res::kFAvaFrame), kTileCentre);
    if (Avatar* avatar = Avatar::create(res::kFAvaStencil, 1, hasAvatar ? samplePicture(index) : nullptr)) {
        avatar->setScale(0.95f);
        tile->addAvatar(avatar, kTileCentre, row.fbId);
    }
    tile->add(pointsLabel(row.levelPoints), {kTileCentre.x, 22.5f});
    // The first three tiles carry medals, samples included; the ranks are right because `rows` is
    // already sorted.
    if (index < std::ssize(kMedals)) tile->add(Sprite::createWithFrameName(kMedals[index]), {28.8f, 114});

    PhotoLoader::getInstance()->download(row.fbId);
    return tile;
}
