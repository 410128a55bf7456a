/*
 * Lists the gifts and asks of the request cache and acts on a tap. reload copies the requests that
 * have a sender into requests_, and the table's callbacks read that list by index, so list and
 * view must change together. A tap on a gift adds a heart and clears the request; a tap on an ask
 * starts an answer whose callback takes the heart. Both paths end in a reload while the table
 * exists, which also refreshes the heart count.
 */
#include "Social/RequestTable.h"

#include "Engine/Engine.h"
#include "Social/HeartDialogs.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/facebook/PhotoLoader.h"
#include "plaza/settings/Settings.h"

using namespace engine;
using namespace plaza::facebook;

namespace {

constexpr Size kRow{RequestTable::kWidth, 100};
constexpr float kAvatarWidth = 64;

/// A text in a box of the row's height, placed by the middle of its right edge.
Label* rowLabel(float width) {
    Label* label = look::label("", 26, look::kBrown);
    label->setDimensions({width, kRow.height});
    label->shrinkToFit({width, kRow.height});
    label->setAlignment(TextAlign::Left, TextVerticalAlign::Center);
    label->setAnchorPoint({1, 0.5f});
    return label;
}

// Keeps the promise that RequestCell::update relies on: it reads the sender without a null check.
bool hasSender(const GraphRequest* request) {
    const GraphUser* sender = request->getFrom();
    return sender && !sender->getId().empty();
}

}  // namespace

RequestCell::RequestCell() {
    // The label's right edge is at 364, so its left edge is at 364 - 284 = 80, clear of the
    // picture, which spans 5 to 69 around 37.
    name_ = add(rowLabel(284), {364, 50});
    if (Sprite* button = add(Sprite::create(res::kBtnPrice), {426, 48})) button->setScale(0.76f);
    action_ = add(look::outlinedLabel("", 22), {425, 50});
    action_->shrinkToFit({84, 0});
    avatar_ = add(make<Sprite>(), {37, 50});
}

void RequestCell::update(GraphRequest* request) {
    const GraphUser* sender = request->getFrom();
    const std::string name = shortened(sender->getName());
    if (request->getType() == hearts::kGift) {
        name_->setString(name + " gave you a Heart");
        action_->setString(CCLocalizedString("claim"));
    } else if (request->getType() == hearts::kAsk) {
        name_->setString(name + " need a Heart");
        action_->setString(CCLocalizedString("Send"));
    }
    // The id must be set before updateAvatar, which looks the picture up by it. The request is
    // kept for the tap.
    request_ = request;
    playerId_ = sender->getId();
    updateAvatar();
}

void RequestCell::updateAvatar() {
    Texture* photo = PhotoLoader::getInstance()->loadTexture(playerId_);
    if (!photo) return;
    avatar_->setFrame(SpriteFrame::ofTexture(photo));
    // Scales by width alone: a photo 200 wide gets 64 / 200 = 0.32 and shows 64 wide.
    avatar_->setScale(kAvatarWidth / photo->getSize().width);
}

RequestTable::RequestTable() {
    const Size window = windowSize();
    view_ = add(TableView::create(this, {kWidth, window.height * 0.45f}), {});
    view_->setDelegate(this);

    heartCount_ = add(look::outlinedLabel(" ", 45), {kWidth / 2, window.height * 0.551f});
    heartCount_->shrinkToFit({kWidth * 0.8f, 0});
    updateHeartCount();

    emptyNotice_ =
        add(look::label(CCLocalizedString("AskSendLives"), 30, kBlack), {kWidth / 2, window.height * 0.225f});
    emptyNotice_->setDimensions({window.width * 0.4f, 0});
    emptyNotice_->setVisible(false);

    listenFor(PhotoLoaderLoadedNotification, std::bind_front(&RequestTable::onPhotoDownloaded, this));
}

void RequestTable::reload() {
    requests_.clear();
    updateHeartCount();
    for (const int kind : {hearts::kGift, hearts::kAsk}) {
        for (GraphRequest* request : AppRequests::getInstance()->getRequests(kind)) {
            if (hasSender(request)) requests_.push_back(request);
        }
    }
    // The view asks for its cells by index, so it reloads once the list is complete.
    view_->reloadData();
    emptyNotice_->setVisible(requests_.empty());
}

void RequestTable::updateHeartCount() {
    heartCount_->setString(fmt::format("{}{}{}", CCLocalizedString("YouHave"), Settings::getInstance()->totalHeart(),
                                       CCLocalizedString(" Hearts")));
}

void RequestTable::onPhotoDownloaded(const CustomEvent& event) {
    PlayerCell::showArrivedPhoto(*view_, requests_.size(), event);
}

void RequestTable::sendAHeart(const std::string& friendId, const std::string& requestId) {
    // The heart is taken even if the table has gone by the time the gift is sent; only the reload
    // needs the table.
    hearts::answerAsk(friendId, requestId, "SendHeart", [table = WeakPtr(this)] {
        Settings::getInstance()->consumeHeart(1);
        if (table) table->reload();
    });
}

void RequestTable::consumeAHeart() {
    // spendOnStory takes the heart itself, so what is left here is to show the new count.
    hearts::spendOnStory("Selfish", whileAlive(this, [this] { updateHeartCount(); }));
}

int RequestTable::numberOfCellsInTableView(TableView* /*table*/) {
    return static_cast<int>(requests_.size());
}

Size RequestTable::tableCellSizeForIndex(TableView* /*table*/, int /*index*/) {
    return kRow;
}

TableViewCell* RequestTable::tableCellAtIndex(TableView* table, int index) {
    // The cast holds because this table makes no other type of cell. Null means that none is free
    // for reuse.
    auto* cell = static_cast<RequestCell*>(table->dequeueCell());
    if (!cell) cell = make<RequestCell>();
    cell->update(requests_[index].get());
    PhotoLoader::getInstance()->download(requests_[index]->getFrom()->getId());
    return cell;
}

void RequestTable::tableCellTouched(TableView* /*table*/, TableViewCell* cell) {
    // A reference of its own, since reload empties requests_ and may give the cell another
    // request.
    const RefPtr<GraphRequest> request = static_cast<RequestCell*>(cell)->getRequest();
    if (request->getType() == hearts::kGift) {
        Settings::getInstance()->addHeart(1);
        store::commit();  // The heart is on disk before the gift leaves it.
        AppRequests::getInstance()->clearRequest(request);
        reload();
    } else if (request->getType() == hearts::kAsk) {
        sendAHeart(request->getFrom()->getId(), request->getId());
    }
}
