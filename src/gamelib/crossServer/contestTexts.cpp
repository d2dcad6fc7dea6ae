/*
 * Picks the wording of a contest by what it measures and builds the rules from it. An activity
 * type is turned into a measure, which is the index of a row in one constant table, and the other
 * functions take their words from that row. The theme and the short rules also depend on whether
 * the contest is a duel.
 */
#include "gamelib/crossServer/contestTexts.hpp"

#include "rules/crossServer.hpp"

#include <fmt/format.h>

namespace crossServer {
namespace {

// Also replaces the contest's own score name in the short rules of an event that is not a duel.
constexpr std::string_view anyScore = "Прирост баллов";

/// By `Measure`.
constexpr ContestTexts texts[] = {
    {.pageScore = anyScore, .panelScore = anyScore, .rankScore = anyScore},
    {.duelTheme = "Борьба за место в рейтинге «Конкурс влияния»",
     .theme = "Межсерверное соревнование влияния",
     .pageScore = "Прирост влияния",
     .panelScore = "Прирост влияния",
     .rankScore = "Влияние",
     .growth = "влияния"},
    {.duelTheme = "Борьба за место в рейтинге «Конкурс близости»",
     .theme = "Межсерверное соревнование близости",
     .pageScore = "Прирост близости",
     .panelScore = "Прирост близости",
     .rankScore = "Близость",
     .growth = "близости"},
    {.duelTheme = "Борьба за место в рейтинге «Конкурс трибунала»",
     .theme = "Межсерверное соревнование трибунала",
     .pageScore = "Прирост баллов трибунала",
     .panelScore = "Прирост баллов",
     .rankScore = "Балл трибунала",
     .growth = "баллов события"},
    {.theme = "Межсерверное соревнование способностей",
     .pageScore = "Прирост способностей",
     .panelScore = "Прирост способностей",
     .rankScore = "Прирост способностей",
     .growth = "способностей советников"},
};

} // namespace

const ContestTexts& textsOf(int activeType)
{
    // The measure is an index without a range check, so the rows must keep the order of the
    // enumerators, and a new measure needs a row of its own. The result refers to the constant
    // table, so callers may keep the reference.
    return texts[static_cast<std::size_t>(measureOf(activeType))];
}

std::string_view themeOf(int activeType)
{
    return isDuel(activeType) ? textsOf(activeType).duelTheme : textsOf(activeType).theme;
}

std::string shortRules(int activeType, std::string_view passName)
{
    return fmt::format("пока идёт событие, игрокам, у которых есть «{0}», на их сервере засчитывается «{1}». "
                       "В конце события серверы сравнивают по показателю «{1}» и определяют победителей.",
                       passName, isDuel(activeType) ? textsOf(activeType).pageScore : anyScore);
}

gUI::Rules fullRules(int activeType, std::string_view passName)
{
    const Measure measure = measureOf(activeType);
    // Without a measure there is no growth to name in rule 1, so the whole list stays empty.
    if (measure == Measure::none)
        return {};
    gUI::Rules rules{
        {"", fmt::format("1. Участвуют игроки, у которых есть «{}». Они представляют свой сервер и соревнуются в "
                         "приросте {}; награда зависит от занятого места.",
                         passName, textsOf(activeType).growth)},
        {"", measure == Measure::tribunal ? "2. При равных баллах выше стоит тот, кто набрал их раньше."
                                          : "2. При равном приросте выше стоит тот, кто достиг его раньше."},
        {"", "3. После окончания события игроки участвовавшего сервера могут получить награду сервера."}};
    // The numbers are part of the texts, so a rule that is added conditionally has to come last,
    // or the others would need new numbers.
    if (measure == Measure::abilities)
        rules.push_back({"", "4. Базовые способности советников, полученных во время события, в прирост не входят."});
    return rules;
}

} // namespace crossServer
