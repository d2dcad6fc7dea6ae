/*
 * Lists the shown events as panels and opens the one that is entered. A contest with a screen of
 * its own is handed there along with this view's model; for the others the standings are requested
 * first, and a rank page is added and started when they arrive.
 */
#include "scene/active/crossRank/multiNewListRankView.hpp"

#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/events/schedules.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/active/crossRank/api.hpp"
#include "scene/active/crossRank/contest.hpp"
#include "scene/active/crossRank/eventPanel.hpp"
#include "scene/active/crossRank/rankPage.hpp"

namespace crossRank {

void MultiNewListRankView::create()
{
    constexpr Rect listArea{0, 104, stageSize.width, stageSize.height};
    constexpr float rowHeight = 411;
    const auto frame =
        gUI::createScreenFrame({.parent = this, .text = "Битвы серверов", .path = std::string(backdrop)});
    // Taken once: the row count and the rows come from this same list, which the row function
    // keeps as its own copy, so an index stays valid after create returns.
    const auto schedules = events::shownCrossRankEvents();
    gUI::createRowView({.parent = frame->content,
                        .text = "Данных пока нет",
                        .area = listArea,
                        .rowNum = static_cast<int>(schedules.size()),
                        .rowHeight = rowHeight,
                        .topPadding = 12,
                        .bottomPadding = 12,
                        .createItemFunc = [=, this](Handle<Group> row, int index) {
                            // The panel's callback holds its own copy of the schedule, independent
                            // of the list.
                            row->add<EventPanel>(schedules[index],
                                                 [this, schedule = schedules[index]] { enter(schedule); });
                        }});
}

void MultiNewListRankView::enter(const ActiveTimeDetail& schedule)
{
    const int type = schedule.smallType;
    // The address is chosen by type before either branch, so it is already set when the standings
    // are requested or the other screen opens.
    crossServer::useAddressOf(type);
    gReq::resetKuafu();
    if (const std::string_view scene = contestOf(type).scene; !scene.empty())
        return gFunc::gotoScene(scene, ContestParams{.activeType = type,
                                                     .isPlayer = model().getIsCanJoin(type),
                                                     .model = std::static_pointer_cast<Model>(viewModel)});
    // The capture copies the schedule that the parameter refers to, so the answer does not depend
    // on the caller's object still existing.
    model().reqEnterRank(type, whileShown([=, this](const Standings& standings) {
                             add<RankPage>(model(), schedule, standings)->start();
                         }));
}

} // namespace crossRank
