/*
 * Checks that encryption can be undone for binary data of many lengths, and that decrypting with a
 * wrong key or a changed text gives an empty string.
 */
#include <gtest/gtest.h>

#include "Utilities/Xxtea.h"

namespace {

TEST(Xxtea, AnyBytesComeBackUnderAnyKey) {
    for (const std::string key : {"", "short", "a key of more than sixteen bytes"}) {
        std::string data;
        for (int length = 0; length < 70; ++length) {
            EXPECT_EQ(xxtea::decrypt(xxtea::encrypt(data, key), key), data) << length << " bytes under " << key;
            // Zero bytes are mixed in, also at the end, so the length must survive too.
            data += static_cast<char>(length % 3 == 0 ? 0 : 255 - length);
        }
    }
}

TEST(Xxtea, WhatIsNotItsOwnDecryptsToNothing) {
    const std::string own = xxtea::encrypt("twelve bytes", "key");
    std::string altered = own;
    // Picking between two letters guarantees a real change.
    altered[3] = altered[3] == 'A' ? 'B' : 'A';

    EXPECT_EQ(xxtea::decrypt(own, "other key"), "");
    for (const std::string& text : {altered, own.substr(0, 16), own + "!", std::string("AAAA"), std::string("%%%")}) {
        EXPECT_EQ(xxtea::decrypt(text, "key"), "") << text;
    }
}

}  // namespace
