// Both alliances of a battle that was not fought, or not yet: each half with its representative, server, name and
// the number of members sent, and below one list of every member's position and nickname in fighting order.
#include "gamelib/allianceBattle/battleScreens.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "rules/allianceRules.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace allianceBattle {
namespace {

// The two halves stand 195 either side of the stage's centre line, so their middles are 390 apart.
constexpr float halfOffset = 195;
// Most heights of a half follow from these lines. The server plate sits 50 above nameY, at 510,
// and the member count 20 below countY, at 620, so moving one line moves what hangs on it.
constexpr float headerY = 330, nameY = 560, countY = 600;
/// A half with no one sent says so in two lines, which keep inside the frame's gilded border.
constexpr float lostY = 635, lostGap = 40;
// The frame is 560 high about headerY + 130 = 460 and so ends at 740, which leaves 20 between it
// and the list.
constexpr float listTop = 760;
/// How far above the header's line a representative's hat may reach.
constexpr float figureReach = 260;
// The rowHeight is the step from row to row, not the plate's height: a plate is 54 high, which
// leaves a gap of 6. The first row is centred at 10 + 30 = 40, the second at 100.
constexpr float rowHeight = 60, columnTop = 10;
constexpr int labelDigits = 44;
/// A half's lines wrap inside the frame's gilded border.
constexpr float countWidth = 300;

// Gives an empty string, not "[]", for a position without a rank name; addColumn tests for that to
// show the nickname alone, without a leading blank.
std::string labelOf(int positionID)
{
    const std::string_view name = allianceRules::rankName(positionID);
    return name.empty() ? std::string() : fmt::format("[{}]", name);
}

// The lines stand at 635 and 675. Only the first is named "lost"; the second can't be found by
// name.
void addLostLines(Handle<Group> half, std::string_view first, std::string_view second, float x)
{
    ui::newText({.parent = half,
                 .name = "lost",
                 .text = std::string(first),
                 .size = 24,
                 .color = gColor::red,
                 .x = x,
                 .y = lostY});
    ui::newText(
        {.parent = half, .text = std::string(second), .size = 24, .color = gColor::red, .x = x, .y = lostY + lostGap});
}

// Draws one half from top to bottom and stops early in two cases: a right side without an opponent
// gets one line and no figure, and an alliance without members keeps its figure, server and name
// but gets two lines in place of the count.
void addHalf(Handle<Group> view, const AllianceEntry& entry, Side side, const BattleModel& model,
             const ParticipantTexts& texts)
{
    const bool isLeft = side == Side::left;
    const float x = stageCenter.x + (isLeft ? -halfOffset : halfOffset);
    const auto half = newGroup(view);
    half->setName(isLeft ? "left" : "right");
    // Only the right side is asked for an opponent; the left half is drawn whatever hasOpponent()
    // says.
    if (!isLeft && !entry.hasOpponent()) {
        ui::newText({.parent = half,
                     .name = "noOpponent",
                     .text = std::string(texts.noOpponent),
                     .size = 22,
                     .width = 320,
                     .x = x,
                     .y = lostY});
        return;
    }
    // The representative stands to the waist of his server's plate, so his hem never hangs below it.
    const float serverY = nameY - 50;
    // The window for the figure runs from 330 - 260 = 70 down to the server plate's middle at 510,
    // so it is 440 high and centred at 290.
    const float clipTop = headerY - figureReach;
    const auto clip = newContainer(half, {375, serverY - clipTop}, x, (clipTop + serverY) / 2);
    // A body or office of 0 is raised to 1, so that an entry without a representative's data still
    // asks for a figure that starts at the lowest number. The honorID goes through as it is.
    const auto figure = figures::createBody(clip, {.figureID = std::max(1, entry.representative.bodyID),
                                                   .officeLV = std::max(1, entry.representative.officeLV),
                                                   .honorID = entry.representative.honorID});
    figure->setScale(0.55f);
    // The figure's position counts from the middle of its window, so the window's own y is taken
    // off: 370 - 290 = 80.
    figure->setY(headerY + 40 - clip->y());
    const auto plate = gUI::createPlate(
        {.parent = half, .kind = gUI::PlateKind::pill, .width = 200, .height = 48, .x = x, .y = serverY});
    gUI::createNumImg(
        {.parent = plate, .name = "server", .text = gFunc::getPlatString(entry.areaID), .imgType = labelDigits});
    const auto namePlate = gUI::createPlate(
        {.parent = half, .kind = gUI::PlateKind::shade, .width = 300, .height = 44, .x = x, .y = nameY});
    ui::newText({.parent = namePlate,
                 .name = "name",
                 .text = entry.name,
                 .size = 24,
                 .color = isLeft ? gColor::blue5 : gColor::color3,
                 .fitWidth = 280});
    const Color labelColor = isLeft ? gColor::blue5 : gColor::lightWhite;
    // The disbanded wording needs all three: the right side, state 2 and a caller whose texts ask
    // for it. In every other case, and for the left side throughout, an empty list is told as too
    // few members.
    if (entry.members.empty()) {
        if (!isLeft && model.enemyAllicaneState() == 2 && texts.showsDisbanded)
            addLostLines(half, texts.disbanded, texts.battleLost, x);
        else
            addLostLines(half, texts.shortOfMembers, texts.battleLost, x);
        return;
    }
    // One text in two colours: the words take the side's colour and the number stays orange. It
    // wraps at countWidth, so a long number goes to a second line inside the border.
    ui::newText({.parent = half,
                 .name = "count",
                 .texts = {{.text = "Участников битвы союзов: ", .color = labelColor},
                           {.text = numlib::grouped(entry.members.size()), .color = gColor::orange}},
                 .size = 22,
                 .width = countWidth,
                 .x = x,
                 .y = countY + 20});
}

// Adds one row for each member, in the order of the entry's list. Both columns start at columnTop
// and use the same step, so the members with the same place in their lists face each other. An
// empty list adds nothing.
void addColumn(Handle<Group> content, const AllianceEntry& entry, Side side)
{
    const bool isLeft = side == Side::left;
    // A row is 355 wide and centred at left + 177, so the left column covers about 10 to 365 and
    // the right one 385 to 740, with 20 between them.
    const float left = isLeft ? 10.f : 385.f;
    float y = columnTop;
    for (const Member& member : entry.members) {
        const auto row = gUI::createPlate({.parent = content,
                                           .kind = isLeft ? gUI::PlateKind::row : gUI::PlateKind::well,
                                           .width = 355,
                                           .height = rowHeight - 6,
                                           .x = left + 177,
                                           .y = y + rowHeight / 2});
        const std::string label = labelOf(member.positionID);
        // The text counts from the plate's middle: it starts at -167, about 10 in from the left
        // edge at -177.5, and its 335 leave the same room on the right.
        ui::newText({.parent = row,
                     .text = label.empty() ? member.nickName : label + ' ' + member.nickName,
                     .size = 22,
                     .color = isLeft ? gColor::blue5 : gColor::lightWhite,
                     .fitWidth = 335,
                     .x = -167,
                     .anchor = anchor::left});
        y += rowHeight;
    }
}

} // namespace

std::string serverLabel(int areaType)
{
    return gFunc::serverTag(areaType);
}

// Entry 0 of the line-up is the left half and entry 1 the right. The frame is added before the
// halves, which are drawn over it.
Handle<Group> createParticipantsView(Handle<Group> parent, const BattleModel& model, const ParticipantTexts& texts,
                                     float listBottom)
{
    const auto view = newGroup(parent);
    view->setName("participants");
    const LineUp& lineUp = model.fightList();
    newImageRect(view, "assets/image/allianceFight/participants.png", {750, 560}, stageCenter.x, headerY + 130)
        ->setName("frame");
    addHalf(view, lineUp[0], Side::left, model, texts);
    addHalf(view, lineUp[1], Side::right, model, texts);
    // The area is given as left, top, right and bottom, so `listBottom` is a height on the stage,
    // not a length, and must lie below listTop.
    const auto list = newScrollView(view, {.area = {0, listTop, stageSize.width, listBottom}, .padding = {.top = 20}});
    list->setName("members");
    // Both columns go into the content of one list and so scroll together, which keeps the facing
    // rows level.
    addColumn(list->content(), lineUp[0], Side::left);
    addColumn(list->content(), lineUp[1], Side::right);
    return view;
}

} // namespace allianceBattle
