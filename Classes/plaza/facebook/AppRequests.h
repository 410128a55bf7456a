#pragma once

#include "plaza/data/Data.h"
#include "plaza/facebook/Request.h"

namespace plaza::facebook {

/// A custom event without data: a fetch has ended, well or not.
inline constexpr char FacebookRequestsDidFetchNotification[] = "FacebookRequestsDidFetchNotification";

/// The requests that friends sent to the player. A fetch moves them from the network into "apprequests.plist", where
/// they wait until the game clears them.
class AppRequests {
public:
    static AppRequests* getInstance();
    /// Reads the file. The game has only the one instance.
    AppRequests();

    void fetchAppRequests(ListCallback<GraphRequest> callback);
    /// Decodes the requests' data in place and stores them. The network is told to forget them only once they are
    /// safely on disk.
    void didFetchAppRequests(const List<GraphRequest>& requests);

    /// In the order of their arrival.
    List<GraphRequest> getRequests() const;
    List<GraphRequest> getRequests(int type) const;
    /// Null when there is no such request.
    GraphRequest* getRequest(const std::string& id) const;

    void clearRequest(const GraphRequest* request) { clearRequest(request->getId()); }
    void clearRequest(const std::string& id);
    void purgeData();

private:
    static inline AppRequests* _instance = nullptr;
    data::Data data_;
};

}  // namespace plaza::facebook
