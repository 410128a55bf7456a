/*
 * Brings a picture that finishes loading to the cells that wait for it, matching them by player
 * id, and cuts text from the network where a UTF-8 letter ends.
 */
#include "Social/PlayerCell.h"

#include "UI/Avatar.h"
#include "plaza/facebook/PhotoLoader.h"

using namespace engine;
using namespace plaza::facebook;

void PlayerCell::showArrivedPhoto(const TableView& table, std::size_t cellCount, const CustomEvent& event) {
    const auto* photo = dynamic_cast<const PhotoLoaderEvent*>(&event);
    if (!photo) return;
    for (std::size_t index = 0; index < cellCount; ++index) {
        auto* cell = dynamic_cast<PlayerCell*>(table.cellAtIndex(static_cast<int>(index)));
        // One player may have several rows, so a match does not end the loop.
        if (cell && cell->playerId_ == photo->getUid()) cell->updateAvatar();
    }
}

void RoundAvatarCell::addAvatar(Avatar* avatar, Vec2 position, std::string playerId) {
    avatar_ = add(avatar, position);
    playerId_ = std::move(playerId);
    updateAvatar();
}

void RoundAvatarCell::updateAvatar() {
    const PhotoLoader* photos = PhotoLoader::getInstance();
    if (photos->isPhotoExist(playerId_)) showPhoto(photos->loadTexture(playerId_));
}

void RoundAvatarCell::showPhoto(Texture* photo) {
    if (avatar_) avatar_->showPhoto(photo);
}

std::string shortened(std::string text) {
    constexpr std::size_t kMaxBytes = 99;
    const auto continuesLetter = [](char byte) { return (byte & 0xC0) == 0x80; };

    // Up to 99 bytes the text stays whole, as text[size()] is a null byte. If a longer text has a
    // two-byte letter at 98 and 99, the length drops to 98 and the letter goes whole.
    std::size_t length = std::min(text.size(), kMaxBytes);
    while (length > 0 && continuesLetter(text[length])) --length;
    text.resize(length);
    return text;
}
