// The figures that the lines of a story can have.
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/story/storyPlayer.hpp"

namespace story {
namespace {

/// The part of its stage-sized canvas that a player's figure covers.
constexpr Rect playerBounds{-225, -345, 235, 320};

} // namespace

// The path is also the key, so lines in a row with one picture keep the figure standing.
Figure picture(std::string path, Side side)
{
    return {.key = path, .build = [path](Handle<Group> parent) { newImage(parent, path); }, .side = side};
}

Figure servant(int servantID, Side side)
{
    // The prefix keeps a servant and a wife with the same number from passing for one figure.
    return {.key = "servant" + std::to_string(servantID),
            .build =
                [servantID](Handle<Group> parent) {
                    figures::servant::createFullBody(parent, figures::servant::Look::own(servantID));
                },
            .side = side};
}

Figure wife(int wifeID, Side side)
{
    return {
        .key = "wife" + std::to_string(wifeID),
        .build =
            [wifeID](Handle<Group> parent) { figures::wife::createFullBody(parent, figures::wife::Look::own(wifeID)); },
        .side = side};
}

Figure self(int costume)
{
    // The key is the same for each costume, so consecutive lines of the player keep the figure
    // already drawn.
    return {.key = "self",
            .build =
                [costume](Handle<Group> parent) {
                    if (costume == 0)
                        figures::createBody(parent);
                    else
                        figures::createFullBody(parent, figures::ownLook().figureID, costume);
                    // The story fits a figure by its bounds. These are 460 by 665, so the room of
                    // 640 by 900 gives a scale of about 1.35; the whole canvas would make the body
                    // smaller.
                    parent->fixBounds(playerBounds);
                },
            .side = Side::left};
}

Line playerSays(std::string text)
{
    return {.name = "Я", .text = std::move(text), .figure = self()};
}

} // namespace story
