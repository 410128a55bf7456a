/*
 * Keeps the hearts counter in step with a copy in a plist. A change goes to the store first;
 * saveMirror then reads the count back from there instead of adding to the copy, so changes made
 * elsewhere are picked up too.
 */
#include "plaza/settings/Settings.h"

#include "Engine/core/Log.h"
#include "Engine/storage/Store.h"
#include "Utilities/Balances.h"
#include "Utilities/Hearts.h"
#include "Utilities/Keys.h"
#include "plaza/utils/PlazaFileUtils.h"

using namespace engine;

namespace {

constexpr char kMirror[] = "__hearts__";

}  // namespace

Settings* Settings::getInstance() {
    if (!_instance) _instance = new Settings;
    return _instance;
}

Settings::Settings() : data_({}, plaza::utils::PlazaFileUtils::getDocumentPath("settings.plist")) {}

int Settings::totalHeart() {
    const int count = store::getInt(keys::kHearts);
    // Fills in a mirror that reads zero, without the save() that saveMirror adds.
    if (data_.getInt(kMirror) == 0) data_.set(kMirror, count);
    return count;
}

void Settings::addHeart(int count) {
    check(count >= 1, "count >= 1");
    balances::add(keys::kHearts, count);
    saveMirror();
}

void Settings::consumeHeart(int count) {
    check(count >= 1, "count >= 1");
    if (hearts::spend(count)) saveMirror();
}

void Settings::saveMirror() {
    data_.set(kMirror, store::getInt(keys::kHearts));
    data_.save();
}
