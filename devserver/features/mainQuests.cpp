// The main quests, which a player does one after another.
#include "rules/commands/mainQuests.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/rows/mainQuestRows.hpp"
#include "rules/commands/requests.hpp"
#include "rules/tables/rows/officeRow.hpp"

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view officeMeasure = "office";

// Holds the id of the present quest's row. It moves on by one each time, so the ids in the table
// must run from 1 without a gap: the first missing id reads as the end of all quests.
struct Career {
    int quest = 1;

    SAVED(quest)
};

/// What the role has now; nothing when the measure is a deed.
std::optional<Amount> standing(const Role& role, std::string_view measure)
{
    if (measure == officeMeasure)
        return role.officeLV;
    // The map he is on is not finished yet: on map 4 he has 3 chapters behind him.
    if (measure == "chapters")
        return role.map.mapID - 1;
    if (measure == "favor")
        return role.getFavor();
    if (measure == "heirs")
        return std::ssize(role.childs);

    // One walk serves both measures below. A role without servants gets 0 for either.
    Amount top = 0, sum = 0;
    for (const auto& [servantID, servant] : role.servants) {
        top = std::max<Amount>(top, servant.lv);
        sum += servant.lv;
    }
    if (measure == "topLevel")
        return top;
    if (measure == "allLevels")
        return sum;
    // Tells the caller to take the measure as the name of a deed. A misspelt measure would also
    // end up here and be counted as a deed.
    return {};
}

// A standing is compared as it is now and a deed by its total over the career, not since the quest
// began, so a quest can be complete the moment it comes up.
Amount progressOf(const Context& context, const MainQuestRow& quest)
{
    return standing(context.role(), quest.measure).value_or(context.doneInTotal(Deed{quest.measure}));
}

/// Null when all are done.
const MainQuestRow* presentQuest(const Context& context)
{
    return context.tables().find<MainQuestRow>(context.state<Career>().quest);
}

Value questRow(const Context& context)
{
    const MainQuestRow* quest = presentQuest(context);
    // A row with a lone 1 means that every quest is done; the row of a present quest begins with
    // 0.
    if (!quest)
        return Value::list(1);
    const auto kinds = context.table<QuestKindRow>();
    const auto kind = std::ranges::find(kinds, quest->measure, &QuestKindRow::measure);
    // Every measure in the quest table needs a kind, which supplies the text and the place to go.
    // A missing one is an error in the tables and not in the player's request, hence an exception
    // instead of a refusal.
    if (kind == kinds.end())
        throw std::logic_error("no kind of quest measures " + quest->measure);

    const bool isOffice = quest->measure == officeMeasure;
    // An office goal is the number of an office, so the text shows its name; other goals show the
    // number itself.
    const std::string goal =
        isOffice ? context.tables().row<OfficeRow>(quest->goal).name.str() : std::to_string(quest->goal);
    // A count past the goal shows as the goal reached.
    const Amount progress = std::min(progressOf(context, *quest), quest->goal);
    const std::string& title = quest->title.empty() ? kind->name : quest->title;
    // Capping the progress does not disturb the completion mark: progress 12 against a goal of 10
    // becomes 10, which still reaches it. The pattern comes from a table, so it can be checked
    // only at run time and must fit the single argument `goal`.
    return Value::list(0, context.state<Career>().quest, progress >= quest->goal ? 1 : 0, 0, title, quest->goal,
                       toValue(quest->reward), kind->gotoIndex, fmt::format(fmt::runtime(kind->text), goal),
                       quest->subject.isPresent() ? quest->subject : Value::list(0, 0), isOffice ? 1 : 0, progress);
}

Value claim(Request& request)
{
    const MainQuestRow& quest = required(presentQuest(request), "Все задания уже выполнены");
    require(progressOf(request, quest) >= quest.goal, "Задание ещё не выполнено");
    request.grant(quest.reward);
    // Must come before the answer is built, since questRow describes whichever quest the career
    // now points at.
    ++request.state<Career>().quest;
    return {{"mission", questRow(request)}};
}

/// Moves on as if the role had done the present quest long ago.
void passQuest(Context& context)
{
    // The caller must know that a quest is present; past the last one there is nothing to
    // dereference.
    const MainQuestRow& quest = *presentQuest(context);
    // Only a deed is made up for; a standing such as the office or the servants' levels stays as
    // the role has it. The maximum keeps a higher count: with a goal of 10, a count of 4 becomes
    // 10 and one of 25 stays.
    if (!standing(context.role(), quest.measure)) {
        Amount& done = context.role().deeds[quest.measure];
        done = std::max(done, quest.goal);
    }
    ++context.state<Career>().quest;
}

/// He has yet to claim the reward for his own office.
void seedVeteran(Context& context)
{
    // Stops at the first office quest whose goal is not below the role's office: at office 5 those
    // for 2 to 4 are passed and the one for 5 is left. It is also true when no quest is left,
    // which ends the loop and keeps passQuest from a null row.
    const auto isDue = [&](const MainQuestRow* quest) {
        return !quest || (quest->measure == officeMeasure && quest->goal >= context.role().officeLV);
    };
    while (!isDue(presentQuest(context)))
        passQuest(context);
}

} // namespace

void registerMainQuests(Registry& registry)
{
    registry.amend(requests::enterMansion.code,
                   [](Request& request, Value& answer) { answer.set("mission", questRow(request)); });
    registry.on(mainQuests::claim, claim);
    // The first quest belongs to the tutorial.
    registry.onSeed(Seed::newcomer, passQuest);
    registry.onSeed(Seed::veteran, seedVeteran);
    registry.control("quest", [](Context& context, const Arguments& args) {
        // Only moves the pointer: deeds are not made up and no rewards are granted. A number
        // without a row shows as all quests done.
        context.state<Career>().quest = static_cast<int>(numberAt(args, 0));
    });
}

} // namespace server
