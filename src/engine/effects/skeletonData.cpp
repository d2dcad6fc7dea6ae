/*
 * Decodes a skeleton's JSON and works out the values of its timelines. Names of bones, properties
 * and curves become indices while reading, so playback does not search for them. Bones are read
 * first, because slots and animations refer to them. A name that cannot be found, or keys out of
 * order, throws `BadAnswer` and gives no data at all, which lets the playing code use the indices
 * and keys without checking them again.
 */
#include "engine/effects/skeletonData.hpp"

#include "engine/time/easing.hpp"

#include <fmt/format.h>

namespace {

using Data = SkeletonData;

// The position of a name is cast to `Property` and also indexes a pose, so the order must match
// the enumeration.
constexpr std::array<std::string_view, Data::propertyCount> propertyNames{"x",      "y",      "rotation", "scale",
                                                                          "scaleX", "scaleY", "alpha"};
// Cast to `Curve` by position, so this order matters too.
constexpr std::array<std::string_view, 3> curveNames{"smooth", "linear", "step"};

// Gives the position of the first element with that name. `kind` serves only the message of the
// error.
template <class Range, class Name = std::identity>
int indexOf(const Range& range, std::string_view name, std::string_view kind, Name nameOf = {})
{
    const auto found = std::ranges::find(range, name, nameOf);
    if (found == range.end())
        throw BadAnswer(fmt::format("no {} is called '{}'", kind, name));
    return static_cast<int>(found - range.begin());
}

float real(const Value& value, float fallback = 0)
{
    // Only an absent value takes the fallback; one that is present has to be read as a number.
    return value.isAbsent() ? fallback : static_cast<float>(value.number());
}

Data::Pose poseOf(const Value& record)
{
    Data::Pose pose{};
    for (std::size_t property = 0; property < pose.size(); ++property)
        pose[property] = real(record[propertyNames[property]], Data::neutral[property]);
    return pose;
}

Data::Key keyOf(const Value& key)
{
    // Positions count from 1: [1, 12, "linear"] is time 1, value 12 and a straight line to the
    // next key.
    return {real(key.at(1)), real(key.at(2)),
            static_cast<Data::Key::Curve>(indexOf(curveNames, key.at(3).textOr("smooth"), "curve"))};
}

Data::Animation animationOf(const std::string& name, const Value& record, const std::vector<Data::Bone>& bones)
{
    Data::Animation animation{.name = name};
    float lastKey = 0;
    for (const auto& [bone, properties] : record["bones"].fields())
        for (const auto& [property, keys] : properties.fields()) {
            Data::Timeline timeline{indexOf(bones, bone, "bone", &Data::Bone::name),
                                    static_cast<Data::Property>(indexOf(propertyNames, property, "property")),
                                    keys.map(keyOf)};
            // `valueAt` needs at least one key and searches them by halving, so they must be in
            // order. Two keys at the same time are allowed and make a jump.
            if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &Data::Key::time))
                throw BadAnswer(fmt::format("the keys of '{}' of '{}' are missing or out of order", property, bone));
            lastKey = std::max(lastKey, timeline.keys.back().time);
            animation.timelines.push_back(std::move(timeline));
        }
    // If the last keys of two timelines are at 2 and 3, the default is 3. Event times do not
    // count, so an event later than the duration is not reached.
    animation.duration = real(record["duration"], lastKey);
    animation.events =
        record["events"].map([](const Value& event) { return Data::Event{real(event.at(1)), event.at(2).text()}; });
    return animation;
}

} // namespace

float SkeletonData::Timeline::valueAt(float time) const
{
    // Finds the first key later than `time`. Before the first key its value holds, and after the
    // last key that one's does.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& key = *std::prev(next);
    if (next == keys.end() || key.curve == Key::Curve::step)
        return key.value;
    // The next key is strictly later than `time` and this one is not, so the divisor is above 0.
    // Between [0, 0, "linear"] and [1, 12], time 0.25 gives 3.
    const float share = (time - key.time) / (next->time - key.time);
    return std::lerp(key.value, next->value, key.curve == Key::Curve::smooth ? easing::inOutSine(share) : share);
}

SkeletonData SkeletonData::from(const Value& file, std::string_view folder)
{
    const auto pathOf = [&](const Value& picture) {
        const std::string path = picture.text();
        return path.starts_with("assets/") ? path : fmt::format("{}/{}", folder, path);
    };
    SkeletonData data;
    // Searches only the bones read so far. A parent listed after its child is therefore an error,
    // which keeps the order that posing depends on.
    const auto boneOf = [&](const Value& name) { return indexOf(data.bones, name.text(), "bone", &Bone::name); };

    for (const Value& bone : file["bones"].items())
        data.bones.push_back(
            {bone["name"].text(), bone["parent"].isAbsent() ? -1 : boneOf(bone["parent"]), poseOf(bone)});
    for (const Value& slot : file["slots"].items())
        data.slots.push_back({.name = slot["name"].textOr(),
                              .bone = boneOf(slot["bone"]),
                              .picture = pathOf(slot["picture"]),
                              .anchor = {real(slot["anchor"].at(1), 0.5f), real(slot["anchor"].at(2), 0.5f)},
                              .isAdditive = slot["additive"].flagOr(),
                              .pose = poseOf(slot)});
    for (const auto& [name, slots] : file["skins"].fields()) {
        // Slot names are not checked here; one that matches no slot is simply not looked up when
        // the skin is put on.
        Skin& skin = data.skins[name];
        for (const auto& [slot, picture] : slots.fields())
            skin[slot] = pathOf(picture);
    }
    for (const auto& [name, animation] : file["animations"].fields())
        data.animations.push_back(animationOf(name, animation, data.bones));
    return data;
}

Matrix SkeletonData::matrixOf(const Pose& pose)
{
    // The common scale multiplies both axes: a scale of 2 with a `scaleX` of 0.5 and a `scaleY` of
    // 1 gives 1 across and 2 down.
    return Matrix::placing({pose[x], pose[y]}, Point{pose[scaleX], pose[scaleY]} * pose[scale], pose[rotation]);
}
