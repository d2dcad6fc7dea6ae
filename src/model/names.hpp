// The names of what a player can own, and of awards. Each is empty when the tables do not know the id.
#pragma once

#include "rules/award.hpp"

#include <string>

std::string getServantName(int servantID);
std::string getWifeName(int wifeID);
std::string getBookName(int bookID);
std::string getSpecialtyName(int specialtyID);
std::string getPropName(int propID);
/// Of an outfit, and of one of its items.
std::string getSkinIDName(int skinID);
std::string getSkinIndexName(int skinIndex);

/// "Нет описания." for a servant without a description.
std::string getServantInfo(int servantID);
std::string getPropEffect(int propID);
/// The description of the outfit that an outfit item gives.
std::string getToSkinIndexText(int skinIndex);

/// A name of several words with no-break blanks, so that no line parts it: "Золотой сундук".
std::string unbroken(std::string name);
/// A description whose names in quotes stay on one line each: "Открывает книгу «Думы отшельника»".
std::string withQuotedNamesWhole(std::string text);

/// What an award gives. For a servant's or a wife's values it begins with a blank, to follow the owner's name.
std::string getFormatName(const AwardEntry& entry);

namespace gFunc {

/// A resource or an item awarded or asked for in an amount of 0, which a screen leaves out.
bool isNothing(const AwardEntry& entry);
/// "Монеты+500, Продовольствие+300", without what comes to nothing.
std::string getAwardToStr(const Awards& awards, std::string_view separator = " +");
/// Also names the servant or the wife that each award goes to.
std::string getAwardToFullStr(const Awards& awards, std::string_view separator = " +");

} // namespace gFunc
