/*
 * Holds the common frame of the ranking windows and runs the bow to the leaders. The derived class
 * calls start() once it is built; from then on each tab choice empties the content, has the
 * derived class refill it and sets the stamp or the button. A bow goes out through the derived
 * class, and its result is stamped and then celebrated.
 */
#include "scene/map/rankings/rankPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/map/rankings/worshipCelebration.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"

namespace rankings {
namespace {

constexpr float titleY = -610, hintY = -545, tabsY = -465, worshipY = 572, footnoteY = 640;
constexpr Point closeAt{320, -610};

} // namespace

RankPopup::RankPopup(RankViewModel& model, const RankPopupOptions& options)
    : Popup({.level = options.level}), model(model)
{
    setName(options.name);
    newImageRect(panel, "assets/image/scene/rank/popup.jpg", stageSize);
    ui::newStrokeText(
        {.parent = panel, .text = options.title, .size = 34, .color = gColor::yellow2, .isBold = true, .y = titleY});
    gUI::createRoundButton({.parent = panel, .x = closeAt.x, .y = closeAt.y, .onRelease = [this] { dismiss(); }});
    ui::newText({.parent = panel,
                 .text = options.hint[0] + "\n" + options.hint[1],
                 .size = 24,
                 .color = gColor::yellow,
                 .align = Align::center,
                 .fitWidth = 680,
                 .y = hintY});
    ui::newText({.parent = panel,
                 .name = "footnote",
                 .text = "*Данные рейтинга ещё не обновлены",
                 .size = 20,
                 .color = gColor::muted,
                 .y = footnoteY});
    // Holds what belongs to a single tab, so that clearing it leaves the title, the tabs, the
    // stamp and the button standing.
    content = panel->add<Group>();
    stamp = newImage(panel, "assets/image/other/worshiped.png", 0, worshipY);
    stamp->setName("worshipped");
    tabs = gUI::createTabBar(
        {.parent = panel, .tabs = options.tabs, .width = 660, .y = tabsY, .onSelect = [this](int tab) {
             // The tab bar counts from 0 and the rest of the popup from 1, so its first tab
             // becomes 1. renew adds the same 1.
             select(tab + 1);
         }});
    worshipButton = gUI::createCommonButton({.parent = panel, .name = "worship", .text = "Поклониться", .y = worshipY});
}

void RankPopup::start()
{
    tabs->select(0);
}

void RankPopup::renew()
{
    select(tabs->selected() + 1);
}

void RankPopup::select(int tab)
{
    content->removeChildren();
    showTab(tab);
    showWorship(tab);
}

void RankPopup::showWorship(int tab)
{
    const bool isDone = isWorshipped(tab);
    stamp->setVisible(isDone);
    worshipButton->setVisible(!isDone);
    // Set again for every tab, so that the press bows to the ranking now shown.
    worshipButton->onRelease = [this, tab] {
        worship(tab, whileShown([this](const WorshipResult& result) {
                    stamp->setVisible(true);
                    worshipButton->setVisible(false);
                    // The guards are copied into the animation's callback and so last until the
                    // stamp has landed. Touches are freed before the celebration opens, so that it
                    // can answer them, while the second guard is let go after it is open.
                    const Guard shield = ui::touchShield("rankings.worship");
                    const Guard back = gUI::holdBack("rankings.worship");
                    animations::seal(stamp, {.onComplete = [this, shield, back, result] {
                                         shield.release();
                                         celebrate(result);
                                         back.release();
                                     }});
                }));
    };
}

void RankPopup::celebrate(const WorshipResult& result)
{
    openWorshipCelebration(result);
}

} // namespace rankings
