/*
 * Picks the art, titles and rule texts of a rank event from nothing but its type number. lookOf
 * searches the look table of the type's family and falls back to the first entry. rulesOf takes
 * fixed texts for alliance types and builds a personal event's first rule from the subject that
 * lookOf finds, so a new personal look brings its rules along.
 */
#include "scene/active/rankEvents/looks.hpp"

#include <fmt/format.h>

#include <ranges>

namespace rankEvents {
namespace {

// Has its own look in personalLooks; in rulesOf its tie rule speaks of progress instead of gain.
constexpr int campaignType = 10;

gUI::Rules linesOf(std::initializer_list<std::string_view> texts)
{
    gUI::Rules rules;
    // Each view is copied into a string of its own, so a caller may pass a temporary, as rulesOf
    // does with its formatted line.
    for (const std::string_view text : texts)
        rules.push_back({"", std::string(text)});
    return rules;
}

/// The rules of an event where alliances compete in what their members gain, named in the genitive: "влияния".
gUI::Rules membersGainRules(std::string_view measure, bool keepsNegative)
{
    std::vector<std::string> lines{
        fmt::format("1. Союзы соревнуются в приросте {}, который набирают их участники; по итогам события награды "
                    "выдаются по местам в рейтинге;",
                    measure),
        "2. При равном приросте выше тот, кто достиг его раньше;",
        fmt::format("3. Прирост {} каждого участника идёт в зачёт его союзу;", measure),
        fmt::format("4. Если участник выходит или исключён из союза, его прирост {} вычитается из прироста союза и не "
                    "засчитывается снова, даже если он вернётся или вступит в другой союз;",
                    measure)};
    // The number follows from the lines so far: four stand above, so this one becomes 5 and the
    // closing rule 6. Without it the closing rule is 5.
    if (keepsNegative)
        lines.push_back(fmt::format("{}. Отрицательные баллы трибунала, набранные участником в союзе, остаются за "
                                    "союзом и после его выхода или исключения;",
                                    lines.size() + 1));
    lines.push_back(fmt::format("{}. Победители определяются по итогам участников союза в момент завершения события.",
                                lines.size() + 1));
    gUI::Rules rules;
    for (std::string& line : lines)
        rules.push_back({"", std::move(line)});
    return rules;
}

} // namespace

const Look& lookOf(int type)
{
    // The two tables are arrays of different lengths, so both become spans to give the conditional
    // one type.
    const auto& looks =
        isAllianceType(type) ? std::span<const Look>(allianceLooks) : std::span<const Look>(personalLooks);
    const auto found = std::ranges::find(looks, type, &Look::type);
    // The reference points into a constant table and stays valid for the whole run.
    return found != looks.end() ? *found : looks.front();
}

gUI::Rules rulesOf(int type)
{
    switch (type) {
    case 102: return membersGainRules("влияния", false);
    case 103: return membersGainRules("близости", false);
    case 104: return membersGainRules("баллов трибунала", true);
    case 5:
    case 101:
        return linesOf({"1. Союзы соревнуются в приросте опыта союза; по итогам события награды выдаются по местам в "
                        "рейтинге;",
                        "2. При равном приросте выше тот, кто достиг его раньше;",
                        "3. Победители определяются в момент завершения события."});
    default: break;
    }
    // An alliance type without a case of its own shares the rules of 101. That call ends at once,
    // since 101 has a case above.
    if (isAllianceType(type))
        return rulesOf(101);
    gUI::Rules rules = linesOf({fmt::format("1. Рейтинг события строится по показателю «{}»; по итогам события "
                                            "награды выдаются по местам в рейтинге;",
                                            lookOf(type).subject)});
    if (type == campaignType)
        rules.push_back({"", "2. При равном прогрессе выше тот, кто достиг его раньше."});
    else if (type == abilitiesType)
        rules.insert(rules.end(), {{"", "2. При равном приросте выше тот, кто достиг его раньше;"},
                                   {"", "3. Базовые способности советников, полученных во время события, в прирост не "
                                        "засчитываются."}});
    else
        rules.push_back({"", "2. При равном приросте выше тот, кто достиг его раньше."});
    return rules;
}

} // namespace rankEvents
