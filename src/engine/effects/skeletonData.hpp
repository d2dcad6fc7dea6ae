// A skeleton's file, decoded: names have become indices. The format is described in skeleton.hpp.
#pragma once

#include "engine/render/picture.hpp"

#include <array>

struct SkeletonData {
    /// What can be set on a bone or a slot, and keyed on a bone.
    enum Property { x, y, rotation, scale, scaleX, scaleY, alpha, propertyCount };
    using Pose = std::array<float, propertyCount>;
    /// Changes nothing.
    static constexpr Pose neutral{0, 0, 0, 1, 1, 1, 1};

    struct Bone {
        std::string name;
        /// -1 without one.
        int parent = -1;
        Pose pose = neutral;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string picture;
        Point anchor;
        bool isAdditive = false;
        Pose pose = neutral;
    };
    struct Key {
        enum class Curve { smooth, linear, step };
        float time = 0;
        float value = 0;
        Curve curve = Curve::smooth;
    };
    struct Timeline {
        int bone = 0;
        Property property = x;
        /// Not empty, and in the order of time.
        std::vector<Key> keys;

        float valueAt(float time) const;
    };
    struct Event {
        float time = 0;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<Event> events;
    };
    /// Pictures by the names of their slots.
    using Skin = std::map<std::string, std::string, std::less<>>;

    /// Throws BadAnswer, naming what is wrong.
    static SkeletonData from(const Value& file, std::string_view folder);
    static Matrix matrixOf(const Pose& pose);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::vector<Animation> animations;
};
