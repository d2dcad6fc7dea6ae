/*
 * Lists one achievement's stages as rows, in the order the view model gave when the popup was
 * built. A row takes its state from the model's progress at the moment it is built, so a reload of
 * the list is enough to show a claim. It ends in one of four ways: claimed, not yet its turn, in
 * progress, or with a button that claims through the model.
 */
#include "scene/map/archive/stagePopup.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace archive {
namespace {

constexpr Size windowSize{675, 878};
constexpr float rowHeight = 155;
constexpr float textLeft = -300, buttonX = 215;

} // namespace

StagePopup::StagePopup(ArchiveViewModel& model, int achieveID)
    : WindowPopup({.name = "stages",
                   .text = serverData().table<AchieveRow>().at(achieveID).title,
                   .width = windowSize.width,
                   .height = windowSize.height}),
      model(model),
      achieveID(achieveID),
      stages(model.getArchiveDetailList(achieveID))
{
    list = gUI::createRowView(
        {.parent = content,
         .name = "stageList",
         .area = {-315, 0, 315, windowSize.height - 30},
         .rowNum = static_cast<int>(stages.size()),
         .rowHeight = rowHeight,
         .createItemFunc = [this](Handle<Group> row, int index) { addStage(row, stages.at(index)); }});
}

void StagePopup::addStage(Handle<Group> row, int stage)
{
    const AchieveRow& achieve = serverData().table<AchieveRow>().at(achieveID);
    // Stages count from 1 and the reward list from 0, so stage 1 reads reward.at(0).
    const AchieveStage& goal = achieve.reward.at(stage - 1);
    const AchievementRow& progress = model.row(achieveID);
    const NextStage next = model.getArchiveLevel(achieveID);
    // The next stage stays at the last one when nothing is left to claim, so the first test alone
    // would miss that stage. With three stages, all claimed, next.stage is 3: stages 1 and 2 pass
    // by 3 > stage, and stage 3 by being equal to claimed.
    const bool isClaimed = next.stage > stage || stage == progress.claimed;
    const bool isCurrent = !isClaimed && stage == next.stage;
    // The goal's rewardID is the count to reach. With goals of 10 and 20, a count of 25 and
    // nothing claimed, stage 2 is reached too, yet it waits behind stage 1, because only the
    // current row gets as far as the button.
    const bool isReached = progress.progress >= goal.rewardID;

    row->setName(fmt::format("stage{}", stage));
    gUI::createPlate({.parent = row,
                      .kind = isCurrent ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                      .width = 630,
                      .height = rowHeight - 12});
    const Color textColor = isCurrent || isClaimed ? gColor::lightWhite : gColor::muted;
    const Color progressColor = isClaimed ? gColor::lightWhite : (isReached ? gColor::green : gColor::warning);
    layout::column(
        {ui::newText(
             {.parent = row,
              .texts = {{fmt::format("{}. {}", stage, ArchiveViewModel::stageGoalText(achieveID, goal.rewardID)),
                         textColor},
                        {ArchiveViewModel::stageProgressText(achieveID, progress.progress, goal.rewardID, isCurrent),
                         isCurrent ? progressColor : textColor}},
              .size = 23,
              .align = Align::left,
              .width = 420}),
         ui::newText({.parent = row,
                      .text = gFunc::getAwardToStr(goal.rewardFormat),
                      .size = 20,
                      .color = textColor,
                      .align = Align::left,
                      .width = 420})},
        {.gap = 12, .x = textLeft, .anchor = anchor::left});

    if (isClaimed) {
        gUI::createClaimButton({.parent = row, .state = gUI::ClaimState::claimed, .x = buttonX});
        return;
    }
    if (!isCurrent) {
        ui::newText({.parent = row, .text = "Не завершено", .size = 22, .color = gColor::muted, .x = buttonX});
        gUI::fillGrey(row);
        return;
    }
    if (!isReached) {
        ui::newText({.parent = row,
                     .name = "inProgress",
                     .text = "В процессе",
                     .size = 22,
                     .color = gColor::warning,
                     .x = buttonX});
        return;
    }
    // The reload waits a little instead of running inside onDone, since the button that reports
    // the claim stands in one of the rows to be reloaded.
    gUI::createClaimButton(
        {.parent = row,
         .width = 153,
         .height = 64,
         .x = buttonX,
         .request = [this, stage](
                        const gUI::Granted& granted) { model.reqArchiveAwards(achieveID, stage, whileShown(granted)); },
         .onDone = [this](const Awards&) { after(10, [this] { list->reload(); }); }});
}

} // namespace archive
