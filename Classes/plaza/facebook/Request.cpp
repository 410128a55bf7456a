/*
 * Builds the requests that the game sends and runs them through the Android half. Each factory
 * wraps its typed callback in one that takes the raw answer, so callers never unpack it
 * themselves. Executing puts the request in a shared list that owns it, and completion runs the
 * callback and then takes it out again.
 */
#include "plaza/facebook/Request.h"

#include "jni/plaza/facebook/RequestAndroid.h"
#include "plaza/facebook/InFlight.h"
#include "plaza/facebook/Session.h"

using namespace engine;

namespace plaza::facebook {
namespace {

/// A request's callback that hands `callback` what `extract` makes of the answer; none when there is no `callback`.
template <typename Typed, typename Extract>
Request::Callback adapt(Typed callback, Extract extract) {
    // An empty function has to stay empty: `keepUntilComplete` tests for that, whereas a wrapper
    // around it would pass the test and throw when called.
    if (!callback) return {};
    return [callback = std::move(callback), extract](int error, GraphObject* answer) {
        callback(error, extract(error, answer));
    };
}

GraphUser* userOf(int error, const GraphObject* answer) {
    return error == 0 && answer ? GraphObject::castTo<GraphObject, GraphUser>(answer) : nullptr;
}

// The answer's body is ignored; error code 0 alone means success.
bool successOf(int error, const GraphObject* /*answer*/) {
    return error == 0;
}

}  // namespace

List<Request> Request::_requests;

Request* Request::create(std::string graphPath, ValueMap params, Method method, Callback callback) {
    auto* request = make<Request>();
    request->setGraphPath(std::move(graphPath));
    request->setParams(std::move(params));
    request->setMethod(method);
    request->setCallback(std::move(callback));
    return request;
}

Request::Request() : impl_(std::make_unique<jni::RequestAndroid>()) {}

Request* Request::requestForMe(UserCallback callback) {
    return create("me", {}, Method::GET, adapt(std::move(callback), userOf));
}

Request* Request::requestForFriends(ListCallback<GraphUser> callback) {
    return create("me/friends", {{"fields", "id,name,installed,first_name,last_name"}}, Method::GET,
                  adapt(std::move(callback), dataOf<GraphUser>));
}

Request* Request::requestForDelete(std::string id, SuccessCallback callback) {
    return create(std::move(id), {}, Method::DELETE, adapt(std::move(callback), successOf));
}

Request* Request::requestForScores(ListCallback<GraphScore> callback) {
    // Uses the quiet lookup, so a missing session raises no assertion here; the path is then just
    // "/scores". Only a session without an id fails the check.
    const Session* session = Session::findActiveSession();
    const std::string appId = session ? session->getAppId() : "";
    check(!session || !appId.empty(), "Request::requestForScores - check your code sir");
    return create(appId + "/scores", {}, Method::GET, adapt(std::move(callback), dataOf<GraphScore>));
}

Request* Request::requestForMyScore(ListCallback<GraphScore> callback) {
    return create("me/score", {}, Method::GET, adapt(std::move(callback), dataOf<GraphScore>));
}

Request* Request::requestForAppRequests(ListCallback<GraphRequest> callback) {
    return create("me/apprequests", {{"fields", "action_type,application,from,to,message,data"}}, Method::GET,
                  adapt(std::move(callback), dataOf<GraphRequest>));
}

Request* Request::requestForPostScore(long score, SuccessCallback callback) {
    return create("me/scores", {{"score", std::to_string(score)}}, Method::POST, adapt(std::move(callback), successOf));
}

void Request::execute() {
    // This request is not in the list yet, hence the 1: with two in flight it logs 3.
    log("Request::execute - executing {} request(s)", _requests.size() + 1);
    // Must come before the platform call, which reads the callback from this object: the wrapped
    // one has to be in place by then, or the request would never leave the list. Executing a
    // request that is still in flight fails the check inside.
    keepUntilComplete(this, _requests);
    impl_->execute(this);
}

}  // namespace plaza::facebook
