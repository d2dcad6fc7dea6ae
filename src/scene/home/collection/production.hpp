// The mansion's three productions, and all in which they differ.
#pragma once

#include "rules/award.hpp"
#include "rules/production.hpp"

namespace collection {

struct Production : Producing {
    /// Its row on the screen and in the entry answer, from 0.
    std::size_t row;
    /// Of its controls and pictures.
    std::string_view name;
    int funnelPoint;
    std::string_view title;
    std::string_view attributeCaption;
    std::string_view yieldCaption;
    std::string_view fullNotice;
};

inline constexpr std::array<Production, 3> productions{{
    {producings[0], 0, "coins", 6, "Торговля: ", "Интеллект: ", "Доход: ", "Достигнут предел монет"},
    {producings[1], 1, "food", 7, "Земледелие: ", "Политика: ", "Доход: ", "Достигнут предел продовольствия"},
    {producings[2], 2, "soldiers", 8, "Набор солдат: ", "Харизма: ", "Пополнение: ", "Достигнут предел солдат"},
}};
inline constexpr const Production& coins = productions[0];
inline constexpr const Production& food = productions[1];
inline constexpr const Production& soldiers = productions[2];

/// One value for each production, by its `row`.
template <class T>
using PerProduction = std::array<T, productions.size()>;

} // namespace collection
