#pragma once

#include <algorithm>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"

namespace plaza::facebook {

/// Keeps a request or a dialog in `list` until it completes: its callback is replaced by one that also lets it go.
template <typename Call>
void keepUntilComplete(Call* call, std::vector<engine::RefPtr<Call>>& list) {
    engine::check(std::find(list.begin(), list.end(), call) == list.end(), "Fix me");
    list.push_back(call);
    call->setCallback([&list, call, callback = call->getCallback()](int error, const auto& result) {
        if (callback) callback(error, result);
        if (const auto kept = std::find(list.begin(), list.end(), call); kept != list.end()) list.erase(kept);
    });
}

}  // namespace plaza::facebook
