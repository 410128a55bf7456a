/*
 * Keeps the player's profile, the friends and their scores in a local property list and refreshes
 * them from the network. A fetch claims a bit for its kind, stores the answer, runs the callback
 * and releases the bit. All profiles share one map keyed by user id, with the score inside each
 * profile and the player's own id stored beside the map. A score to be posted is marked dirty
 * until the network is known to hold it or a better one.
 */
#include "plaza/facebook/Facebook.h"

#include "Engine/core/Log.h"
#include "Engine/input/Input.h"
#include "plaza/utils/PlazaFileUtils.h"

using namespace engine;

namespace plaza::facebook {
namespace {

constexpr char kProfiles[] = "__profiles__";
constexpr char kUserId[] = "__user_id__";
constexpr char kDirtyScore[] = "__dirty_score__";

std::string profilePath(const std::string& id) {
    return fmt::format("{}/{}", kProfiles, id);
}

std::string scorePath(const std::string& id) {
    return fmt::format("{}/{}", profilePath(id), GraphUser::SCORE);
}

// The id becomes part of a storage path, so a user without an acceptable one is left out.
bool canBeStored(const GraphUser* user) {
    return user && isSafeId(user->getId());
}

}  // namespace

Facebook* Facebook::getInstance() {
    if (!_instance) _instance = new Facebook;
    return _instance;
}

Facebook::Facebook() : data_({}, utils::PlazaFileUtils::getDocumentPath("facebook.plist")) {
    if (Session* session = Session::findActiveSession()) {
        // The session holds a pointer to this object, which therefore has to outlive it.
        session->setStatusCallback(std::bind_front(&Facebook::sessionStatusCallback, this));
    }
}

void Facebook::sessionStatusCallback(Session* session, SessionError* /*error*/) {
    // The profile is requested only while no player is stored. This request does not go through
    // `beginFetch`, so it neither blocks nor waits for `fetchUserDetails`.
    if (session->isOpened() && userId().empty()) {
        Request::requestForMe([this](int /*error*/, GraphUser* user) {
            if (user) didFetchUserDetail(user);
        })->execute();
    }
    if (session->isClosed()) purgeData();
    dispatchEvent(FacebookLoginStatusChangedNotification);
}

// The scores go with the profiles that contain them; a dirty score stays.
void Facebook::purgeData() {
    data_.clear(kProfiles);
    data_.clear(kUserId);
    data_.save();
}

// Reading

std::string Facebook::userId() const {
    return data_.getString(kUserId);
}

long Facebook::storedScore(const std::string& id) const {
    return data_.getLong(scorePath(id));
}

GraphUser* Facebook::getFriend(const std::string& id) const {
    const Value& profile = data_.get(kProfiles)[id];
    return profile.isNull() ? nullptr : GraphUser::create(profile);
}

List<GraphUser> Facebook::getFriends() const {
    const std::string ownId = userId();
    List<GraphUser> friends;
    for (const auto& [id, profile] : data_.get(kProfiles).asMap()) {
        // The player's own profile lies in the same map and must not be listed as a friend.
        if (id != ownId) friends.push_back(GraphUser::create(profile));
    }
    return friends;
}

// Fetching

bool Facebook::beginFetch(Fetch fetch, std::string_view operation) {
    // Only the bit of this kind is tested, so friends and scores can be fetched at the same time.
    // A second fetch of the same kind ends here, and its callback is never called.
    if (fetching_ & fetch) {
        log("Facebook::{} - another request is in progress", operation);
        return false;
    }
    fetching_ |= fetch;
    return true;
}

void Facebook::fetchUserDetails(UserCallback callback) {
    if (!beginFetch(kUserDetails, "fetchUserDetails")) return;
    Request::requestForMe([this, callback = std::move(callback)](int error, GraphUser* user) {
        // Without a user nothing is stored and no event is sent, but the callback still learns the
        // error.
        if (user) {
            didFetchUserDetail(user);
            dispatchEvent(FacebookUserDetailDidFetchNotification);
        }
        if (callback) callback(error, user);
        fetching_ &= ~kUserDetails;
    })->execute();
}

void Facebook::fetchFriends(ListCallback<GraphUser> callback) {
    if (!beginFetch(kFriends, "fetchFriends")) return;
    Request::requestForFriends([this, callback = std::move(callback)](int error, const List<GraphUser>& users) {
        if (error == 0) didFetchFriends(users);
        if (callback) callback(error, users);
        // Cleared before the event, so a listener may start the next fetch. The callback runs
        // earlier and would still be refused.
        fetching_ &= ~kFriends;
        dispatchEvent(FacebookFriendsDidFetchNotification);
    })->execute();
}

void Facebook::fetchScores(ListCallback<GraphScore> callback) {
    if (!beginFetch(kScores, "fetchScores")) return;
    Request::requestForScores([this, callback = std::move(callback)](int error, const List<GraphScore>& scores) {
        if (error == 0) didFetchScores(scores);
        if (callback) callback(error, scores);
        fetching_ &= ~kScores;
        dispatchEvent(FacebookScoresDidFetchNotification);
    })->execute();
}

// Storing. Names come with one kind of answer and scores with another; neither may wipe out the other.

void Facebook::saveUserDetail(GraphUser* user) {
    if (!canBeStored(user)) return;
    const std::string id = user->getId();
    GraphUser* profile = GraphUser::create(user->getValue());
    // The new profile replaces the stored one whole, so the known score is carried over. A score
    // of 0 counts as none and is not written.
    if (const long score = storedScore(id); score != 0) profile->set(GraphUser::SCORE, score);
    profile->set(GraphUser::INSTALLED, true);
    data_.set(profilePath(id), profile->getValue());
    data_.set(kUserId, id);
    data_.save();
}

void Facebook::saveFriend(GraphUser* user) {
    if (!canBeStored(user)) return;
    const std::string id = user->getId();
    // Must be read before the next line replaces the profile, and the score in it.
    const long score = storedScore(id);
    data_.set(profilePath(id), user->getValue());
    data_.set(scorePath(id), score);
}

void Facebook::didFetchFriends(const List<GraphUser>& users) {
    for (GraphUser* user : users) saveFriend(user);
    // One write serves the whole list, since `saveFriend` changes only memory.
    data_.save();
}

void Facebook::didFetchScores(const List<GraphScore>& scores) {
    for (const GraphScore* score : scores) {
        GraphUser* user = score->getUser();
        if (!canBeStored(user)) continue;
        const std::string id = user->getId();
        // A known profile keeps its name and other details and gets just the new score. The lookup
        // covers the player's own profile too.
        if (!getFriend(id)) {
            user->set(GraphUser::INSTALLED, true);
            data_.set(profilePath(id), user->getValue());
        }
        data_.set(scorePath(id), score->getScore());
    }
    data_.save();
}

// The player's own score

void Facebook::postScore(long score) {
    // Marked before anything is sent, so the score is still known as unposted if a request fails.
    setDirtyScore(score);
    Request::requestForMyScore([this, score](int error, const List<GraphScore>& posted) {
        if (error != 0) return;
        // With 500 on the network, a score of 400 only loses its mark, while 600 is posted. An
        // empty answer means there is nothing to compare with, so the score is posted as well.
        if (!posted.empty() && posted.front()->getScore() >= score) {
            clearDirtyScore();
        } else {
            doPostScore(score);
        }
    })->execute();
}

void Facebook::doPostScore(long score) {
    Request::requestForPostScore(score, [this](int /*error*/, bool success) {
        // After a failure the mark stays, and `getDirtyScore` still returns the score.
        if (success) clearDirtyScore();
    })->execute();
}

void Facebook::setDirtyScore(long score) {
    // Changes only memory; the mark reaches the file with the next save of the data.
    data_.set(kDirtyScore, score);
}

long Facebook::getDirtyScore() const {
    return data_.getLong(kDirtyScore);
}

void Facebook::clearDirtyScore() {
    data_.clear(kDirtyScore);
}

}  // namespace plaza::facebook
