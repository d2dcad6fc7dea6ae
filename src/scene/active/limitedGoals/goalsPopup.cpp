/*
 * Builds the popup of one activity: a list of goal cards and a button that opens the ranking. A
 * card reads the progress and the claimed goals from the view model when it is made, and its claim
 * button sends the request back through that model. The ranking is requested first, and its popup
 * is built from the answer. The popup keeps a copy of the activity but only a reference to the
 * model, so the model must outlive it.
 */
#include "scene/active/limitedGoals/goalsPopup.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace limitedGoals {
namespace {

constexpr int goalsLevel = 5, rankingLevel = 6;
// A list row is 236 + 20 = 256 high, which keeps a gap of 20 between two cards.
constexpr float cardHeight = 236, cardGap = 20;

// The ranking's rows above a plate with the player's own name, place and progress. It is built
// whole from an answer that has already come, so it sends no request and does not change while
// open.
class RankingPopup : public WindowPopup {
public:
    RankingPopup(const ActiveLimitRow& config, Amount progress, const LimitRanking& ranking)
        : WindowPopup({.name = "limitRanking", .text = "Рейтинг", .level = rankingLevel, .width = 690, .height = 1080})
    {
        std::vector<gUI::RankLine> lines;
        for (const auto& [nickName, value] : ranking.rows)
            lines.push_back({.cells = {nickName, numlib::Y(value)}});
        Rect list = area();
        // Keeps the foot free for the own plate. Centred 60 above the bottom and 116 high, the
        // plate reaches 118 up, so 12 remain between it and the list.
        list.bottom -= 130;
        gUI::createRankList(
            {.parent = content, .area = list, .columns = {{"Игрок", 4}, {config.name, 3}}, .lines = std::move(lines)});
        const auto own = gUI::createPlate({.parent = content,
                                           .name = "own",
                                           .kind = gUI::PlateKind::well,
                                           .width = area().width(),
                                           .height = 116,
                                           .y = area().bottom - 60});
        // The name and the place take one half of the plate each, less 10 to keep them apart; the
        // progress line below spans both halves.
        const float left = own->inner().left, half = own->inner().width() / 2;
        gUI::createValueLine({.parent = own,
                              .text = "Игрок: ",
                              .value = userModel().nickName,
                              .valueColor = gColor::green,
                              .width = half - 10,
                              .x = left,
                              .y = -24});
        gUI::createValueLine({.parent = own,
                              .text = "Рейтинг: ",
                              .value = russian::placeOrUnranked(ranking.place),
                              .valueColor = gColor::green,
                              .width = half - 10,
                              .x = left + half,
                              .y = -24});
        // The progress is handed in by the caller and not looked up in the rows, so it shows even
        // for a player whom the list does not contain.
        gUI::createValueLine({.parent = own,
                              .text = config.content + ": ",
                              .value = numlib::Y(progress),
                              .valueColor = gColor::green,
                              .width = 2 * half - 10,
                              .x = left,
                              .y = 24});
    }
};

} // namespace

// The parameter is copied into the member of the same name. Callbacks reach the activity through
// `this`, so the caller's object may go once the popup is built.
GoalsPopup::GoalsPopup(LimitAwardViewModel& model, const Activity& activity)
    : WindowPopup(
          {.name = "goals", .text = activity.config.content, .level = goalsLevel, .width = 690, .height = 1160}),
      model(model),
      activity(activity)
{
    const Rect room = area();
    gUI::createCommonButton({.parent = content,
                             .name = "progress",
                             .text = "Прогресс игрока",
                             .btnType = gUI::Btn::lacquer,
                             .width = 240,
                             .y = room.top + 36,
                             .onRelease = [this] { openRanking(); }});
    const auto& goals = activity.config.reward;
    // The list begins 84 below the top, under the band that holds the ranking button. `rowNum`
    // comes from the same rewards that addCard indexes, so the two must stay in step.
    const auto list =
        gUI::createRowView({.parent = content,
                            .name = "cards",
                            .area = {room.left, room.top + 84, room.right, room.bottom},
                            .rowNum = static_cast<int>(goals.size()),
                            .rowHeight = cardHeight + cardGap,
                            .delayRow = 5,
                            .createItemFunc = [this](Handle<Group> row, int index) { addCard(row, index); }});
    const Progress progress = model.progressOf(activity.schedule.smallType);
    // Looks for the first goal not yet claimed, whether reached or not. With goals 10, 20 and 30
    // and only 10 claimed, it is the one at index 1.
    const auto firstOpen =
        std::ranges::find_if(goals, [&](const LimitGoal& it) { return !progress.claimed.contains(it.goal); });
    // With every goal claimed, or with no goals at all, there is no such row and the list is not
    // scrolled.
    if (firstOpen != goals.end())
        list->scrollToRow(static_cast<int>(firstOpen - goals.begin()));
}

// Builds the card for a goal by its index from zero; its name and title count from one, so index 0
// is "goal1". An index outside the rewards makes `at` throw. Progress and claims are read once
// here, and a later change reaches the card only through its claim button.
void GoalsPopup::addCard(Handle<Group> row, int index)
{
    const int type = activity.schedule.smallType;
    const LimitGoal& goal = activity.config.reward.at(static_cast<std::size_t>(index));
    const Amount progress = model.progressOf(type).progress;
    const bool isClaimed = model.getIsGetAward(type, goal.goal);
    const auto card = newGroup(row);
    card->setName(fmt::format("goal{}", index + 1));
    const float width = area().width();
    // The plate is centred on the card's origin, so the parts are placed by offsets from minus
    // half to plus half of its width and height.
    gUI::createPlate({.parent = card, .kind = gUI::PlateKind::card, .width = width, .height = cardHeight});
    gUI::createPlate({.parent = card,
                      .text = fmt::format("Цель {}", index + 1),
                      .kind = gUI::PlateKind::pill,
                      .size = 24,
                      .width = 200,
                      .height = 44,
                      .x = -width / 2 + 120,
                      .y = -cardHeight / 2 + 36});
    // The glow marks awards still to be had; the claim button keeps this grid's handle to put it
    // out after a claim.
    const auto grid = gUI::createAwardGrid({.parent = card,
                                            .awards = goal.rewardFormat,
                                            .fillsRows = true,
                                            .hasGlow = !isClaimed,
                                            .size = 76,
                                            .gap = 10,
                                            .x = -width / 2 + 20,
                                            .y = -cardHeight / 2 + 70,
                                            .anchor = anchor::topLeft});
    // The bound is included: a progress of 100 reaches a goal of 100. One of 150 is cut to 100 for
    // the text below, while 40 stays 40 and takes the warning colour.
    const bool isReached = goal.goal <= progress;
    // A goal passed reads as reached: the later goals show how far beyond it the player has come.
    const numlib::Towards shown = numlib::towardsY(std::min(progress, goal.goal), goal.goal);
    ui::newText(
        {.parent = card,
         .name = "condition",
         .texts = {{"Условия получения: " + activity.config.content},
                   {fmt::format(" ({} / {})", shown.part, shown.goal), isReached ? gColor::green : gColor::warning}},
         .size = 21,
         .fitWidth = width - 40,
         .x = -width / 2 + 20,
         .y = cardHeight / 2 - 34,
         .anchor = anchor::left});
    // Claimed is tested before reached, since a claimed goal has normally been reached too and
    // would otherwise be offered again as ready. `goal` is captured as the bare amount, so the
    // request does not depend on the local reference.
    gUI::createClaimButton(
        {.parent = card,
         .state = isClaimed   ? gUI::ClaimState::claimed
                  : isReached ? gUI::ClaimState::ready
                              : gUI::ClaimState::unmet,
         .x = width / 2 - 110,
         .y = -10,
         .request = [this, type, goal = goal.goal](
                        const gUI::Granted& granted) { model.reqGetLimitAward(type, goal, whileShown(granted)); },
         .onDone = [grid](const Awards&) { grid->closeLight(); }});
}

// The popup is added only when the answer comes, and the progress is read at that moment, not at
// the press. The callback uses `this`, hence whileShown: the player may close the popup while the
// request is under way.
void GoalsPopup::openRanking()
{
    const int type = activity.schedule.smallType;
    model.reqGetLimitRank(type, whileShown([this, type](const LimitRanking& ranking) {
                              add<RankingPopup>(activity.config, model.progressOf(type).progress, ranking);
                          }));
}

} // namespace limitedGoals
