/*
 * Reads, makes and writes pictures through SDL_image, with a header check of its own in front.
 * `sizeOf` tells PNG from JPEG by the first two bytes and passes the stream on, so each helper
 * starts at the third byte. `decode` goes through the same check before SDL_image unpacks
 * anything, then converts the result to the one pixel layout that `Image` holds. `savePng` goes
 * the other way and encodes in memory before the file is touched.
 */
#include "Engine/render/Image.h"

#include <SDL_image.h>

#include <climits>
#include <memory>
#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::uint64_t kLongestSide = 8192;
// Both limits apply: 8192 by 2048 just fits, 8192 by 4096 does not.
constexpr std::uint64_t kMostPixels = 4096 * 4096;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// Past the end each byte reads as 0xFF and the stream's state turns bad. `drawableSize` tests that
// state, so its callers need not check each read.
std::uint64_t readBigEndian(std::istream& file, int bytes) {
    std::uint64_t number = 0;
    while (bytes-- > 0) number = number << 8 | (file.get() & 0xFF);
    return number;
}

std::optional<Size> drawableSize(const std::istream& file, std::uint64_t width, std::uint64_t height) {
    const bool fits = width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
    return file && fits && width * height > 0 ? std::optional(Size{width, height}) : std::nullopt;
}

std::optional<Size> sizeOfPng(std::istream& file) {
    constexpr std::uint64_t kRestOfSignature = 0x4E470D0A1A0A;
    if (readBigEndian(file, 6) != kRestOfSignature) return std::nullopt;
    file.ignore(8);  // The length and the name of the first chunk.
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed.
    const auto width = readBigEndian(file, 4);
    return drawableSize(file, width, readBigEndian(file, 4));
}

std::optional<Size> sizeOfJpeg(std::istream& file) {
    while (file.get() == 0xFF) {
        while (file.peek() == 0xFF) file.get();
        const int marker = file.get();
        const auto length = readBigEndian(file, 2);
        // These markers begin a frame header, which holds the size, height first. C4, C8 and CC
        // lie in the same range but do not start a frame.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            file.ignore(1);  // Bits a sample.
            const auto height = readBigEndian(file, 2);
            return drawableSize(file, readBigEndian(file, 2), height);
        }
        // The length counts its own two bytes, so 16 leaves 14 to skip; below 2 the subtraction
        // would wrap around.
        if (length < 2) break;
        file.ignore(static_cast<std::streamsize>(length - 2));
    }
    return std::nullopt;
}

}  // namespace

Image Image::blank(int width, int height) {
    Image image{width, height, {}};
    image.pixels.resize(image.offsetOf(0, height));
    return image;
}

std::optional<Size> Image::sizeOf(std::istream& file) {
    switch (readBigEndian(file, 2)) {
        case 0x8950: return sizeOfPng(file);
        case 0xFFD8: return sizeOfJpeg(file);
        default: return std::nullopt;
    }
}

std::optional<Image> Image::decode(std::string_view bytes) {
    std::istringstream header{std::string(bytes)};
    if (bytes.size() > INT_MAX || !sizeOf(header)) return std::nullopt;
    auto surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The old surface is freed only after the conversion has read it.
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h, {}};
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    image.pixels.assign(first, first + image.offsetOf(0, image.height));  // Rows of four-byte pixels have no padding.
    return image;
}

bool Image::savePng(const std::string& path, bool keepAlpha) const {
    if (pixels.empty() || pixels.size() != offsetOf(0, height)) return false;
    auto surface = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                          width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface && !keepAlpha) surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));

    std::string bytes;
    // Only `write` is filled in. SDL_FALSE below keeps SDL_image from calling the sink's `close`,
    // which is null.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (surface && IMG_SavePNG_RW(surface.get(), &sink, SDL_FALSE) == 0) return files::write(path, bytes);
    warn("Cannot encode {}: {}", path, SDL_GetError());
    return false;
}

}  // namespace engine
