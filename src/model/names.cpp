/*
 * Turns ids into the names and descriptions that screens show, and builds the texts of awards from
 * them. The lookups rest on `textOf`, which reads one column of one row; `nameOf` adds the
 * no-break blanks. `getFormatName` chooses a label by the award's kind, and the two list functions
 * of `gFunc` join such labels with their amounts. Nothing is cached here, so a text follows the
 * tables as they are loaded at the time of the call.
 */
#include "model/names.hpp"

#include "data/serverData.hpp"
#include "rules/tables/rows/baseAttrRow.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/servantInfoRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "rules/tables/rows/specialtyRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "util/numlib.hpp"
#include "util/typesetting.hpp"

#include <fmt/format.h>

namespace {

// The column is a pointer to a member, so one lookup serves every row type. The fallback stands in
// for a missing row only: a row whose text is empty gives an empty string.
template <class Row>
std::string textOf(int id, SharedText Row::* column, const char* fallback = "")
{
    const Row* row = serverData().tables().find<Row>(id);
    return row ? (row->*column).str() : fallback;
}

/// A name of several words stays on one line wherever a text puts it: "Золотой сундук", "Ли Бо".
template <class Row>
std::string nameOf(int id, SharedText Row::* column)
{
    return unbroken(textOf(id, column));
}

/// The label of an award that raises one of a servant's values; empty for one that stands for the servant.
std::string servantValueLabel(const AwardEntry& entry)
{
    // Asked before the switch, so a `sub` that matches a row of this table never reaches the
    // general values below. The number is the total gain: a row's value of 5 awarded 3 times reads
    // "+15".
    if (const auto* fruit = ServantPropRow::byFormatNum(serverData().table<ServantPropRow>(), entry.sub))
        return fmt::format("{} +{}", getSpecialtyName(static_cast<int>(fruit->specialtyID)),
                           numlib::grouped(fruit->value * entry.amount));
    switch (static_cast<ServantSub>(entry.sub)) {
    case ServantSub::lv: return "Ур.";
    case ServantSub::exp: return "Опыт";
    case ServantSub::bookExp: return "Опыт знаний";
    case ServantSub::skillExp: return "Опыт навыков";
    // Leaves the label empty, as an unlisted `sub` does, and `getFormatName` then puts the
    // servant's name in its place.
    case ServantSub::unlock: break;
    }
    return {};
}

std::string wifeValueLabel(const AwardEntry& entry)
{
    switch (static_cast<WifeSub>(entry.sub)) {
    case WifeSub::favor: return "Близость";
    case WifeSub::charm: return "Обаяние";
    case WifeSub::exp: return "Опыт красавицы";
    case WifeSub::unlock: break;
    }
    return {};
}

// Both texts are already built when this is called, so the fallback's lookup runs even when it is
// not needed.
std::string orElse(std::string text, std::string fallback)
{
    return text.empty() ? std::move(fallback) : std::move(text);
}

std::string recipientPrefix(const AwardEntry& entry)
{
    if (entry.kind == AwardKind::servant)
        return getServantName(entry.id) + ": ";
    return entry.kind == AwardKind::wife ? getWifeName(entry.id) + ": " : "";
}

} // namespace

std::string unbroken(std::string name)
{
    // The search resumes at the blank just replaced. That ends because the replacement holds no
    // ordinary blank.
    for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at))
        name.replace(at, 1, numlib::noBreakSpace);
    return name;
}

std::string withQuotedNamesWhole(std::string text)
{
    return typesetting::withQuotedNamesWhole(std::move(text));
}

std::string getServantName(int servantID)
{
    return nameOf(servantID, &ServantRow::name);
}

std::string getWifeName(int wifeID)
{
    return nameOf(wifeID, &WifeRow::name);
}

std::string getBookName(int bookID)
{
    return nameOf(bookID, &BookRow::name);
}

std::string getSpecialtyName(int specialtyID)
{
    // Uses `textOf` rather than `nameOf`, so a specialty of several words keeps its ordinary
    // blanks and may be parted at a line's end.
    return textOf(specialtyID, &SpecialtyRow::name);
}

std::string getPropName(int propID)
{
    return nameOf(propID, &PropRow::name);
}

std::string getSkinIDName(int skinID)
{
    return nameOf(skinID, &SkinBaseRow::skinName);
}

std::string getSkinIndexName(int skinIndex)
{
    return nameOf(skinIndex, &SkinIndexRow::skinName);
}

std::string getServantInfo(int servantID)
{
    return textOf(servantID, &ServantInfoRow::text, "Нет описания.");
}

std::string getPropEffect(int propID)
{
    return withQuotedNamesWhole(textOf(propID, &PropRow::effect));
}

std::string getToSkinIndexText(int skinIndex)
{
    // Two lookups: the item's row gives the outfit's id, and the outfit's row gives the text.
    // Either one missing ends in an empty string.
    const auto* item = serverData().tables().find<SkinIndexRow>(skinIndex);
    return item ? withQuotedNamesWhole(textOf(item->skinID, &SkinBaseRow::text)) : std::string();
}

std::string getFormatName(const AwardEntry& entry)
{
    switch (entry.kind) {
    case AwardKind::resource: return nameOf(entry.id, &BaseAttrRow::name);
    case AwardKind::item: return getPropName(entry.id);
    case AwardKind::servant: return orElse(servantValueLabel(entry), getServantName(entry.id));
    case AwardKind::wife: return orElse(wifeValueLabel(entry), getWifeName(entry.id));
    // The id is tried as an outfit first and as an outfit item second, so an id found in both
    // tables gets the outfit's name.
    case AwardKind::outfit: return orElse(getSkinIDName(entry.id), getSkinIndexName(entry.id));
    default: return {};
    }
}

namespace gFunc {

bool isNothing(const AwardEntry& entry)
{
    // Other kinds stay visible even with an amount of 0.
    return entry.amount == 0 && (entry.kind == AwardKind::resource || entry.kind == AwardKind::item);
}

std::string getAwardToStr(const Awards& awards, std::string_view separator)
{
    std::string text;
    // The comma depends on the text so far, not on the position in the list, so a skipped first
    // entry leaves no stray comma. Amounts of 500, 0 and 300 give two parts with one comma between
    // them.
    for (const AwardEntry& entry : awards)
        if (!isNothing(entry))
            text += fmt::format("{}{}{}{}", text.empty() ? "" : ", ", getFormatName(entry), separator,
                                numlib::grouped(entry.amount));
    return text;
}

std::string getAwardToFullStr(const Awards& awards, std::string_view separator)
{
    std::string text;
    // Each entry is formatted as a list of its own, so that its owner's name can go between the
    // comma and the label. The check is repeated here because a skipped entry would otherwise
    // still add its comma.
    for (const AwardEntry& entry : awards)
        if (!isNothing(entry))
            text += (text.empty() ? "" : ", ") + recipientPrefix(entry) + getAwardToStr({entry}, separator);
    return text;
}

} // namespace gFunc
