// The player's titles and robes: items that are worn, and how long they last.
#pragma once

#include "rules/holdings.hpp"

#include <span>

class TableSet;
struct PropRow;

/// Every title, the most exalted first.
std::span<const int> allHonors();
bool isHonor(int propID);
/// A robe is worn like a title, but is never shown as one.
bool isRobe(const TableSet& tables, int propID);
/// The title to show for a worn item: 0 for a robe.
int getHonorID(const TableSet& tables, int wornID);
/// The picture to draw for a worn item: 0 unless it is a title or a robe.
int getClothID(const TableSet& tables, int wornID);

/// Whether the title's holder may publish a declaration.
bool isHonorSay(int propID);
/// Whether the title is shown in the cross-server chat.
bool isAreaChatHonor(int propID);
/// In the order of `allHonors`; other ids follow, ascending.
std::vector<int> getHonorIDSort(std::vector<int> propIDs);

/// A timed item lasts to the end of the game day in which it runs out. Nothing for one without a lifetime.
std::optional<Seconds> getExpiry(const PropRow& row, const Holdings& holdings);
/// Whether something is worn, and has not run out.
bool isWornHonorValid(const TableSet& tables, const Holdings& holdings, Seconds now);
