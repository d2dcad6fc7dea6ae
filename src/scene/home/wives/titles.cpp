/*
 * Answers questions about titles from two sources, the title table and the user's wives. Additions
 * stay whole numbers until they are turned into text, so their sum is exact. The two tests of who
 * may rise differ: one looks at a given wife's next title, the other tries wives against titles
 * until a pair fits.
 */
#include "scene/home/wives/titles.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/home/wives/decor.hpp"
#include "scene/home/wives/wifeViewModel.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace wives {

using namespace courtship;

WifePositionRow titleRow(int positionID)
{
    return serverData().table<WifePositionRow>().at(positionID);
}

std::string getConferPosition(int positionID)
{
    // The title's name is the table's, so that every screen that names a title names it alike.
    return titleRow(positionID).wifeTitle.str();
}

Handle<Image> createTitlePicture(Handle<Group> parent, int positionID, Point at, bool isHigh)
{
    return newImage(parent, artPath(fmt::format("title/{}/{}.png", isHigh ? "high" : "low", positionID)), at.x, at.y);
}

std::string seatsText(const WifePositionRow& title)
{
    const auto count = holdersOf(userModel(), title.positionId).size();
    return title.positionId == lowestTitle ? fmt::format("({})", count)
                                           : fmt::format("({}/{})", numlib::grouped(count), title.wifeMaxNum);
}

std::string percentText(int addition)
{
    // Dividing by 100.0 keeps the fraction: 250 gives 2.5, where whole division would give 2.
    return numlib::percentText(addition / 100.0);
}

int totalAddition()
{
    const auto titles = serverData().table<WifePositionRow>();
    int total = 0;
    // A wife whose place has no row in the table adds nothing.
    for (const auto& [wifeID, wife] : userModel().wives)
        if (const auto* title = titles.find(wife.place))
            total += title->addition;
    return total;
}

bool isUpwardAsce(int wifeID)
{
    const Wife& wife = wifeOf(wifeID);
    const auto hasRoom = [&](const WifePositionRow& title) {
        return title.positionId > wife.place && !isTitleFull(userModel(), title);
    };
    // Room is sought first: at the highest title there is none above, so the row at place + 1 is
    // not looked up.
    return std::ranges::any_of(serverData().table<WifePositionRow>(), hasRoom) &&
           deservesTitle(wife, titleRow(wife.place + 1));
}

bool canAnyoneRise()
{
    // Unlike in isUpwardAsce, one and the same title must be higher, deserved and free, and it may
    // lie several steps up.
    for (const WifePositionRow& title : serverData().table<WifePositionRow>())
        for (const auto& [wifeID, wife] : userModel().wives)
            if (title.positionId > wife.place && deservesTitle(wife, title) && !isTitleFull(userModel(), title))
                return true;
    return false;
}

} // namespace wives
