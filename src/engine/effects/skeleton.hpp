// A figure of rigid pictures on keyframed bones, read from the "skeleton.json" of its folder:
//
//     {"bones": [{"name": "body"},
//                {"name": "arm", "parent": "body", "x": 40, "y": -180, "rotation": 10, "scale": 1}],
//      "slots": [{"name": "robe", "bone": "body", "picture": "body.png", "anchor": [0.5, 1]},
//                {"bone": "arm", "picture": "arm.png", "x": 0, "y": 0, "anchor": [0.5, 0.1], "additive": false}],
//      "skins": {"winter": {"robe": "furs.png"}},
//      "animations": {"idle": {"duration": 2,
//                              "bones": {"arm": {"rotation": [[0, 0], [1, 12], [2, 0]]}},
//                              "events": [[1, "wave"]]}}}
//
// - y grows downward, angles are degrees clockwise, times are seconds. Bones and slots may have "x", "y", "rotation",
//   "scale", "scaleX", "scaleY" and "alpha". A parent comes before its children.
// - Slots are drawn in order, the first at the back. A picture's path is relative to the folder, unless it begins with
//   "assets/". The anchor is the picture's point that lies on the bone; the centre by default.
// - A key is [time, value]. Keys of "x", "y" and "rotation" add to the bone's own values; those of "scale", "scaleX",
//   "scaleY" and "alpha" multiply them. Values ease in and out between keys; [time, value, "linear"] and
//   [time, value, "step"] say otherwise for the stretch that follows. The duration defaults to the last key's time.
// - Every skeleton has an animation "idle".
#pragma once

#include "engine/display/group.hpp"

#include <map>

struct SkeletonData;

/// Each is given the name of the animation, or of the event.
struct SkeletonHooks {
    Callback<const std::string&> onStart;
    /// Another animation took its track.
    Callback<const std::string&> onInterrupt;
    /// It has faded out, and no longer shapes the pose.
    Callback<const std::string&> onEnd;
    /// At the end of every pass.
    Callback<const std::string&> onComplete;
    Callback<const std::string&> onEvent;
};

/// It starts posed, playing "idle" in a loop on track 0.
class Skeleton : public Group {
public:
    /// Without data it shows nothing.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton() override;

    /// Fades from what the track played; higher tracks override lower ones. An unknown name gives false.
    bool setAnimationByName(int track, std::string_view name, bool loop);
    /// An unknown name gives false; the empty one is the slots' own pictures.
    bool setSkin(std::string_view name);
    void setPaused(bool isPaused);

    /// The listener runs every frame, after the posing. The number is for removing it.
    int addUpdateListener(Callback<> listener);
    void removeUpdateListener(int number) { updateListeners.erase(number); }

    /// Seconds of animation to a second.
    float timeScale = 1;
    SkeletonHooks hooks;

private:
    class Piece;
    struct Track;
    struct Joint;
    struct Playback;

    void advance(float seconds);
    void advanceTrack(std::size_t index, float seconds);
    void fireEvents(int animation, float from, float to) const;
    void blendIn(const Playback& playback, float weight);
    void pose();

    std::shared_ptr<const SkeletonData> data;
    std::vector<Handle<Piece>> pieces;
    std::vector<Joint> joints;
    std::vector<Track> tracks;
    /// Shared, so that one can remove itself while it runs.
    std::map<int, std::shared_ptr<Callback<>>> updateListeners;
    int lastListener = 0;
    Timer motion;
    double lastFrame = 0;
};

/// `folder` is such as "assets/bone/circle". A missing or faulty skeleton is reported and shows nothing.
Handle<Skeleton> newSkeleton(Handle<Group> parent, std::string_view folder, float x = 0, float y = 0);
