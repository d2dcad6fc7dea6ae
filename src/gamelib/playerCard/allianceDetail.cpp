/*
 * Turns two raw server lists into an AllianceDetail and shows it in a popup: the name and level, a
 * scrollable block of facts, and a table of members. The popup keeps its own copy of the data and
 * looks up level limits and position titles in the tables while drawing. Nothing here sends a
 * request or changes the alliance.
 */
#include "gamelib/playerCard/allianceDetail.hpp"

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"
#include "rules/tables/rows/allianceRow.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

// Reads fields by their position, so the numbers must match the order in which the lists arrive.
// The members come from a separate list, each row holding id, nickname and position.
AllianceDetail AllianceDetail::from(const Value& allianceData, const Value& memberData)
{
    return {.name = allianceData.at(2).text(),
            .lv = allianceData.at(3).int32(),
            .exp = allianceData.at(4).integer(),
            .wealth = allianceData.at(6).integer(),
            .curMemberNum = allianceData.at(7).int32(),
            .totalInfluence = allianceData.at(8).integer(),
            .declaration = allianceData.at(9).textOr(),
            .contact = allianceData.at(12).textOr(),
            .members = memberData.map(
                [](const Value& row) { return Member{row.at(1).integer(), row.at(2).text(), row.at(3).int32()}; })};
}

namespace gUI {
namespace {

// The summary fills 64 to 364. The member count stands at 400, the column captions at 452, and the
// rows start at 480, so moving membersTop moves all three.
constexpr float summaryTop = 64;
constexpr float summaryHeight = 300;
constexpr float membersTop = 480;
constexpr float memberHeight = 60;
constexpr float columnX = 145;

class AllianceDetailPopup : public WindowPopup {
public:
    explicit AllianceDetailPopup(const AllianceDetail& alliance)
        : WindowPopup({.name = "allianceDetail", .text = "Союз", .height = 1040}), alliance(alliance)
    {
        const auto header = newGroup(content, 0, 26);
        layout::row({ui::newText({.parent = header, .text = alliance.name, .size = 26, .color = gColor::deepYellow}),
                     ui::newText({.parent = header, .text = fmt::format(" (ур. {})", alliance.lv)})},
                    {.gap = 2});
        // Scaled after the row is laid out, so that a long alliance name shrinks together with its
        // level.
        header->shrinkToFit(area().size());
        addSummary();
        addMembers();
    }

private:
    void addSummary()
    {
        const auto levels = serverData().table<AllianceRow>();
        // The experience goal stands in the row of the following level: an alliance of level 5 is
        // measured against row 6. No such row means the highest level. Adding a 64-bit one keeps
        // the sum from overflowing int.
        const AllianceRow* next = levels.find(alliance.lv + std::int64_t{1});
        // Only the caption changes with the edition; the contact text is the same.
        const bool namesTelegram = !runtimeData().isChineseEdition();
        const std::pair<std::string, std::string> facts[] = {
            {"Опыт союза: ", next ? fmt::format("{}/{}", numlib::grouped(alliance.exp), numlib::grouped(next->exp))
                                  : fmt::format("{} (макс. уровень)", numlib::grouped(alliance.exp))},
            {"Богатство союза: ", numlib::grouped(alliance.wealth)},
            {"Влияние союза: ", numlib::Y(alliance.totalInfluence)},
            {namesTelegram ? "Группа союза в Телеграме: " : "Контактные данные главы союза: ", alliance.contact},
            {"Обращение: ", alliance.declaration}};

        // The plate is placed by its middle, hence half the height: 64 + 150 = 214.
        const auto well = createPlate({.parent = content,
                                       .kind = PlateKind::well,
                                       .width = area().width(),
                                       .height = summaryHeight,
                                       .y = summaryTop + summaryHeight / 2});
        // The inner area bounds both the scroll view and the width at which the lines wrap, so
        // long declarations grow downwards and not out of the well.
        const Rect window = well->inner();
        const auto scroll = newScrollView(well, {.area = window});
        layout::Objects lines;
        for (const auto& [caption, value] : facts)
            lines.push_back(ui::newText({.parent = scroll->content(),
                                         .texts = {{caption, gColor::muted}, {value}},
                                         .size = 23,
                                         .color = gColor::yellow,
                                         .width = window.width(),
                                         .anchor = anchor::left}));
        layout::column(lines, {.gap = 7, .anchor = anchor::topLeft});
    }

    void addMembers()
    {
        // The member limit comes from the current level, unlike the experience goal. An unknown
        // level shows a limit of 0.
        const AllianceRow* level = serverData().table<AllianceRow>().find(alliance.lv);
        createHeading({.parent = content,
                       .name = "memberCount",
                       .text = fmt::format("{}/{}", numlib::grouped(alliance.curMemberNum), level ? level->maxNum : 0),
                       .y = membersTop - 80});
        addColumns(newGroup(content, 0, membersTop - 28), "Игрок", "Должность", 26, gColor::blue1);
        // The rows follow the member list received, while the count in the heading is a field of
        // the alliance data; the two are read independently.
        createRowView({.parent = content,
                       .area = {area().left, membersTop, area().right, area().bottom},
                       .rowNum = static_cast<int>(alliance.members.size()),
                       .rowHeight = memberHeight,
                       .isTableView = true,
                       .createItemFunc = [this](Handle<Group> row, int index) {
                           fillMember(row, alliance.members.at(static_cast<std::size_t>(index)));
                       }});
    }

    void fillMember(Handle<Group> row, const AllianceDetail::Member& member) const
    {
        // A position unknown to the table leaves the second column empty. The player's own row
        // stands out by its colour.
        const auto* position = clientData().table<AlliancePositionRow>().find(member.position);
        createPlate({.parent = row, .kind = PlateKind::row, .width = area().width(), .height = memberHeight - 6});
        addColumns(row, member.nickName, position ? position->position : "", 22,
                   member.userID == userModel().userID ? gColor::deepYellow : gColor::blue5);
    }

    // Shared by the captions and the member rows, which keeps them in line. The columns are 290
    // apart and each text is held to 270, leaving at least 20 between them.
    static void addColumns(Handle<Group> row, const std::string& left, const std::string& right, float size,
                           Color color)
    {
        for (const auto& [text, x] : {std::pair(left, -columnX), std::pair(right, columnX)})
            ui::newText({.parent = row, .text = text, .size = size, .color = color, .fitWidth = 270, .x = x});
    }

    // A copy and not a reference, because the row callback reads it through the popup after the
    // constructor has returned, when the caller's object may be gone.
    AllianceDetail alliance;
};

} // namespace

Handle<Popup> allianceDetailInfo(const AllianceDetail& alliance)
{
    return openPopup<AllianceDetailPopup>(alliance);
}

} // namespace gUI
