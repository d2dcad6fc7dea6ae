// Frame animations from the sheets: effects, effects with named sequences, and the soldiers of the mass battles.
// An unknown sheet draws nothing, and its animation still runs its time and completes.
#pragma once

#include "engine/display/sprite.hpp"

namespace gUI {

struct EffectOptions {
    Handle<Group> parent;
    /// Under "assets/sheet/effect/": "box_light", "battlefield/crane".
    std::string name;
    float x = 0;
    float y = 0;
    /// Of one pass.
    Millis time = 500;
    /// Passes, or `forever`.
    int loop = 1;
    bool isBounce = false;
    /// The first frame stands still for so long.
    Millis delayTime = 0;
    Point anchor = anchor::center;
    /// Stays on its last frame instead of removing itself.
    bool noRemove = false;
    Callback<> onStart;
    /// Called after the removal.
    Callback<> onComplete;
};

/// Plays the frames named "1", "2" and so on; one named "0" never shows.
Handle<Sprite> createEffectSprite(EffectOptions options);

/// The frames named `start1` to `start1 + count1 - 1`, as far as the sheet has them.
struct EffectSequence {
    std::string name;
    int start1 = 1;
    int count1 = 1;
    Millis time = 500;
    int loopCount = forever;
};

struct NewEffectOptions {
    Handle<Group> parent;
    std::string name;
    float x = 0;
    float y = 0;
    std::vector<EffectSequence> sequenceData;
    std::string playName;
    Millis delayTime = 0;
    Point anchor = anchor::center;
    bool noRemove = false;
    Callback<> onComplete;
};

Handle<Sprite> createNewEffectSprite(NewEffectOptions options);

/// A soldier of "assets/sheet/role/", standing still. Its sequences are "f_" (front, heading down and left) or "b_"
/// (back, heading up and right) with "walk", "fight", "dead" or "victory". A strike and a fall play once and then call
/// the sprite's `onEnded`; the others repeat. It never removes itself.
Handle<Sprite> createRole(Handle<Group> parent, std::string_view name, float x = 0, float y = 0);

} // namespace gUI
