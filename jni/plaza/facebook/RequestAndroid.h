#pragma once

#include <cstdint>
#include <map>

#include "plaza/facebook/Request.h"

namespace plaza::jni {

/// Hands each request to the Java side under a new code, and keeps its callback until that code comes back.
class RequestAndroid : public facebook::RequestImpl {
public:
    void execute(facebook::Request* request) override;
    /// A code under which nothing waits is ignored.
    static void onRequestComplete(std::int64_t code, int error, std::string_view json);

private:
    static inline int _requestCode = 0;
    static std::map<int, facebook::Request::Callback> _callbacks;
};

}  // namespace plaza::jni
