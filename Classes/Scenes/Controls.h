#pragma once

// Short ways to lay out the title screen and the map. A missing picture leaves a gap in the screen and nothing worse.

#include <concepts>
#include <functional>
#include <string_view>

#include "Engine/render/Sprite.h"
#include "UI/CCButton.h"

/// From a file or a sheet. Where the picture is missing, which is reported, the sprite is empty.
inline engine::Sprite* pictureOrBlank(std::string_view name) {
    engine::Sprite* sprite = engine::Sprite::createWithPicture(name);
    return sprite ? sprite : engine::make<engine::Sprite>();
}

/// Adds a button that calls one of its parent's handlers. Null when the picture is missing.
template <typename Handler, std::derived_from<Handler> Parent>
CCButton* addButton(Parent* parent, std::string_view picture, void (Handler::*handler)(engine::Ref*),
                    engine::Vec2 position, int z = 0) {
    CCButton* button = CCButton::createScalable(picture, parent, std::bind_front(handler, parent));
    return button ? parent->add(button, position, z) : nullptr;
}

/// The size of the button's picture.
inline engine::Size sizeOf(const CCButton* button) {
    return button ? button->getNormalImage()->getContentSize() : engine::Size{};
}
