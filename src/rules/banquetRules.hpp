// What client and server reckon alike about banquets: a banquet's score and the prices of its points shop.
#pragma once

#include "rules/tables/rows/feastRows.hpp"

#include <vector>

class TableSet;

/// The join type that sabotages: it takes an item and no visit, and lowers the score.
inline constexpr int sabotageJoin = 4;
/// A discount is in tenths of the full price.
inline constexpr int fullPriceDiscount = 10;

/// The sum of what each guest's join type does to the score; a type without a row counts for nothing.
Amount getFeastScore(const TableSet& tables, const std::vector<int>& joinTypes);
/// The full price times the discount in tenths, with any fraction that results.
double getExchangePrice(Amount fullPrice, int discount);
/// The gold ingots that the next paid renewal of the offers costs, after `used` of them.
Amount getRenewalPrice(int used, Amount step);
