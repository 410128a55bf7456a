/*
 * Keeps rendered pixel sources as GL textures, keyed by serial and density. `find` returns a known
 * slot or has `upload` render the source, then put it on a shelf of the shared page or into its
 * own texture. Both the entry and its shelf are stamped with the frame number, and every eviction
 * goes by these stamps, so what the current frame uses stays until it is drawn. `endFrame` belongs
 * after drawing: it may empty the page and deletes idle textures. The GL context must be current
 * throughout, also for the destructor.
 */
#include "Engine/render/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kTallestShared = 320;
constexpr int kWidestShared = kPageSide / 2;
// Both sides and the area count: 512 by 256 just fits, while 512 by 320 gets its own texture.
constexpr int kLargestSharedArea = 128 * 1024;
constexpr int kShelfStep = 16;
/// Filtering reads one pixel beyond a picture, so each has a border that repeats its edge.
constexpr int kBorder = 1;

constexpr std::uint64_t kIdleFrames = 600;
constexpr std::size_t kIdleBytes = 8 << 20;

GLuint createTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kBytesPerPixel) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

bool isSmall(const Image& image) {
    return image.width <= kWidestShared && image.height <= kTallestShared &&
           image.width * image.height <= kLargestSharedArea;
}

Image withBorder(const Image& image) {
    Image framed = Image::blank(image.width + 2 * kBorder, image.height + 2 * kBorder);
    for (int y = 0; y < framed.height; ++y) {
        // The clamp repeats the first and last rows: an image 3 high gives rows 0, 0, 1, 2, 2. The
        // copies at both ends of each row do the same sideways, corners included.
        const int row = std::clamp(y - kBorder, 0, image.height - 1);
        std::memcpy(framed.at(0, y), image.at(0, row), Image::kBytesPerPixel);
        std::memcpy(framed.at(kBorder, y), image.at(0, row), image.offsetOf(0, 1));
        std::memcpy(framed.at(framed.width - 1, y), image.at(image.width - 1, row), Image::kBytesPerPixel);
    }
    return framed;
}

}  // namespace

TextureStore::~TextureStore() {
    // Only textures of their own are listed here. Shared slots all name the page, which is deleted
    // once below; GL ignores a zero name.
    for (const Key& key : ownTextures_) glDeleteTextures(1, &entries_[key].slot.texture);
    glDeleteTextures(1, &page_);
}

TextureStore::Slot TextureStore::find(const Request& request) {
    const Key key{request.source->serial, request.density.x, request.density.y};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // `upload` may erase the entries of a shelf it empties, so the new entry is inserted only
        // afterwards.
        found = entries_.emplace(key, upload(request)).first;
        if (!found->second.slot.shared) ownTextures_.push_back(key);
    }
    Entry& entry = found->second;
    entry.lastFrame = frame_;
    // The stamp keeps `emptyStalestShelf` off this shelf for the rest of the frame.
    if (entry.slot.shared) shelves_[entry.shelf].lastFrame = frame_;
    return entry.slot;
}

std::vector<TextureStore::Slot> TextureStore::findAll(std::span<const Request> requests) {
    // What is there already is claimed first, so that no newcomer pushes it out.
    std::vector<Slot> slots(requests.size());
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const Request& request = requests[index];
        if (entries_.contains({request.source->serial, request.density.x, request.density.y})) {
            slots[index] = find(request);
        }
    }
    for (std::size_t index = 0; index < requests.size(); ++index) {
        // GL hands out no texture named 0, so 0 marks a slot still to be filled. A source
        // requested twice is uploaded once, as the second `find` meets the entry.
        if (slots[index].texture == 0) slots[index] = find(requests[index]);
    }
    return slots;
}

TextureStore::Entry TextureStore::upload(const Request& request) {
    const Image image = request.source->render(request.density);
    Entry entry{.slot = {.opaque = isOpaque(image)}};
    Shelf* shelf = isSmall(image) ? shelfFor(image.width + 2 * kBorder, image.height + 2 * kBorder) : nullptr;
    if (!shelf) {
        // A small picture without room is drawn from its own texture, and `endFrame` is told that
        // the page was too full.
        overflowed_ |= isSmall(image);
        entry.slot.texture = createTexture(image.width, image.height, image.pixels.data());
        // Maps points to 0..1: 200 pixels wide at density 2, the source is 100 points wide, and
        // point 50 lands on 0.5.
        entry.slot.scale = {request.density.x / image.width, request.density.y / image.height};
        entry.bytes = image.pixels.size();
        return entry;
    }

    if (page_ == 0) page_ = createTexture(kPageSide, kPageSide, nullptr);
    const Image framed = withBorder(image);
    glBindTexture(GL_TEXTURE_2D, page_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->filled, shelf->top, framed.width, framed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.pixels.data());
    entry.slot.texture = page_;
    // The origin skips the border: with 100 pixels filled, the picture itself starts at 101 /
    // 2048.
    entry.slot.origin = Vec2{shelf->filled + kBorder, shelf->top + kBorder} / kPageSide;
    entry.slot.scale = request.density / kPageSide;
    entry.slot.shared = true;
    // An index, because a pointer would dangle once the vector of shelves grows.
    entry.shelf = shelf - shelves_.data();
    shelf->filled += framed.width;
    return entry;
}

TextureStore::Shelf* TextureStore::shelfFor(int width, int height) {
    // Rounds up to a step of 16, so that near heights share shelves: 33 becomes 48.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* tightest = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.filled + width <= kPageSide;
        if (fits && (!tightest || shelf.height < tightest->height)) tightest = &shelf;
    }
    // A shelf up to half as high again is good enough. A looser one is used only when the page has
    // no height left for a new shelf, and emptying one comes last.
    if (tightest && tightest->height <= height * 3 / 2) return tightest;

    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height <= kPageSide) return &shelves_.emplace_back(Shelf{.top = top, .height = height});
    return tightest ? tightest : emptyStalestShelf(height);
}

TextureStore::Shelf* TextureStore::emptyStalestShelf(int height) {
    Shelf* stalest = nullptr;
    for (Shelf& shelf : shelves_) {
        // Starting from `frame_` rules out shelves used in this frame. When all that are high
        // enough are in use, the result is null.
        if (shelf.height >= height && shelf.lastFrame < (stalest ? stalest->lastFrame : frame_)) stalest = &shelf;
    }
    if (!stalest) return nullptr;
    std::erase_if(entries_, [&](const auto& entry) {
        return entry.second.slot.shared && &shelves_[entry.second.shelf] == stalest;
    });
    // Top and height stay, so the other shelves are not disturbed; new uploads overwrite the old
    // pixels.
    stalest->filled = 0;
    return stalest;
}

void TextureStore::emptyPage() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.slot.shared; });
    shelves_.clear();
    nextEmptying_ = frame_ + kIdleFrames;  // A screen that is simply too rich for the page must not refill it forever.
}

void TextureStore::endFrame() {
    // Every shelf held something in use: the next frame packs afresh.
    if (std::exchange(overflowed_, false) && frame_ >= nextEmptying_) emptyPage();

    // Latest first: this frame's textures lead and add no idle bytes, and everything behind the
    // first one to go is at least as old, so the tail can be cut in one piece.
    std::sort(ownTextures_.begin(), ownTextures_.end(),
              [this](const Key& one, const Key& other) { return entries_[one].lastFrame > entries_[other].lastFrame; });
    std::size_t idleBytes = 0;
    const auto firstToGo = std::find_if(ownTextures_.begin(), ownTextures_.end(), [&](const Key& key) {
        const Entry& entry = entries_[key];
        if (entry.lastFrame != frame_) idleBytes += entry.bytes;
        // With three idle textures of 4 MiB, the third passes the 8 MiB limit and goes. By age,
        // one last drawn in frame 100 goes at the end of frame 701.
        return idleBytes > kIdleBytes || entry.lastFrame + kIdleFrames < frame_;
    });
    for (auto key = firstToGo; key != ownTextures_.end(); ++key) {
        glDeleteTextures(1, &entries_[*key].slot.texture);
        entries_.erase(*key);
    }
    ownTextures_.erase(firstToGo, ownTextures_.end());
}

std::size_t TextureStore::bytes() const {
    // The page counts in full, 16 MiB, from its first use, however little of it is filled.
    std::size_t total = page_ == 0 ? 0 : kPageSide * kPageSide * Image::kBytesPerPixel;
    for (const Key& key : ownTextures_) total += entries_.at(key).bytes;
    return total;
}

}  // namespace engine
