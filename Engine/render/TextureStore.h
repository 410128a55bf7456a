#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "Engine/render/PixelSource.h"

namespace engine {

/// The renderer's textures. Small pictures and texts share one page, in shelves of like height, so that they are drawn
/// together; a large picture has a texture of its own. What is not drawn gives way, and is made anew when next wanted.
class TextureStore {
public:
    struct Request {
        const PixelSource* source;
        Vec2 density;
    };

    /// Where a source's pixels are.
    struct Slot {
        unsigned texture = 0;
        Vec2 origin;  ///< Texture coordinates of the source's top left.
        Vec2 scale;   ///< Texture coordinates for each point of the source.
        bool opaque = false;
        bool shared = false;
    };

    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    ~TextureStore();

    void beginFrame() { ++frame_; }
    /// Uploads the pixels unless they are there. The slot holds until the end of the frame.
    Slot find(const Request& request);
    /// The slots of all that a frame draws, making room on the page as needed.
    std::vector<Slot> findAll(std::span<const Request> requests);
    /// Releases the large textures that have not been drawn for long, or that are too many.
    void endFrame();

    std::size_t bytes() const;

private:
    using Key = std::tuple<std::uint64_t, float, float>;  ///< The source's serial and the density.

    struct Entry {
        Slot slot;
        std::size_t shelf = 0;  ///< For a shared slot.
        std::size_t bytes = 0;  ///< For a texture of its own.
        std::uint64_t lastFrame = 0;
    };

    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
        std::uint64_t lastFrame = 0;
    };

    Entry upload(const Request& request);
    Shelf* shelfFor(int width, int height);
    Shelf* emptyStalestShelf(int height);
    void emptyPage();

    unsigned page_ = 0;
    std::vector<Shelf> shelves_;
    std::map<Key, Entry> entries_;
    std::vector<Key> ownTextures_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextEmptying_ = 0;  ///< No earlier than this frame.
    bool overflowed_ = false;
};

}  // namespace engine
