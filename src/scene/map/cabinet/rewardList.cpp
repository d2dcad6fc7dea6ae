/*
 * Expands a task's reward bands into one line for each rank and lists them under a short
 * introduction. The lines are made from the task's table row alone, so the window needs no answer
 * from the server.
 */
#include "scene/map/cabinet/rewardList.hpp"

#include "gamelib/ranking/rankList.hpp"
#include "model/names.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace cabinet {
namespace {

// Ranks count from 1, hence the shift: rank 3 takes `podium.at(2)`, and rank 4 falls through to
// the common colour. A rank of 0 would make `at` throw.
Color colorOf(int rank)
{
    constexpr std::array podium{gColor::warning, gColor::deepYellow, gColor::deepGreen};
    return rank <= std::ssize(podium) ? podium.at(rank - 1) : gColor::blueGray;
}

gUI::RankLine lineOf(const CabinetBand& band, int rank)
{
    // The inner function captures the text and the rank by value, since it is called after
    // `lineOf` has returned. It ignores the colour handed to it and uses the rank's own.
    const auto cell = [=](std::string text) {
        return [=](Handle<Group> parent, Color) {
            ui::newText({.parent = parent, .text = text, .size = 20, .color = colorOf(rank)});
        };
    };
    std::vector<std::string> awards;
    // Each award is turned into text on its own so that the join can put every one on a separate
    // line of the cell.
    for (const AwardEntry& entry : band.awardFormat)
        awards.push_back(gFunc::getAwardToStr({entry}, " ×"));
    return {
        .cells = {cell(fmt::format("{}", fmt::join(awards, "\n"))), cell(russian::times("Опыт знаний", band.bookExp))}};
}

} // namespace

RewardList::RewardList(const CabinetRow& task)
    : WindowPopup({.name = "rewardList", .text = "Награда за отправку", .width = 690, .height = 980})
{
    gUI::holdBack(this);
    const auto intro = ui::newText({.parent = content,
                                    .text = "Когда поручение закончится, канцелярия щедро наградит лучших по рейтингу",
                                    .color = gColor::yellow,
                                    .width = area().width(),
                                    .anchor = anchor::top});
    // The largest `maxRank` is searched for, so the bands need not be in order. Bands ending at 1,
    // 3 and 10 give ten lines; a task without bands gives none.
    int lastRank = 0;
    for (const CabinetBand& band : task.rankAward)
        lastRank = std::max(lastRank, band.maxRank);
    std::vector<gUI::RankLine> lines;
    for (int rank = 1; rank <= lastRank; ++rank)
        lines.push_back(lineOf(task.bandOf(rank), rank));

    Rect room = area();
    // Uses the measured height because the introduction wraps to the window's width: 60 high, it
    // pushes the list down by 76.
    room.top += intro->height() + 16;
    gUI::createRankList({.parent = content,
                         .area = room,
                         .columns = {{"Награды игрока"}, {"Награды советника"}},
                         .lines = std::move(lines),
                         .rowHeight = 88});
}

} // namespace cabinet
