/*
 * Draws the ranking of one event and, for alliances, the members behind a ranked row. RankingPopup
 * lays out its window from the top: the list, the plate with the own standing, then the own
 * alliance's members. The ranking comes ready in the options, so opening the window sends no
 * request. A tap on a row opens a player card in the personal family, or asks the model for that
 * alliance's members and shows them in a MembersPopup.
 */
#include "scene/active/rankEvents/rankingPopups.hpp"

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/active/rankEvents/looks.hpp"
#include "scene/active/rankEvents/twins.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace rankEvents {
namespace {

// Level of the personal ranking, with the members popup one above it; the alliance ranking takes
// backLevel::popup instead.
constexpr int rankingLevel = 7;
// ownHeight and membersHeight are the strips that RankingPopup cuts from the bottom of its list,
// the second for alliances only.
constexpr float windowHeight = 1120, ownHeight = 120, membersHeight = 300;

// The lists here all have these two columns, so each line must carry two cells, the name first and
// the score second.
std::vector<gUI::RankColumn> columnsOf(std::string_view name, std::string_view score)
{
    return {{std::string(name), 4}, {std::string(score), 3}};
}

// Everything shown is taken over in the constructor, so the alliance and the member list need not
// outlive it. The members keep the order in which they are passed.
class MembersPopup : public WindowPopup {
public:
    MembersPopup(const RankedRow& alliance, int type, const std::vector<MemberRow>& members)
        : WindowPopup(
              {.name = "members", .text = "Участники союза", .level = rankingLevel + 1, .width = 650, .height = 900})
    {
        const std::string title(lookOf(type).membersTitle);
        const Rect room = area();
        layout::column({ui::newText({.parent = content, .text = "Союз: " + alliance.name, .color = gColor::yellow}),
                        ui::newText({.parent = content, .text = title + ": " + numlib::grouped(alliance.score)})},
                       {.gap = 8, .y = room.top + 40});
        std::vector<gUI::RankLine> lines;
        // The id is copied into the tap handler, because the member it comes from is gone by the
        // time of a tap.
        for (const MemberRow& member : members)
            lines.push_back({.cells = {member.nickName, numlib::grouped(member.contribution)},
                             .onTap = [userID = member.userID] { gUI::playerInfo(userID); }});
        gUI::createRankList({.parent = content,
                             .area = {room.left, room.top + 100, room.right, room.bottom},
                             .columns = columnsOf("Участник союза", title),
                             .lines = std::move(lines)});
    }
};

class RankingPopup : public WindowPopup {
public:
    explicit RankingPopup(const RankingOptions& options)
        : WindowPopup({.name = "ranking",
                       .text = "Рейтинг",
                       .level = options.model.family == Family::personal ? rankingLevel : backLevel::popup,
                       .width = 690,
                       .height = windowHeight}),
          model(options.model),
          type(options.type)
    {
        // The caller's onComplete runs when the window closes, not when the ranking has been
        // drawn.
        onClosed = options.onComplete;
        const Ranking& ranking = options.ranking;
        const Twin& twin = twinOf(model.family);
        const bool isAlliance = model.family == Family::alliance;
        const std::string scoreTitle(lookOf(type).scoreTitle);
        Rect list = area();
        // Room is reserved before the list is built. If the area ends at 500, a personal list ends
        // at 380, and an alliance list at 80, as it gives up 120 + 300.
        list.bottom -= ownHeight + (isAlliance ? membersHeight : 0);
        std::vector<gUI::RankLine> lines;
        // The row is captured as a copy, since the options belong to the caller and a tap can come
        // long after the constructor.
        for (const RankedRow& row : ranking.rows)
            lines.push_back({.cells = {row.name, numlib::grouped(row.score)}, .onTap = [this, row] { openRow(row); }});
        gUI::createRankList({.parent = content,
                             .area = list,
                             .columns = columnsOf(twin.nameColumn, scoreTitle),
                             .lines = std::move(lines)});
        if (isAlliance)
            ui::newText({.parent = content,
                         .name = "hint",
                         .text = "*Нажмите на союз, чтобы увидеть прирост его участников",
                         .size = 18,
                         .color = gColor::muted,
                         .fitWidth = list.width(),
                         .y = list.bottom - 14});
        // Continuing the example of an area that ends at 500, the alliance's own strip starts at
        // 90 and its members at 210, which leaves them 290.
        addOwn(ranking, twin, scoreTitle, list.bottom + 10);
        if (isAlliance)
            addMembers(ranking, list.bottom + ownHeight + 10);
    }

private:
    void addOwn(const Ranking& ranking, const Twin& twin, const std::string& scoreTitle, float top)
    {
        // The plate is 108 high and its y lies 54 below the top of the strip, half that height, so
        // 12 of the strip remain free beneath it.
        const auto own = gUI::createPlate({.parent = content,
                                           .name = "own",
                                           .kind = gUI::PlateKind::well,
                                           .width = area().width(),
                                           .height = ownHeight - 12,
                                           .y = top + ownHeight / 2 - 6});
        // Captions and values share two halves of the plate's inner width, and each line is 10
        // narrower than its half so that neighbours do not touch.
        const float left = own->inner().left, half = own->inner().width() / 2;
        const auto fact = [&](std::string caption, std::string value, float x, float y) {
            gUI::createValueLine({.parent = own,
                                  .text = std::move(caption),
                                  .value = std::move(value),
                                  .valueColor = gColor::green,
                                  .width = half - 10,
                                  .x = x,
                                  .y = y});
        };
        // An empty name means that the player has no alliance, and "нет" stands in its place.
        fact(std::string(twin.ownCaption), ranking.ownName.empty() ? "нет" : ranking.ownName, left, -22);
        // The place is written for players only; on an alliance's plate the right half of the
        // upper line stays empty.
        if (model.family == Family::personal)
            fact("Рейтинг: ", russian::placeOrUnranked(ranking.ownRank), left + half, -22);
        fact(scoreTitle + ": ", numlib::grouped(ranking.ownScore), left, 22);
    }

    void addMembers(const Ranking& ranking, float top)
    {
        const Rect room{area().left, top, area().right, area().bottom};
        std::vector<gUI::RankLine> lines;
        // These lines have no tap handler, unlike those of MembersPopup. With no members the list
        // has its own text to show.
        for (const MemberRow& member : ranking.members)
            lines.push_back({.cells = {member.nickName, numlib::grouped(member.contribution)}});
        gUI::createRankList({.parent = content,
                             .name = "ownMembers",
                             .text = "Сведений об участниках нет",
                             .area = room,
                             .columns = columnsOf("Участник союза", lookOf(type).membersTitle),
                             .lines = std::move(lines),
                             .hasMedals = false,
                             .rowHeight = 50,
                             .size = 20});
    }

    void openRow(const RankedRow& row)
    {
        // The id of a row is a player's here and an alliance's below, so the family decides what
        // may be done with it.
        if (model.family == Family::personal)
            return gUI::playerInfo(row.id);
        // The answer comes later, so the handler keeps its own copy of the row for the new popup's
        // heading and score.
        model.reqGetAllianceInfo(type, row.id, whileShown([this, row](const std::vector<MemberRow>& members) {
                                     add<MembersPopup>(row, type, members);
                                 }));
    }

    // Held by reference and used at taps, so the model must outlive the popup.
    RankEventsViewModel& model;
    int type;
};

} // namespace

void openRankingPopup(const RankingOptions& options)
{
    // The popup copies what it needs from the options while it is built, except the model, so the
    // options may be a temporary.
    options.parent->add<RankingPopup>(options);
}

} // namespace rankEvents
