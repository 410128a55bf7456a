#pragma once

// The social network's web dialogs, which the Java side shows over the game, and the builders of the two kinds.

#include <functional>
#include <memory>

#include "Engine/core/Property.h"
#include "plaza/facebook/GraphObject.h"

namespace plaza::facebook {

class WebDialog;

/// The platform's half of a web dialog.
class WebDialogImpl {
public:
    virtual ~WebDialogImpl() = default;
    virtual void show(WebDialog* dialog) = 0;
};

/// It keeps itself alive from `show` until its callback has run.
class WebDialog : public engine::Ref {
public:
    using Callback = std::function<void(int error, const engine::ValueMap& result)>;

    static WebDialog* create(std::string dialog, engine::ValueMap params, Callback callback);
    WebDialog();

    void show();

    PROPERTY(std::string, dialog, Dialog);
    PROPERTY(engine::ValueMap, params, Params);
    PROPERTY(Callback, callback, Callback);

private:
    static List<WebDialog> _dialogs;  ///< Those on screen.
    std::unique_ptr<WebDialogImpl> impl_;
};

/// What the two builders share: parameters and a callback, set in a chain of calls.
template <typename Builder, typename TypedCallback>
class WebDialogBuilder : public engine::Ref {
public:
    using Callback = TypedCallback;

    Builder* setCallback(Callback callback) {
        callback_ = std::move(callback);
        return static_cast<Builder*>(this);
    }

protected:
    Builder* setParam(std::string_view name, std::string text) {
        params_[name] = std::move(text);
        return static_cast<Builder*>(this);
    }

    engine::ValueMap params_;
    Callback callback_;
};

/// The dialog that sends an app request. When it was cancelled the id and the recipients are empty.
class RequestDialogBuilder
    : public WebDialogBuilder<RequestDialogBuilder, std::function<void(int error, const std::string& requestId,
                                                                       const std::vector<std::string>& recipients)>> {
public:
    RequestDialogBuilder* setMessage(std::string message) { return setParam("message", std::move(message)); }
    RequestDialogBuilder* setTitle(std::string title) { return setParam("title", std::move(title)); }
    /// Without a recipient the player picks friends in the dialog.
    RequestDialogBuilder* setTo(std::string id) { return setParam("to", std::move(id)); }
    RequestDialogBuilder* setTo(const std::vector<std::string>& ids);
    RequestDialogBuilder* setActionType(std::string type) { return setParam("action_type", std::move(type)); }
    RequestDialogBuilder* setObjectId(std::string id) { return setParam("object_id", std::move(id)); }
    /// What the recipient reads with `GraphRequest::getType`.
    RequestDialogBuilder* setType(int type);
    RequestDialogBuilder* setData(std::string_view key, std::string text);

    /// Not yet shown.
    WebDialog* build();

private:
    engine::ValueMap data_;
};

/// The dialog that publishes a story.
class FeedDialogBuilder
    : public WebDialogBuilder<FeedDialogBuilder, std::function<void(int error, const std::string& postId)>> {
public:
    FeedDialogBuilder* setName(std::string name) { return setParam("name", std::move(name)); }
    FeedDialogBuilder* setLink(std::string link) { return setParam("link", std::move(link)); }
    FeedDialogBuilder* setCaption(std::string caption) { return setParam("caption", std::move(caption)); }
    FeedDialogBuilder* setDescription(std::string text) { return setParam("description", std::move(text)); }
    FeedDialogBuilder* setTo(std::string id) { return setParam("to", std::move(id)); }

    /// Not yet shown.
    WebDialog* build();
};

}  // namespace plaza::facebook
