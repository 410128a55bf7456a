/*
 * Loads a skeleton from two JSON files, an atlas and a skeleton file, into one shared read-only
 * object. Small helpers check each value and throw on a bad one; Reader uses them to turn names
 * into indices, and load catches the fault, reports it and returns null. Names can be found only
 * once they are read, so the atlas comes before the skeleton file, and within that file bones come
 * before slots and slots before animations. Results are cached for each pair of files.
 */
#include "Engine/skeleton/Skeleton.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Engine/core/Log.h"
#include "Engine/core/StringMap.h"
#include "Engine/storage/Files.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Names = std::vector<std::string>;

// Indexed by channel, so the order must match the values of kRotate, kTranslate and kScale.
constexpr std::array<const char*, Skeleton::kChannelCount> kChannelNames{"rotate", "translate", "scale"};

void require(bool condition, std::string_view fault) {
    if (!condition) throw std::runtime_error(std::string(fault));
}

rapidjson::Document parse(std::string_view file) {
    rapidjson::Document document;
    // The iterative flag stops RapidJSON from recursing, so deeply nested input cannot use up the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(files::read(file).value_or("").c_str());
    require(!document.HasParseError(), fmt::format("{} is missing or no JSON", file));
    return document;
}

/// Null when it is absent.
const Json& field(const Json& object, const char* name) {
    static const Json kAbsent;
    // A value that is no object counts as lacking the field, so callers can look into it without
    // testing first.
    return object.IsObject() && object.HasMember(name) ? object[name] : kAbsent;
}

// An absent list counts as empty, and the minimum decides whether that is a fault: missing slots
// pass with 0, missing bones fail with 1.
Json::ConstArray items(const Json& list, rapidjson::SizeType fewest = 0) {
    static const Json kEmpty(rapidjson::kArrayType);
    const Json& array = list.IsNull() ? kEmpty : list;
    require(array.IsArray() && array.Size() >= fewest, "a list is missing or too short");
    return array.GetArray();
}

Json::ConstObject entries(const Json& object) {
    static const Json kEmpty(rapidjson::kObjectType);
    require(object.IsNull() || object.IsObject(), "an object is expected");
    return (object.IsNull() ? kEmpty : object).GetObject();
}

// An absent number reads as 0. Where 0 makes no sense, as for the atlas scale or a duration, the
// caller checks for it.
float number(const Json& value) {
    require(value.IsNull() || (value.IsNumber() && std::abs(value.GetDouble()) < 1e9), "a number is expected");
    return value.IsNull() ? 0 : value.GetFloat();
}

// Names have no default: an absent one is a fault, unlike an absent number.
std::string text(const Json& value) {
    require(value.IsString(), "a name is expected");
    return value.GetString();
}

Vec2 position(const Json& object) {
    return {number(field(object, "x")), number(field(object, "y"))};
}

// The position in the name list is also the index in the skeleton's matching vector, since both
// grow together. Of equal names the first is found.
int indexIn(const Names& names, const Json& name) {
    const auto found = std::find(names.begin(), names.end(), text(name));
    require(found != names.end(), "there is no " + text(name));
    return static_cast<int>(found - names.begin());
}

// Only an absent or null name gives kNone; a name that is given but unknown still throws.
int optionalIndexIn(const Names& names, const Json& name) {
    return name.IsNull() ? Skeleton::kNone : indexIn(names, name);
}

/// Fills a skeleton from its two files, turning names into indices. Throws what is wrong with them.
class Reader {
public:
    explicit Reader(Skeleton& skeleton) : skeleton_(skeleton) {}

    void readAtlas(std::string_view file) {
        const rapidjson::Document atlas = parse(file);
        skeleton_.imageFile = files::beside(file, text(field(atlas, "image")));
        skeleton_.pixelsPerUnit = number(field(atlas, "scale"));
        require(skeleton_.pixelsPerUnit > 0, "the atlas has no scale");
        for (const auto& region : entries(field(atlas, "regions"))) {
            const auto box = items(region.value, 4);
            pictures_.push_back(text(region.name));
            skeleton_.pictures.push_back({{number(box[0]), number(box[1])}, {number(box[2]), number(box[3])}});
        }
    }

    void readSkeleton(std::string_view file) {
        const rapidjson::Document root = parse(file);
        skeleton_.file = file;
        skeleton_.size = {number(field(root, "width")), number(field(root, "height"))};
        for (const Json& bone : items(field(root, "bones"), 1)) {
            // The parent is looked up before the bone's own name is added, so a parent must stand
            // earlier in the file and no bone can be its own ancestor. The bone at index 2 can
            // have parent 0, 1 or none.
            skeleton_.bones.push_back(
                {optionalIndexIn(bones_, field(bone, "parent")), position(bone), number(field(bone, "rotation"))});
            bones_.push_back(text(field(bone, "name")));
        }
        for (const Json& slot : items(field(root, "slots"))) {
            skeleton_.slots.push_back({indexIn(bones_, field(slot, "bone")),
                                       optionalIndexIn(pictures_, field(slot, "picture")), position(slot)});
            slots_.push_back(text(field(slot, "name")));
        }
        for (const auto& animation : entries(field(root, "animations"))) {
            skeleton_.animations[text(animation.name)] = readAnimation(text(animation.name), animation.value);
        }
    }

private:
    Skeleton::Animation readAnimation(std::string name, const Json& json) const {
        Skeleton::Animation animation{std::move(name), number(field(json, "duration"))};
        require(animation.duration > 0, animation.name + " has no duration");
        for (const auto& bone : entries(field(json, "bones"))) {
            for (const auto channel : {Skeleton::kRotate, Skeleton::kTranslate, Skeleton::kScale}) {
                Skeleton::BoneTimeline timeline{indexIn(bones_, bone.name), channel};
                const bool isPair = channel != Skeleton::kRotate;
                for (const Json& key : items(field(bone.value, kChannelNames[channel]))) {
                    // A key starts with its time. A rotation [0.5, 30] becomes time 0.5 with the
                    // pair 30, 0; a translation [0.5, 10, 20] becomes time 0.5 with 10, 20. Parts
                    // beyond these are ignored.
                    const auto parts = items(key, isPair ? 3 : 2);
                    timeline.keys.push_back({number(parts[0]), {number(parts[1]), isPair ? number(parts[2]) : 0}});
                }
                // Channels that the file leaves out have no keys and get no timeline.
                if (!timeline.keys.empty()) animation.bones.push_back(std::move(timeline));
            }
        }
        for (const auto& slot : entries(field(json, "slots"))) {
            Skeleton::SlotTimeline timeline{indexIn(slots_, slot.name)};
            for (const Json& key : items(slot.value)) {
                const auto parts = items(key, 2);
                // A null in place of the picture name is allowed and stored as kNone.
                timeline.pictures.emplace_back(number(parts[0]), optionalIndexIn(pictures_, parts[1]));
            }
            animation.slots.push_back(std::move(timeline));
        }
        return animation;
    }

    Skeleton& skeleton_;
    Names pictures_;
    Names bones_;
    Names slots_;
};

}  // namespace

std::shared_ptr<const Skeleton> Skeleton::load(std::string_view skeletonFile, std::string_view atlasFile) {
    static auto& known = *new StringMap<std::shared_ptr<const Skeleton>>;
    static unsigned searchRevision = 0;
    // A changed search revision may mean that the same names lead to other files, so the whole
    // cache is dropped. Skeletons still in use live on through their shared pointers.
    if (std::exchange(searchRevision, files::searchRevision()) != files::searchRevision()) known.clear();

    // The line break keeps pairs apart: without it, "a" with "bc" and "ab" with "c" would share a
    // key.
    auto& cached = known[fmt::format("{}\n{}", skeletonFile, atlasFile)];
    if (cached) return cached;
    try {
        const auto skeleton = std::make_shared<Skeleton>();
        Reader reader(*skeleton);
        reader.readAtlas(atlasFile);
        reader.readSkeleton(skeletonFile);
        // Stored only after both files were read without a fault. A failed load leaves a null
        // entry, so the next call tries again.
        return cached = skeleton;
    } catch (const std::runtime_error& fault) {
        reportProblem("Bad skeleton", fmt::format("{} ({})", skeletonFile, fault.what()));
        return nullptr;
    }
}

}  // namespace engine
