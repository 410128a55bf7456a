/*
 * Shows the panel of heart requests and opens the dialogs that send a heart or ask for one. init
 * builds the panel, listens for fetched requests and starts a fetch; RequestTable draws what the
 * cache holds, so it is reloaded after a fetch, after a sent heart and on entry. A sent heart is
 * paid for in the dialog's callback, which may run after the screen has closed.
 */
#include "Social/RequestScene.h"

#include "Engine/Engine.h"
#include "Social/HeartDialogs.h"
#include "Social/RequestTable.h"
#include "UI/CCButton.h"
#include "Utilities/Balances.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/settings/Settings.h"

using namespace engine;
using namespace plaza::facebook;

namespace {

constexpr char kTimesAsked[] = "KeyOfAskLives";

}  // namespace

bool RequestScene::init() {
    if (!ModalLayer::init()) return false;
    const Size window = windowSize();

    holderLayer = add(LayerColor::create(kClear), {});
    background = holderLayer->add(Sprite::createWithFrameName(res::kFrame), {window.width / 2, window.height / 2});
    // addButton measures and places by the panel, so without it init fails before a button is
    // made.
    if (!background) return false;
    table_ = holderLayer->add(make<RequestTable>(), {(window.width - RequestTable::kWidth) / 2, window.height * 0.27f});

    closeButton_ = addButton(res::kCloseButton, {0.38f, 0.42f}, &RequestScene::closeButtonCallback);
    addButton(res::kAskButtion, {-0.2f, -0.3f}, &RequestScene::askforAHeart);
    addButton(res::kSendButtion, {0.2f, -0.3f}, &RequestScene::sendAHeart);

    listenFor(FacebookRequestsDidFetchNotification, [this](const CustomEvent&) { onRequestsFetched(); });
    fetchRequests();
    // Shows what the cache already holds, without waiting for the fetch's event.
    table_->reload();
    return true;
}

CCButton* RequestScene::addButton(const char* picture, Vec2 place, void (RequestScene::*action)(Ref*)) {
    // On a panel 500 by 800, {0.38, 0.42} lands 190 right of the centre and 336 above it.
    const Vec2 offset{place.x * background->getWidth(), place.y * background->getHeight()};
    return holderLayer->add(CCButton::createScalable(picture, this, std::bind_front(action, this)),
                            background->getPosition() + offset);
}

void RequestScene::onEnter() {
    ModalLayer::onEnter();
    if (table_) table_->reload();
}

void RequestScene::onKeyReleased(Key key, KeyEvent& event) {
    // A key reaches ModalLayer only while the close button is shown and enabled.
    if (closeButton_ && closeButton_->isVisible() && closeButton_->isEnabled()) ModalLayer::onKeyReleased(key, event);
}

void RequestScene::fetchRequests() {
    AppRequests::getInstance()->fetchAppRequests({});
}

void RequestScene::onRequestsFetched() {
    table_->reload();
}

void RequestScene::sendAHeart(Ref* /*sender*/) {
    // Checked when the dialog opens; the heart is taken in onHeartSent, and only if the dialog
    // names a recipient.
    if (store::getInt(keys::kHearts) < 1) return;
    const auto onResult = [screen = WeakPtr(this)](int /*error*/, const std::string& /*id*/, const auto& recipients) {
        onHeartSent(screen, recipients);
    };
    hearts::request(hearts::kGift, "SendHeart")->setCallback(onResult)->build()->show();
}

void RequestScene::onHeartSent(RequestScene* screen, const std::vector<std::string>& recipients) {
    if (recipients.empty()) return;
    Settings::getInstance()->consumeHeart(1);
    if (screen) screen->table_->reload();
}

void RequestScene::askforAHeart(Ref* /*sender*/) {
    hearts::request(hearts::kAsk, "SendHeart")->build()->show();
    balances::add(kTimesAsked, 1);
}
