/*
 * Plays keyframed animations on a tree of bones and hangs a picture on each slot. Every frame
 * first moves the tracks on in time, which fires the hooks, then blends the tracks into one pose,
 * multiplies it down the bones and places the pictures, and last calls the update listeners.
 * Joints match the data's bones by index, and pieces match its slots. Hooks and listeners can
 * change or remove the figure while it is being advanced, so the steps check that it is alive and
 * hold copies of what may move.
 */
#include "engine/effects/skeleton.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/skeletonData.hpp"
#include "engine/platform/resources.hpp"
#include "util/diagnostics.hpp"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr float crossFadeSeconds = 0.2f;
/// A new figure starts this far into "idle", past any lead-in.
constexpr float headStartSeconds = 1;
constexpr int noAnimation = -1;

} // namespace

/// A slot's picture. It takes a whole matrix, since bones that scale unevenly skew what they turn.
class Skeleton::Piece : public Image {
public:
    using Image::Image;

    void place(const Matrix& newPlacement) { placement = newPlacement; }
    Matrix matrix() const override { return placement; }

private:
    Matrix placement;
};

struct Skeleton::Playback {
    int animation = noAnimation;
    bool loops = false;
    /// Within the present pass.
    float time = 0;
    // False until the first step, which lets that step include events at time 0.
    bool hasBegun = false;
    // Set when an animation that does not loop reaches its end. It then holds its last values and
    // still shapes the pose.
    bool isOver = false;
};

// While nothing is fading out, `fading` has no animation and `mix` is 1.
struct Skeleton::Track {
    Playback current;
    Playback fading;
    /// How far `current` has taken over, from 0 to 1.
    float mix = 1;
};

struct Skeleton::Joint {
    /// What the animations add to the bone's own pose: those of the tracks below, and with the present one.
    SkeletonData::Pose below, keyed;
    Matrix matrix;
    float alpha = 1;
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> given) : data(std::move(given)), lastFrame(scheduler().now())
{
    if (!data)
        return;
    joints.resize(data->bones.size());
    for (const SkeletonData::Slot& slot : data->slots) {
        const auto piece = pieces.emplace_back(add<Piece>(Frame{}));
        piece->setAnchor(slot.anchor);
        piece->setAdditive(slot.isAdditive);
    }
    setSkin({});
    // No hook can be set yet, so this start goes unheard.
    setAnimationByName(0, "idle", true);
    // Also poses the figure, so it is in place before its first frame.
    advance(headStartSeconds);
    motion = eachFrame([this] {
        const double now = scheduler().now();
        // With a time scale of 0.5, a frame of 20 milliseconds moves the animations on by 0.01
        // seconds.
        advance(static_cast<float>((now - std::exchange(lastFrame, now)) / 1000) * timeScale);
    });
}

Skeleton::~Skeleton() = default;

bool Skeleton::setAnimationByName(int number, std::string_view name, bool loop)
{
    if (!data || number < 0)
        return false;
    const auto found = std::ranges::find(data->animations, name, &SkeletonData::Animation::name);
    if (found == data->animations.end())
        return false;

    // Tracks skipped over are created empty and shape nothing: asking for track 3 on a new figure
    // also makes 1 and 2.
    tracks.resize(std::max<std::size_t>(tracks.size(), number + 1));
    const Track before = tracks[number];
    const bool wasPlaying = before.current.animation != noAnimation;
    // With nothing to fade from, the animation has its full weight at once. Otherwise it begins at
    // 0 and `advanceTrack` raises it.
    tracks[number] = {.current = {static_cast<int>(found - data->animations.begin()), loop},
                      .fading = before.current,
                      .mix = wasPlaying ? 0.f : 1.f};

    // A track fades out only one animation, so one still fading is cut off here. If "run" follows
    // "walk" while "idle" is fading, the hooks hear the end of "idle", the interruption of "walk"
    // and the start of "run". They are called after the track is set, so a hook finds the new
    // state.
    if (before.fading.animation != noAnimation)
        tryCall(hooks.onEnd, data->animations[before.fading.animation].name);
    if (wasPlaying)
        tryCall(hooks.onInterrupt, data->animations[before.current.animation].name);
    tryCall(hooks.onStart, found->name);
    return true;
}

bool Skeleton::setSkin(std::string_view name)
{
    if (!data || (!name.empty() && !data->skins.contains(name)))
        return false;
    const SkeletonData::Skin none;
    const SkeletonData::Skin& skin = name.empty() ? none : data->skins.find(name)->second;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const SkeletonData::Slot& slot = data->slots[index];
        const auto worn = skin.find(slot.name);
        // A slot that the skin does not name goes back to its own picture, so nothing of the
        // previous skin remains.
        pieces[index]->setFrame(Frame::whole(pictures().get(worn == skin.end() ? slot.picture : worn->second)));
    }
    return true;
}

void Skeleton::setPaused(bool isPaused)
{
    if (isPaused) {
        motion.pause();
    } else {
        motion.resume();
        // Without this the first frame after the pause would jump ahead by the whole length of the
        // pause.
        lastFrame = scheduler().now();
    }
}

int Skeleton::addUpdateListener(Callback<> listener)
{
    // Numbers rise and are not used again, so the map runs listeners in the order they were added.
    updateListeners.emplace(++lastListener, std::make_shared<Callback<>>(std::move(listener)));
    return lastListener;
}

void Skeleton::advance(float seconds)
{
    // Hooks and listeners may change the tracks and the listeners, or remove the figure.
    for (std::size_t index = 0; index < tracks.size() && isAlive(); ++index)
        advanceTrack(index, seconds);
    if (!isAlive())
        return;
    pose();

    // Listeners added during this round have higher numbers and wait for the next frame.
    const int newest = lastListener;
    for (auto next = updateListeners.begin(); next != updateListeners.end() && next->first <= newest && isAlive();) {
        const auto [number, listener] = *next;
        tryCall(*listener);
        // The listener may have erased its own entry or others, so the next is looked up by
        // number. If 3 removes 4, then 5 follows.
        next = updateListeners.upper_bound(number);
    }
}

void Skeleton::advanceTrack(std::size_t index, float seconds)
{
    /// Gives whether a pass has ended.
    const auto run = [&](Playback& playback) {
        const float duration = data->animations[playback.animation].duration;
        playback.time += seconds;
        playback.hasBegun = true;
        if (playback.time < duration)
            return false;
        // With a duration of 2, a step of 0.3 from 1.9 reaches 2.2: a loop goes on at 0.2,
        // anything else stops at 2. A duration of 0 is over even when looping, since `fmod` cannot
        // divide by it. A step longer than several passes counts as one ended pass.
        playback.isOver = !playback.loops || duration <= 0;
        playback.time = playback.isOver ? duration : std::fmod(playback.time, duration);
        return true;
    };

    Track& track = tracks[index];
    int fadedOut = noAnimation;
    if (track.fading.animation != noAnimation) {
        // It keeps moving while it fades, but the result is ignored, so it no longer fires events
        // or completions.
        run(track.fading);
        // A step of 0.05 adds a quarter. The cap makes the end exactly 1, which the comparison
        // below relies on.
        track.mix = std::min(track.mix + seconds / crossFadeSeconds, 1.f);
        if (track.mix == 1)
            fadedOut = std::exchange(track.fading, {}).animation;
    }
    // Copies are used from here on because a hook may set an animation, and growing `tracks` would
    // leave `track` dangling.
    const Playback before = track.current;
    const bool isPlaying = before.animation != noAnimation && !before.isOver;
    const bool hasEndedPass = isPlaying && run(track.current);
    const Playback now = track.current;

    if (fadedOut != noAnimation)
        tryCall(hooks.onEnd, data->animations[fadedOut].name);
    if (!isPlaying)
        return;
    const SkeletonData::Animation& animation = data->animations[now.animation];
    constexpr float beforeStart = -1;
    // A step from 1.9 to 0.2 in a loop of 2 fires the events after 1.9 up to 2, then the
    // completion, then those from 0 up to 0.2. Starting from below 0 is what lets an event at time
    // 0 fire.
    fireEvents(now.animation, before.hasBegun ? before.time : beforeStart,
               hasEndedPass ? animation.duration : now.time);
    if (hasEndedPass && isAlive())
        tryCall(hooks.onComplete, animation.name);
    if (hasEndedPass && !now.isOver)
        fireEvents(now.animation, beforeStart, now.time);
}

void Skeleton::fireEvents(int animation, float from, float to) const
{
    for (const SkeletonData::Event& event : data->animations[animation].events)
        if (event.time > from && event.time <= to && isAlive())
            tryCall(hooks.onEvent, event.name);
}

void Skeleton::blendIn(const Playback& playback, float weight)
{
    if (playback.animation == noAnimation)
        return;
    for (const SkeletonData::Timeline& timeline : data->animations[playback.animation].timelines) {
        Joint& joint = joints[timeline.bone];
        // Both animations of a track are measured against the tracks below, so their weights add
        // up to a plain mix. With 10 below, 20 fading and 40 coming in at a mix of 0.25, the
        // result is 10 + 7.5 + 7.5 = 25. At full weight the value replaces what lower tracks gave;
        // properties without keys keep it.
        joint.keyed[timeline.property] += (timeline.valueAt(playback.time) - joint.below[timeline.property]) * weight;
    }
}

void Skeleton::pose()
{
    for (Joint& joint : joints)
        joint.keyed = SkeletonData::neutral;
    for (const Track& track : tracks) {
        // Must be taken before either blend, or the second would measure against the first one's
        // result.
        for (Joint& joint : joints)
            joint.below = joint.keyed;
        blendIn(track.fading, 1 - track.mix);
        blendIn(track.current, track.mix);
    }

    for (std::size_t index = 0; index < joints.size(); ++index) {
        const SkeletonData::Bone& bone = data->bones[index];
        Joint& joint = joints[index];
        SkeletonData::Pose local = bone.pose;
        // Relies on the order of the properties: those before `scale` add to the bone's own value,
        // the rest multiply it. A rotation of 10 keyed with 12 gives 22; a scale of 2 keyed with
        // 0.5 gives 1.
        for (std::size_t property = 0; property < local.size(); ++property)
            local[property] = property < SkeletonData::scale ? local[property] + joint.keyed[property]
                                                             : local[property] * joint.keyed[property];
        // The parent's matrix is already this frame's, because the data holds parents before their
        // children.
        const Joint& parent = bone.parent < 0 ? Joint{} : joints[bone.parent];
        joint.matrix = parent.matrix * SkeletonData::matrixOf(local);
        joint.alpha = parent.alpha * local[SkeletonData::alpha];
    }

    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const SkeletonData::Slot& slot = data->slots[index];
        // The slot's own pose applies within the bone's space, so the picture follows whatever the
        // bone does.
        pieces[index]->place(joints[slot.bone].matrix * SkeletonData::matrixOf(slot.pose));
        pieces[index]->setAlpha(joints[slot.bone].alpha * slot.pose[SkeletonData::alpha]);
    }
    if (isShown())
        invalidate();
}

Handle<Skeleton> newSkeleton(Handle<Group> parent, std::string_view folder, float x, float y)
{
    const std::string path = fmt::format("{}/skeleton.json", folder);
    std::shared_ptr<const SkeletonData> data;
    try {
        const auto file = resources().readData(path);
        // Thrown so that an unreadable file is reported in the same way as a faulty one. Either
        // way `data` stays null and the caller still gets a skeleton.
        if (!file)
            throw BadAnswer("it is missing or is not JSON");
        data = std::make_shared<SkeletonData>(SkeletonData::from(*file, folder));
    } catch (const BadAnswer& error) {
        reportFailure(fmt::format("Failed to load skeleton '{}': {}", path, error.what()));
    }
    auto skeleton = parent->add<Skeleton>(std::move(data));
    skeleton->setPosition(x, y);
    return skeleton;
}
