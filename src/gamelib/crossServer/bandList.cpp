/*
 * Builds a scroll view with a box for each band, in the order in which the bands are given. A box
 * is put together from the top down: the heading, one or two award grids, then the background
 * plate. A running height decides where the next piece goes and how tall the box becomes, so the
 * order of these steps matters.
 */
#include "gamelib/crossServer/bandList.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace multiUI {
namespace {

constexpr int medalBands = 3;
constexpr int placeDigits = 9;
constexpr float placesHeight = 76, outcomeHeight = 164, bottomMargin = 20, captionHeight = 52;

Handle<Group> addOutcome(Handle<Group> box, bool isWinner)
{
    const auto heading = newGroup(box);
    newImage(heading, fmt::format("assets/image/scene/multiListRank/other/{}.png", isWinner ? "winner" : "loser"));
    gUI::createPlate({.parent = heading,
                      .text = isWinner ? "Сервер-победитель" : "Проигравший сервер",
                      .kind = isWinner ? gUI::PlateKind::ribbon : gUI::PlateKind::jadeRibbon,
                      .width = 340,
                      .height = 46});
    return heading;
}

Handle<Group> addHeading(Handle<Group> box, BandHeadings headings, int number, const RankBand& band)
{
    if (headings == BandHeadings::duel)
        return addOutcome(box, number == 1);
    // In a servers' ranking a second band of places 2 to 5 gets a range, and one that holds only
    // place 2 gets a medal. In a players' ranking the second band gets its medal either way.
    const bool isOnePlace = headings == BandHeadings::servers && band.min == band.max;
    if (number <= medalBands && (isOnePlace || headings == BandHeadings::players))
        return gUI::createRankMedal(box, number);
    return gUI::createPlacesHeading(box, band.min, band.max, 24, placeDigits);
}

Handle<Group> addBox(Handle<Group> parent, const BandListOptions& options, int number)
{
    // Box numbers start at 1 and indexes at 0. A duel has two outcomes, so its index never goes
    // past the second band.
    const RankBand& band =
        options.rankDetail[(options.headings == BandHeadings::duel ? std::min(number, 2) : number) - 1];
    const auto box = newGroup(parent);
    box->setName(fmt::format("band{}", number));
    const float headingHeight = options.headings == BandHeadings::duel ? outcomeHeight : placesHeight;
    addHeading(box, options.headings, number, band)->setY(headingHeight / 2 + 2);
    const bool hasTwoLists = !options.secondAwards.empty();
    float top = headingHeight;
    // Places one list and moves `top` below it, so the calls must follow the order on screen. With
    // two lists and a heading of 76, the first caption is centred at 76 + 26 = 102 and its grid
    // starts at 76 + 52 = 128.
    const auto addList = [&](const Awards& awards, std::size_t list) {
        if (hasTwoLists) {
            gUI::createPlate({.parent = box,
                              .text = options.captions[list],
                              .kind = gUI::PlateKind::pill,
                              .size = 22,
                              .width = 260,
                              .height = captionHeight - 10,
                              .y = top + captionHeight / 2});
            top += captionHeight;
        }
        const auto grid = gUI::createAwardGrid({.parent = box,
                                                .name = list == 0 ? "awards" : "memberAwards",
                                                .awards = awards,
                                                .fillsRows = true,
                                                .hasGlow = options.glowsAll || number == 1,
                                                .y = top,
                                                .anchor = anchor::top});
        top += grid->height();
    };
    addList(band.rewardFormat, 0);
    // at() throws when the second list is shorter than the list of bands, so it needs an entry for
    // each band.
    if (hasTwoLists)
        addList(options.secondAwards.at(static_cast<std::size_t>(number) - 1), 1);
    // The plate needs the final height and so is created last; toBack() then puts it behind the
    // heading and the grids.
    const float height = top + bottomMargin;
    gUI::createPlate({.parent = box, .width = options.area.width(), .height = height, .y = height / 2})->toBack();
    box->fixBounds(Rect::around({0, height / 2}, {options.area.width(), height}));
    return box;
}

} // namespace

Handle<Group> createBandList(const BandListOptions& options)
{
    const auto list = newScrollView(options.parent, {.area = options.area});
    list->setName("bands");
    layout::Objects boxes;
    for (int number = 1; number <= std::ssize(options.rankDetail); ++number)
        boxes.push_back(addBox(list->content(), options, number));
    layout::column(boxes, {.gap = 10, .anchor = anchor::topLeft});
    return list;
}

} // namespace multiUI
