/*
 * Lists one wife's skills as cards and lets the player raise those that are open. A card is
 * derived from the table row, the wife's level in the skill and the standing that courtship
 * computes; the standing's state decides the lines, the emblem, the graying and the button. A
 * raise is checked here against her experience and sent through the model, and on the reply the
 * list is rebuilt and the owner told. Skill positions count from 1, while the lists they index
 * count from 0.
 */
#include "scene/home/wives/skillPopup.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "scene/home/wives/decor.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/ranges.h>

namespace wives {
namespace {

using courtship::SkillState;

constexpr float rowPitch = 226;
constexpr Size cardSize{630, 216};
// The text column is centred on the card: it runs from -292 to -292 + 584 = 292, which leaves 23
// to either edge of a card 630 wide.
constexpr float textLeft = -292;
constexpr float textWidth = 584;
constexpr float headingY = -64;
constexpr float linesTop = -26;
constexpr float levelBarY = 84;

/// By a skill's attribute set, from 1: what the servant gains to, "+5000 к интеллекту".
constexpr std::string_view attributeLabels[] = {"к мощи",
                                                "к интеллекту",
                                                "к политике",
                                                "к харизме",
                                                "ко всем характеристикам",
                                                "к мощи и интеллекту",
                                                "к мощи и политике",
                                                "к мощи и харизме",
                                                "к интеллекту и политике",
                                                "к интеллекту и харизме",
                                                "к политике и харизме"};

/// Empty for an effect that is no bonus to a servant.
std::string effectText(const WifeSkillEffect& effect, int level)
{
    // The set is checked before it serves as an index, so a value outside 1 to 11 gives no text
    // instead of a read past the labels.
    if (effect.kind != 1 || effect.attributeSet < 1 || effect.attributeSet > std::ssize(attributeLabels))
        return "";
    // The gain grows in proportion to the level: 500 per level at level 10 gives 5000, and set 2
    // then takes the label at index 1.
    const double amount = effect.perLevel * level;
    // The servant is the subject of his gain, so that the line keeps to one colon, its label's.
    return fmt::format("{} получает +{} {}", getServantName(effect.servantID),
                       effect.isPercent ? numlib::percentText(amount) : numlib::decimalText(amount),
                       attributeLabels[effect.attributeSet - 1]);
}

/// Names the skills that must be mastered first.
std::string getTSkillSort(std::vector<int> positions)
{
    // The positions come by value, so sorting leaves the table's list as it was. The test below
    // needs them in order.
    std::ranges::sort(positions);
    int expected = 0;
    // True for an unbroken run from 1: {2, 1} sorts to {1, 2} and reads as the first two skills,
    // while {1, 3} fails at 3 against 2 and is named by number. An empty list passes as well,
    // which is why linesOf checks for one in the lacksFavor case.
    const bool areFirst = std::ranges::all_of(positions, [&](int position) { return position == ++expected; });
    const bool isOne = positions.size() == 1;
    if (areFirst)
        return isOne ? "Первый навык достиг максимального уровня"
                     : fmt::format("Первые {} достигли максимального уровня",
                                   russian::counted(std::ssize(positions), {"навык", "навыка", "навыков"}));
    return fmt::format("{} {} {} максимального уровня", isOne ? "Навык" : "Навыки", fmt::join(positions, ", "),
                       isOne ? "достиг" : "достигли");
}

using Line = std::vector<TextRun>;

std::vector<Line> linesOf(const WifeSkillRow& skill, int level, const courtship::SkillStanding& standing)
{
    const auto effectLine = [&](std::string caption, int at) {
        return Line{{std::move(caption), gColor::muted}, {effectText(skill.effectFormat, at)}};
    };
    switch (standing.state) {
    case SkillState::lacksFavor: {
        std::vector lines{effectLine("При открытии: ", level),
                          Line{{fmt::format("Условие открытия: близость от {}", numlib::grouped(skill.favor))}}};
        // Favor is the condition reported first; the skills to be mastered are added where the
        // table names some.
        if (!skill.unLockTable.empty())
            lines.push_back({{getTSkillSort(skill.unLockTable)}});
        return lines;
    }
    case SkillState::lacksSkills:
        return {effectLine("При открытии: ", level), Line{{"Условие открытия: " + getTSkillSort(skill.unLockTable)}}};
    case SkillState::open:
        // The second line reckons the same effect one level higher: at level 4 it shows level 5.
        return {effectLine("Текущий эффект: ", level), effectLine("После повышения: ", level + 1),
                Line{{fmt::format("Нужно опыта красавицы: {}", numlib::grouped(standing.cost)), gColor::green}}};
    // Leaving the switch gives the single line below: a mastered skill has no next level to show
    // or pay for.
    case SkillState::mastered: break;
    }
    return {effectLine("Текущий эффект: ", level)};
}

} // namespace

// The model is kept by reference and must outlive the popup, as a raise goes through it.
SkillPopup::SkillPopup(WifeViewModel& model, int wifeID, Callback<> onRaised)
    : WindowPopup(
          {.name = "skillPopup", .text = "Навыки", .level = levels::skills, .dim = 0.8f, .width = 680, .height = 1040}),
      model(model),
      wifeID(wifeID),
      onRaised(std::move(onRaised))
{
    const Rect room = area();
    expLine = gUI::createValueLine({.parent = content,
                                    .name = "exp",
                                    .text = "Опыт красавицы: ",
                                    .value = numlib::grouped(wifeOf(wifeID).exp),
                                    .size = 26,
                                    .valueColor = gColor::green,
                                    .y = 30,
                                    .anchor = anchor::center});
    // The list ends 50 above the room's lower edge to leave a strip for the note. Rows arrive with
    // an index from 0 and are passed on as positions from 1.
    list = gUI::createRowView({.parent = content,
                               .area = {room.left, 62, room.right, room.bottom - 50},
                               .rowNum = static_cast<int>(serverData().table<WifeRow>().at(wifeID).skill.size()),
                               .rowHeight = rowPitch,
                               .createItemFunc = [this](Handle<Group> row, int index) { addSkill(row, index + 1); }});
    ui::newText({.parent = content,
                 .text = "*Обаяние влияет на получение опыта красавицы",
                 .size = 20,
                 .color = gColor::muted,
                 .y = room.bottom - 20});
}

void SkillPopup::addSkill(Handle<Group> row, int position)
{
    const auto rows = serverData().table<WifeRow>();
    const WifeSkillRow& skill = rows.at(wifeID).skill.at(position - 1);
    const int level = wifeOf(wifeID).skillLV(position);
    const auto standing = courtship::skillStanding(serverData().tables(), wifeOf(wifeID), position);
    const bool isOpen = standing.state == SkillState::open;
    const bool isMastered = standing.state == SkillState::mastered;

    const auto card = gUI::createPlate(
        {.parent = row, .name = fmt::format("skill{}", position), .width = cardSize.width, .height = cardSize.height});
    const auto emblem = newGroup(card, textLeft + 30, headingY);
    if (isOpen || isMastered) {
        figures::servant::createHeadIcon(emblem, skill.effectFormat.servantID)->setScale(0.54f);
        const auto bar = gUI::pakProgress(
            {.parent = card, .color = gUI::BarColor::gold, .width = textWidth, .height = 16, .y = levelBarY});
        bar->setRatio(level, skill.maxLV);
        bar->setText("");
    } else {
        newImage(emblem, gUI::mark::lock);
    }
    const std::string progress = isOpen ? fmt::format(" (ур. {})", level) : isMastered ? " (макс.)" : "";
    ui::newText({.parent = card,
                 .text = fmt::format("{}. {}{}", position, skill.name, progress),
                 .size = 24,
                 .color = gColor::orange,
                 .isBold = true,
                 .fitWidth = 330,
                 .x = textLeft + 74,
                 .y = headingY,
                 .anchor = anchor::left});

    const auto words = newGroup(card, textLeft, linesTop);
    layout::Objects lines;
    for (const Line& line : linesOf(skill, level, standing))
        lines.push_back(ui::newMultiText(
            {.parent = words, .texts = line, .size = 20, .fitWidth = textWidth, .anchor = anchor::topLeft}));
    layout::column(lines, {.gap = 8, .anchor = anchor::topLeft});

    // Both locked states are grayed. The button is made for an open skill alone, so a mastered one
    // keeps its colour but offers no further raise.
    card->setGray(!isOpen && !isMastered);
    if (isOpen)
        gUI::createCommonButton({.parent = card,
                                 .name = "raise",
                                 .text = "Повысить",
                                 .width = 180,
                                 .height = 56,
                                 .x = 204,
                                 .y = headingY,
                                 .onRelease = [=, this] { raise(position, standing.cost); }});
}

// The cost is the one shown when the row was built; the reload after a raise gives the next button
// its new cost.
void SkillPopup::raise(int position, Amount cost)
{
    // Experience is read at the tap, as an earlier raise may have spent it. Exactly the cost is
    // enough: 300 against 300 goes through.
    if (wifeOf(wifeID).exp < cost) {
        gUI::toast("Не хватает опыта красавицы");
        return;
    }
    gMusic().playEffect("get1");
    // The reply is wrapped in whileShown because it touches the popup's own list and line.
    model.reqUpSkill(wifeID, position, cost, whileShown([this] {
                         gUI::toast("Навык повышен");
                         // The whole list is rebuilt, since a raised skill may unlock others whose
                         // conditions name it.
                         list->reload();
                         expLine->setValue(numlib::grouped(wifeOf(wifeID).exp));
                         onRaised();
                     }));
}

} // namespace wives
