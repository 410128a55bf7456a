/*
 * Finds pictures by file name or by sheet frame name, and keeps what it learned in one library. A
 * first lookup reads only a file's size; decoding waits until `render` is called. `load` goes
 * through `findFile`, so requests for one name share one pixel source. A sheet adds named regions
 * that point at an image file, and `ofSheet` loads that image in the same way. A change of the
 * file search revision drops the known files and parsed sheets on the next access.
 */
#include "Engine/render/Texture.h"

#include <fstream>

#include "Engine/core/Log.h"
#include "Engine/core/StringMap.h"
#include "Engine/storage/Files.h"
#include "Engine/storage/PropertyList.h"

namespace engine {
namespace {

// Scales the colours by alpha, so that filtering does not bleed the colour of transparent pixels.
// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
Image premultiplied(Image image) {
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return image;
}

/// A picture file. One that may change on disk is held as its bytes; any other is read when it is drawn.
class PictureFile : public PixelSource {
public:
    PictureFile(Size pictureSize, std::string path, std::string bytes = {})
        : PixelSource(pictureSize, false), path_(std::move(path)), bytes_(std::move(bytes)) {}

    Image render(Vec2 /*density*/) const override {
        auto image = Image::decode(bytes_.empty() ? files::read(path_).value_or("") : bytes_);
        // Layout and sheet regions already rely on the size told at the start, so a file that now
        // decodes to another size counts as broken and is replaced by a blank of the promised
        // size.
        if (image && Size{image->width, image->height} == size) return premultiplied(std::move(*image));
        reportProblem("Broken picture", path_);
        return Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    }

private:
    std::string path_;
    std::string bytes_;
};

struct KnownFile {
    SharedPixels pixels;  ///< Null for a sheet frame's name that is known to be no file.
    // Weak, so the library does not keep a texture alive. One made again takes the same `pixels`,
    // and what was uploaded for that source can still be used.
    WeakPtr<Texture> texture;
};

struct SheetFrame {
    std::string sheetFile;
    std::string imageFile;
    Rect region;
};

struct Library {
    unsigned searchRevision = 0;
    StringMap<KnownFile> files;
    StringMap<Value> parsedSheets;
    OrderedSet<std::string> addedSheets;
    StringMap<SheetFrame> frames;
};

// The exchange stores the new revision while comparing the old one. Added sheets and their frames
// outlast a change, and textures in use hold their pixels themselves. The instance is not deleted,
// so it can be used during static destruction.
Library& library() {
    static auto* instance = new Library;
    if (std::exchange(instance->searchRevision, files::searchRevision()) != files::searchRevision()) {
        instance->files.clear();
        instance->parsedSheets.clear();
    }
    return *instance;
}

/// Null when there is no such picture file. That is not remembered, since a download may yet bring it, unless a sheet
/// has a frame of the name.
KnownFile* findFile(std::string_view name) {
    auto& known = library().files;
    auto found = known.find(name);
    if (found == known.end()) {
        const std::string path = files::fullPath(name);
        std::ifstream file(path, std::ios::binary);
        const std::optional<Size> size = Image::sizeOf(file);
        if (!size && !sheets::hasFrame(name)) return nullptr;
        // A frame's name that is no file is stored with null pixels, which saves `ofPicture` from
        // going to the disk each time.
        found = known.emplace(name, KnownFile{size ? std::make_shared<PictureFile>(*size, path) : nullptr}).first;
    }
    return found->second.pixels ? &found->second : nullptr;
}

}  // namespace

Texture* Texture::load(std::string_view file) {
    KnownFile* known = findFile(file);
    if (!known) {
        reportProblem("Missing picture", file);
        return nullptr;
    }
    if (!known->texture) known->texture = make<Texture>(file, known->pixels);
    return known->texture;
}

Texture* Texture::loadUncached(std::string_view file) {
    // The bytes are kept in the source, so a later change on disk cannot reach this texture.
    std::string bytes = files::read(file).value_or("");
    const std::optional<Image> image = Image::decode(bytes);  // Only decoding tells a file that was cut short.
    if (!image) return nullptr;
    const Size size{image->width, image->height};
    return make<Texture>(file, std::make_shared<PictureFile>(size, std::string(file), std::move(bytes)));
}

SpriteFrame SpriteFrame::ofFile(std::string_view file) {
    return ofTexture(Texture::load(file));
}

SpriteFrame SpriteFrame::ofSheet(std::string_view frameName) {
    const auto found = library().frames.find(frameName);
    if (found == library().frames.end()) {
        reportProblem("Missing sprite frame", frameName);
        return {};
    }
    return {found->first, Texture::load(found->second.imageFile), found->second.region};
}

SpriteFrame SpriteFrame::ofPicture(std::string_view name) {
    // The file wins when both exist. When neither does, `ofFile` reports the problem.
    return sheets::hasFrame(name) && !findFile(name) ? ofSheet(name) : ofFile(name);
}

SpriteFrame SpriteFrame::ofTexture(Texture* texture) {
    return texture ? SpriteFrame{texture->getName(), texture, {{}, texture->getSize()}} : SpriteFrame{};
}

void sheets::add(std::string_view sheetFile) {
    Library& known = library();
    if (known.addedSheets.contains(sheetFile)) return;
    Value& sheet = known.parsedSheets[std::string(sheetFile)];
    // A sheet that was read before, even if removed since, is taken from memory. One that could
    // not be read is no map, so the next call tries again.
    if (!sheet.isMap()) sheet = plist::read(sheetFile);
    if (!sheet["frames"].isMap()) return reportProblem("Missing sprite sheet", sheetFile);

    known.addedSheets.insert(std::string(sheetFile));
    for (const auto& [name, frame] : sheet["frames"].asMap()) {
        const Rect region{{frame["x"].asInt(), frame["y"].asInt()}, {frame["width"].asInt(), frame["height"].asInt()}};
        const Value& image = frame["image"].isNull() ? sheet["image"] : frame["image"];  // A large frame has its own.
        // A name that another sheet also has goes to the sheet added last; removing the earlier
        // sheet then leaves the frame alone, since `remove` goes by `sheetFile`.
        known.frames[name] = {std::string(sheetFile), files::beside(sheetFile, image.asString()), region};
    }
}

void sheets::remove(std::string_view sheetFile) {
    if (!library().addedSheets.erase(std::string(sheetFile))) return;
    std::erase_if(library().frames, [&](const auto& entry) { return entry.second.sheetFile == sheetFile; });
}

bool sheets::hasFrame(std::string_view frameName) {
    return library().frames.contains(frameName);
}

}  // namespace engine
