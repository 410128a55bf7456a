/*
 * Builds the dialogs that move hearts between friends and the stories that earn or cost one.
 * `request` prepares a builder that `answerAsk` and other callers complete and show. `share`
 * presents a story and reports back only if it was posted, and `spendOnStory` relies on this to
 * take the heart afterwards.
 */
#include "Social/HeartDialogs.h"

#include "UI/Notification.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Configured.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/facebook/Dialog.h"
#include "plaza/settings/Settings.h"

using namespace engine;
using namespace plaza::facebook;

namespace hearts {

RequestDialogBuilder* request(RequestKind kind, const char* messageKey) {
    return make<RequestDialogBuilder>()
        ->setType(kind)
        ->setMessage(CCLocalizedString(messageKey))
        ->setActionType(kind == kGift ? "send" : "askfor")
        ->setObjectId(configured::heartObjectId());
}

void answerAsk(const std::string& friendId, const std::string& askId, const char* messageKey,
               std::function<void()> onSent) {
    const auto onResult = [askId, onSent = std::move(onSent)](int error, const std::string& giftId, const auto&) {
        // An error or a missing id means that no gift went out, so the ask is kept and can be
        // answered again.
        if (error != 0 || giftId.empty()) return;
        AppRequests::getInstance()->clearRequest(askId);
        if (onSent) onSent();
    };
    request(kGift, messageKey)->setTo(friendId)->setCallback(onResult)->build()->show();
}

// The result tells only whether the dialog was presented. `onPosted` is called without a check, so
// it must not be empty.
bool share(const std::string& title, const std::string& description, std::function<void()> onPosted) {
    constexpr char kProperty[] = "fish";  // Where the action holds its object; the network knows it by this name.

    GraphObject* heart = GraphObject::createForPost();
    heart->set("type", "vantorel_game:heart");
    heart->set("title", title);
    heart->set("description", description);
    OpenGraphAction* action = OpenGraphAction::create();
    action->set(kProperty, heart->getValue());

    auto* params = OpenGraphActionShareDialogParams::create();
    params->setAction(action);
    params->setActionType("vantorel_game:consume");
    // Must name the property that holds the heart, hence the shared constant.
    params->setPreviewPropertyName(kProperty);

    if (!Dialog::canPresent(params)) return false;
    Dialog::present(params, [onPosted = std::move(onPosted)](const GraphObject* result, int /*error*/) {
        // The dialog also reports back when the player cancels; only the gesture "post" counts.
        if (result && result->getString("completionGesture") == "post") onPosted();
    });
    return true;
}

void spendOnStory(const std::string& title, std::function<void()> onSpent) {
    if (Settings::getInstance()->totalHeart() == 0) {
        Notification::getInstance()->show(CCLocalizedString("AskConsume"));
        return;
    }
    const bool shown = share(title, CCLocalizedString("LikeThis"), [onSpent = std::move(onSpent)] {
        // Taken after posting rather than before the dialog, so a cancelled story costs nothing.
        Settings::getInstance()->consumeHeart(1);
        if (onSpent) onSpent();
    });
    if (!shown) Notification::getInstance()->show(CCLocalizedString("UpdateConsume"));
}

}  // namespace hearts
