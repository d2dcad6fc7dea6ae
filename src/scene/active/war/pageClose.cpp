/*
 * Places a round button in the title bar's right corner and builds on it the close button that
 * removes its page.
 */
#include "scene/active/war/pageClose.hpp"

#include "engine/geometry.hpp"
#include "gamelib/widgets/buttons.hpp"

namespace war {

void addCornerButton(Handle<Group> parent, std::string name, Callback<> onRelease)
{
    gUI::createRoundButton({.parent = parent,
                            .name = std::move(name),
                            .x = stageSize.width - 50,
                            .y = titleBarY,
                            .onRelease = std::move(onRelease)});
}

void addCloseButton(Handle<Group> page, Callback<> onClosed)
{
    addCornerButton(page, "close", [page, onClosed = std::move(onClosed)] {
        // Removing the page removes this button and the closure with it.
        const auto closed = onClosed;
        // The page goes before the callback runs, so `closed` finds it already removed; an empty
        // callback is skipped.
        page.remove();
        if (closed)
            closed();
    });
}

} // namespace war
