#pragma once

// What the window shows, for tools that look at the game as a player would.

#include <string>
#include <vector>

#include "Engine/scene/Node.h"

struct ShownNode {
    engine::Node* node;   ///< Valid until the next frame.
    engine::Rect box;     ///< In the window.
    engine::Value facts;  ///< "class" and, where the node has them, "picture", "text", "tag" and "popup".

    engine::ValueMap toMap() const;
};

/// The visible nodes of the running scene and of the overlay, in drawing order.
std::vector<ShownNode> shownNodes();

/// Those of them in the window whose picture, text or class is this name.
std::vector<ShownNode> findShown(const std::string& name);

/// The class of the running scene's first layer.
std::string screenName();
