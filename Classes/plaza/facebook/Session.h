#pragma once

// The login to the social network. It lives on the Java side; this is its mirror. Nothing here changes the state:
// `open` and `close` only ask, and every state, the first included, is reported back later.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plaza::facebook {

using Permissions = std::vector<std::string>;

// Both mean something to the Java side only.
enum class DefaultAudience { NONE, ONLY_ME, FRIENDS, EVERYONE };
enum class LoginBehavior { SYSTEM_IF_PRESENT, WEB_VIEW_ONLY, APP_ONLY, APP_WITH_FALLBACK };

/// The Java side reports none: a status callback always gets null.
class SessionError;

/// The platform's half of a session.
class SessionImpl {
public:
    virtual ~SessionImpl() = default;
    virtual void open(bool allowUi, const Permissions& permissions, DefaultAudience audience,
                      LoginBehavior behavior) = 0;
    virtual void close() = 0;
    virtual void requestReadPermissions(const Permissions& permissions) = 0;
    virtual void requestPublishPermissions(const Permissions& permissions) = 0;
};

class Session {
public:
    enum State : int {
        CREATED = 1,
        CREATED_TOKEN_LOADED = 2,  ///< A login from an earlier run, which opens without asking the player.
        OPENING = 3,
        OPENED = 4,
        OPENED_TOKEN_UPDATED = 5,
        CLOSED_LOGIN_FAILED = 6,
        CLOSED = 7,
    };
    using StatusCallback = std::function<void(Session*, SessionError*)>;

    /// Asks the Java side for the active session. Without a Java side there never is one.
    static void start();
    static void initActiveSession(State state, std::string appId, Permissions permissions);
    /// For code that runs only with a session: null, and a failed assertion, when there is none.
    static Session* getActiveSession();
    /// Null, quietly, when there is none.
    static Session* findActiveSession() { return _activeSession.get(); }

    /// Whether the player counts as logged in: there is a session, and it is open or holds a stored login.
    static bool isLoggedIn();
    /// Whether there is a session and it is open.
    static bool isActiveSessionOpened() { return _activeSession && _activeSession->isOpened(); }
    /// Opens a stored login without user interface; in any other state, or without a session, does nothing.
    static void openStoredLogin();

    Session();
    void init(State state, std::string appId, Permissions permissions);
    /// Calls the status callback on every report, changed or not.
    void updateState(State state, Permissions permissions, SessionError* error);
    /// There is one callback: this replaces the last.
    void setStatusCallback(StatusCallback callback) { callback_ = std::move(callback); }

    void open(bool allowUi, const Permissions& permissions, DefaultAudience audience = DefaultAudience::EVERYONE,
              LoginBehavior behavior = LoginBehavior::APP_WITH_FALLBACK) {
        impl_->open(allowUi, permissions, audience, behavior);
    }
    void close() { impl_->close(); }
    void requestReadPermissions(const Permissions& permissions) { impl_->requestReadPermissions(permissions); }
    void requestPublishPermissions(const Permissions& permissions) { impl_->requestPublishPermissions(permissions); }

    State getState() const { return state_; }
    const std::string& getAppId() const { return appId_; }
    const Permissions& getPermissions() const { return permissions_; }
    bool isOpened() const { return state_ == OPENED || state_ == OPENED_TOKEN_UPDATED; }
    bool isClosed() const { return state_ == CLOSED_LOGIN_FAILED || state_ == CLOSED; }
    bool hasPermission(std::string_view name) const;

private:
    static std::unique_ptr<Session> _activeSession;

    StatusCallback callback_;
    Permissions permissions_;
    State state_{};
    std::string appId_;
    bool initialized_ = false;
    std::unique_ptr<SessionImpl> impl_;
};

}  // namespace plaza::facebook
