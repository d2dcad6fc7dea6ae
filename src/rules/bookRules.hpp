// What a servant's books and skills are worth, and what their next levels cost.
#pragma once

#include "rules/attribute.hpp"
#include "rules/servant.hpp"

class TableSet;

/// The levels that an academy's research adds to the books of its player, by book id.
using AcademyBonus = std::map<int, int>;
AcademyBonus getAcademyBonus(const TableSet& tables, int academyLv);
int getHanlinBookLV(const AcademyBonus& academy, int bookID);

// The books of another player's servant take no academy bonus.
Amount getBookAttr(const TableSet& tables, const Book& book, const AcademyBonus& academy = {});
/// The books' values, summed by the attribute that each raises.
Attributes getBookAttrs(const TableSet& tables, const std::vector<Book>& books, const AcademyBonus& academy = {});
std::string getBookEffectInfo(const TableSet& tables, const Book& book, const AcademyBonus& academy = {});
/// What one book is worth in another player's servant detail: star × (level + the academy's levels for it).
Amount getBookAbility(const TableSet& tables, const Book& book, const AcademyBonus& academy);
/// Those abilities summed by the book's specialty, force to charm; a book of any other specialty adds to none.
Attributes getBookAbilities(const TableSet& tables, const std::vector<Book>& books, const AcademyBonus& academy);

/// The chance in percent that the specialty item raises a book.
int getBookUpRatio(const TableSet& tables, int bookID);
/// The cap that the servant's title puts on book levels.
int getBookMaxLV(const TableSet& tables, const Servant& servant);
/// The book experience that a level costs; nothing at the title's cap.
std::optional<Amount> getBookUpNeedExp(const TableSet& tables, const Servant& servant, const Book& book);
bool canUpBookByExp(const TableSet& tables, const Servant& servant, const Book& book);

/// A fraction: 0.05 is five percent.
double getSkillValue(const TableSet& tables, int skillID, int level);
/// The skill experience that leads from `level` to the next; nothing at the last.
std::optional<Amount> getSkillUpNeedExp(const TableSet& tables, int skillID, int level);
bool canUpSkillByExp(const TableSet& tables, const Servant& servant, int skillID);
// The chance and the strength of a critical hit; 0 without the skill.
double getCritRatio(const TableSet& tables, const Servant& servant);
double getCritAdd(const TableSet& tables, const Servant& servant);
