/*
 * Builds the request and feed dialogs and shows them through the Android half. A builder collects
 * text parameters, and `build` copies them into a dialog whose callback picks the typed values out
 * of the result map. A shown dialog is owned by a shared list until it completes.
 */
#include "plaza/facebook/WebDialog.h"

#include "jni/plaza/facebook/WebDialogAndroid.h"
#include "plaza/facebook/InFlight.h"
#include "plaza/utils/JsonUtils.h"
#include "plaza/utils/StringUtils.h"

using namespace engine;

namespace plaza::facebook {
namespace {

/// The entries "to[0]", "to[1]" and on, up to the first that is missing.
std::vector<std::string> recipientsOf(const ValueMap& result) {
    // The list's size is also the next index: with "to[0]" and "to[2]" present, the search stops
    // at "to[1]" and returns one id.
    std::vector<std::string> ids;
    while (const Value* id = result.find(fmt::format("to[{}]", ids.size()))) ids.push_back(id->asString());
    return ids;
}

}  // namespace

List<WebDialog> WebDialog::_dialogs;

WebDialog* WebDialog::create(std::string dialog, ValueMap params, Callback callback) {
    auto* created = make<WebDialog>();
    created->setDialog(std::move(dialog));
    created->setParams(std::move(params));
    created->setCallback(std::move(callback));
    return created;
}

WebDialog::WebDialog() : impl_(std::make_unique<jni::WebDialogAndroid>()) {}

void WebDialog::show() {
    log("Dialog::show - showing {} dialog(s)", _dialogs.size());
    // Wraps the callback, so it has to happen before the platform half gets the dialog.
    keepUntilComplete(this, _dialogs);
    impl_->show(this);
}

RequestDialogBuilder* RequestDialogBuilder::setTo(const std::vector<std::string>& ids) {
    // The ids "12" and "34" become the single parameter "12,34".
    return setTo(utils::StringUtils::join(ids, ","));
}

RequestDialogBuilder* RequestDialogBuilder::setType(int type) {
    // Shares the map with `setData`, where the same key would overwrite the type.
    data_[AppRequestsDataTypeKey] = type;
    return this;
}

RequestDialogBuilder* RequestDialogBuilder::setData(std::string_view key, std::string text) {
    data_[key] = std::move(text);
    return this;
}

WebDialog* RequestDialogBuilder::build() {
    // The data is turned into JSON text only now, so whatever is set after `build` misses this
    // dialog.
    setParam("data", utils::JsonUtils::toJsonString(data_));
    WebDialog* dialog = WebDialog::create("apprequests", params_, {});
    if (callback_) {
        // Captures a copy of the callback, so the dialog does not depend on the builder staying
        // alive.
        dialog->setCallback([callback = callback_](int error, const ValueMap& result) {
            callback(error, result.get("request").asString(), recipientsOf(result));
        });
    }
    return dialog;
}

WebDialog* FeedDialogBuilder::build() {
    WebDialog* dialog = WebDialog::create("stream.publish", params_, {});
    if (callback_) {
        dialog->setCallback([callback = callback_](int error, const ValueMap& result) {
            callback(error, result.get("post_id").asString());
        });
    }
    return dialog;
}

}  // namespace plaza::facebook
