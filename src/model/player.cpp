/*
 * Answers questions about the logged-in player by joining the record in `userModel()` with the
 * loaded tables. Nothing is stored, so a result is as fresh as the record at the moment of the
 * call. Many functions only pass the player's own values to a rule of the same name, marked by the
 * leading `::`. The attributes from `getAttrs` feed influence, production and the army's strength,
 * while the title and the special figure also depend on the game time.
 */
#include "model/player.hpp"

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/honors.hpp"
#include "rules/ownItems.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/officeSpokenRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/unlocks.hpp"

#include <algorithm>

namespace player {

namespace {

constexpr int lastMapOfOldCampaign = 200;

const TableSet& tables()
{
    return serverData().tables();
}

// Walks the whole item table at each call, which is what gives the results the table's order.
template <class Predicate>
std::vector<int> propIDsWhere(Predicate predicate)
{
    std::vector<int> ids;
    for (const PropRow& row : tables().table<PropRow>())
        if (predicate(row))
            ids.push_back(row.propID);
    return ids;
}

} // namespace

std::string getOfficeName(int officeLV)
{
    const auto* office = tables().find<OfficeRow>(officeLV);
    return office ? office->name : "Нет";
}

std::string getOfficeName()
{
    return getOfficeName(userModel().officeLV);
}

std::string getOfficeSpoken(int officeLV)
{
    const auto spoken = clientData().table<OfficeSpokenRow>();
    const auto* office = spoken.find(officeLV);
    return office ? std::string(office->name) : getOfficeName(officeLV);
}

// A reference cannot report a missing row, so the record's level must be one that the table has.
const OfficeRow& getOfficeCfg()
{
    return tables().row<OfficeRow>(userModel().officeLV);
}

const OfficeRow* getNextOfficeCfg()
{
    // Relies on office levels being numbered without gaps.
    return tables().find<OfficeRow>(userModel().officeLV + 1);
}

bool getIsCanUp()
{
    // The experience needed stands in the row of the office to be reached, not in that of the
    // present one.
    const OfficeRow* next = getNextOfficeCfg();
    return next && userModel().exp >= next->exp;
}

const VipRow& getVipConfig()
{
    return tables().row<VipRow>(userModel().vipLV);
}

const MapRow* getCurMapConfig(int mapID)
{
    // Without the new campaign, a player who has passed chapter 200 stands at 201 and is brought
    // back to 200.
    if (!userModel().isOpenNewFight)
        mapID = std::min(mapID, lastMapOfOldCampaign);
    const auto* map = tables().find<MapRow>(mapID);
    // Steps back once only: if the table ends at 300, then 301 gives chapter 300, but 302 gives
    // null.
    return map ? map : tables().find<MapRow>(mapID - 1);
}

const MapRow* getCurMapConfig()
{
    return getCurMapConfig(userModel().map.mapID);
}

const MapRow* getPreMapConfig()
{
    // Unlike `getCurMapConfig`, this does not cap the chapter for the old campaign.
    return tables().find<MapRow>(userModel().map.mapID - 1);
}

ServantStats servantStats()
{
    return {tables(), userModel()};
}

Attributes getAttrs()
{
    return servantStats().getPlayerAttrs();
}

Amount getInfluence()
{
    return getAttrs().total();
}

int getProducingMax(ProducingKind kind)
{
    return ::getProducingMax(getOfficeCfg(), kind);
}

Amount getProducingNumber(ProducingKind kind)
{
    return ::getProducingNumber(getAttrs(), kind);
}

Seconds getProducingCoolTime()
{
    return ::getProducingCoolTime(tables(), getAttrs()[Attribute::brains]);
}

Amount getFightValue()
{
    return ::getFightValue(userModel().soldier, getAttrs()[Attribute::force]);
}

Amount getServantFightValue(int servantID)
{
    const UserModel& record = userModel();
    // A servant without an entry has no bonus from the state, which counts as 0. The servant
    // itself must be in the record.
    const auto bonus = record.servantFightAdd.find(servantID);
    return servantStats().getFightValue(record.servants.at(servantID),
                                        bonus == record.servantFightAdd.end() ? 0 : bonus->second);
}

int getHonor()
{
    // The validity check comes first, so a title that has run out gives 0 although the record
    // still holds its id.
    return getHonorPast() ? getHonorID(tables(), userModel().honorID) : 0;
}

bool getHonorPast()
{
    return userModel().honorID != 0 && isWornHonorValid(tables(), userModel(), timelib::getCurTime());
}

int getHuaAnFigureID()
{
    const UserModel& record = userModel();
    const auto* item = tables().find<PropRow>(ownItem::gatekeeperOutfit);
    // Two different cases: without the item's row the expiry is 0, which has always passed, so no
    // figure is shown; an empty expiry means that the figure does not run out.
    const std::optional<Seconds> expiry = item ? getExpiry(*item, record) : 0;
    // The moment of expiry already counts as over: with an expiry of 1000, the figure is gone at
    // 1000.
    if (expiry && timelib::getCurTime() >= *expiry)
        return 0;
    // A negative id also reads as no figure.
    return std::max(record.huaAnFigureID, 0);
}

russian::Sex sexOfFigure(int figureID)
{
    // Both ends belong to the range. A new female avatar outside these three ranges would be
    // addressed as a man.
    const auto within = [&](int first, int last) { return figureID >= first && figureID <= last; };
    return within(1001, 1014) || within(10250, 10252) || within(10465, 10476) ? russian::Sex::woman : russian::Sex::man;
}

russian::Sex sex()
{
    return sexOfFigure(userModel().figureID);
}

std::vector<int> getExistProps()
{
    // The comparison relies on the order of `PropStatus`: a status placed at or above `usable`
    // enters the bag, and avatars are admitted by name.
    return propIDsWhere([](const PropRow& row) {
        return userModel().propNumber(row.propID) != 0 &&
               (row.status >= PropStatus::usable || row.status == PropStatus::avatar);
    });
}

std::vector<int> getClothProps()
{
    return propIDsWhere([](const PropRow& row) { return row.status == PropStatus::wearable; });
}

std::vector<int> getExistSkinProps()
{
    std::vector<int> held;
    // An entry can remain with a count of 0, so having a key does not mean holding the item.
    for (const auto& [skinIndex, count] : userModel().skinProps)
        if (count > 0)
            held.push_back(skinIndex);
    return held;
}

bool isPropShown(int propID)
{
    const auto* row = tables().find<PropRow>(propID);
    // An empty list of channels means that the item is shown in all of them.
    return row && (row->channels.empty() || std::ranges::count(row->channels, SharedText(runtimeData().channelID)) > 0);
}

bool checkLimit(Limit kind, int value)
{
    // Each threshold is itself enough. There is no default branch, and a number outside the enum
    // counts as open.
    switch (kind) {
    case Limit::oneKeyProducing: return value >= unlock::oneKeyCollectionOffice;
    case Limit::oneKeyFind: return value >= unlock::quickOutingVip;
    case Limit::oneKeyChild: return value >= unlock::oneKeyTrainingSeats;
    case Limit::oneKeyWife: return value >= unlock::quickDatesVip;
    case Limit::oneKeyPrisoner: return value >= unlock::instantPrisoners;
    case Limit::autoStudy: return value >= unlock::autoStudySeats;
    }
    return true;
}

} // namespace player
