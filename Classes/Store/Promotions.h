#pragma once

// The files and links of the remote promotions. Their names come from outside, so each is checked before it is used.

#include <string>
#include <string_view>

/// A picture that a remote value names, and that the Java side fetches into a folder below the writable one.
class RemotePicture {
public:
    static RemotePicture promoIcon();
    static RemotePicture promo();
    static RemotePicture flashOffer();
    static RemotePicture moreGamesTile(int index);

    /// Empty when the name was refused: it is empty, or it would lead out of the folder.
    std::string path() const;
    bool hasArrived() const;
    /// It has arrived, and it is a picture.
    bool isUsable() const;
    /// Nothing reports the outcome: look again later.
    void request() const;

private:
    RemotePicture(const char* folder, std::string_view remoteKey);

    const char* folder_;
    std::string name_;
};

/// Opens an http or https link. False, and nothing happens, for anything else.
bool openPromotionLink(std::string_view link);
