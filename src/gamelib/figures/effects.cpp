/*
 * Turns the frames of sheets into sprites with named sequences. Both effect builders describe
 * their sequences and pass them to one launcher, which places the sprite, wires its end and starts
 * it at once or after a delay. They differ in the step just before playing: one calls the caller's
 * `onStart`, the other selects the sequence to play. Soldiers bypass the launcher, so nothing here
 * starts or removes them.
 */
#include "gamelib/figures/effects.hpp"

#include "gamelib/figures/sheets.hpp"

#include <fmt/format.h>

#include <set>

namespace gUI {
namespace {

constexpr Millis rolePassTime = 500;

const Sheet& effectSheet(std::string_view name)
{
    return sheets().get(fmt::format("assets/sheet/effect/{}", name));
}

/// Places an effect and plays it, by the options that both builders share.
template <class Options>
Handle<Sprite> launch(Options& options, std::vector<Sequence> sequences, Callback<Sprite&> prepare)
{
    const Handle<Sprite> sprite = options.parent->template add<Sprite>(std::move(sequences));
    sprite->setPosition(options.x, options.y);
    sprite->setAnchor(options.anchor);
    // `options` belongs to the builder and is gone when the sprite ends, so the lambda owns what
    // it needs.
    sprite->onEnded = [sprite, noRemove = options.noRemove, onComplete = std::move(options.onComplete)] {
        if (!noRemove)
            sprite.remove();
        tryCall(onComplete);
    };

    const auto start = [sprite, prepare = std::move(prepare)] {
        prepare(*sprite);
        // `onStart` is the caller's code and may have removed the sprite, so the handle is tested
        // again.
        if (sprite)
            sprite->play();
    };
    // Without a delay `onStart` runs before the builder returns, so the caller does not have the
    // sprite's handle yet.
    if (options.delayTime > 0)
        sprite->after(options.delayTime, start);
    else
        start();
    return sprite;
}

std::set<std::string> actionsOf(const Sheet& sheet)
{
    std::set<std::string> actions;
    // "f_walk/3" gives "f_walk", and the set keeps each action once. A name without a slash is
    // taken whole.
    for (const auto& [name, frame] : sheet.frames())
        actions.insert(name.substr(0, name.find('/')));
    // A battle waits for strikes and falls to end, so a figure without a sheet still needs its sequences.
    if (actions.empty())
        actions = {"b_dead", "b_fight", "b_victory", "b_walk", "f_dead", "f_fight", "f_victory", "f_walk"};
    return actions;
}

} // namespace

Handle<Sprite> createEffectSprite(EffectOptions options)
{
    std::vector<Sequence> sequences{{.name = options.name,
                                     .frames = effectSheet(options.name).run(),
                                     .time = options.time,
                                     .loopCount = options.loop,
                                     .isBounce = options.isBounce}};
    return launch(options, std::move(sequences), [onStart = std::move(options.onStart)](Sprite&) { tryCall(onStart); });
}

Handle<Sprite> createNewEffectSprite(NewEffectOptions options)
{
    const Sheet& sheet = effectSheet(options.name);
    std::vector<Sequence> sequences;
    for (const EffectSequence& range : options.sequenceData) {
        std::vector<Frame> frames = sheet.run(range.start1);
        // The count is raised to 0 before the cast, since a negative one would become huge. With
        // frames up to 7, a start of 5 and a count of 4 leave three frames.
        frames.resize(std::min(frames.size(), static_cast<std::size_t>(std::max(range.count1, 0))));
        sequences.push_back(
            {.name = range.name, .frames = std::move(frames), .time = range.time, .loopCount = range.loopCount});
    }
    // An empty list still gets one sequence without frames, played once, so that the sprite has
    // something to end.
    if (sequences.empty())
        sequences.push_back({.loopCount = 1});
    return launch(options, std::move(sequences),
                  [name = std::move(options.playName)](Sprite& sprite) { sprite.setSequence(name); });
}

Handle<Sprite> createRole(Handle<Group> parent, std::string_view name, float x, float y)
{
    const Sheet& sheet = sheets().get(fmt::format("assets/sheet/role/{}", name));
    std::vector<Sequence> sequences;
    for (const std::string& action : actionsOf(sheet)) {
        // The endings cover both directions: "f_dead" and "b_dead" play once, "f_walk" repeats.
        const bool playsOnce = action.ends_with("dead") || action.ends_with("fight");
        sequences.push_back({.name = action,
                             .frames = sheet.run(1, action + '/'),
                             .time = rolePassTime,
                             .loopCount = playsOnce ? 1 : forever});
    }
    const Handle<Sprite> role = parent->add<Sprite>(std::move(sequences));
    role->setPosition(x, y);
    return role;
}

} // namespace gUI
