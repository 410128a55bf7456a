#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Containers.h"
#include "Engine/core/Geometry.h"

namespace engine {

/// What a skeleton file and its atlas say: bones, the pictures on them and their animations.
struct Skeleton {
    static constexpr int kNone = -1;

    struct Bone {
        int parent = kNone;  ///< Comes before its children.
        Vec2 position;
        float rotation = 0;
    };

    struct Slot {
        int bone = 0;
        int picture = kNone;
        Vec2 center;
    };

    /// A rotation uses only the `x` of its values.
    struct Key {
        float time = 0;
        Vec2 value;
    };

    enum Channel { kRotate, kTranslate, kScale, kChannelCount };

    struct BoneTimeline {
        int bone = 0;
        Channel channel = kRotate;
        std::vector<Key> keys;  ///< Never empty.
    };

    struct SlotTimeline {
        int slot = 0;
        std::vector<std::pair<float, int>> pictures;  ///< From when on, and which.
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    /// Each pair of files is read once. Null, and a problem, when one is missing or malformed.
    static std::shared_ptr<const Skeleton> load(std::string_view skeletonFile, std::string_view atlasFile);

    std::string file;
    std::string imageFile;
    float pixelsPerUnit = 1;
    std::vector<Rect> pictures;  ///< Regions of the image.
    Size size;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< Back to front.
    OrderedMap<std::string, Animation> animations;
};

}  // namespace engine
