#pragma once

#include <cstdint>
#include <map>

#include "plaza/facebook/WebDialog.h"

namespace plaza::jni {

/// Has the Java side show each web dialog under a new code, and keeps its callback until that code comes back.
class WebDialogAndroid : public facebook::WebDialogImpl {
public:
    void show(facebook::WebDialog* dialog) override;
    /// A code under which nothing waits is ignored. A result that is no JSON object counts as an empty one.
    static void onDialogComplete(std::int64_t code, int error, std::string_view json);

private:
    static inline int _requestCode = 0;
    static std::map<int, facebook::WebDialog::Callback> _callbacks;
};

}  // namespace plaza::jni
