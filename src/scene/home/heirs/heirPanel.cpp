/*
 * Builds the panel once from the heir as it stands: the strip, then the figure with its speech,
 * the sheet, the state bonus, the vitality, the bar and one button. Without an heir it stops after
 * the strip. Readiness for the exam steers three parts at once: the vitality line is left out, the
 * bar is full and centred, and the button leads to the exam. Later changes reach the panel through
 * advanceBar alone, which moves the bar made here.
 */
#include "scene/home/heirs/heirPanel.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/player.hpp"
#include "model/speech.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/heirRules.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace heirs {
namespace {

constexpr int firstSpeakingLevel = 5;
constexpr float figureScale = 0.9f;
constexpr Rect strip{20, 676, 730, 792};
constexpr float stripLeft = 42, barWidth = 430, vitalityY = 708, barY = 754, buttonX = 602, bonusY = 634;
constexpr Millis barTime = 100;

// Looks up the experience for the level after the present one. The result can be empty, and the
// callers differ on that: percentOf counts it as zero, while addBar writes the coming of age in
// place of a number.
std::optional<Amount> neededExp(const Heir& heir)
{
    return getHeirNeedExp(serverData().tables(), heir.lv + 1);
}

// With 30 gained of 120 needed the result is 25. A missing or zero need gives 0, which also keeps
// the division from zero. Nothing is clamped here: experience beyond the need gives more than 100.
float percentOf(const Heir& heir)
{
    const Amount need = neededExp(heir).value_or(0);
    return need > 0 ? 100 * static_cast<float>(heir.exp) / static_cast<float>(need) : 0;
}

// An empty label means there is no bonus to show, and then no pill is made. The pill is anchored
// by its right edge, so it ends flush with the strip at 730.
void addStateBonus(Handle<Group> parent)
{
    const StateBonusText bonus = getActiveTypeTxt(sceneData<HubMemo>().tChildView);
    if (bonus.label.empty())
        return;
    const auto pill = gUI::createPlate({.parent = parent,
                                        .name = "stateBonus",
                                        .kind = gUI::PlateKind::pill,
                                        .width = 230,
                                        .height = 36,
                                        .x = strip.right,
                                        .y = bonusY,
                                        .anchor = anchor::right});
    ui::newText({.parent = pill, .texts = {{bonus.label}, {bonus.value, gColor::green}}, .size = 20, .fitWidth = 200});
}

} // namespace

HeirPanel::HeirPanel(const Heir* heir, const HeirActions& actions)
{
    setName(std::string(heirPanelName));
    gUI::createPlate({.parent = this,
                      .text = heir ? "" : "После свидания красавица может подарить вам наследника",
                      .kind = gUI::PlateKind::well,
                      .width = strip.width(),
                      .height = strip.height(),
                      .x = strip.center().x,
                      .y = strip.center().y});
    if (!heir)
        return;

    const auto figure = family::addFigure(this, *heir, family::feetAt, figureScale);
    // The speech hangs from the top of the figure's bounds, so the figure has to be made first. Up
    // to level 4 the heir cries like a baby; from level 5 it has a line chosen by its id.
    family::addSpeech(this, {{heir->lv < firstSpeakingLevel ? std::string("Уа-уа!") : getHeirSpeech(heir->childID)}},
                      {family::feetAt.x, figure->boundsInParent().top + 16});
    family::addSheet(*heir, {.parent = this,
                             .standing = {"Уровень: ", fmt::format("{}/{}", heir->lv, heir->getMaxLV())},
                             .onRename = actions.onName});
    addStateBonus(this);
    if (!heir->isReadyForExam())
        addVitality(*heir);
    addBar(*heir);
    addAction(*heir, actions);
}

// Needs a panel built with an heir, for otherwise there is no bar. After a gained level percentOf
// would measure against the next level's need, and a bar at 90 might run back to 10; going to 100
// shows the old level completed instead.
void HeirPanel::advanceBar(const Heir& heir, bool hasRisen, Callback<> onComplete)
{
    bar->animateTo(hasRisen ? 100 : percentOf(heir), barTime, std::move(onComplete));
}

void HeirPanel::addVitality(const Heir& heir)
{
    const auto line = newGroup(this, stripLeft, vitalityY);
    line->setName("vitality");
    layout::Objects parts{ui::newText({.parent = line, .text = "Развитие: ", .color = gColor::muted})};
    // One picture for each point the VIP level allows: with 3 left of 5, three are full and two
    // spent. Points above the allowance are not drawn.
    for (int point = 0; point < player::getVipConfig().vitality; ++point)
        parts.push_back(newImage(line, point < heir.trainTimes ? "assets/image/heirs/vitality.png"
                                                               : "assets/image/heirs/vitalitySpent.png"));
    // Only an heir without vitality gets the countdown, which ends vitalityCoolTime after its
    // trainTime. The text joins the parts before the row is laid out, so that it takes its place
    // after the pictures.
    if (heir.trainTimes <= 0) {
        const auto wait = ui::newText({.parent = line, .size = 20, .color = gColor::green, .anchor = anchor::left});
        gFunc::displayCountdown({.txtObj = wait,
                                 .endsAt = heir.trainTime + vitalityCoolTime,
                                 .format = [](Seconds left) { return fmt::format("({})", timelib::format(left)); }});
        parts.push_back(wait);
    }
    layout::row(parts, {.gap = 4, .anchor = anchor::left});
    // Comes after the layout, since the line has its full width only then; a long row of points is
    // shrunk to the width of the bar.
    line->shrinkToFit({barWidth, strip.height()});
}

// The bar is placed by its middle, 42 + 430 / 2 = 257, to begin at the strip's left margin. A full
// bar has no vitality line above it, so it moves from 754 to the strip's middle, 734.
void HeirPanel::addBar(const Heir& heir)
{
    const std::string comingOfAge = "Совершеннолетие";
    const auto need = neededExp(heir);
    const bool isFull = heir.isReadyForExam();
    bar = gUI::pakProgress(
        {.parent = this,
         .name = "progress",
         .text =
             isFull ? comingOfAge : fmt::format("Опыт: {}/{}", heir.exp, need ? numlib::grouped(*need) : comingOfAge),
         .value = isFull ? 100 : percentOf(heir),
         .width = barWidth,
         .height = 34,
         .x = stripLeft + barWidth / 2,
         .y = isFull ? strip.center().y : barY});
}

// The order of the tests is the order of needs, and the first that holds wins. An unnamed heir
// with no vitality is therefore offered the restoring, and the naming once it has points again;
// training is left for a named heir with vitality.
void HeirPanel::addAction(const Heir& heir, const HeirActions& actions)
{
    const auto addButton = [this](std::string name, std::string text, gUI::Btn art, const Callback<>& action) {
        gUI::createCommonButton({.parent = this,
                                 .name = std::move(name),
                                 .text = std::move(text),
                                 .btnType = art,
                                 .x = buttonX,
                                 .y = strip.center().y,
                                 .onRelease = action});
    };
    if (heir.isReadyForExam())
        addButton("exam", "На экзамен", gUI::Btn::gold, actions.onExam);
    else if (heir.trainTimes <= 0)
        addButton("restore", "Восстановить", gUI::Btn::jade, actions.onRestore);
    else if (heir.nickName.empty())
        addButton("giveName", "Дать имя", gUI::Btn::vermilion, actions.onName);
    else
        addButton("train", "Развивать", gUI::Btn::vermilion, actions.onTrain);
}

} // namespace heirs
