#pragma once

// The dialogs through which hearts travel between friends, shared by the social manager and the requests screen.

#include <functional>
#include <string>

#include "plaza/facebook/WebDialog.h"

namespace hearts {

/// The kinds of app request that the game sends and lists. Requests on the network carry these numbers.
enum RequestKind { kGift = 2, kAsk = 3 };

/// A builder for a request of this kind, released at the end of the frame. The message is a localisation key.
plaza::facebook::RequestDialogBuilder* request(RequestKind kind, const char* messageKey);

/// Answers a friend's ask with a gift. Once the gift is on its way the ask leaves the cache and `onSent` runs.
void answerAsk(const std::string& friendId, const std::string& askId, const char* messageKey,
               std::function<void()> onSent = {});

/// Offers a story about a heart for posting; `onPosted` runs if the player posts it.
/// False when the device cannot show the dialog.
bool share(const std::string& title, const std::string& description, std::function<void()> onPosted);

/// The same at the price of one heart, with a toast when the player has none or the dialog cannot be shown.
void spendOnStory(const std::string& title, std::function<void()> onSpent = {});

}  // namespace hearts
