/*
 * Answers what an item is and what may be done with it: its shelf, its remaining time, whether it
 * is worn, on whom it is used and how many at once. The answers come from the player record and
 * from the server and client tables, and are worked out at each call. Nothing is remembered here,
 * so a caller that needs the state from before a request must ask before sending it. The small row
 * types below tie a client table to the few fields that are read from it.
 */
#include "scene/home/bag/items.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "engine/render/picture.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/gFileCache.hpp"
#include "rules/honors.hpp"
#include "rules/ownItems.hpp"
#include "rules/tables/rows/baseAttrRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr Amount fewestForCount = 5;
/// An `isMultiUse` above this is a cap.
constexpr int greatestUncapped = 5;

// Being listed is all that this table tells, so no field is read and `recipientOf` merely asks
// whether the id is there. The same holds for ForWifeRow.
struct ForServantRow {
    static constexpr std::string_view table = "needShowServantListProp";
    static ForServantRow from(const TableRecord&) { return {}; }
};

struct ForWifeRow {
    static constexpr std::string_view table = "needShowWifeListProp";
    static ForWifeRow from(const TableRecord&) { return {}; }
};

// Found by the id of the item; the field names the servant it brings, which is compared with those
// the player has.
struct BringsServantRow {
    static constexpr std::string_view table = "getServantProp";
    int servantID = 0;
    static BringsServantRow from(const TableRecord& row) { return {row["servantID"].int32()}; }
};

struct BringsWifeRow {
    static constexpr std::string_view table = "getWifeProp";
    int wifeID = 0;
    static BringsWifeRow from(const TableRecord& row) { return {row["wifeID"].int32()}; }
};

// Found by the number of a Shortage value and not by an item's id, so renumbering that enum would
// pick other rows.
struct ShortageRow {
    static constexpr std::string_view table = "lackResProps";
    std::vector<int> props;
    static ShortageRow from(const TableRecord& row) { return {row["props"].map(&Value::int32)}; }
};

// One source is enough: an address in the row, a picture among the known assets, or a file in the
// cache for this id and version. `listOf` asks this for titles alone, so an ordinary item is
// listed even without an icon.
bool hasIcon(const PropRow& prop)
{
    return !prop.propUrl.empty() || pictures().find(fmt::format("assets/image/props/icon/{}.png", prop.propID)) ||
           !gFileCache().findIcon(IconKind::prop, {.id = prop.propID, .version = prop.propVer}).file.empty();
}

/// The ids that `Row`'s table knows and `isListed` accepts, by their `sort`.
template <class Row>
Awards sortedEntries(AwardKind kind, const std::vector<int>& ids, const auto& isListed)
{
    const auto table = serverData().table<Row>();
    std::vector<std::pair<int, int>> order;
    for (const int id : ids)
        if (const Row* row = table.find(id); row && isListed(*row))
            order.emplace_back(row->sort, id);
    // Pairs compare by `sort` and then by id, which gives ties a fixed order: (10, 7), (10, 3),
    // (5, 9) come out as the ids 9, 3, 7.
    std::ranges::sort(order);

    Awards entries;
    for (const auto& [sort, id] : order)
        entries.push_back({kind, id});
    return entries;
}

} // namespace

Awards listOf(Shelf shelf)
{
    // Outfits have their own source of ids, their own table and their own award kind, and none
    // that the table knows is filtered out.
    if (shelf == Shelf::outfits)
        return sortedEntries<SkinIndexRow>(AwardKind::outfit, player::getExistSkinProps(),
                                           [](const SkinIndexRow&) { return true; });
    const bool isTitles = shelf == Shelf::titles;
    return sortedEntries<PropRow>(
        AwardKind::item, isTitles ? player::getClothProps() : player::getExistProps(),
        [=](const PropRow& prop) { return player::isPropShown(prop.propID) && (!isTitles || hasIcon(prop)); });
}

Seconds isPast(const PropRow& prop)
{
    // The stock is tested first, so the expiry is asked only for something held. An item that ends
    // at 1000 gives 100 at 900, 0 at 1000 and -50 at 1050; a test for `< 0` thus still accepts the
    // very last second.
    if (userModel().propNumber(prop.propID) <= 0)
        return -1;
    return prop.isExpired ? getExpiry(prop, userModel()).value() - timelib::getCurTime() : 1;
}

bool isWorn(int propID)
{
    // The background is marked by its own field of the record. The other ids are compared with
    // both the player's title and the gatekeeper's outfit, so one call serves either.
    if (propID == ownItem::vipBackground)
        return userModel().isVip13ShowBgID > 0;
    return propID == userModel().honorID || propID == userModel().huaAnFigureID;
}

bool bringsSomeoneOwned(int propID)
{
    // An item may be missing from either table; `find` then gives null, and that half of the
    // answer is false.
    const auto* servant = clientData().table<BringsServantRow>().find(propID);
    const auto* wife = clientData().table<BringsWifeRow>().find(propID);
    return (servant && userModel().servants.contains(servant->servantID)) ||
           (wife && userModel().wives.contains(wife->wifeID));
}

bool bringsServant(int propID)
{
    return clientData().table<BringsServantRow>().contains(propID);
}

bool relieves(int propID, Shortage shortage)
{
    // A shortage without a row is relieved by nothing.
    const auto* row = clientData().table<ShortageRow>().find(static_cast<int>(shortage));
    return row && std::ranges::count(row->props, propID) > 0;
}

Recipient recipientOf(int propID)
{
    // The servant table is asked first and wins if an id stands in both.
    if (clientData().table<ForServantRow>().contains(propID))
        return Recipient::servant;
    return clientData().table<ForWifeRow>().contains(propID) ? Recipient::wife : Recipient::none;
}

bool offersCount(int propID)
{
    // The player's own flag must be set as well as the stock reached: 4 held give false, 5 give
    // true.
    return userModel().oneKeyUseProp && userModel().propNumber(propID) >= fewestForCount;
}

Amount mostAtOnce(const PropRow& prop)
{
    const Amount held = userModel().propNumber(prop.propID);
    // With 300 held, an `isMultiUse` of 100 gives 100, and one of 3 gives all 300, since small
    // values set no cap here. With 40 held, the cap of 100 gives 40.
    return prop.isMultiUse > greatestUncapped ? std::min<Amount>(held, prop.isMultiUse) : held;
}

std::string itemExplain(const AwardEntry& entry)
{
    if (entry.kind == AwardKind::item)
        return getPropEffect(entry.id);
    if (entry.kind == AwardKind::outfit)
        return getToSkinIndexText(entry.id);
    // The row is looked up by id alone, so the kind is checked before its text is used; an entry
    // of another kind gets an empty text even if its id is in this table.
    const auto* resource = clientData().table<BaseAttrRow>().find(entry.id);
    return resource && entry.kind == AwardKind::resource ? resource->centent : "";
}

} // namespace bag
