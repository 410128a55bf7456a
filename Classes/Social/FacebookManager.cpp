/*
 * Carries the game's requests to the social network and takes in the answers. `login` and
 * `openSession` both open the session through `open`, whose status callback fetches the player and
 * the friends once the session is open. Calls that need a login first pass `requireLogin`, which
 * shows a message and stops them otherwise. Scores are kept here and announced by an event, while
 * the heart dialogs are left to the `hearts` functions.
 */
#include "Social/FacebookManager.h"

#include "Engine/Engine.h"
#include "Social/HeartDialogs.h"
#include "UI/Notification.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Configured.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/facebook/Dialog.h"
#include "plaza/facebook/Facebook.h"
#include "plaza/settings/Settings.h"

using namespace engine;
using namespace plaza::facebook;

namespace {

// `fetchPermissions` reads this path and `deauthorize` deletes it.
constexpr char kPermissionsPath[] = "me/permissions";
constexpr char kPublishPermission[] = "publish_actions";

/// True when the session is open; otherwise tells the player so.
bool requireLogin() {
    if (Session::isActiveSessionOpened()) return true;
    Notification::getInstance()->show(CCLocalizedString("LoginFirst"));
    return false;
}

/// Through the share dialog where the device has one, or else through the feed dialog. `what` is for the log.
void share(ShareDialogParams* params, const char* what) {
    if (Dialog::canPresent(params)) {
        // The callbacks run after this function has returned and hold `what` as a bare pointer, so
        // callers must pass a string literal.
        Dialog::present(params, [what](const GraphObject* result, int error) {
            log("Share {} dialog callback: result = {}\nerror = {}", what,
                result ? result->getValue().description() : "(null)", error);
        });
        return;
    }
    FeedDialogBuilder feed;
    // Of the parameters, only the link and the description reach the feed dialog.
    if (!params->getLink().empty()) feed.setLink(params->getLink())->setDescription(params->getDescription());
    feed.setCallback([what](int error, const std::string& postId) {
        log("Share {} web dialog result: error = {}, rid = {}", what, error, postId);
    });
    feed.build()->show();
}

}  // namespace

FacebookManager* FacebookManager::sharedManager() {
    // Created on the first call and never deleted, so callbacks bound to `this` cannot outlive the
    // manager.
    static auto* const manager = new FacebookManager;
    return manager;
}

// The session

void FacebookManager::login() {
    if (Session* session = Session::findActiveSession()) {
        if (session->isOpened()) {
            // A caller that only wants to log in must check first that no session is open.
            session->close();
        } else {
            open(*session);
        }
    }
    analytics::designEvent("Facebook:Login");
}

void FacebookManager::openSession() {
    Session* session = Session::findActiveSession();
    // Only a session with a stored token is opened, so this never puts a login in front of a new
    // player.
    if (!session || session->getState() != Session::CREATED_TOKEN_LOADED) return;
    open(*session);
    fetchPeople();
}

// Every opening goes through here, so a session that becomes open only later still reaches
// `fetchPeople` by way of `onStatusChanged`.
void FacebookManager::open(Session& session) {
    session.open(true, {"user_friends", "email"});
    session.setStatusCallback(std::bind_front(&FacebookManager::onStatusChanged, this));
}

void FacebookManager::onStatusChanged(Session* session, SessionError* /*error*/) {
    // Called for other changes of state as well, such as closing, which must not start the
    // fetches.
    if (session->isOpened()) fetchPeople();
}

void FacebookManager::fetchPermissions() {
    if (requireLogin()) Request::create(kPermissionsPath)->execute();
}

void FacebookManager::requestPublish() {
    if (!requireLogin()) return;
    // Needs no null check, as `requireLogin` has just found the active session open.
    Session* session = Session::getActiveSession();
    if (session->hasPermission(kPublishPermission)) {
        Notification::getInstance()->show("Publish action already granted");
    } else {
        session->requestPublishPermissions({kPublishPermission});
    }
}

void FacebookManager::deauthorize() {
    if (!requireLogin()) return;
    // The session is closed only in the callback, because the delete request needs it open. The
    // result is not looked at, so the player is logged out even if the network refused.
    Request::requestForDelete(kPermissionsPath, [](int, bool) { Session::getActiveSession()->close(); })->execute();
}

// People and their scores

void FacebookManager::fetchPeople() {
    fetchUserDetail();
    fetchFriends();
    fetchInvitableFriends();
}

void FacebookManager::fetchUserDetail() {
    if (!requireLogin()) return;
    Facebook::getInstance()->fetchUserDetails(std::bind_front(&FacebookManager::onUserDetailsFetched, this));
}

void FacebookManager::fetchFriends() {
    if (!requireLogin()) return;
    Facebook::getInstance()->fetchFriends(std::bind_front(&FacebookManager::onFriendsFetched, this));
}

void FacebookManager::onFriendsFetched(int /*error*/, const Users& friends) {
    for (const GraphUser* user : friends) log("user {}", user->getName());
}

void FacebookManager::fetchInvitableFriends() {
    if (!requireLogin()) return;
    Request* request = Request::create("me/invitable_friends");
    request->setCallback([](int error, const GraphObject* answer) {
        for (const GraphUser* user : dataOf<GraphUser>(error, answer)) log("Invitable user {}", user->getName());
    });
    request->execute();
}

void FacebookManager::postScore(int score) {
    // Goes straight to the library, as does `fetchFriendsScore`: neither checks the login here or
    // asks the player to log in.
    Facebook::getInstance()->postScore(score);
}

void FacebookManager::fetchFriendsScore() {
    Facebook::getInstance()->fetchScores(std::bind_front(&FacebookManager::onFriendsScoreFetched, this));
}

void FacebookManager::onFriendsScoreFetched(int /*error*/, const Scores& scores) {
    // Stored before the event goes out, so that a listener can read the new scores through
    // `getLavelStatusOfFriends` at once. The error is not looked at: whatever list came replaces
    // the old one, and the event is sent in any case.
    friendsScores_ = scores;
    dispatchEvent(res::kFriendsScoreFetchedEvent);
}

// Sharing

void FacebookManager::shareLink() {
    ShareDialogParams* params = ShareDialogParams::create();
    params->setName("Vantorel");
    params->setDescription(
        "Vantorel - Plumvoy is an uniquely fun and addictive yummy match-3 game with lot of amazing discoveries on the "
        "icy journey.");
    params->setRef(configured::websiteLink());
    params->setDataFailuresFatal(false);
    params->setLink(configured::storeLink());
    share(params, "link");
}

void FacebookManager::shareStatus() {
    share(ShareDialogParams::create(), "status");
}

void FacebookManager::shareOpenGraph() {
    // The heart is added in the callback, which runs only after the story was posted, so closing
    // the dialog earns nothing.
    hearts::share("Heart", "Nice!!!", [] { Settings::getInstance()->addHeart(1); });
}

void FacebookManager::consumeAHeart() {
    hearts::spendOnStory("Heart");
}

// Hearts between friends

void FacebookManager::sendAHeart() {
    analytics::designEvent("Heart:Send");
    // No recipient is set here, unlike in the overload below, which answers one known friend.
    hearts::request(hearts::kGift, "UseHeart")->build()->show();
}

void FacebookManager::sendAHeart(const std::string& friendId, const std::string& requestId) {
    // Also clears the ask `requestId`, but only once the gift has gone out.
    hearts::answerAsk(friendId, requestId, "UseHeart");
}

void FacebookManager::askforAHeart() {
    analytics::designEvent("Heart:Ask");
    hearts::request(hearts::kAsk, "GiveHeart")->build()->show();
}

void FacebookManager::inviteFriends() {
    analytics::designEvent("InviteFacebookFriends");
    // The same dialog as in `askforAHeart`; only the analytics event differs.
    hearts::request(hearts::kAsk, "GiveHeart")->build()->show();
}

void FacebookManager::fetchRequests() {
    AppRequests::getInstance()->fetchAppRequests({});
}
