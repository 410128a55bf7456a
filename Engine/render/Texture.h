#pragma once

// Pictures: as textures to draw from and as named parts of sprite sheets.

#include <string>
#include <string_view>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/render/PixelSource.h"

namespace engine {

/// A picture to draw from. Its size is known at once; its pixels are decoded and uploaded when it is first drawn.
class Texture : public Ref {
public:
    /// The one shared texture of a picture file. Null, and a problem, when the file is missing or no picture.
    static Texture* load(std::string_view file);
    /// A texture of its own, for pictures from outside that may change or be broken. Null, quietly, when it is.
    static Texture* loadUncached(std::string_view file);

    Texture(std::string_view name, SharedPixels pixels) : name_(name), pixels_(std::move(pixels)) {}

    Size getSize() const { return pixels_->size; }
    const std::string& getName() const { return name_; }
    const SharedPixels& getPixels() const { return pixels_; }

private:
    std::string name_;
    SharedPixels pixels_;
};

/// A part of a texture under a name.
struct SpriteFrame {
    std::string name;
    RefPtr<Texture> texture;
    Rect region;  ///< In pixels, from the texture's top left.

    explicit operator bool() const { return texture != nullptr; }

    // Each gives an empty frame, and reports a problem, when there is no such picture.
    static SpriteFrame ofFile(std::string_view file);
    static SpriteFrame ofSheet(std::string_view frameName);
    /// The picture file of that name or else the sheet frame.
    static SpriteFrame ofPicture(std::string_view name);
    static SpriteFrame ofTexture(Texture* texture);
};

namespace sheets {

/// Makes a sheet's frames known by their names. Adding a sheet again costs nothing.
void add(std::string_view sheetFile);
/// Forgets them; sprites that show one go on showing it.
void remove(std::string_view sheetFile);
bool hasFrame(std::string_view frameName);

}  // namespace sheets

}  // namespace engine
