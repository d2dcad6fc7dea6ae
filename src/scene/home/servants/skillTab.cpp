/*
 * Turns the servant's skills into Traits for the inherited list, and raises a skill when its
 * button is pressed. A press goes from raise through the model's request, and the completion
 * builds the header and all the rows anew from the servant's record. No row is patched in place,
 * so refreshSkill is what to call after a change.
 */
#include "scene/home/servants/skillTab.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "rules/tables/rows/servantSkillRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "ui/gMusic.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

/// The particles of skill n have the number n and this.
constexpr int particlesOffset = 6;

// The value is a fraction: 0.25 is shown as 25 per cent, but as 125 for critAdd.
std::string effectOf(const ServantSkillRow& skill, int level)
{
    // A critical hit's damage is shown with the plain hit's hundred percent in it. The effect is named before its
    // figure, "шанс критического удара 0,5 %", as a stat is.
    const double base = skill.skillID == ServantSkill::critAdd ? 100 : 0;
    return skill.effectTxt + " " + numlib::percentText(getSkillValue(tables(), skill.skillID, level) * 100 + base);
}

} // namespace

SkillTab::SkillTab(DetailFrame& frame) : TraitList(DetailFrame::tabArea), frame(frame)
{
    refreshSkill();
}

void SkillTab::refreshSkill()
{
    frame.setHeader("Опыт навыков: ", numlib::grouped(frame.servant().skillExp));
    std::vector<Trait> traits;
    // describe takes a skill's row without asking whether there is one, so ids without a row are
    // passed over here.
    for (const auto& [skillID, level] : frame.servant().skills)
        if (tables().find<ServantSkillRow>(skillID))
            traits.push_back(describe(skillID, level));
    show(traits);
}

Trait SkillTab::describe(int skillID, int level)
{
    const auto& skill = tables().row<ServantSkillRow>(skillID);
    // No cost means the top level. The value for level + 1 is then not asked for, and topText
    // takes the button's place although onRaise is set.
    const auto cost = getSkillUpNeedExp(tables(), skillID, level);
    return {.name = fmt::format("skill{}", skillID),
            .imageID = skillID,
            .particles = fmt::format("assets/particle/{}_1.json", skillID + particlesOffset),
            .title = skill.name,
            .level = level,
            .lines = {{"Текущий эффект: ", effectOf(skill, level)},
                      {"После повышения: ", cost ? effectOf(skill, level + 1) : "нет"},
                      {"Стоимость повышения: ", cost ? numlib::grouped(*cost) : "макс. уровень",
                       canUpSkillByExp(tables(), frame.servant(), skillID) ? gColor::lightWhite : gColor::warning}},
            .topText = cost ? "" : "Максимальный\nуровень",
            .onRaise = [=, this] { raise(skillID); }};
}

void SkillTab::raise(int skillID)
{
    // The button stays when the experience falls short, with just the cost in the warning colour,
    // so the press has to check again.
    if (!canUpSkillByExp(tables(), frame.servant(), skillID)) {
        gUI::toast("Не хватает опыта навыков");
        return;
    }
    frame.model.reqUpSkill(frame.servantID, skillID, whileShown([this](bool hasRisen) {
                               if (hasRisen)
                                   gMusic().playEffect("up_success");
                               gUI::toast(hasRisen ? "Повышено" : "Повышение не удалось");
                               refreshSkill();
                               frame.refreshServantTopDetail();
                           }));
}

} // namespace servants
