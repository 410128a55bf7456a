/*
 * Builds and checks the values that go to the social network and come back from it. Lists of texts
 * are stored as a vector of values under one key and read back element by element, and a null
 * action removes its key.
 */
#include "plaza/facebook/GraphObject.h"

#include <algorithm>

using namespace engine;

namespace plaza::facebook {

bool isSafeId(std::string_view id) {
    constexpr std::string_view kSeparators = "/\\?#%&:";
    // The cast keeps UTF-8 bytes above 127 from counting as negative, and so as control
    // characters, where char is signed.
    const auto steers = [&](char letter) {
        return static_cast<unsigned char>(letter) <= ' ' || kSeparators.find(letter) != std::string_view::npos;
    };
    return !id.empty() && id != "." && id != ".." && std::none_of(id.begin(), id.end(), steers);
}

GraphObject* GraphObject::createForPost() {
    return create(ValueMap{{"fbsdk:create_object", 1}});
}

bool GraphObject::init(const Value& value) {
    value_ = value;
    return true;
}

void GraphObject::setTexts(std::string_view key, const std::vector<std::string>& texts) {
    set(key, ValueVector(texts.begin(), texts.end()));
}

std::vector<std::string> GraphObject::getTexts(std::string_view key) const {
    std::vector<std::string> texts;
    for (const Value& element : get(key).asVector()) texts.push_back(element.asString());
    return texts;
}

void OpenGraphActionShareDialogParams::setAction(const OpenGraphAction* action) {
    if (action) {
        set(ACTION, action->getValue());
    } else {
        clear(ACTION);
    }
}

}  // namespace plaza::facebook
