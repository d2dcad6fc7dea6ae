// A servant's attributes and fight value, which depend on all that the player holds, and the player's own totals.
#pragma once

#include "rules/bookRules.hpp"
#include "rules/holdings.hpp"
#include "rules/wifeRules.hpp"

/// A servant as he joins the player. Throws BadAnswer for an unknown id.
Servant newServant(const TableSet& tables, int servantID);
/// The cap that the servant's title puts on his level.
int getMaxLv(const TableSet& tables, const Servant& servant);
/// The owned servants of a type, the exiled included; ascending ids.
std::vector<int> getExistServantByType(const TableSet& tables, const Holdings& holdings, int servantType);

/// One attribute of a servant, and where it comes from.
struct AttributeParts {
    Amount value = 0;
    double fromBooks = 0;
    Amount fromFruits = 0;
    double fromWives = 0;
    double fromHalos = 0;
};

enum class ServantOrder { none, totalAttr, books, force, brains, political, charm };

/// Gathers once what all servants share. Make one for a redraw or a command; it does not follow later changes.
class ServantStats {
public:
    ServantStats(const TableSet& tables, const Holdings& holdings);

    AttributeParts getAttrParts(const Servant& servant, Attribute attribute) const;
    Attributes getAttrs(const Servant& servant) const;
    Amount getTotalAttr(const Servant& servant) const { return getAttrs(servant).total(); }
    /// With the academy's levels.
    Attributes getBookAttrs(const Servant& servant) const { return ::getBookAttrs(tables, servant.books, academy); }
    /// `stateBonus` is the fraction that the player's state adds.
    Amount getFightValue(const Servant& servant, double stateBonus = 0) const;

    /// Every owned servant and every heir, with the spouses.
    Attributes getPlayerAttrs() const;
    /// Orders ids of owned servants, the greatest first and equals by id.
    void sortServant(std::vector<int>& servantIDs, ServantOrder order) const;

    const AcademyBonus academy;

private:
    AttributeParts partsOf(const Servant& servant, Attribute attribute, Amount bookValue) const;
    Amount fruitBonus(const Servant& servant, Attribute attribute) const;
    double fixedHaloBonus(const Servant& servant, Attribute attribute, double baseValue) const;
    double raisedHaloBonus(const Servant& servant, Attribute attribute, double baseValue) const;
    Amount sortKey(const Servant& servant, ServantOrder order) const;

    const TableSet& tables;
    const Holdings& holdings;
    const std::map<int, WifeBonus> wifeBonuses;
    std::map<int, int> ownedByType;
};
