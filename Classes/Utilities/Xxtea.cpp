/*
 * Turns byte strings into encrypted Base64 text and back. Encryption packs the data into 32-bit
 * words, adds the byte length as a last word, mixes the block in place over several rounds and
 * encodes it. Decryption runs the same steps backwards, then rebuilds a block from the recovered
 * data and compares the two, so that a wrong key or altered text yields an empty string. Both
 * directions must agree on the round count, the word order and the key words.
 */
#include "Utilities/Xxtea.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace xxtea {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6;) text += kBase64Digits[bits >> (bitCount -= 6) & 63];
    }
    // The 2 or 4 bits left over are filled with zeros on the right. The single byte 0x4D gives the
    // digits 19 and 16, so "TQ", and the next line pads it to "TQ==".
    if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

/// Reads up to the first character that is no digit.
std::string fromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(kBase64Digits))) {
        bits = bits << 6 | static_cast<std::uint32_t>(kBase64Digits.find(digit));
        if ((bitCount += 6) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

/// Little-endian; cut, or padded with zeros, to `count` words.
Words toWords(std::string_view bytes, std::size_t count) {
    Words words(count);
    for (std::size_t index = 0; index < std::min(bytes.size(), count * 4); ++index) {
        // The bytes 01 02 03 04 become the word 0x04030201.
        words[index / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[index])} << index % 4 * 8;
    }
    return words;
}

std::string toBytes(const Words& words) {
    std::string bytes;
    for (const std::uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

/// The data followed by its length, in at least the two words that the cipher needs.
Words blockOf(std::string_view data) {
    // Five bytes take (5 + 3) / 4 = 2 words; empty data still takes one zero word.
    Words block = toWords(data, std::max<std::size_t>(1, (data.size() + 3) / 4));
    block.push_back(static_cast<std::uint32_t>(data.size()));
    return block;
}

std::uint32_t roundsFor(const Words& block) {
    // Short blocks get more rounds: 6 + 52 / 2 = 32 for two words, and 6 from 53 words on.
    return static_cast<std::uint32_t>(6 + 52 / block.size());
}

/// What a round adds to one word, made from the word's two neighbours.
std::uint32_t mix(const Words& block, std::size_t index, std::uint32_t round, const Words& key) {
    // The neighbours wrap around the block. Adding the size before subtracting keeps index 0 from
    // going below zero.
    const std::uint32_t before = block[(index + block.size() - 1) % block.size()];
    const std::uint32_t after = block[(index + 1) % block.size()];
    const std::uint32_t sum = round * kDelta;
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
           ((sum ^ after) + (key[(index ^ sum >> 2) % kKeyWords] ^ before));
}

}  // namespace

std::string encrypt(std::string_view data, std::string_view key) {
    const Words keyWords = toWords(key, kKeyWords);
    Words block = blockOf(data);
    for (std::uint32_t round = 1; round <= roundsFor(block); ++round) {
        // Each word is mixed with a predecessor that has already changed, so `decrypt` must walk
        // from the last word to the first.
        for (std::size_t index = 0; index < block.size(); ++index) block[index] += mix(block, index, round, keyWords);
    }
    return toBase64(toBytes(block));
}

std::string decrypt(std::string_view text, std::string_view key) {
    const std::string bytes = fromBase64(text);
    Words block = toWords(bytes, bytes.size() / 4);
    // Encoding the words again must give the very same text, which rules out stray characters,
    // wrong padding and left-over bytes. The size test comes first because `roundsFor` divides by
    // the size.
    if (block.size() < 2 || toBase64(toBytes(block)) != text) return {};

    const Words keyWords = toWords(key, kKeyWords);
    for (std::uint32_t round = roundsFor(block); round > 0; --round) {
        for (std::size_t index = block.size(); index-- > 0;) block[index] -= mix(block, index, round, keyWords);
    }
    // The last word is the length; `substr` stops at the end if a wrong key makes it too large.
    std::string data = toBytes(block).substr(0, block.back());
    // Fails when the length does not fit the number of words or when the padding is not zero.
    return blockOf(data) == block ? data : std::string();
}

}  // namespace xxtea
