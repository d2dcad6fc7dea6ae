/*
 * Builds two popups for an event's rewards, one congratulating the player on a place and its
 * awards, the other showing a ranking table. The classes stay private to this file; callers reach
 * them through the open functions, which pass their arguments on to openPopup. Each constructor
 * does the whole layout once from the data it is given, so new data needs a new popup. The
 * player's own lines are placed by a free function, so they can also go under a ranking drawn
 * elsewhere.
 */
#include "gamelib/eventKit/rewardPanelPopups.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace eventKit {
namespace {

constexpr int iconsPerLine = 4;
// firstHeight is the frame with one line of icons; each further line adds lineHeight.
constexpr float lineHeight = 150, firstHeight = 320;

class RankReward : public Popup {
public:
    RankReward(const std::string& place, const Awards& awards)
        : Popup({.dim = 0.7f, .closesOnBack = false, .closesOnTap = true})
    {
        setName("rankReward");
        // Rounds up to whole lines and keeps at least one, so an empty list still gets a full
        // frame. Five awards give (5 + 3) / 4 = 2 lines and a height of 320 + 150 = 470.
        const int lines = std::max(1, (static_cast<int>(awards.size()) + iconsPerLine - 1) / iconsPerLine);
        const float height = firstHeight + lineHeight * static_cast<float>(lines - 1);
        gUI::createCommonBox({.parent = panel, .text = "Награда", .width = 620, .height = height});
        ui::newText({.parent = panel,
                     .name = "place",
                     .text = "Поздравляем, вы заняли " + russian::place(place),
                     .size = 24,
                     .color = gColor::golden,
                     .fitWidth = 560,
                     .y = -height / 2 + 70});
        gUI::createAwardGrid({.parent = panel,
                              .awards = awards,
                              .columns = iconsPerLine,
                              .size = 110,
                              .gap = 34,
                              .y = -height / 2 + 110,
                              .anchor = anchor::top});
    }
};

class RankingPopup : public Popup {
public:
    RankingPopup(const std::vector<std::string>& columns, const Ranking& ranking,
                 const std::optional<std::string>& notice)
        : Popup({.dim = 0.7f})
    {
        setName("rankingPopup");
        constexpr float width = 680, height = 1000;
        const auto box = gUI::createCommonBox(
            {.parent = panel, .text = "Рейтинг", .width = width, .height = height, .onClose = [this] { dismiss(); }});
        const Rect area = box->area();
        // Strip kept free under the list for the player's own lines. They start 24 into it and
        // step by 40, so two rows, or four lines, begin inside it.
        constexpr float ownHeight = 90;
        // The first column holds names, chosen by players and often long; the figures after it are short.
        constexpr float nameShare = 1.6f;
        // `heads` is still empty while its first entry is built, which is how the first column
        // alone gets the wider share.
        std::vector<gUI::RankColumn> heads;
        // A column of players' numbers holds identifiers, not figures.
        for (const std::string& column : columns)
            heads.push_back({.title = column,
                             .share = heads.empty() ? nameShare : 1,
                             .name = column.starts_with("Номер") ? "userID" : ""});
        std::vector<gUI::RankLine> lines;
        // With a notice the lines stay empty even if the ranking has some; the player's own lines
        // are still added below.
        if (!notice)
            for (const RankingLine& line : ranking.lines)
                lines.push_back(
                    {.cells = {line.cells.begin(), line.cells.end()}, .color = line.color, .onTap = line.onTap});
        gUI::createRankList({.parent = box->content,
                             .text = notice.value_or("Данных пока нет"),
                             .area = {area.left, area.top, area.right, area.bottom - ownHeight},
                             .columns = heads,
                             .lines = std::move(lines),
                             .rowHeight = 70});
        addOwnLines(box->content, area, area.bottom - ownHeight + 24, ranking.own);
    }
};

} // namespace

void openRankReward(const std::string& place, const Awards& awards)
{
    openPopup<RankReward>(place, awards);
}

void addOwnLines(Handle<Group> parent, Rect area, float top, const std::vector<OwnLine>& own)
{
    // The parity of the index picks the left or right half of the area, and each line is 20
    // narrower than its half. In an area 640 wide the lines are 300 wide and start 10 and 330 from
    // its left edge.
    for (std::size_t index = 0; index < own.size(); ++index)
        gUI::createValueLine({.parent = parent,
                              .name = own[index].name.empty() ? fmt::format("own{}", index + 1) : own[index].name,
                              .text = own[index].heading + ": ",
                              .value = own[index].value.empty() ? "нет" : own[index].value,
                              .valueColor = own[index].isGreen ? gColor::green : gColor::lightWhite,
                              .width = area.width() / 2 - 20,
                              .x = area.left + 10 + static_cast<float>(index % 2) * area.width() / 2,
                              .y = top + layout::rowOf(index, 2) * 40});
}

void openRankingPopup(const std::vector<std::string>& columns, const Ranking& ranking,
                      const std::optional<std::string>& notice)
{
    openPopup<RankingPopup>(columns, ranking, notice);
}

} // namespace eventKit
