#pragma once

#include <cstdint>
#include <map>

#include "plaza/facebook/Dialog.h"

namespace plaza::jni {

/// Has the Java side present each share dialog under a new code, and keeps its callback until that code comes back.
class DialogAndroid {
public:
    /// The answer is the same for both kinds of dialog.
    static bool canPresent(const facebook::GraphObject* params);
    static void present(facebook::ShareDialogParams* params, facebook::Dialog::Callback callback);
    static void present(facebook::OpenGraphActionShareDialogParams* params, facebook::Dialog::Callback callback);
    /// A code under which nothing waits is ignored.
    static void onDialogComplete(std::int64_t code, bool didCancel, const std::string& completionGesture,
                                 const std::string& postId, int error);

private:
    static void show(const char* method, const facebook::GraphObject& params, facebook::Dialog::Callback callback);

    static inline int _requestCode = 0;
    static std::map<int, facebook::Dialog::Callback> _callbacks;
};

}  // namespace plaza::jni
