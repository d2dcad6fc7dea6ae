/*
 * Reads the settings and bonus levels of states from their tables and counts the ruler's edicts.
 * The settings are looked up by position, with fallbacks for absent rows; getLevelNum takes the
 * base population from them and the scaling from isPercentKind. An IssueCounter starts full from
 * the same settings, loses edicts through spend and regains them through step or catchUp.
 */
#include "rules/stateRules.hpp"

#include "rules/tables/rows/countryBaseConfigRow.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "util/numberText.hpp"

namespace stateRules {
namespace {

const Value& setting(const Table<CountryBaseConfigRow>& table, int position)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const Value absent;
    const CountryBaseConfigRow* row = table.find(position);
    return row ? row->value : absent;
}

} // namespace

Resource edictResource(EdictKind kind)
{
    switch (kind) {
    case EdictKind::food: return Resource::food;
    case EdictKind::soldiers: return Resource::soldier;
    case EdictKind::coins: return Resource::money;
    case EdictKind::gold: return Resource::gold;
    }
    // Reached by a number cast to the enum that matches none of its kinds.
    return Resource::gold;
}

StateSettings StateSettings::from(const TableSet& tables)
{
    const auto table = tables.table<CountryBaseConfigRow>();
    // The fallbacks for positions 10 and 11 repeat the struct's own defaults, which this
    // initialiser overrides; change both together.
    const auto number = [&](int position, Amount absent = 0) { return setting(table, position).integerOr(absent); };
    const auto count = [&](int position, int absent = 0) { return static_cast<int>(number(position, absent)); };
    StateSettings settings{.renameCost = number(1),
                           .joinOffice = count(2),
                           .changeWaitHours = count(3),
                           .edictKindHours = count(4),
                           .defaultPopulation = number(5),
                           .basePopulation = number(6),
                           .withholdHours = count(8),
                           .rejoinHours = count(9),
                           .issues = count(10, 2),
                           .regainHours = count(11, 12),
                           .footnote = setting(table, 12).textOr(),
                           .nameLength = count(13),
                           .passwordLength = count(14),
                           .textLength = count(15)};
    // Set apart from the initialiser so that the struct's default text remains when the row is
    // absent.
    if (const Value& text = setting(table, 7); text.isPresent())
        settings.edictText = text.text();
    return settings;
}

bool isPercentKind(const TableSet& tables, int kind)
{
    if (kind == static_cast<int>(BonusKind::producing) || kind == static_cast<int>(BonusKind::heirs) ||
        kind == static_cast<int>(BonusKind::fight))
        return true;
    const CountryConfigRow* row = tables.table<CountryConfigRow>().find(kind);
    return row && !row->welfareLevels.empty() && row->welfareLevels.front().servantID > 0;
}

LevelNum getLevelNum(const TableSet& tables, int kind, int level, bool withoutBase)
{
    const bool addsBase = kind == static_cast<int>(BonusKind::population) && !withoutBase;
    const double base = addsBase ? static_cast<double>(StateSettings::from(tables).basePopulation) : 0;
    // Level 0 has no row in the table: it is the bare base, at no cost.
    if (level == 0)
        return {base, 0};
    const CountryConfigRow* row = tables.table<CountryConfigRow>().find(kind);
    // The -1 is returned without the base, so callers can still recognise it for the population.
    if (!row || level < 1 || level > std::ssize(row->welfareLevels))
        return {-1, -1};
    const CountryWelfareLevel& reached = row->welfareLevels[level - 1];
    // A stored 0.05 of a percentage kind becomes 5; a population level of 200 over a base of 1000
    // becomes 1200.
    const double value = isPercentKind(tables, kind) ? reached.value * 100 : reached.value;
    return {value + base, reached.cost};
}

std::map<int, double> servantBonuses(const TableSet& tables, const std::vector<std::pair<int, int>>& levels)
{
    const auto table = tables.table<CountryConfigRow>();
    std::map<int, double> bonuses;
    for (const auto& [kind, level] : levels) {
        const CountryConfigRow* row = table.find(kind);
        if (!row || level < 1 || level > std::ssize(row->welfareLevels) || row->welfareLevels.front().servantID <= 0)
            continue;
        const CountryWelfareLevel& reached = row->welfareLevels[static_cast<std::size_t>(level - 1)];
        // The servant is the one named by the level reached, though the check above looks at the
        // first level. The value stays a fraction, unlike in getLevelNum, and a later pair for the
        // same servant replaces the earlier one.
        bonuses[reached.servantID] = reached.value;
    }
    return bonuses;
}

std::string levelText(double value)
{
    return numberText(value);
}

IssueCounter IssueCounter::full(const StateSettings& settings)
{
    return {.left = settings.issues, .nextAt = 0, .most = settings.issues, .regainHours = settings.regainHours};
}

bool IssueCounter::step(Seconds now)
{
    // `nextAt` has no meaning while the counter is full, which is why full() can leave it at 0.
    if (left >= most || nextAt > now)
        return false;
    ++left;
    // The next time is counted from the last due time, not from `now`, so a late call loses
    // nothing. With 12 hours, none of 2 left and `nextAt` 1000, a catchUp at 44200 regains both.
    nextAt += static_cast<Seconds>(regainHours) * 3600;
    return true;
}

void IssueCounter::catchUp(Seconds now)
{
    // Ends at the latest when `left` reaches `most`, even with a period of zero hours.
    while (step(now)) {
    }
}

void IssueCounter::spend(Seconds now)
{
    // `left` is not checked here, so the caller must know that one remains. Edicts already due
    // have to be regained first, because the next line overwrites their time.
    --left;
    nextAt = now + static_cast<Seconds>(regainHours) * 3600;
}

} // namespace stateRules
