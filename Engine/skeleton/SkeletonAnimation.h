#pragma once

#include <string>
#include <string_view>

#include "Engine/scene/Node.h"

namespace engine {

/// A character made of pictures on bones, standing on its centre. Animations play on numbered tracks, higher tracks
/// over lower ones, and blend briefly into each other.
class SkeletonAnimation : public Node {
public:
    /// `scale` is points for each unit of the skeleton. Null, and a problem, when a file is missing or malformed.
    static SkeletonAnimation* create(std::string_view skeletonFile, std::string_view atlasFile, float scale);

    /// Plays at once and drops what was queued on the track.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Plays when the track's last animation has run through once; at once on an empty track.
    void addAnimation(int track, std::string_view name, bool loop);
    /// Empty when the track plays nothing.
    std::string currentAnimation(int track) const;

    void update(float seconds) override;
    void draw(DrawList& list, const Affine& toWindowSpace) override;
    void describe(ValueMap& facts) const override;
};

}  // namespace engine
