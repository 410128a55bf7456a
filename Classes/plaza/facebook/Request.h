#pragma once

#include <functional>
#include <memory>

#include "Engine/core/Property.h"
#include "plaza/facebook/GraphObject.h"

namespace plaza::facebook {

class Request;

/// The platform's half of a request.
class RequestImpl {
public:
    virtual ~RequestImpl() = default;
    virtual void execute(Request* request) = 0;
};

// Every callback gets an error code first, 0 for success. After an error the result is null, empty or false.
using UserCallback = std::function<void(int error, GraphUser* user)>;
using SuccessCallback = std::function<void(int error, bool success)>;
template <typename View>
using ListCallback = std::function<void(int error, const List<View>& views)>;

/// A question to the social network, or a change there, at a graph path such as "me/friends".
/// It keeps itself alive from `execute` until its callback has run.
class Request : public engine::Ref {
public:
    enum class Method { GET, POST, DELETE };
    using Callback = std::function<void(int error, GraphObject* result)>;

    static Request* create(std::string graphPath, engine::ValueMap params = {}, Method method = Method::GET,
                           Callback callback = {});
    Request();

    // Ready-made requests, not yet executed.
    static Request* requestForMe(UserCallback callback);
    static Request* requestForFriends(ListCallback<GraphUser> callback);
    static Request* requestForDelete(std::string id, SuccessCallback callback);
    static Request* requestForScores(ListCallback<GraphScore> callback);
    static Request* requestForMyScore(ListCallback<GraphScore> callback);
    static Request* requestForAppRequests(ListCallback<GraphRequest> callback);
    static Request* requestForPostScore(long score, SuccessCallback callback);

    void execute();

    PROPERTY(std::string, graphPath, GraphPath);
    PROPERTY(engine::ValueMap, params, Params);
    PROPERTY(Method, method, Method, Method::GET);
    PROPERTY(Callback, callback, Callback);

private:
    static List<Request> _requests;  ///< Those in flight.
    std::unique_ptr<RequestImpl> impl_;
};

/// The "data" list of an answer; empty after an error, and when the answer has no such list.
template <typename View>
List<View> dataOf(int error, const GraphObject* answer) {
    return error == 0 && answer && answer->getValue().isMap() ? answer->getPropertyAsList<View>("data") : List<View>{};
}

}  // namespace plaza::facebook
