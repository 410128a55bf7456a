/*
 * Mirrors the login state that the platform reports. One session is created from the first report,
 * and later reports go through `updateState`, which stores them and then tells the status
 * callback. The first state is stored without calling it.
 */
#include "plaza/facebook/Session.h"

#include <algorithm>
#include <array>

#include "Engine/core/Log.h"
#include "jni/plaza/facebook/SessionAndroid.h"
#include "plaza/utils/StringUtils.h"

using namespace engine;
using plaza::utils::StringUtils;

namespace plaza::facebook {
namespace {

// In the order of `State`, which starts at 1: OPENED is 4, so its name is at index 3. A new state
// needs its name at the same place.
constexpr std::array kStateNames{
    "CREATED", "CREATED_TOKEN_LOADED", "OPENING", "OPENED", "OPENED_TOKEN_UPDATED", "CLOSED_LOGIN_FAILED", "CLOSED"};

// `State` is an int underneath, so a converted number can lie outside 1 to 7 and must not index
// the names.
bool isValid(Session::State state) {
    return state >= Session::CREATED && state <= Session::CLOSED;
}

std::string nameOf(Session::State state) {
    return isValid(state) ? kStateNames[state - Session::CREATED] : std::to_string(state);
}

}  // namespace

std::unique_ptr<Session> Session::_activeSession;

void Session::start() {
    jni::SessionAndroid::start();
}

void Session::initActiveSession(State state, std::string appId, Permissions permissions) {
    check(isValid(state), "Invalid state");
    // The session is never replaced here, so a second call fails this check.
    check(!_activeSession, "It must be null");
    _activeSession = std::make_unique<Session>();
    _activeSession->init(state, std::move(appId), std::move(permissions));
}

Session* Session::getActiveSession() {
    check(_activeSession != nullptr, "Try to get activeSession before it is initialized ?");
    return _activeSession.get();
}

bool Session::isLoggedIn() {
    // OPENING does not count, so the answer turns false between a stored login and its opening if
    // that state is reported.
    return _activeSession && (_activeSession->state_ == CREATED_TOKEN_LOADED || _activeSession->isOpened());
}

void Session::openStoredLogin() {
    if (_activeSession && _activeSession->state_ == CREATED_TOKEN_LOADED) _activeSession->open(false, {});
}

Session::Session() : impl_(std::make_unique<jni::SessionAndroid>()) {}

void Session::init(State state, std::string appId, Permissions permissions) {
    check(!initialized_, "Must be initialized only once");
    check(!appId.empty(), "Application ID must not be empty");
    // Logged before the moves below, which leave the parameters without their contents.
    log("Session::init - state = {}, appid = {}", nameOf(state), appId);
    log("Session::init - permissions = [{}]", StringUtils::join(permissions, ","));
    initialized_ = true;
    state_ = state;
    appId_ = std::move(appId);
    permissions_ = std::move(permissions);
}

void Session::updateState(State state, Permissions permissions, SessionError* error) {
    check(isValid(state), "Invalid state");
    log("Session::updateState - state = {}", nameOf(state));
    log("Session::updateState - permissions = ({})", StringUtils::join(permissions, ","));
    // State and permissions are stored first, so the callback already sees the new ones through
    // `isOpened` and `hasPermission`.
    state_ = state;
    permissions_ = std::move(permissions);
    // A copy, since the callback may install another one while it runs.
    if (const StatusCallback callback = callback_) callback(this, error);
}

bool Session::hasPermission(std::string_view name) const {
    return std::find(permissions_.begin(), permissions_.end(), name) != permissions_.end();
}

}  // namespace plaza::facebook
