#pragma once

#include "plaza/facebook/Session.h"

namespace plaza::jni {

/// Passes the session's wishes on to the Java class of the same name.
class SessionAndroid : public facebook::SessionImpl {
public:
    static void start();

    void open(bool allowUi, const facebook::Permissions& permissions, facebook::DefaultAudience audience,
              facebook::LoginBehavior behavior) override;
    void close() override;
    void requestReadPermissions(const facebook::Permissions& permissions) override;
    void requestPublishPermissions(const facebook::Permissions& permissions) override;
};

}  // namespace plaza::jni
