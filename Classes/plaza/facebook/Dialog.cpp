/*
 * Passes share dialogs on to the Android bridge, both the question whether one can be shown and
 * the showing itself, with the caller's callback handed over for the result. Sharing a link only
 * fills in the parameters and then takes the same path.
 */
#include "plaza/facebook/Dialog.h"

#include "jni/plaza/facebook/DialogAndroid.h"

using plaza::jni::DialogAndroid;

namespace plaza::facebook {

bool Dialog::canPresent(ShareDialogParams* params) {
    return DialogAndroid::canPresent(params);
}

bool Dialog::canPresent(OpenGraphActionShareDialogParams* params) {
    return DialogAndroid::canPresent(params);
}

void Dialog::present(ShareDialogParams* params, Callback callback) {
    DialogAndroid::present(params, std::move(callback));
}

void Dialog::present(OpenGraphActionShareDialogParams* params, Callback callback) {
    DialogAndroid::present(params, std::move(callback));
}

// Does not ask `canPresent`; a caller with another way to share has to ask first.
void Dialog::presentShareLink(const std::string& link, const std::string& name, const std::string& caption,
                              const std::string& description, const std::string& picture, Callback callback) {
    ShareDialogParams* params = ShareDialogParams::create();
    params->setLink(link);
    params->setName(name);
    params->setCaption(caption);
    params->setDescription(description);
    params->setPicture(picture);
    present(params, std::move(callback));
}

}  // namespace plaza::facebook
