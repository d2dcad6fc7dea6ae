#include "scene/home/mansion/wifeStories.hpp"

#include "data/clientData.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/story/storyPlayer.hpp"
#include "model/names.hpp"

namespace mansion {
namespace {

/// A line is [speaker, text]: the speaker is "wife", "self", or "" for narration.
std::vector<story::Line> storyOf(int wifeID)
{
    return clientData().document("wifeUnlockStories")[std::to_string(wifeID)].map([wifeID](const Value& line) {
        const std::string speaker = line.at(1).text();
        if (speaker == "self")
            return story::playerSays(line.at(2).text());
        if (speaker == "wife")
            return story::Line{.name = getWifeName(wifeID), .text = line.at(2).text(), .figure = story::wife(wifeID)};
        return story::Line{.text = line.at(2).text()};
    });
}

void playEach(Handle<Group> parent, std::vector<int> wifeIDs, Callback<> onDone)
{
    if (wifeIDs.empty())
        return onDone();
    const int wifeID = wifeIDs.front();
    wifeIDs.erase(wifeIDs.begin());
    const Callback<> playRest = parent->whileShown([=] { playEach(parent, wifeIDs, onDone); });

    std::vector<story::Line> lines = storyOf(wifeID);
    if (lines.empty())
        return playRest();
    story::play({.parent = parent, .backdrop = "assets/image/home/story.jpg"}, std::move(lines),
                [=] { gUI::marryAnimations(wifeID, playRest); });
}

} // namespace

void playWifeStories(Handle<Group> parent, std::vector<int> wifeIDs, Callback<> onDone)
{
    // A feature that a wedding opens is told of once the last wedding is over, not over the next story, and what
    // follows waits for that notice.
    const auto run = newGroup(parent);
    gHint().holdNoticesWhile(run);
    playEach(parent, std::move(wifeIDs), [parent, run, onDone = std::move(onDone)] {
        run.remove();
        if (const auto notice = gHint().shownNotice())
            parent->goesWith(notice, onDone);
        else
            onDone();
    });
}

} // namespace mansion
