#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/skeleton/Skeleton.h"

namespace engine {

/// A character made of pictures on bones, standing on its centre. Animations play on numbered tracks, higher tracks
/// over lower ones, and blend briefly into each other. One that does not loop leaves its track empty when it ends.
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

private:
    struct Playing {
        const Skeleton::Animation* animation = nullptr;
        bool loops = false;
        float elapsed = 0;
        bool hasRunThrough = false;
    };

    struct Track {
        Playing current;
        Playing previous;  ///< Stands still while it is blended out.
        float blend = 1;   ///< From 0, all the previous, to 1, all the current.
        std::vector<Playing> queue;

        void switchTo(Playing next);
    };

    struct Pose;

    /// Null, and a problem, when there is none of that name.
    const Skeleton::Animation* find(std::string_view name) const;
    Pose pose() const;

    std::shared_ptr<const Skeleton> skeleton_;
    RefPtr<Texture> texture_;
    float pointsPerUnit_ = 1;
    std::map<int, Track> tracks_;
};

}  // namespace engine
