#pragma once

#include <functional>

#include "plaza/facebook/GraphObject.h"

namespace plaza::facebook {

/// The share dialogs of the social network's own app, where that is installed.
class Dialog {
public:
    /// The result holds "didCancel", "completionGesture" ("post" or "cancel") and "postId".
    using Callback = std::function<void(GraphObject* result, int error)>;

    static bool canPresent(ShareDialogParams* params);
    static bool canPresent(OpenGraphActionShareDialogParams* params);

    static void present(ShareDialogParams* params, Callback callback);
    /// Leaves the action in the parameters as JSON text.
    static void present(OpenGraphActionShareDialogParams* params, Callback callback);
    static void presentShareLink(const std::string& link, const std::string& name, const std::string& caption,
                                 const std::string& description, const std::string& picture, Callback callback);
};

}  // namespace plaza::facebook
