// What may be raised of a servant, how far and at what price: his level, his title, his books and his halos.
#pragma once

#include "rules/holdings.hpp"

class TableSet;
struct HaloLevelRow;
struct ServantHonorRow;

/// The most levels that one purchase buys.
constexpr int levelsAtOnce = 10;
/// The coins still due for so many more levels, as far as the title allows.
Amount getLevelCost(const TableSet& tables, const Servant& servant, int levels);

/// Null for the last title.
const ServantHonorRow* getNextHonor(const TableSet& tables, const Servant& servant);
bool isCanUpHonnor(const TableSet& tables, const Holdings& holdings, const Servant& servant);

/// The title's cap, and above it the levels that an outfit has added to the book.
bool isBookAtCap(const TableSet& tables, const Servant& servant, const Book& book);
Amount getBookExpCost(const TableSet& tables, int bookID);
/// The item of the book's specialty, which raises it by chance.
int getStrongBookProp(const TableSet& tables, int bookID);
/// The item of the book's stars, which never fails; only books of two to six stars have one.
std::optional<int> getScriptureProp(const TableSet& tables, int bookID);

/// 0 for a halo of which the servant has no record.
int getHaloLV(const Servant& servant, int haloID);
/// Null below the first level and above the last.
const HaloLevelRow* findHaloLevel(const TableSet& tables, int haloID, int level);
bool isHaloUnlocked(const TableSet& tables, const Holdings& holdings, const Servant& servant, int haloID);
void raiseHalo(Servant& servant, int haloID);
