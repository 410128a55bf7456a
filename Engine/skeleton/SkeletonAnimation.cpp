/*
 * Plays animations on numbered tracks and draws the skeleton in the resulting pose. Setting or
 * queueing an animation changes only its track; update() then advances the clocks, loops or ends
 * what plays and starts what is queued. Nothing posed is kept between frames: draw() has pose()
 * build it anew, from the set-up through the tracks in ascending order, then turns bones into
 * transforms and slots into pictures. Tracks point at animations inside the shared skeleton, which
 * the node holds for as long as it lives.
 */
#include "Engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/render/DrawList.h"

namespace engine {
namespace {

// How long a switch takes to blend: with updates of 0.05 seconds, about three of them.
constexpr float kBlendSeconds = 0.15f;

Vec2 eased(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * (share * share * (3 - 2 * share));
}

// Needs at least one key, in order of time. Times before the first key or after the last hold that
// key's value.
Vec2 valueAt(const std::vector<Skeleton::Key>& keys, float time) {
    // Strictly later, so the two keys around a moment never share a time and the division below
    // cannot be by zero. Of two keys at one time, the later in the list counts.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Skeleton::Key& last = *(next - 1);
    return next == keys.end() ? last.value
                              : eased(last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace

/// How each bone differs from its set-up, and what each slot shows.
struct SkeletonAnimation::Pose {
    using Channels = std::array<Vec2, Skeleton::kChannelCount>;

    // Starts from the set-up: no turn, no shift, a scale of one, in the order of the Channel enum.
    explicit Pose(const Skeleton& skeleton) : bones(skeleton.bones.size(), Channels{Vec2{}, Vec2{}, Vec2{1, 1}}) {
        for (const Skeleton::Slot& slot : skeleton.slots) pictures.push_back(slot.picture);
    }

    // Overwrites just the channels and slots that the animation has timelines for, so whatever
    // lower tracks set elsewhere stays visible.
    void apply(const Playing& playing) {
        if (!playing.animation) return;
        for (const Skeleton::BoneTimeline& timeline : playing.animation->bones) {
            bones[timeline.bone][timeline.channel] = valueAt(timeline.keys, playing.elapsed);
        }
        for (const Skeleton::SlotTimeline& timeline : playing.animation->slots) {
            for (const auto& [time, picture] : timeline.pictures) {
                // The last picture whose time has come wins, which relies on the list being in
                // order of time.
                if (time <= playing.elapsed) pictures[timeline.slot] = picture;
            }
        }
    }

    // Blends the bones only; pictures cannot be mixed and change at once with the new animation.
    void blendFrom(const Pose& earlier, float share) {
        for (std::size_t bone = 0; bone < bones.size(); ++bone) {
            Channels from = earlier.bones[bone];
            const float turn = bones[bone][Skeleton::kRotate].x;
            // Takes the short way round. From 350 to 10 degrees, the remainder of 340 is -20, so
            // the blend runs from -10 to 10 rather than back through 180.
            from[Skeleton::kRotate].x = turn + std::remainder(from[Skeleton::kRotate].x - turn, 360.f);
            for (std::size_t channel = 0; channel < from.size(); ++channel) {
                bones[bone][channel] = eased(from[channel], bones[bone][channel], share);
            }
        }
    }

    std::vector<Channels> bones;
    std::vector<int> pictures;
};

void SkeletonAnimation::Track::switchTo(Playing next) {
    // Of two changes in one frame, the first was never seen.
    if (blend > 0) previous = current;
    current = next;
    blend = 0;
}

SkeletonAnimation* SkeletonAnimation::create(std::string_view skeletonFile, std::string_view atlasFile, float scale) {
    const auto skeleton = Skeleton::load(skeletonFile, atlasFile);
    Texture* texture = skeleton ? Texture::load(skeleton->imageFile) : nullptr;
    if (!texture) return nullptr;
    auto* node = make<SkeletonAnimation>();
    node->skeleton_ = skeleton;
    node->texture_ = texture;
    node->pointsPerUnit_ = scale;
    node->setAnchorPoint({0.5, 0.5});
    node->setContentSize(skeleton->size * scale);
    node->scheduleUpdate();
    return node;
}

// The result points into the skeleton's own map, so it is valid only while skeleton_ is held.
const Skeleton::Animation* SkeletonAnimation::find(std::string_view name) const {
    const Skeleton::Animation* animation = skeleton_->animations.find(name);
    if (!animation) reportProblem("Missing animation", fmt::format("{} in {}", name, skeleton_->file));
    return animation;
}

void SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    // Looked up before the track is touched, so an unknown name leaves the current animation and
    // the queue as they were.
    const Skeleton::Animation* animation = find(name);
    if (!animation) return;
    tracks_[track].queue.clear();
    tracks_[track].switchTo({animation, loop});
}

void SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop) {
    if (!tracks_[track].current.animation) return setAnimation(track, name, loop);
    if (const Skeleton::Animation* animation = find(name)) tracks_[track].queue.push_back({animation, loop});
}

std::string SkeletonAnimation::currentAnimation(int track) const {
    // A lookup with find() does not create the track, as the index operator would.
    const auto found = tracks_.find(track);
    return found != tracks_.end() && found->second.current.animation ? found->second.current.animation->name : "";
}

void SkeletonAnimation::update(float seconds) {
    for (auto& [number, track] : tracks_) {
        // Advanced for empty tracks too, or an animation that has ended would never finish fading
        // out.
        track.blend = std::min(1.f, track.blend + seconds / kBlendSeconds);
        Playing& current = track.current;
        if (!current.animation) continue;
        current.elapsed += seconds;
        // Must come before the wrap below, and stays set after it. With a duration of 2, an
        // elapsed 2.1 sets the flag and wraps to 0.1; an animation queued at any later time then
        // starts at the next update.
        current.hasRunThrough |= current.elapsed >= current.animation->duration;
        if (current.loops) current.elapsed = std::fmod(current.elapsed, current.animation->duration);
        if (!current.hasRunThrough) continue;

        if (!track.queue.empty()) {
            track.switchTo(track.queue.front());
            track.queue.erase(track.queue.begin());
        } else if (!current.loops) {
            track.switchTo({});
        }
    }
}

// A track in mid-blend is posed twice over the same lower tracks, once with its previous animation
// and once with its current one. If either is empty, the track therefore fades from or to what
// lies below it.
SkeletonAnimation::Pose SkeletonAnimation::pose() const {
    Pose result(*skeleton_);
    for (const auto& [number, track] : tracks_) {
        std::optional<Pose> earlier;
        if (track.blend < 1) earlier.emplace(result).apply(track.previous);
        result.apply(track.current);
        if (earlier) result.blendFrom(*earlier, track.blend);
    }
    return result;
}

void SkeletonAnimation::draw(DrawList& list, const Affine& toWindowSpace) {
    const Pose now = pose();
    // The skeleton's origin is at the middle of the node's bottom edge, and its units become
    // points here.
    const Affine root = toWindowSpace * Affine::of({getWidth() / 2, 0}, 0, {pointsPerUnit_, pointsPerUnit_});
    std::vector<Affine> boneToWindow;
    boneToWindow.reserve(now.bones.size());
    for (const Skeleton::Bone& bone : skeleton_->bones) {
        // The number of transforms finished so far is the index of this bone. Parents come before
        // children, so the parent's transform is already in the list.
        const Pose::Channels& change = now.bones[boneToWindow.size()];
        const Affine toParentBone = Affine::of(bone.position + change[Skeleton::kTranslate],
                                               bone.rotation + change[Skeleton::kRotate].x, change[Skeleton::kScale]);
        boneToWindow.push_back((bone.parent == Skeleton::kNone ? root : boneToWindow[bone.parent]) * toParentBone);
    }
    for (std::size_t index = 0; index < now.pictures.size(); ++index) {
        if (now.pictures[index] == Skeleton::kNone) continue;
        const Skeleton::Slot& slot = skeleton_->slots[index];
        const Rect region = skeleton_->pictures[now.pictures[index]];
        // Pixels of the image become skeleton units: 100 pixels at 2 for each unit are 50 units
        // wide.
        const Size size = region.size * (1 / skeleton_->pixelsPerUnit);
        list.picture(boneToWindow[slot.bone], {slot.center - size.center(), size}, texture_->getPixels(), region,
                     getColor());
    }
}

void SkeletonAnimation::describe(ValueMap& facts) const {
    facts["picture"] = skeleton_->file;
    facts["animation"] = currentAnimation(0);
}

}  // namespace engine
