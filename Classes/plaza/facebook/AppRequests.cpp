/*
 * Brings the player's app requests from the network into a local property list and serves them
 * from there. A fetch decodes each request, stores it under its id, saves the file and only then
 * asks the network to delete what was stored. The callback and the event follow. Reading and
 * clearing work on the same stored map, so they need no network.
 */
#include "plaza/facebook/AppRequests.h"

#include "Engine/core/Log.h"
#include "Engine/input/Input.h"
#include "plaza/utils/JsonUtils.h"
#include "plaza/utils/PlazaFileUtils.h"

using namespace engine;

namespace plaza::facebook {
namespace {

constexpr char kRequests[] = "__requests__";

// The id becomes one step of a slash-separated path, so callers check it with `isSafeId` first.
std::string requestPath(const std::string& id) {
    return fmt::format("{}/{}", kRequests, id);
}

/// Replaces the JSON text under "data" by what it says, or drops it when it is no JSON.
void decodeData(GraphRequest& request) {
    const std::string text = request.getDataString();
    log("AppRequests::didFetchAppRequests - data str = {}", text);
    if (text.empty()) return;

    ValueMap data;
    if (!utils::JsonUtils::parse(text, data)) {
        log("AppRequests::didFetchAppRequests - non JSON request data (cleared) {}", request.getValue().description());
        request.clear("data");
        return;
    }
    // A missing type is only logged; the data is kept all the same.
    if (!data.contains(AppRequestsDataTypeKey)) {
        log("AppRequests::didFetchAppRequests - request data with no type (be aware) {}",
            request.getValue().description());
    }
    // The request object itself changes, so the fetch callback, which runs later, sees the map
    // instead of the text.
    request.set("data", std::move(data));
    log("AppRequests::didFetchAppRequests - parsed data = {}", request.get("data").description());
}

}  // namespace

AppRequests* AppRequests::getInstance() {
    if (!_instance) _instance = new AppRequests;
    return _instance;
}

AppRequests::AppRequests() : data_({}, utils::PlazaFileUtils::getDocumentPath("apprequests.plist")) {}

void AppRequests::fetchAppRequests(ListCallback<GraphRequest> callback) {
    Request::requestForAppRequests([this, callback = std::move(callback)](int error,
                                                                          const List<GraphRequest>& fetched) {
        log("AppRequests::fetchAppRequests - callback error = {}", error);
        // Storing comes first, so the callback and the event's listeners already find the new
        // requests through `getRequests`.
        if (error == 0) didFetchAppRequests(fetched);
        if (callback) callback(error, fetched);
        dispatchEvent(FacebookRequestsDidFetchNotification);
    })->execute();
}

void AppRequests::didFetchAppRequests(const List<GraphRequest>& requests) {
    std::vector<std::string> stored;
    for (GraphRequest* request : requests) {
        std::string id = request->getId();
        // A request skipped here is neither stored nor deleted from the network, though the
        // callback still receives it.
        if (!isSafeId(id)) continue;
        decodeData(*request);
        data_.set(requestPath(id), request->getValue());
        stored.push_back(std::move(id));
    }
    // After a failed save the network keeps its copies, and a later fetch can bring them again. An
    // id that is already stored is simply overwritten.
    if (stored.empty() || !data_.save()) return;
    for (const std::string& id : stored) Request::requestForDelete(id, {})->execute();
}

List<GraphRequest> AppRequests::getRequests() const {
    List<GraphRequest> requests;
    for (const auto& [id, request] : data_.get(kRequests).asMap()) requests.push_back(GraphRequest::create(request));
    return requests;
}

List<GraphRequest> AppRequests::getRequests(int type) const {
    List<GraphRequest> requests = getRequests();
    std::erase_if(requests, [type](const GraphRequest* request) {
        // A request whose data was dropped or never decoded has no type to compare, so it matches
        // none, not even 0.
        return !request->getDataObject() || request->getType() != type;
    });
    return requests;
}

GraphRequest* AppRequests::getRequest(const std::string& id) const {
    const Value& request = data_.get(kRequests)[id];
    return request.isNull() ? nullptr : GraphRequest::create(request);
}

void AppRequests::clearRequest(const std::string& id) {
    if (!isSafeId(id)) return;
    data_.clear(requestPath(id));
    data_.save();
}

void AppRequests::purgeData() {
    data_.clear(kRequests);
    data_.save();
}

}  // namespace plaza::facebook
