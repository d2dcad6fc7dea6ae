/*
 * Leads from an alliance on the map to a fight with one of its members. The first window lists the
 * members and, if the player may challenge, opens a second with a card for each survivor; picking
 * one there opens the servant chooser, and the chosen servant is sent to the server with the
 * opponent. The answer takes the windows away and brings the pre-fight view. Both windows are
 * filled once, from the standings at that moment, and the second has to be a child of the first,
 * because it closes its parent.
 */
#include "scene/active/eliminationTribunal/alliancePopups.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace elimination {
namespace {

constexpr float windowWidth = 700, windowHeight = 980, buttonRoom = 90, memberRow = 250;
} // namespace

bool mayChallenge(const JueDiYaMenViewModel& model, int surviving)
{
    // `mine` is an optional index into allPersons. A player who is not listed gives null, which
    // does not forbid a challenge here; being listed and eliminated does.
    const PersonRow* mine = model.standings.mine ? &model.standings.allPersons[*model.standings.mine] : nullptr;
    // A missing phase does not forbid a challenge either; a known phase that is over does.
    const std::optional<PhaseInfo> phase = model.getWeedNumTime();
    return model.isExistPlay && !(mine && mine->isEliminated()) && surviving > 0 &&
           !(phase && phase->phase == Phase::over);
}

AllianceInfoPopup::AllianceInfoPopup(JueDiYaMenViewModel& model, duelFlow::DuelHost& host, const AllianceSeat& seat)
    : WindowPopup({.name = "allianceInfo",
                   .text = "Информация о союзе",
                   .level = tribunalLevel::allianceInfo,
                   .width = windowWidth,
                   .height = windowHeight}),
      model(model),
      host(host)
{
    // The head returns the height at which it ends, and the list starts there.
    const float top = addAllianceHead(content, seat.members, seat.server);
    // Settled once, because the list's height and the presence of the button must agree.
    const bool challenges = mayChallenge(model, seat.members.surviving);
    Rect list = area();
    list.top = top;
    // Gives up a strip of 90 at the bottom. The button is centred 45 above the window's lower
    // edge, in the middle of that strip.
    if (challenges)
        list.bottom -= buttonRoom;
    std::vector<gUI::RankLine> lines;
    const auto [state, members, counts] = model.standings.getThisAllianceState(seat.allianceID);
    for (const PersonRow& row : members) {
        const bool isOut = row.isEliminated();
        // Once the contest is decided, a member who is not out is shown as safe whatever mark the
        // row still carries. An eliminated member keeps the row's own mark.
        const std::optional<Mark> shown = model.isActivityGameOver && !isOut ? Mark::safe : row.mark;
        // A member without a rank is passed with place 0, and an eliminated one shows the text for
        // being out where the score would be. The tap handler copies the two numbers it needs,
        // since it runs long after this loop.
        lines.push_back({.place = model.standings.personRank(row.userID).value_or(0),
                         .cells = {row.nickName, isOut ? std::string(outText) : numlib::grouped(row.score)},
                         .color = markColor(shown),
                         .onTap = [userID = row.userID, area = row.areaType] { gUI::playerInfo(userID, area); }});
    }
    gUI::createRankList({.parent = content,
                         .area = list,
                         .placeTitle = "Рейтинг события ",
                         .columns = {{"Игрок", 3}, {"Балл", 2}},
                         .lines = std::move(lines),
                         .rowHeight = 60});
    // The handler copies the alliance's number because `seat` is a reference that may be gone by
    // the time of the tap.
    if (challenges)
        gUI::createCommonButton({.parent = content,
                                 .name = "challenge",
                                 .text = "Вызвать ",
                                 .y = area().bottom - buttonRoom / 2,
                                 .onRelease = [this, allianceID = seat.allianceID] {
                                     // Written with this-> because the constructor's parameters
                                     // hide the members of the same names, and the lambda captures
                                     // just `this`. Adding the popup here makes this window its
                                     // parent, which pick relies on.
                                     add<MemberChallengePopup>(this->model, this->host, allianceID);
                                 }});
}

MemberChallengePopup::MemberChallengePopup(JueDiYaMenViewModel& model, duelFlow::DuelHost& host, int allianceID)
    : WindowPopup({.name = "memberChallenge",
                   .text = "Вызов участника",
                   .level = tribunalLevel::memberChallenge,
                   .dim = 0.1f,
                   .width = windowWidth,
                   .height = windowHeight}),
      model(model),
      host(host)
{
    ui::newText({.parent = content,
                 .text = "При преследовании этот игрок теряет вдвое больше баллов",
                 .size = 22,
                 .color = gColor::warning,
                 .fitWidth = area().width(),
                 .y = 24});
    // A copy of the survivors as they stand now; eliminations that come later do not change the
    // cards.
    const std::vector<PersonRow> members = model.standings.getSurvival(allianceID);
    Rect room = area();
    // Leaves the top 56 to the hint about the chase, which stands at 24.
    room.top = 56;
    // The row builder owns its copy of the members and the width, so it can still be called after
    // the constructor has returned. With no survivors the row count is 0.
    gUI::createRowView(
        {.parent = content,
         .name = "members",
         .area = room,
         .rowNum = static_cast<int>(members.size()),
         .rowHeight = memberRow,
         .createItemFunc = [this, members, width = room.width()](Handle<Group> row, int index) {
             // Refers into the lambda's own copy of the list. The two button handlers below copy
             // the whole row again, so they do not depend on it.
             const PersonRow& member = members[static_cast<std::size_t>(index)];
             // Smaller than its row by 10 across and 14 down, which keeps neighbouring cards
             // apart.
             gUI::createPlate(
                 {.parent = row, .kind = gUI::PlateKind::card, .width = width - 10, .height = memberRow - 14});
             const auto head = figures::createHead(
                 row, {.figureID = member.figureID, .officeLV = member.officeLevel, .honorID = member.honorID});
             // Positions count from the middle of the row. In a row 660 wide the head stands at
             // -330 + 100 = -230 and the texts begin at -330 + 200 = -130.
             head->setPosition({-width / 2 + 100, 0});
             const float left = -width / 2 + 200;
             ui::newText({.parent = row,
                          .text = member.nickName,
                          .size = 26,
                          .color = gColor::yellow,
                          .x = left,
                          .y = -70,
                          .anchor = anchor::left});
             gUI::createValueLine({.parent = row,
                                   .text = "Рейтинг события: ",
                                   .value = this->model.getPersonRank(member.userID),
                                   .valueColor = safeColor,
                                   .x = left,
                                   .y = -24});
             gUI::createValueLine({.parent = row,
                                   .text = "Баллы рейтинга: ",
                                   .value = numlib::grouped(member.score),
                                   .valueColor = safeColor,
                                   .x = left,
                                   .y = 16});
             layout::row(
                 {gUI::createCommonButton(
                      {.parent = row,
                       .name = "challenge",
                       .text = "Вызвать ",
                       .width = 170,
                       .height = 56,
                       .onRelease = [this, member] { pick(member, duelFlow::FightType::challenge); }}),
                  gUI::createCommonButton({.parent = row,
                                           .name = "chase",
                                           .text = "Преследование",
                                           .btnType = gUI::Btn::lacquer,
                                           .width = 190,
                                           .height = 56,
                                           .onRelease = [this, member] { pick(member, duelFlow::FightType::chase); }})},
                 {.gap = 16, .x = left + 180, .y = 76});
         }});
}

void MemberChallengePopup::pick(const PersonRow& member, duelFlow::FightType fightType)
{
    // Tested before the chooser opens, so while haveAccept is set the player gets a toast and no
    // servant is asked for.
    if (model.counters().haveAccept) {
        gUI::toast(std::string(model.variant().texts.listBusy));
        return;
    }
    using duelFlow::ChooserMode;
    // Whatever is not a chase is chosen for as an ordinary challenge. The fight type itself still
    // goes into the request unchanged.
    const ChooserMode mode = fightType == duelFlow::FightType::chase ? ChooserMode::chase : ChooserMode::challenge;
    duelFlow::dispatchChooser(
        host, this,
        [this, member, fightType](int servantID) {
            // Sent when a servant has been chosen, not when the button is pressed; for that reason
            // the lambda holds its own copy of the member. The opponent's server goes along with
            // the user's number, because the opponent may belong to another one.
            model.reqReady({.fightType = fightType,
                            .enemyUserID = member.userID,
                            .servantID = servantID,
                            .enemyAreaType = member.areaType},
                           whileShown([this] {
                               // The popups go, with the picker inside them, and the pre-fight view takes the map.
                               if (const auto info = parent())
                                   info->removeSelf();
                               duelFlow::preFightView(host, true);
                           }));
        },
        mode);
}

} // namespace elimination
