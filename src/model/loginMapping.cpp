/*
 * Decodes the server's login answer into the player's record and a set of memos, then stores them
 * together. roleDataMapping works on a copy of the current record, which the map functions fill
 * part by part; commit then puts the record and the memos in place. Only after that is the game
 * marked as entered and loginMapped emitted, so its listeners find the new data. Fields are read
 * by position, counted from 1.
 */
#include "model/loginMapping.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/loginMemos.hpp"
#include "model/loginSwitches.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"

namespace {

constexpr int finishedGuide = 31;

/// One id, or a list of them.
std::set<int> idsFrom(const Value& ids)
{
    // A lone id may come as a number or as text; both give a set of one. A list loses its
    // duplicates in the set.
    if (ids.isNumber() || ids.isText())
        return {ids.int32()};
    const auto list = ids.map(&Value::int32);
    return {list.begin(), list.end()};
}

// The first 12 positions are read without a fallback, while the later ones may be missing and then
// give 0. Position 14 is read by welfareFrom and 16 by loginGuidePosition.
void mapBase(PlayerRecord& record, const Value& base)
{
    record.userID = base.at(1).integer();
    record.nickName = base.at(2).text();
    record.figureID = base.at(3).int32();
    record.vipLV = base.at(4).int32();
    record.officeLV = base.at(5).int32();
    record.foodLV = base.at(6).int32();
    record.moneyLV = base.at(7).int32();
    record.soldier = base.at(8).integer();
    record.money = base.at(9).integer();
    record.food = base.at(10).integer();
    record.gold = base.at(11).integer();
    record.exp = base.at(12).integer();
    record.RMB = base.at(13).integerOr(0);
    record.readState = base.at(15).int32Or(0);
    record.honorID = base.at(18).int32Or(0);
    record.roleCreateTime = base.at(19).integerOr(0);
    record.huaAnFigureID = base.at(20).int32Or(0);
    record.academyLv = base.at(21).int32Or(0);
    record.isVip13ShowBgID = base.at(26).int32Or(0);
}

void mapWardrobe(Wardrobe& wardrobe, const Value& worn, const Value& skinRows)
{
    wardrobe.skinID = worn.int32Or(0);
    for (const SkinRow& skin : skinRows.map(SkinRow::from))
        wardrobe.skins[skin.skinID] = skin;
    // Runs once both the worn skin and the owned skins are in place, as it works on the wardrobe
    // they make up.
    wardrobe.takeOffExpired(timelib::getCurTime());
}

Servant servantFrom(const Value& row)
{
    Servant servant{.servantID = row.at(1).int32(),
                    .lv = row.at(2).int32(),
                    .honorID = row.at(5).int32(),
                    .bookExp = row.at(6).integer(),
                    .skillExp = row.at(7).integer(),
                    .books = row.at(4).map(Book::from),
                    .halos = row.at(9).map(Halo::from)};
    // Rows with the same id add up: 3 and 2 of one fruit make 5.
    for (const Value& fruit : row.at(3).items())
        servant.props[fruit.at(1).int32()] += fruit.at(2).integer();
    servant.initSkills(row.at(8));
    mapWardrobe(servant, row.at(10), row.at(11));
    return servant;
}

Wife wifeFrom(const TableSet& tables, const WifeRow& config, const Value& row)
{
    // The wife starts from what the tables give her, and the answer then overwrites it. That is
    // why a missing charm keeps the value from newWife instead of becoming 0.
    Wife wife = newWife(tables, config.wifeID);
    wife.favor = row.at(2).integer();
    initSkill(config, wife, row.at(3));
    wife.place = row.at(4).int32();
    wife.charm = row.at(5).integerOr(wife.charm);
    mapWardrobe(wife, row.at(6), row.at(7));
    return wife;
}

/// The login's short form of an heir or a spouse; the heirs' own request brings the rest.
Child childFrom(const Value& row)
{
    return {.childID = row.at(1).int32(), .mommy = row.at(2).int32Or(0), .attributes = attributesFrom(row, 3)};
}

Heir heirFrom(const Value& row)
{
    Heir heir{childFrom(row)};
    heir.status = static_cast<MarriageState>(row.at(7).int32Or(0));
    // An empty spouse row means none, and the family keeps its default; decoding it as a child
    // would ask for an id that is not there.
    if (const Value& spouse = row.at(8); !spouse.items().empty())
        heir.family = {childFrom(spouse)};
    return heir;
}

void mapHousehold(PlayerRecord& record, const TableSet& tables, const Value& answer)
{
    // The record is a copy of the present one, so without clearing, servants that the answer no
    // longer lists would stay. The same holds for the wives and children below.
    record.servants.clear();
    for (Servant& servant : answer["servant"].map(servantFrom))
        if (tables.find<ServantRow>(servant.servantID))
            record.servants[servant.servantID] = std::move(servant);
    record.wives.clear();
    // The table row is looked up before decoding here, as wifeFrom needs it; a wife without one is
    // skipped.
    for (const Value& row : answer["wives"].items())
        if (const auto* config = tables.find<WifeRow>(row.at(1).int32()))
            record.wives[config->wifeID] = wifeFrom(tables, *config, row);
    record.childs.clear();
    for (Heir& heir : answer["child"].map(heirFrom))
        record.childs[heir.childID] = std::move(heir);
    record.exileServants = idsFrom(answer["exileServant"]);
    record.exileWifes = idsFrom(answer["exileWives"]);
}

void mapBag(PlayerRecord& record, const TableSet& tables, const Value& answer)
{
    record.props.clear();
    // Items unknown to the tables are left out. A repeated id replaces the earlier entry rather
    // than adding to it, unlike a servant's fruits.
    for (const Value& row : answer["props"].items())
        if (const int propID = row.at(1).int32(); tables.find<PropRow>(propID))
            record.props[propID] = {.number = row.at(2).integer(), .getTime = row.at(3).integerOr(0)};
    record.skinProps.clear();
    for (const Value& row : answer["skin"].items())
        record.skinProps[row.at(1).int32()] = row.at(2).integer();
}

void mapGates(PlayerRecord& record, const Value& answer)
{
    // Each pair joins a position in the answer to a member of the record, so one loop fills all
    // these switches.
    for (const auto& [position, field] : switchPositions)
        record.*field = answer["keys"].at(position).flagOr();
    record.isOpenCDKey = answer["codeSwitchInfo"].at(1).flagOr();

    const Value& lock = answer["lock"];
    record.isHadAdultChild = lock.at(1).int32Or(0);
    record.findOpenOfficeLV = lock.at(2).int32Or(0);
    record.demonOpenOfficeLV = lock.at(4).map(&Value::int32);
    // The third entry of the same list that fills demonOpenOfficeLV just above. Here and in the
    // next line a missing level falls back to 1 and 9, not to 0.
    record.cabinetOfficeLv = lock.at(4).at(3).int32Or(1);
    record.battlefieldOfficeLv = lock.at(5).int32Or(9);
}

WelfareMemo welfareFrom(const Value& answer)
{
    const Value& welfare = answer["fuli"];
    // These ids come from the base block, not from the welfare one.
    const auto bought = answer["base"].at(14).map(&Value::int32);
    return {.firstRecharge = {bought.begin(), bought.end()},
            .firstFlushMarker = welfare.at(1).at(1).int32Or(-1),
            .isFirstFlushClaimed = welfare.at(1).at(2).flagOr(),
            .monthOvertime = welfare.at(3).integerOr(0),
            .yearOvertime = welfare.at(8).integerOr(0),
            .tWelfareID = welfare.at(11).map(&Value::int32),
            .shareGiftsLeft = answer["share"].at(2).int32Or(0)};
}

GameNotice noticeFrom(const Value& row)
{
    return {.title = row.at(1).textOr(), .label = row.at(2).textOr(), .body = row.at(3).textOr()};
}

AllianceNoticeMemo allianceNoticeFrom(const Value& row)
{
    return {.startTime = row.at(1).textOr(), .endTime = row.at(2).textOr(), .message = row.at(3).textOr()};
}

UpdateRewardMemo updateRewardFrom(const Value& row)
{
    return {.version = row.at(1).int32Or(0),
            .text = row.at(2).textOr(),
            .reward = awardsFrom(row.at(3)),
            .downloadUrl = row.at(4).textOr(),
            .isTaken = row.at(5).flagOr(),
            .gameID = row.at(6).textOr(),
            .subAppID = row.at(7).textOr(),
            .channelID = row.at(8).textOr(),
            .invitedVersion = row.at(9).int32Or(0)};
}

SevenDayMemo sevenDayWindowFrom(const Value& pair)
{
    // A missing or short pair gives a default memo, so the positions below are read only when both
    // exist.
    if (pair.size() < 2)
        return {};
    return {.startsAt = pair.at(1).integerOr(0), .endsAt = pair.at(2).integerOr(0)};
}

/// The arguments are all decoded before the first is stored.
template <class... Memos>
void commit(PlayerRecord record, Memos... memos)
{
    // The memos after this are stored by type, one place for each, so two of the same type in one
    // call would overwrite each other.
    userModel().edit([&](PlayerRecord& own) { own = std::move(record); });
    ((sceneData<Memos>() = std::move(memos)), ...);
}

} // namespace

void roleDataMapping(const Value& answer)
{
    const TableSet& tables = serverData().tables();
    // Decoding into a copy means that a failure part way leaves the player's model as it was, and
    // that fields the answer does not carry keep their values.
    PlayerRecord record = userModel();
    mapBase(record, answer["base"]);
    mapHousehold(record, tables, answer);
    mapBag(record, tables, answer);
    mapGates(record, answer);
    record.initCampaign(answer["map"]);
    record.initCountryData(answer["userCountryInfo"]);
    for (const Value& entry : answer["crossUrl"].items())
        record.crossUrl[entry.at(1).int32()] = entry.at(2).textOr();

    userModel().edit([&] {
        // The order in which arguments are evaluated is not fixed, but the record can be moved
        // here because the other arguments read only the answer.
        commit(std::move(record), welfareFrom(answer),
               NoticeMemo{answer["notice"].map(noticeFrom), loginGuidePosition(answer) != 0},
               allianceNoticeFrom(answer["allianceNotice"]), updateRewardFrom(answer["update"]),
               sevenDayWindowFrom(answer["first7day"]), UnlockMemo{answer["lock"].at(3).map(&Value::int32)});
        runtimeData().isInGame = true;
        // Comes last, so that listeners see the stored record, the memos and isInGame already set.
        userModel().loginMapped.emit(answer);
    });
}

int loginGuidePosition(const Value& answer)
{
    // With tiaoguo set the guide counts as finished whatever the answer says; otherwise a missing
    // position is 0, which roleDataMapping turns into a false flag in the NoticeMemo.
    return runtimeData().other().tiaoguo ? finishedGuide : answer["base"].at(16).int32Or(0);
}
