/*
 * Maps an item to the stat it raises, lists the people for that stat, and draws one person with
 * the stat's value. Once statRaisedBy has chosen the stat, isOfWife decides from it alone between
 * wives and servants: which table an id is looked up in, the portrait, its files and the sorting.
 * A row remembers the value it last showed, so that after a use it can read the user model again
 * and count from the old value to the new one.
 */
#include "scene/home/bag/recipientRow.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr Rect bounds = Rect::around({}, RecipientRow::size);
constexpr float portraitX = bounds.left + 82;
constexpr float textLeft = bounds.left + 166;
constexpr float textWidth = 264;
constexpr float buttonX = bounds.right - 106;

// These lists are consulted by statRaisedBy. An item in none of them isn't refused but falls to
// the recipient's default stat.
constexpr std::array skillItems{27, 237, 239};
constexpr std::array bookItems{28, 236, 238};
constexpr std::array favorItems{449, 450, 451, 452, 457, 458};
/// By Stat.
constexpr std::array captions{"Характеристики: ", "Опыт навыка: ", "Опыт знаний: ", "Близость: ", "Обаяние: "};

// A stat not named here counts as a servant's, so a new one for wives has to be added, or its ids
// would be looked up among the servants.
bool isOfWife(Stat stat)
{
    return stat == Stat::favor || stat == Stat::charm;
}

// The id must belong to the table that the stat implies, as at() throws for an unknown one. The
// total of attributes is computed from the servant; the other values are stored fields.
Amount valueOf(int personID, Stat stat)
{
    if (isOfWife(stat)) {
        const Wife& wife = userModel().wives.at(personID);
        return stat == Stat::favor ? wife.favor : wife.charm;
    }
    const Servant& servant = userModel().servants.at(personID);
    if (stat == Stat::attributes)
        return player::servantStats().getTotalAttr(servant);
    return stat == Stat::skillExp ? servant.skillExp : servant.bookExp;
}

Handle<Group> addServantPortrait(Handle<Group> row, int servantID)
{
    const auto card = figures::servant::createHead(row, figures::servant::Look::own(servantID));
    // Multiplies the scale that createHead has set, instead of overwriting it.
    card->setScale(card->xScale() * 0.8f);
    return card;
}

constexpr std::string_view cameo = "assets/image/bag/cameo.png";
constexpr std::string_view cameoMask = "assets/image/bag/cameoMask.jpg";
constexpr std::string_view cameoRim = "assets/image/bag/cameoRim.png";

/// Her head in a round window, with a sprig of blossom.
Handle<Group> addWifePortrait(Handle<Group> row, int wifeID)
{
    const auto portrait = newGroup(row);
    newImage(portrait, cameo);
    // The mask is set on this inner group, so it cuts the head alone; the backing and the rim
    // belong to the outer group and keep their full shape.
    const auto window = newGroup(portrait);
    figures::wife::createFullHead(window, figures::wife::Look::own(wifeID))->setScale(0.5f);
    window->setMask({.picture = pictures().get(cameoMask)});
    newImage(portrait, cameoRim);
    return portrait;
}

} // namespace

// Has to name the same files as the portrait functions draw, so a picture added to one belongs in
// the other too.
std::vector<std::string> RecipientRow::pictures(int personID, Stat stat)
{
    if (!isOfWife(stat))
        return figures::servant::headPictures(figures::servant::Look::own(personID));
    auto files = figures::wife::fullHeadPictures(figures::wife::Look::own(personID));
    files.insert(files.end(), {std::string(cameo), std::string(cameoMask), std::string(cameoRim)});
    return files;
}

// For a wife, 449 gives favor and an id outside the list gives charm. For a servant, 237 gives
// skillExp, 28 gives bookExp, and 449 gives attributes, since the favor list isn't consulted for
// servants.
Stat statRaisedBy(int propID, Recipient recipient)
{
    const auto isAmong = [=](const auto& items) { return std::ranges::count(items, propID) > 0; };
    if (recipient == Recipient::wife)
        return isAmong(favorItems) ? Stat::favor : Stat::charm;
    if (isAmong(skillItems))
        return Stat::skillExp;
    return isAmong(bookItems) ? Stat::bookExp : Stat::attributes;
}

std::vector<int> candidatesFor(Stat stat)
{
    std::vector<int> people = isOfWife(stat) ? userModel().getNotExileWives() : userModel().getNotExileServants();
    // The negated value puts the greatest first in an ascending sort, and the id settles ties:
    // wives 7 and 3 with 50 each and wife 9 with 80 come out as 9, 3, 7.
    if (isOfWife(stat))
        std::ranges::sort(people, {}, [=](int wifeID) { return std::pair(-valueOf(wifeID, stat), wifeID); });
    else
        player::servantStats().sortServant(people, ServantOrder::books);
    return people;
}

RecipientRow::RecipientRow(int personID, Stat stat) : personID(personID), stat(stat), shown(valueOf(personID, stat))
{
    setName(fmt::format("person{}", personID));
    gUI::createPlate({.parent = this, .width = size.width, .height = size.height});
    const bool isWife = isOfWife(stat);
    (isWife ? addWifePortrait(this, personID) : addServantPortrait(this, personID))->setX(portraitX);

    // Collected first and placed together by layout::column, because a servant has three lines and
    // a wife two.
    layout::Objects lines{ui::newText({.parent = this,
                                       .text = isWife ? getWifeName(personID) : getServantName(personID),
                                       .size = 26,
                                       .color = gColor::golden,
                                       .fitWidth = textWidth,
                                       .anchor = anchor::left})};
    if (!isWife)
        lines.push_back(gUI::createValueLine(
            {.parent = this, .text = "Уровень: ", .value = numlib::grouped(userModel().servants.at(personID).lv)}));
    // The caption is looked up by the enum's number, so captions must keep the order of Stat:
    // favor is 3 and finds "Близость: ". A stat without a caption would make at() throw.
    statLine = gUI::createValueLine({.parent = this,
                                     .name = "stat",
                                     .text = captions.at(static_cast<std::size_t>(stat)),
                                     .value = numlib::grouped(shown),
                                     .valueColor = gColor::green,
                                     .width = textWidth});
    lines.push_back(statLine);
    layout::column(lines, {.gap = 10, .x = textLeft, .anchor = anchor::left});
    button = gUI::createCommonButton(
        {.parent = this, .name = "use", .text = "Использовать", .width = 184, .height = 58, .x = buttonX});
}

// `shown` holds the target of the last count, not the figure on screen. If 100 is counting up to
// 110 and a second use makes it 120, the first count is cancelled and the next runs from 110 to
// 120, even if the line had only reached 104.
void RecipientRow::showValueEffect()
{
    const Amount before = std::exchange(shown, valueOf(personID, stat));
    counting.cancel();
    counting = animations::changeValue(
        this, {.fromValue = static_cast<double>(before),
               .toValue = static_cast<double>(shown),
               .onChange = [this](double value) { statLine->setValue(numlib::grouped(static_cast<Amount>(value))); }});
}

} // namespace bag
