// All that a player owns, as both the client and the server keep it. Awards change it through awarding.hpp.
#pragma once

#include "rules/award.hpp"
#include "rules/heir.hpp"
#include "rules/servant.hpp"
#include "rules/wife.hpp"

#include <set>

/// The most coins, provisions or soldiers that can be held.
constexpr Amount resourceMax = 999'900'000'000;

struct Prop {
    Amount number = 0;
    /// When the count last changed by an award; a timed item's life is counted from here.
    Seconds getTime = 0;

    bool operator==(const Prop&) const = default;
};

/// The player's place in an alliance; id 0 without one.
struct AllianceStanding {
    int allianceID = 0;
    std::string allianceName;
    int position = 0;
    /// What is left to spend, and all that was ever earned.
    Amount contribution = 0;
    Amount contributionAll = 0;
    Amount exp = 0;
    Amount wealth = 0;

    bool operator==(const AllianceStanding&) const = default;
};

struct Holdings {
    Amount soldier = 0;
    Amount money = 0;
    Amount food = 0;
    Amount gold = 0;
    /// Experience of office.
    Amount exp = 0;
    int officeLV = 0;
    int vipLV = 1;
    int moneyLV = 1;
    int foodLV = 1;

    int figureID = 0;
    int headID = 0;
    /// The title or robe worn, as its item's id; 0 for none.
    int honorID = 0;
    AllianceStanding alliance;

    // By id. Only what the player owns is here; `newServant` and `newWife` show how the others would begin.
    std::map<int, Servant> servants;
    std::map<int, Wife> wives;
    std::map<int, Heir> childs;
    std::map<int, Prop> props;
    /// Counts by outfit item (`skinIndex`).
    std::map<int, Amount> skinProps;
    /// The exiled stay owned, and their attributes count.
    std::set<int> exileServants;
    std::set<int> exileWifes;

    /// The level of the academy, whose research adds levels to books.
    int academyLv = 0;
    // The two feature switches that enter the attributes: fixed halos, and those that can be raised.
    bool isOpenServantHonor = true;
    bool isOpenServantIntensify = true;

    Amount propNumber(int propID) const;
    Amount skinPropNumber(int skinIndex) const;
    /// How much is held of what `entry` names: a resource from soldiers to experience, or an item. Else 0.
    Amount getCurNumber(const AwardEntry& entry) const;
    /// Whether every resource, item, outfit item and alliance contribution of `costs` is there to be spent.
    bool canAfford(const Awards& costs) const;

    /// The ids of those who are not in exile, ascending.
    std::vector<int> getNotExileServants() const;
    std::vector<int> getNotExileWives() const;
    /// The ids of a wife's heirs, eldest first.
    std::vector<int> heirsOf(int wifeID) const;
    Amount getFavor() const;
    /// The heirs' part of the player's attributes.
    Attributes getChildAttr() const;

    bool operator==(const Holdings&) const = default;
};

/// Every number on which client and server must agree, by name: "gold", "props.72", "servants.1.books.3". A name that
/// is missing stands for 0.
Value holdingsOf(const Holdings& holdings);
/// Whether `holdingsOf` may give that name: "servants.9.books.3" is one whether or not that servant is held, and
/// "servants.9" or "wives.1.nonsense" is none.
bool isHoldingName(std::string_view name);
/// Whether the login answer tells the client that name; the others it learns on entering a screen that shows them.
bool isInLoginHoldings(std::string_view name);
