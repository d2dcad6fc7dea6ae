/*
 * Draws the present main quest as a strip on the hub and opens the quest window on a tap. Both
 * take the quest from the scene's HubMemo, and the strip redraws itself when the window reports
 * that it has moved on to the next quest. When the window closes with every quest done, the strip
 * removes itself and a notice takes its place. Along the way the tutorial's guide is told of the
 * opening and the closing.
 */
#include "gamelib/quests/questBar.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/quests/questWindow.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quests {
namespace {

constexpr Rect bounds = Rect::around({}, {400, 84});
// The bounds run from -200 to 200, so the icon's middle is at -158 and the label starts at -100.
constexpr float iconX = bounds.left + 42;
constexpr float labelLeft = bounds.left + 100;
constexpr int allDoneLevel = 1011;

class AllDoneNotice : public Popup {
public:
    AllDoneNotice() : Popup({.level = allDoneLevel, .popsOut = false, .closesOnTap = true})
    {
        constexpr float bannerY = -100;
        setName("questsDone");
        animations::circle(newImage(panel, "assets/image/awards/rays.png", 0, bannerY), 24000);
        gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::panel, .width = 640, .height = 200});
        newImage(panel, "assets/image/quest/allDone.png", 0, bannerY);
        ui::newText({.parent = panel,
                     .text = "Все основные задания уже выполнены",
                     .size = 26,
                     .color = gColor::gray,
                     .y = 20});
    }
};

class QuestBar : public Group {
public:
    QuestBar()
    {
        setName("questBar");
        redraw();
        gFunc::setTap(this, [this] { openWindow(); }, {.pressedScale = 0.9f});
    }

private:
    // Builds everything anew from the memo, at first and after each claim. Once all is done the
    // group is left empty and hidden but not removed, so that the window's onClosed can still find
    // it.
    void redraw()
    {
        removeChildren();
        const MainQuest& quest = sceneData<HubMemo>().mainMission;
        setVisible(!quest.isAllDone);
        if (quest.isAllDone)
            return;
        const auto path = [&](std::string_view part) {
            return fmt::format("assets/image/quest/{}_{}.png", part, quest.isComplete ? "complete" : "running");
        };
        fixBounds(bounds);
        newImage(this, path("bar"), 20, 0);
        newImage(this, path("ring"), iconX, 0);
        animations::breathingScale(newImage(this, path("icon"), iconX, 0), {.hideScale = 0.7f});
        if (quest.isComplete)
            gUI::newSkeletonRole({.parent = this, .skeletonName = "circle", .x = iconX});
        // The name may take 200 + 100 - 30 = 270 units before it is shrunk.
        ui::newStrokeText({.parent = this,
                           .text = fmt::format("{}. {}", quest.number, quest.name),
                           .size = 20,
                           .color = quest.isComplete ? gColor::golden : gColor::pink1,
                           .isBold = true,
                           .strokeColor = Color::rgb(0x2b2b2b),
                           .fitWidth = bounds.right - labelLeft - 30,
                           .x = labelLeft,
                           .anchor = anchor::left});
    }

    void openWindow()
    {
        using namespace guideStep;
        const MainQuest& quest = sceneData<HubMemo>().mainMission;
        // The tutorial quest is done but its reward still waits: the guide is moved to the step of
        // reopening first, so that the checkRun below, which accepts either step, meets it there.
        if (quest.number == tutorialQuest && quest.isComplete && !quest.isClaimed)
            gGuide().jumpTo(reopenQuest);
        gGuide().checkRun({openQuest, reopenQuest});
        // The window lies beside the bar, on the screen, and may outlast a bar built anew.
        parent()->add<QuestWindow>(whileShown([this] { redraw(); }))->onClosed = [bar = Handle<QuestBar>(this)] {
            gGuide().checkTrigger({farewell});
            // The handle is empty if the bar was destroyed while its window stayed open; then
            // there is nothing to remove and no notice is shown.
            if (!bar || !sceneData<HubMemo>().mainMission.isAllDone)
                return;
            bar->removeSelf();
            openPopup<AllDoneNotice>();
        };
        gGuide().checkTrigger({followQuest, claimQuest});
    }
};

} // namespace
} // namespace quests

Handle<Group> gUI::mainMission(Handle<Group> hub, Point at)
{
    const auto bar = hub->add<quests::QuestBar>();
    // The bar's origin is its middle, so half its width is added: for at.x = 20 it stands at 220
    // and its left end at 20.
    bar->setPosition(at.x - quests::bounds.left, at.y);
    return bar;
}
