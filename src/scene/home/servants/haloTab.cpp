/*
 * Turns a servant's halos into rows for the inherited list and handles raising them. refreshHalo()
 * describes the fixed halo first, then the raisable ones if they are open, and hands them all to
 * show(). A raisable row leads to raise(), which checks the cost and sends the request;
 * celebrate() then redraws the rows before it decorates the raised one. The fixed halo gets no
 * raise action, as its level follows from the servants owned.
 */
#include "scene/home/servants/haloTab.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/haloRules.hpp"
#include "rules/tables/rows/servantHaloBaseRow.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "rules/trainingRules.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "scene/home/servants/fixedHaloTexts.hpp"
#include "scene/home/servants/upgradeEffects.hpp"
#include "ui/gMusic.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

/// The tab has no header line, and takes its room.
constexpr Rect area{DetailFrame::tabArea.left, DetailFrame::tabArea.top - 38, DetailFrame::tabArea.right,
                    DetailFrame::tabArea.bottom};
/// Belongs to no set, yet his halos have a celebration.
constexpr int celebratedServantID = 39;
constexpr const char* topText = "Максимальный\nуровень";

const FixedHalo* fixedHaloOf(int servantID)
{
    return findFixedHalo(servantID, tables().row<ServantRow>(servantID).servantType);
}

std::string rowName(int haloID)
{
    return fmt::format("halo{}", haloID);
}

/// What raises a halo by a level: one more of its set, or, for a servant's own halo, the servant himself.
std::string conditionOf(const FixedHalo& halo, const FixedHaloTexts& texts, int owned)
{
    return halo.servantType == 0 ? "Получить советника" : fmt::format("Собрать {}{}", owned + 1, texts.ofTheSet);
}

// For a set, the level is the number of its servants owned, capped by the count of ratios. With
// five ratios and three owned, the row shows level 3, the effect of level 4 as the next and the
// condition to collect 4; with five owned it shows the top text instead. A servant's own halo
// always counts as one owned.
Trait describeFixed(const FixedHalo& halo, int servantID)
{
    const FixedHaloTexts& texts = textsOf(halo);
    const int owned = halo.servantType == 0
                          ? 1
                          : static_cast<int>(getExistServantByType(tables(), userModel(), halo.servantType).size());
    const int topLevel = static_cast<int>(halo.ratios.size());
    const bool isAtTop = owned >= topLevel;
    const auto effectAt = [&](int level) {
        return fmt::format("{} +{}", texts.effect, numlib::percentText(halo.ratioAt(level) * 100));
    };
    // A servant with a halo of his own lends its icon even to the row of his set's halo, while
    // title and effect stay those of the set.
    const FixedHalo* own = findFixedHalo(servantID, 0);
    return {.name = "fixedHalo",
            .imageID = textsOf(own ? *own : halo).imageID,
            .title = std::string(texts.title),
            .level = std::min(owned, topLevel),
            .lines = {{"Текущий эффект: ", effectAt(owned)},
                      {"После повышения: ", isAtTop ? "нет" : effectAt(owned + 1)},
                      {"Условие повышения: ", isAtTop ? "макс. уровень" : conditionOf(halo, texts, owned),
                       gColor::warning}},
            .topText = isAtTop ? topText : ""};
}

std::string unlockText(const ServantHaloBaseRow& halo)
{
    std::string names;
    for (const int earlier : halo.preFixHalo)
        names += (names.empty() ? "" : ", ") + tables().row<ServantHaloBaseRow>(earlier).name;
    return names + "\nОткроется по достижении максимального уровня";
}

std::string effectOf(const HaloLevelRow* level)
{
    return level ? getHaloTableToStr(level->effectFormat) : "нет";
}

TraitLine costLine(const HaloLevelRow* next)
{
    // Starts as the text for the top level, which stays when next is null. Otherwise the line is
    // green once the amount held reaches the cost, 10 of 10 included, the same limit that raise()
    // applies.
    TraitLine line{"Стоимость повышения: ", "макс. уровень", gColor::warning};
    if (next) {
        const AwardEntry& cost = next->upgradeFormat;
        const Amount held = userModel().getCurNumber(cost);
        line.value = russian::timesHeld(getFormatName(cost), cost.amount, held);
        line.color = held >= cost.amount ? gColor::green : gColor::warning;
    }
    return line;
}

} // namespace

HaloTab::HaloTab(DetailFrame& frame) : TraitList(area), frame(frame)
{
    if (userModel().isOpenServantHonor)
        refreshHalo();
    else
        gUI::createEmptyNotice({.parent = this, .text = "Откроется позже", .x = area.center().x, .y = area.center().y});
}

void HaloTab::refreshHalo()
{
    std::vector<Trait> traits;
    if (const FixedHalo* fixed = fixedHaloOf(frame.servantID))
        traits.push_back(describeFixed(*fixed, frame.servantID));
    if (userModel().isOpenServantIntensify)
        for (const int haloID : tables().row<ServantRow>(frame.servantID).halo)
            traits.push_back(describe(haloID));
    show(traits);
}

Trait HaloTab::describe(int haloID)
{
    const auto& base = tables().row<ServantHaloBaseRow>(haloID);
    const int level = getHaloLV(frame.servant(), haloID);
    // Null at the last level. The row then shows the top text, effectOf() and costLine() fall back
    // to their own words, and the raise action gets an empty cost, as there is no level to copy
    // one from.
    const HaloLevelRow* next = findHaloLevel(tables(), haloID, level + 1);
    const bool isLocked = !isHaloUnlocked(tables(), userModel(), frame.servant(), haloID);
    return {.name = rowName(haloID),
            .imageID = base.imageID,
            .title = base.name,
            .level = level,
            .isLocked = isLocked,
            .lines = {isLocked ? TraitLine{"Условие открытия: ", unlockText(base), gColor::warning}
                               : TraitLine{"Текущий эффект: ", effectOf(findHaloLevel(tables(), haloID, level))},
                      {"После повышения: ", effectOf(next)},
                      costLine(next)},
            .topText = next ? "" : topText,
            .onRaise = [=, this, cost = next ? next->upgradeFormat : AwardEntry{}] { raise(haloID, cost); }};
}

// The cost is the one copied when the row was described; the redraw in celebrate() gives the row
// the cost of the level after.
void HaloTab::raise(int haloID, const AwardEntry& cost)
{
    if (userModel().getCurNumber(cost) < cost.amount)
        gUI::toast("Не хватает предметов для повышения");
    else
        frame.model.reqUpHaloLV(frame.servantID, haloID, cost, whileShown([=, this] { celebrate(haloID); }));
}

void HaloTab::celebrate(int haloID)
{
    gMusic().playEffect("up_success");
    refreshHalo();
    frame.refreshServantTopDetail();

    // Looked up by name after refreshHalo(), so that the flash goes to the row as it now stands.
    const auto row = find(rowName(haloID)).as<Group>();
    const auto flash = newRoundedRect(row, row->localBounds(), 10, gColor::golden);
    flash->setAdditive(true);
    flash->setAlpha(0);
    // The flash rises to 0.8, starts to fade at 600 ms and then removes itself, so repeated raises
    // leave no layers behind.
    flash->tween({.alpha = 0.8f});
    flash->tween({.alpha = 0, .delay = 600, .onComplete = [flash] { flash.remove(); }});
    playLevelSign(row, row->localBounds().center(), 60);

    const FixedHalo* fixed = fixedHaloOf(frame.servantID);
    // The larger celebration is for members of a set and the one servant named above. Where the
    // fixed halo is his own, with type 0, the row's effects are all he gets.
    if ((fixed && fixed->servantType != 0) || frame.servantID == celebratedServantID)
        gUI::upgradeHalo(haloID, getHaloLV(frame.servant(), haloID), frame.servantID);
}

} // namespace servants
