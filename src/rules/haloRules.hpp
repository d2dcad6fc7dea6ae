// Halos: the fixed ones of servant sets and of a few single servants, and the texts of those that are raised.
#pragma once

#include "rules/attribute.hpp"

#include <span>
#include <vector>

class TableSet;
struct HaloEffect;
struct Servant;

struct FixedHalo {
    /// Who carries it: every servant of a type, or one servant. A row with neither is only checked.
    int servantType = 0;
    int servantID = 0;
    /// Shares of the base value, by how many servants of the type are owned; a single servant has one.
    std::vector<double> ratios;
    std::vector<Attribute> attributes;

    /// The last ratio holds for any greater number; 0 for none.
    double ratioAt(int owned) const;
};

/// In the order of the server's `fixedHaloConfig`.
std::span<const FixedHalo> fixedHalos();
/// The halo of a type goes before a servant's own; null when there is neither.
const FixedHalo* findFixedHalo(int servantID, int servantType);
/// Whether the servant's screen has halos to show.
bool getIsHadHonorAdd(const TableSet& tables, const Servant& servant);

struct HaloMismatch {
    // From 1.
    int row = 0;
    int position = 0;

    bool operator==(const HaloMismatch&) const = default;
};

/// The first place where the server's fixed halos differ from the client's; nothing when they agree.
std::optional<HaloMismatch> checkHaloData(const TableSet& tables);

/// "Мощь: бонус 5%"; empty for an effect that is no attribute bonus.
std::string getHaloTableToStr(const HaloEffect& effect);
/// What one level of a halo adds to an attribute with this base value.
double getHaloBonus(const HaloEffect& effect, Attribute attribute, double baseValue);
