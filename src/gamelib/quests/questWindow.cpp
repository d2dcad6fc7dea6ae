/*
 * Shows the present main quest with its goal and reward, and a button that either leads to the
 * screen where the quest is done or claims the reward. The quest is read from the scene's HubMemo
 * each time and not kept, so after a claim the same window can be rebuilt for the next one. A
 * claim runs through gUI::claim: request, award effect, a short pause under a touch shield, then
 * the callback to the opener and the rebuilding. After the last quest the window stays as it is
 * until it is closed.
 */
#include "gamelib/quests/questWindow.hpp"

#include "data/clientData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace quests {
namespace {

constexpr int windowLevel = 1010;
constexpr float contentWidth = 630;
// Leaves (630 - 580) / 2 = 25 units on either side within the well.
constexpr float textWidth = 580;
constexpr Color textColor = Color::rgb(0xfffcdd);
constexpr Millis pauseAfterStamp = 500;

/// This quest opens the first wife's page.
constexpr int firstWifeQuest = 22;
/// In a quest's subject this kind, unlike in an award, names a servant.
constexpr auto servantSubject = static_cast<AwardKind>(4);

/// The screen on which a quest is done.
struct GotoSceneRow {
    static constexpr std::string_view table = "gotoScene";

    std::string address;

    static GotoSceneRow from(const TableRecord& row) { return {row["address"].text()}; }
};

// The reference is to the memo itself, whose quest changes with a claim. Code that needs the old
// quest after the answer must copy it, as claim() does.
const MainQuest& presentQuest()
{
    return sceneData<HubMemo>().mainMission;
}

/// A count against the goal's; for the office the rank aimed at and, until it is reached, the player's own.
std::string progressOf(const MainQuest& quest)
{
    // An ordinary goal reads "(3/10)". For an office, `current` and `target` are ranks and are
    // turned into their names.
    if (!quest.isOffice)
        return fmt::format("({}/{})", numlib::grouped(quest.current), numlib::grouped(quest.target));
    const std::string goal = player::getOfficeName(static_cast<int>(quest.target));
    return quest.isComplete
               ? goal
               : fmt::format("{} (сейчас: {})", goal, player::getOfficeName(static_cast<int>(quest.current)));
}

// Keeps nothing of the window, so it serves as a plain function for the button. The guide hears of
// the step before the scene changes.
void followQuest()
{
    const MainQuest& quest = presentQuest();
    if (quest.number == tutorialQuest)
        gGuide().checkRun({guideStep::followQuest});
    const auto targets = clientData().table<GotoSceneRow>();
    // A quest whose gotoIndex has no row in the table leads nowhere, and the tap does nothing
    // more.
    if (const GotoSceneRow* target = targets.find(quest.gotoIndex))
        gFunc::gotoSceneForQuest(target->address,
                                 QuestEntry{.isLight = quest.isLight(),
                                            .servantID = quest.subject.kind == servantSubject ? quest.subject.id : 0,
                                            .wifeID = quest.number == firstWifeQuest ? 1 : 0});
}

} // namespace

QuestWindow::QuestWindow(Callback<> onNextQuest)
    : WindowPopup({.name = "quest", .text = "Основное задание", .level = windowLevel, .width = 690}),
      onNextQuest(std::move(onNextQuest))
{
    build();
}

// Runs on opening and after each claim. It clears `content` first, which also destroys the old
// button, so `button` is set again here before claim() can use it.
void QuestWindow::build()
{
    const MainQuest& quest = presentQuest();
    content->removeChildren();
    // Made ahead of the column though it stands last in it, because claim() needs it in the
    // member. The explicit Callback<> gives both branches of the last choice one type, which a
    // capturing lambda and a function don't have in common.
    button = gUI::createCommonButton({.parent = content,
                                      .name = quest.isComplete ? "claim" : "go",
                                      .text = quest.isComplete ? "Получить" : "Вперёд",
                                      .btnType = quest.isComplete ? gUI::Btn::gold : gUI::Btn::vermilion,
                                      .onRelease = quest.isComplete ? Callback<>([this] { claim(); }) : followQuest});
    layout::column(
        {ui::newText({.parent = content,
                      .name = "name",
                      .text = fmt::format("{}. {}", quest.number, quest.name),
                      .size = 24,
                      .color = gColor::deepYellow,
                      .isBold = true,
                      .fitWidth = textWidth}),
         addTask(quest), gUI::createHeading({.parent = content, .text = "Награда: ", .size = 24, .width = textWidth}),
         gUI::createAwardGrid(
             {.parent = content, .awards = quest.reward, .columns = 4, .maxRows = 3, .size = gUI::iconSize, .gap = 24}),
         button},
        {.gap = 24, .y = 14, .anchor = anchor::top});
    // Comes last, since the height depends on the length of the text and the number of awards.
    fitToContent();
}

Handle<Group> QuestWindow::addTask(const MainQuest& quest)
{
    const auto well = gUI::createPlate({.parent = content, .kind = gUI::PlateKind::well, .width = contentWidth});
    const Rect lines =
        layout::column({ui::newText({.parent = well,
                                     .text = "Задание:\n" + quest.text,
                                     .color = textColor,
                                     .align = Align::left,
                                     .maxLines = 6,
                                     .width = textWidth}),
                        gUI::createValueLine({.parent = well,
                                              .name = "goal",
                                              .text = "Цель: ",
                                              .value = progressOf(quest),
                                              .color = textColor,
                                              .valueColor = quest.isComplete ? gColor::green : gColor::warning,
                                              .width = textWidth})},
                       {.gap = 12, .x = -textWidth / 2, .anchor = anchor::left});
    well->setSize({contentWidth, lines.height() + 40});
    return well;
}

void QuestWindow::claim()
{
    // A copy, since by the time onDone runs the memo may hold the next quest, and bringsServant()
    // must be asked of the claimed one.
    const MainQuest quest = presentQuest();
    // gUI::claim calls this with `granted`, which is to be called once the server has answered.
    // The answer carries no awards, so those listed in the quest are passed on. The inner lambda
    // copies `granted`, because the reference doesn't last until the answer.
    const auto request = [reward = quest.reward](const gUI::Granted& granted) {
        gReq::reqMainMission([=] {
            gGuide().checkRun({guideStep::claimQuest});
            gMusic().playEffect("button");
            granted(reward);
        });
    };
    // The flight of the awards is turned off here because onDone shows its own effect for them.
    gUI::claim({.button = button, .fliesUp = false, .request = request, .onDone = [=, this](const Awards& awards) {
                    gUI::createAwardFullEffectFast({.parent = panel, .awards = awards, .y = -200});
                    if (quest.bringsServant())
                        gUI::showUnLockServant();
                    // The shield is made together with the lambda, so it is up from the start of
                    // the pause and not only at its end. It is released before moveOn() so that
                    // the next quest can be tapped.
                    after(pauseAfterStamp, [this, shield = ui::touchShield("main quest")] {
                        shield.release();
                        moveOn();
                    });
                }});
}

void QuestWindow::moveOn()
{
    // Nothing is left to show: the window isn't rebuilt and onNextQuest isn't called.
    if (presentQuest().isAllDone)
        return;
    onNextQuest();
    build();
}

} // namespace quests
