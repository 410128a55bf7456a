#pragma once

#include "plaza/data/Data.h"
#include "plaza/facebook/Request.h"
#include "plaza/facebook/Session.h"

namespace plaza::facebook {

// Custom events, without data.
inline constexpr char FacebookLoginStatusChangedNotification[] = "FacebookLoginStatusChangedNotification";
inline constexpr char FacebookUserDetailDidFetchNotification[] = "FacebookUserDetailDidFetchNotification";
inline constexpr char FacebookFriendsDidFetchNotification[] = "FacebookFriendsDidFetchNotification";
inline constexpr char FacebookScoresDidFetchNotification[] = "FacebookScoresDidFetchNotification";

/// What is known of the player, the friends and their scores, kept in "facebook.plist" so that names can be shown
/// without asking the network again.
class Facebook {
public:
    /// The first call takes over the session's one status callback.
    static Facebook* getInstance();
    /// Reads the file. The game has only the one instance.
    Facebook();

    /// Opens a stored login.
    void start() { Session::openStoredLogin(); }
    /// Fetches the player when a login opens, and forgets everybody when it closes.
    void sessionStatusCallback(Session* session, SessionError* error);
    void purgeData();

    /// Null when nobody is stored.
    GraphUser* getUser() const { return getFriend(userId()); }
    GraphUser* getFriend(const std::string& id) const;
    /// Everybody but the player.
    List<GraphUser> getFriends() const;

    // A fetch is dropped, with its callback, while another of its kind is under way.
    void fetchUserDetails(UserCallback callback);
    void fetchFriends(ListCallback<GraphUser> callback);
    void fetchScores(ListCallback<GraphScore> callback);

    void didFetchUserDetail(GraphUser* user) { saveUserDetail(user); }
    void didFetchFriends(const List<GraphUser>& users);
    void didFetchScores(const List<GraphScore>& scores);
    void saveUserDetail(GraphUser* user);
    /// In memory only.
    void saveFriend(GraphUser* user);

    /// Posts the score if it beats the one that the network has.
    void postScore(long score);
    void doPostScore(long score);

    // The score that waits to be compared and posted; 0 when none does. These do not save the file.
    void setDirtyScore(long score);
    long getDirtyScore() const;
    void clearDirtyScore();

private:
    enum Fetch { kUserDetails = 1, kFriends = 2, kScores = 4 };

    std::string userId() const;
    long storedScore(const std::string& id) const;
    /// False, with a log line, when that fetch is under way already.
    bool beginFetch(Fetch fetch, std::string_view operation);

    static inline Facebook* _instance = nullptr;
    data::Data data_;
    int fetching_ = 0;  ///< Bits of `Fetch`.
};

}  // namespace plaza::facebook
