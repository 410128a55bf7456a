#pragma once

#include "Engine/core/Property.h"
#include "plaza/facebook/GraphObject.h"
#include "plaza/facebook/Session.h"

/// The game's way to the social network: logging in, sharing, inviting, posting progress, and hearts for friends.
/// Whether the player is logged in is answered by `plaza::facebook::Session::isLoggedIn`.
class FacebookManager : public engine::Ref {
public:
    using Users = plaza::facebook::List<plaza::facebook::GraphUser>;
    using Scores = plaza::facebook::List<plaza::facebook::GraphScore>;

    static FacebookManager* sharedManager();

    /// Logs in or, when the session is open, out.
    void login();
    /// Opens a stored login.
    void openSession();
    void onStatusChanged(plaza::facebook::Session* session, plaza::facebook::SessionError* error);

    // These need an open session; without one they ask the player to log in first.
    void fetchUserDetail();
    void fetchFriends();
    void fetchInvitableFriends();
    void fetchPermissions();
    void requestPublish();
    /// Takes the game's permissions back and logs out.
    void deauthorize();

    void onUserDetailsFetched(int /*error*/, plaza::facebook::GraphUser* /*user*/) {}
    void onFriendsFetched(int error, const Users& friends);

    // On the network, a player's score is the highest level reached.
    void postScore(int score);
    void fetchFriendsScore();
    void onFriendsScoreFetched(int error, const Scores& scores);
    Scores getLavelStatusOfFriends() const { return friendsScores_; }

    void shareLink();
    void shareStatus();
    /// Posting the story earns a heart.
    void shareOpenGraph();
    /// Posting the story costs a heart.
    void consumeAHeart();

    void sendAHeart();
    /// Answers that friend's ask.
    void sendAHeart(const std::string& friendId, const std::string& requestId);
    void askforAHeart();
    /// An invitation is an ask for a heart.
    void inviteFriends();
    void fetchRequests();

    PROPERTY(Users, friendsArray, FriendsArray);

private:
    FacebookManager() = default;
    void open(plaza::facebook::Session& session);
    void fetchPeople();

    Scores friendsScores_;
};
