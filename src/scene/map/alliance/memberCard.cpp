/*
 * Draws one member's card onto a row that the caller supplies: a plate, the head on the left and a
 * column of text lines beside it. The member supplies the facts, while the look supplies the
 * height, the title, the colours and the room to leave free. Positions count from the row's
 * centre, so the card's left edge is at minus half the width.
 */
#include "scene/map/alliance/memberCard.hpp"

#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace alliance {

void addMemberCard(Handle<Group> row, const MemberRow& member, float width, const MemberCardLook& look)
{
    gUI::createPlate({.parent = row, .kind = look.plate, .width = width, .height = look.height});
    const auto head =
        figures::createHead(row, {.figureID = member.figureID, .officeLV = member.officeLV, .honorID = member.honorID});
    head->setPosition(-width / 2 + 80, 0);
    head->setScale(0.8f);
    // The tap keeps its own copy of the user ID, because `member` is only a reference and may be
    // gone by the time the head is tapped.
    gFunc::setTap(head, [userID = member.userID] { gUI::playerInfo(userID); });
    constexpr float factsLeft = 150, widestFacts = 330, gap = 12;
    // With a width of 600 and 190 kept for a button, the facts get 600 - 150 - 190 - 12 = 248.
    // Without the button 438 would be left, and the cap makes it 330.
    const float factsWidth = std::min(widestFacts, width - factsLeft - look.buttonRoom - gap);
    layout::Objects lines;
    lines.push_back(ui::newText({.parent = row,
                                 .name = look.titleName,
                                 .text = look.title,
                                 .size = 24,
                                 .color = look.titleColor,
                                 .fitWidth = look.titleFit,
                                 .anchor = anchor::left}));
    if (!look.note.empty())
        lines.push_back(ui::newText({.parent = row, .text = look.note, .size = 20, .anchor = anchor::left}));
    const auto fact = [&](std::string caption, std::string value) {
        lines.push_back(gUI::createValueLine({.parent = row,
                                              .text = std::move(caption),
                                              .value = std::move(value),
                                              .size = look.factSize,
                                              .valueColor = gColor::green,
                                              .width = factsWidth}));
    };
    fact("Влияние: ", numlib::Y(member.influence));
    fact("Ранг: ", player::getOfficeName(member.officeLV));
    fact("Вклад: ",
         fmt::format("{}/{}", numlib::grouped(member.contribution), numlib::grouped(member.contributionAll)));
    fact(look.entryCaption, timelib::agoText(timelib::getCurTime() - member.lastEntry));
    layout::column(lines, {.gap = 4, .x = -width / 2 + factsLeft, .anchor = anchor::left});
}

} // namespace alliance
