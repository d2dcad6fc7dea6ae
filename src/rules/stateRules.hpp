// Players' states, as client and server both count them: the settings, the bonus levels and the ruler's edicts.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSet.hpp"

#include <map>
#include <string>
#include <vector>

namespace stateRules {

/// Each minister issues one kind, which demands one resource.
enum class EdictKind { food = 1, soldiers = 2, coins = 3, gold = 4 };
constexpr int edictKinds = 4;
/// The resource that an edict of the kind demands.
Resource edictResource(EdictKind kind);

/// A subject's answer to an edict.
enum class Obedience { obey = 1, refuse = 2 };
/// What the ruler does with those who refused an ended edict; `acknowledged` when nobody did.
enum class Decision { forgive = 1, withhold = 2, exile = 3, acknowledged = 4 };

/// What the player is, in `userCountryInfo` and the record.
enum class Membership { none = 0, ruler = 1, subject = 2 };

/// The bonus kinds of `countryConfig`; a kind whose first level names a servant strengthens that servant.
enum class BonusKind { salary = 1, producing = 2, heirs = 3, population = 4, fight = 5 };

/// Founding a state takes one of this item.
constexpr int foundingItem = 788;
/// The cross-server activity of states, and the `systemAreaConfig` type that gives their area.
constexpr int crossActivity = 501;
constexpr int areaActivity = 1;
/// The state of a player in none.
constexpr int defaultStateID = 0;
inline constexpr std::string_view defaultStateName = "Великая империя Цин";

/// `countryBaseConfig`, with the defaults of what may be absent.
struct StateSettings {
    Amount renameCost = 0;
    int joinOffice = 0;
    /// After a change of state or an exile.
    int changeWaitHours = 0;
    /// Between two edicts of one kind.
    int edictKindHours = 0;
    Amount defaultPopulation = 0;
    Amount basePopulation = 0;
    std::string edictText = "Срочно внесите подать";
    /// A punished subject goes without the bonus.
    int withholdHours = 0;
    /// An exiled or departed player may not rejoin the state left.
    int rejoinHours = 0;
    int issues = 2;
    int regainHours = 12;
    /// Empty when there is none.
    std::string footnote;
    int nameLength = 0;
    int passwordLength = 0;
    int textLength = 0;

    static StateSettings from(const TableSet& tables);
};

/// Whether the kind's value is a fraction, shown as a percentage.
bool isPercentKind(const TableSet& tables, int kind);

struct LevelNum {
    /// -1 for a level past the table, which callers read as the top reached.
    double value = 0;
    Amount cost = 0;

    bool operator==(const LevelNum&) const = default;
};

/// A bonus level's value as shown (percentages multiplied by 100; the population with the base cap unless
/// `withoutBase`) and its cost in state wealth.
LevelNum getLevelNum(const TableSet& tables, int kind, int level, bool withoutBase = false);

/// The fight bonus, as a fraction, of each servant whom the levels strengthen: [kind, level] pairs.
std::map<int, double> servantBonuses(const TableSet& tables, const std::vector<std::pair<int, int>>& levels);

/// A number put into a text: 0.05 × 100 is "5".
std::string levelText(double value);

/// The ruler's edicts: how many may be issued now, and when the next comes back.
struct IssueCounter {
    int left = 0;
    /// When one more comes back, while fewer than `most` are left.
    Seconds nextAt = 0;
    int most = 2;
    int regainHours = 12;

    static IssueCounter full(const StateSettings& settings);
    /// One step of the court's clock: takes back one edict that is due. True when it did.
    bool step(Seconds now);
    /// Every edict that is due, as the server counts.
    void catchUp(Seconds now);
    /// Spends one, issued at `now`: the next comes back a period after the latest issue.
    void spend(Seconds now);
};

} // namespace stateRules
