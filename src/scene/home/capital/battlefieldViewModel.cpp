/*
 * Sends the capital's commands and folds their answers into the view model: map cells, the
 * player's residence, enthusiasm, holdings and battle results. Entering comes first, because it
 * sets the address, the area and the grids on which later answers are placed. Plunder and dispatch
 * share baseCall, so a refusal of either is sorted by its code in refuse and can lead to a fresh
 * entry, a reread of the building or another attempt. Collection times go to the scene's HubMemo
 * rather than the model, and are rewritten by the fetch of holdings, by a won dispatch and by a
 * collection.
 */
#include "scene/home/capital/battlefieldViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/capital.hpp"
#include "rules/commands/capitalPoints.hpp"
#include "rules/items.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/systemAreaConfigRow.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace capital {
namespace {

// Key under which the user's crossUrl map holds the capital's address.
constexpr int capitalActivity = 503;
constexpr int capitalAreaRow = 3;
constexpr float dialogSize = 30;

// Dispatch, collection and the fetch of holdings build their HubMemo keys here, so that an entry
// written by one is found and erased by another. The order is institute, level, position.
std::int64_t keyOf(int institute, int level, int position)
{
    return holdingKey(institute, level, position);
}

// Level and position go out as BuildingRef holds them, counted from 0; the 1 is added only where a
// GridPoint is needed.
void addBuildingFields(Value& fields, const BuildingRef& building)
{
    fields.set("houseType", static_cast<int>(building.kind));
    fields.set("houseLevel", building.level);
    fields.set("houseID", building.position);
}

void oneButton(std::string text, Callback<> onRead)
{
    gUI::showTextOption(
        {.text = std::move(text), .showType = gUI::ShowType::okAlone, .fontSize = dialogSize, .okListener = onRead});
}

} // namespace

// Reads areaID at the moment of the call, so mappingEnterUrl has to run before it; until then the
// area is 0.
Value BattlefieldViewModel::request(std::string_view cmd) const
{
    Value fields = crossServer::groupRequest(cmd, areaID);
    fields.set("userID", userModel().userID);
    return fields;
}

// The area is set even when the address is missing and false is returned. If several rows match,
// the last one wins.
bool BattlefieldViewModel::mappingEnterUrl()
{
    const auto url = userModel().crossUrl.find(capitalActivity);
    for (const SystemAreaConfigRow& row : serverData().table<SystemAreaConfigRow>())
        if (row.activeType == capitalAreaRow)
            areaID = row.areaID;
    if (url == userModel().crossUrl.end())
        return false;
    runtimeData().areaRankUrl = url->second;
    return true;
}

void BattlefieldViewModel::reqEnter(Callback<> onEntered)
{
    // Without the capital's own address every command would go to whatever another screen left there.
    if (!mappingEnterUrl())
        return void(gUI::toast("Столица сейчас закрыта"));
    // The entry's answer is applied only after reqMember has called back, so onEntered runs with
    // both done. The inner callback holds its own copy of the answer, because the outer reference
    // need not live that long.
    call(request(capital::enter.code), [=, this](const Value& answer) {
        gReq::reqMember(keepingAlive([=, this] {
            mappingEnter(answer);
            onEntered();
        }));
    });
}

// The awards are emptied before the request because mappingEnter replaces them only when the
// answer has "receive"; otherwise those of the former entry would stay and be counted again.
void BattlefieldViewModel::reqRenew(Callback<> onRenewed)
{
    settlementAwards.clear();
    call(request(capital::enter.code), [=, this](const Value& answer) {
        mappingEnter(answer);
        onRenewed();
    });
}

// The lists are parsed into locals before a field changes, so an exception thrown while parsing
// them would leave the model as it was. Parts absent from the answer mostly keep their former
// value, which lets a renewal bring only what is new.
void BattlefieldViewModel::mappingEnter(const Value& answer)
{
    const Value& config = answer["config"];
    std::vector<SettlementRow> receive = answer["receive"].map(&SettlementRow::from);
    std::vector<ActivityWindow> windows = answer["time"].map(&ActivityWindow::from);
    std::vector<DispatchEntry> sent = answer["servantList"].map(&DispatchEntry::from);
    std::vector<NoticeRow> notices = answer["newNotice"].map(&NoticeRow::from);
    mappingEnterUrl();
    // The grids must exist before the map is placed below: grid() uses at(), which throws for a
    // kind that has no entry yet.
    for (const Kind kind : {Kind::residence, Kind::culture, Kind::politics, Kind::trade})
        grids[kind] = gridOf(serverData().tables(), kind);
    noHouseConfig = {.perHour = config.at(1).integer(), .limit = config.at(2).integer()};
    fightLimit = config.at(3).int32();
    collTimeInterval = config.at(4).integer();
    // An absent share falls back to the header's initial value, not to the one an earlier entry
    // brought.
    deductPercent = config.at(5).isPresent() ? config.at(5).number() : 0.5;
    percentAdd = answer["additionaBase"].isPresent() ? answer["additionaBase"].number() : 0.1;
    if (const Value& house = answer["myHouse"]; house.isList()) {
        ownHouseLevel = house.at(1).int32();
        ownHouseID = house.at(2).int32();
        ownEnergy = house.at(3).integer();
        myFightTimes = house.at(4).int32();
        myLastSettlement = house.at(5).integer();
        myManorRed = house.at(6).int32Or(0) == 1;
    }
    if (answer["receive"].isPresent())
        settlementAwards = std::move(receive);
    if (answer["map"].isPresent())
        placeCells(Kind::residence, answer["map"]);
    if (answer["newNotice"].isPresent())
        battleNotices = std::move(notices);
    if (answer["time"].isPresent())
        tActivityTime = std::move(windows);
    // A list that is present but empty clears the dispatches, while an absent one leaves them
    // alone. If a servant comes twice, the later entry stays.
    if (answer["servantList"].isPresent())
        hasSentlist.clear();
    for (const DispatchEntry& entry : sent)
        hasSentlist[entry.servantID] = entry;
    isShowAward = false;
}

// Rows count level and position from 0, the grid from 1. Level 1, position 6 becomes the point {2,
// 7}; with a single building on the top level that is row 3, column 1. Cells the answer doesn't
// name stay as they were.
void BattlefieldViewModel::placeCells(Kind kind, const Value& rows)
{
    for (const Value& row : rows.items()) {
        const MapCell cell = MapCell::from(row, kind);
        setCell(kind, curBottomIndex(grid(kind), {cell.level + 1, cell.position + 1}), cell);
    }
}

void BattlefieldViewModel::setCell(Kind kind, GridCell at, MapCell value)
{
    cells[kind][{at.row, at.column}] = std::move(value);
}

// Null means that no answer has filled the cell yet, not that the building is free. The pointer
// leads into the map itself: inserting other cells leaves it valid, but setCell on the same cell
// changes what it shows.
const MapCell* BattlefieldViewModel::cellAt(Kind kind, GridCell at) const
{
    const auto table = cells.find(kind);
    if (table == cells.end())
        return nullptr;
    const auto found = table->second.find({at.row, at.column});
    return found == table->second.end() ? nullptr : &found->second;
}

// `near` counts from 1 and the command from 0, so the point {1, 1} asks for level 0, position 0.
void BattlefieldViewModel::reqMap(Kind kind, GridPoint near, Callback<> onComplete, Callback<> onRefused)
{
    Value fields = request(capital::map.code);
    fields.set("houseType", static_cast<int>(kind));
    fields.set("houseLevel", near.level - 1);
    fields.set("houseID", near.position - 1);
    call(std::move(fields),
         [=, this](const Value& answer) {
             std::vector<NoticeRow> notices = answer["newNotice"].map(&NoticeRow::from);
             placeCells(kind, answer["map"]);
             if (answer["newNotice"].isPresent())
                 battleNotices = std::move(notices);
             onComplete();
         },
         {.errFunc = [onRefused](const Value&) { tryCall(onRefused); }});
}

// Replaces houseInfo, with nothing if the building has no holder, and rewrites its map cell to
// match. A plunder takes its enemy from houseInfo and a won dispatch takes the end of the
// collection, so the building attacked has to be the one last opened here.
void BattlefieldViewModel::reqHouseDetail(const BuildingRef& building, Callback<> onComplete)
{
    Value fields = request(capital::detail.code);
    addBuildingFields(fields, building);
    call(std::move(fields), [=, this](const Value& answer) {
        houseInfo = HolderRecord::from(answer["hold"]);
        MapCell cell{.level = building.level, .position = building.position};
        if (houseInfo) {
            cell.userID = houseInfo->userID;
            cell.areaType = houseInfo->areaType;
            cell.nickName = houseInfo->nickName;
            cell.end = houseInfo->end;
        }
        setCell(building.kind, building.cell, cell);
        onComplete();
    });
}

void BattlefieldViewModel::baseCall(Value data, Callback<const Value&> ackFunc, Callback<> onRefused,
                                    const BuildingRef& building)
{
    // Copied before the move below empties `data`: refuse needs the full request to send it again
    // when the player chooses to go on.
    const Value sent = data;
    call(std::move(data), ackFunc,
         {.errFunc = [=, this](const Value& answer) { refuse(sent, answer, ackFunc, onRefused, building); },
          .minus7 = OtherStat::ownRefusalAlone});
}

// Both verdicts are reset first, so the outcome of an earlier battle can't be taken for this one.
void BattlefieldViewModel::refuse(const Value& sent, const Value& answer, Callback<const Value&> ackFunc,
                                  Callback<> onRefused, const BuildingRef& building)
{
    // Only the capital's own refusals reach here; the queue shows every other one and runs nothing after it.
    isWin = isSuccess = Verdict::none;
    const auto refused = [onRefused] {
        if (onRefused)
            onRefused();
    };
    // A refusal without a code reads as -1 and falls to the default branch, which only rereads the
    // building.
    switch (answer["msg"].integerOr(-1)) {
    case 0:
        return oneButton("Вы исключены из союза. Вступите в союз, чтобы сражаться", [refused] {
            // The alliance is dropped from the local record before onRefused runs, so whatever
            // that opens already sees a player without one.
            userModel().edit([](PlayerRecord& record) { record.alliance.allianceID = 0; });
            refused();
        });
    // The player's own count was out of step with the server's. Entering again fetches the current
    // one, and onRefused waits for it.
    case 3: return oneButton("Не хватает боевого духа", [=, this] { reqRenew(refused); });
    case 1:
        // The detail is read before the dialog, since going on needs the new holder in houseInfo.
        return reqHouseDetail(building, [=, this] {
            if (building.kind == Kind::residence)
                return oneButton("У резиденции сменился владелец", refused);
            gUI::showTextOption({.text = "У точки сменился владелец. Продолжить атаку?",
                                 .fontSize = dialogSize,
                                 .okText = "Продолжить",
                                 .okListener =
                                     [=, this] {
                                         // Only the enemy changes, to zeros if the point has
                                         // become free; servants and bought levels go out as first
                                         // sent. The attempt passes through baseCall again, so
                                         // another change of holder brings the same question.
                                         Value again = sent;
                                         again.set("enemyUserID", houseInfo ? houseInfo->userID : 0);
                                         again.set("enemyAreaType", houseInfo ? houseInfo->areaType : 0);
                                         baseCall(std::move(again), ackFunc, onRefused, building);
                                     },
                                 .cancelListener = refused});
        });
    case 2: return reqHouseDetail(building, [=] { oneButton("У резиденции сменился владелец", refused); });
    default: return reqHouseDetail(building, [] {});
    }
}

// Plunders a residence. The request carries office and honour of both sides, the enemy's from
// houseInfo, or zeros when nobody holds the building.
void BattlefieldViewModel::reqHouseFight(const BuildingRef& building, Callback<> onComplete, Callback<> onRefused)
{
    Value fields = request(capital::plunderResidence.code);
    fields.set("houseID", building.position);
    fields.set("houseLevel", building.level);
    fields.set("enemyAreaType", houseInfo ? houseInfo->areaType : 0);
    fields.set("enemyUserID", houseInfo ? houseInfo->userID : 0);
    fields.set("officeLV", userModel().officeLV);
    fields.set("honorID", userModel().honorID);
    fields.set("exp", userModel().exp);
    fields.set("enemyHonorID", houseInfo ? houseInfo->honorID : 0);
    fields.set("enemyOfficeLV", houseInfo ? houseInfo->officeLV : 0);
    fields.set("houseRow", building.cell.row);
    fields.set("houseColumn", building.cell.column);
    fields.set("houseType", 0);
    baseCall(
        std::move(fields),
        [=, this](const Value& answer) {
            const auto verdict = static_cast<Verdict>(answer["pkStat"].int32());
            enemyHonours = answer["info"].at(2).at(3).integerOr(0);
            isWin = verdict;
            // An attempt is spent whether the battle is won or lost. A refusal doesn't come this
            // way and leaves the count alone.
            --myFightTimes;
            if (verdict == Verdict::won) {
                setCell(Kind::residence, building.cell,
                        {.level = building.level,
                         .position = building.position,
                         .userID = userModel().userID,
                         .areaType = crossServer::loginArea(),
                         .nickName = userModel().nickName});
                // The player moves, so his former residence is left without a holder. This has to
                // precede the two assignments below: afterwards the old place would be forgotten
                // and the residence just won would be emptied. With level 2, position 7 as the old
                // home, the point {3, 8} is cleared, in column 2 of that level's second row.
                if (ownHouseLevel != -1)
                    setCell(Kind::residence, curBottomIndex(grid(Kind::residence), {ownHouseLevel + 1, ownHouseID + 1}),
                            {.level = ownHouseLevel, .position = ownHouseID});
                ownHouseLevel = building.level;
                ownHouseID = building.position;
            }
            onComplete();
        },
        onRefused, building);
}

// `order` is taken by value and copied into the callback, so the team and levels applied to the
// answer are those that were sent, whatever the panel holds by then.
void BattlefieldViewModel::reqdispath(DispatchOrder order, Callback<> onComplete, Callback<> onRefused)
{
    Value fields = request(capitalPoints::dispatch.code);
    addBuildingFields(fields, order.building);
    fields.set("enemyUserID", order.enemyUserID);
    fields.set("enemyAreaType", order.enemyArea);
    // Servants 4 and 9 give "4,9"; an empty team gives an empty string.
    std::string servants;
    for (const int servantID : order.servantIDs)
        servants += (servants.empty() ? "" : ",") + std::to_string(servantID);
    fields.set("servantIDStr", servants);
    // Pairs of attribute number and bought level: attack 2, critical damage 0 and health 5 give
    // "1,2;2,0;3,5".
    fields.set("additional",
               fmt::format("1,{};2,{};3,{}", order.bonus.attack, order.bonus.critDamage, order.bonus.health));
    fields.set("houseRow", order.building.cell.row);
    fields.set("houseColumn", order.building.cell.column);
    baseCall(
        std::move(fields),
        [=, this](const Value& answer) {
            const auto duel = DuelInfo::from(answer["Info"]);
            const Awards reward = answer["Reward"].isList() ? awardsFrom(answer["Reward"]) : Awards{};
            const auto verdict = static_cast<Verdict>(answer["pkStat"].int32());
            const BuildingRef& building = order.building;
            // Assigned even when empty, so taking a free point also clears the enemy of the
            // dispatch before it.
            enemyInfo = duel;
            totolAward = 0;
            if (duel) {
                mappingPreFightData(*duel);
                // The own team is worked out before the reward is credited, so it shows the
                // strength the servants had going in.
                mappingMyservantData(order.servantIDs, order.bonus);
                userModel().award(reward);
                for (const AwardEntry& entry : reward)
                    totolAward += entry.amount;
            }
            // The cost is paid after a defeat too, and for a free point. A level without a table
            // row costs nothing here.
            if (const ResConfigRow* row = pointRowOf(building.kind, building.level))
                ownEnergy -= row->costEnergy;
            isSuccess = verdict;
            Seconds end = 0;
            if (verdict == Verdict::won) {
                const ResConfigRow* row = pointRowOf(building.kind, building.level);
                // Beating a holder takes over what is left of his collection, while a free point
                // starts a whole one. At time 1000 with collectionSec 3600 a free point ends at
                // 4600; one held until 2500 still ends at 2500.
                end = duel && houseInfo ? houseInfo->end : timelib::getCurTime() + (row ? row->collectionSec : 0);
                setCell(building.kind, building.cell,
                        {.level = building.level,
                         .position = building.position,
                         .userID = userModel().userID,
                         .areaType = crossServer::loginArea(),
                         .end = end});
                // The moment of taking stands in for a last collection, so the wait for the first
                // one counts from now.
                sceneData<HubMemo>()
                    .battlefieldRes[keyOf(static_cast<int>(building.kind), building.level, building.position)] =
                    timelib::getCurTime();
            }
            // Runs after a defeat as well, with `end` still 0.
            refreshServant2(order.servantIDs, static_cast<int>(building.kind), building.level, end);
            onComplete();
        },
        onRefused, order.building);
}

// Servants the user model doesn't know are skipped, so `fighters` can be shorter than `servantIDs`
// and the two must not be matched by index.
void BattlefieldViewModel::mappingMyservantData(const std::vector<int>& servantIDs, const TeamBonus& bonus)
{
    const ServantStats stats = player::servantStats();
    myTServant = {.bonus = bonus};
    for (const int servantID : servantIDs)
        if (const auto found = userModel().servants.find(servantID); found != userModel().servants.end())
            myTServant.fighters.push_back(
                ownTeamFighter(serverData().tables(), stats, found->second, bonus.health, percentAdd));
}

// Uses the same percentAdd as the player's side, so the two teams can be compared.
void BattlefieldViewModel::mappingPreFightData(const DuelInfo& duel)
{
    enemyTServant = {.bonus = duel.bonus};
    for (const GarrisonServant& servant : duel.garrison)
        enemyTServant.fighters.push_back(
            garrisonFighter(serverData().tables(), servant, duel.bonus.health, percentAdd));
}

void BattlefieldViewModel::reqDefendInfo(Callback<> onComplete)
{
    call(request(capital::catchUp.code), [=, this](const Value& answer) {
        defendInfo = answer["info"].map(&DefenceRecord::from);
        // Tells a loaded but empty record list from one that was not asked for yet.
        hasDefendInfo = true;
        myManorRed = false;
        onComplete();
    });
}

void BattlefieldViewModel::reqGetNotice(Callback<> onComplete)
{
    call(request(capital::getNotice.code), [=, this](const Value& answer) {
        // Replaces the notices outright; entry and map answers do so only when they bring
        // "newNotice".
        battleNotices = answer["info"].map(&NoticeRow::from);
        onComplete();
    });
}

// May run on a model that has not been entered, as right after login, and then counts with the
// header's interval of 300 seconds.
void BattlefieldViewModel::reqTerritorial(bool isAsyn, Callback<> onComplete)
{
    Value fields = request(capitalPoints::catchUp.code);
    fields.set("isAsyn", isAsyn ? 1 : 0);
    call(std::move(fields), [=, this](const Value& answer) {
        myHouseInfo = answer["info"].map(&HoldingRow::from);
        auto& held = sceneData<HubMemo>().battlefieldRes;
        // Cleared before filling, so holdings lost since the last fetch disappear from the memo.
        held.clear();
        for (HoldingRow& row : myHouseInfo) {
            // The login's fetch reads the last collection as it came; the model keeps when the next is possible.
            if (row.state == HoldingState::collecting)
                held[keyOf(row.institute, row.level, row.position)] = row.last;
            // From here on `last` means the next possible collection. A row that came with 1000
            // leaves 1000 in the memo and holds 1300 itself, at an interval of 300; adding before
            // the memo is written would count the interval twice.
            row.last += collTimeInterval;
        }
        // Emitted after the whole rebuild, so listeners don't see a half-filled memo.
        sceneData<HubMemo>().flagsChanged.emit();
        onComplete();
    });
}

void BattlefieldViewModel::reqUseProp(int propID, int num, int servantID, Callback<> onComplete, Callback<> onRefused)
{
    Value fields = request(capital::useItem.code);
    fields.set("propID", propID);
    fields.set("servantID", servantID);
    fields.set("num", num);
    call(
        std::move(fields),
        [=, this](const Value& answer) {
            // The shape depends on the item: a plain number for a raid order, a list for a war
            // drum. Both bring the new totals, which replace the fields instead of being added to
            // them.
            const Value& info = answer["info"];
            if (propID == Item::raidOrder) {
                myFightTimes = info.int32();
                gUI::toast(fmt::format("Попытки грабежа +{}", numlib::grouped(num)));
            } else if (propID == Item::warDrum) {
                myLastSettlement = info.at(1).integer();
                ownEnergy = info.at(2).integer();
                getRecoverTime();
                gUI::toast(fmt::format("Боевой дух +{}", numlib::grouped(num * Item::warDrumEnergy)));
            }
            // Items leave the bag only once the server has answered, and by the number asked for.
            userModel().reduce(AwardEntry::item(propID, num));
            onComplete();
        },
        afterUse(onRefused));
}

CallOptions BattlefieldViewModel::afterUse(Callback<> onRefused)
{
    // The server may have used the item before the answer was lost: the capital is entered again, not refused.
    CallOptions options = rereadAfterLoss(keepingAlive([this] { reqRenew([this] { reread.emit(); }); }));
    // The capture moves the old handler out before the assignment replaces it. Inside the lambda
    // `reread` is that handler, not the signal of the same name. A line fault runs it instead of
    // onRefused.
    options.errFunc = [reread = std::move(options.errFunc), onRefused](const Value& heard) {
        if (isLineFault(heard))
            reread(heard);
        else
            tryCall(onRefused);
    };
    return options;
}

// The callback keeps its own copy of `holding`, so the list it came from may be replaced while the
// request is under way.
void BattlefieldViewModel::reqSettlement(const HoldingRow& holding, Callback<const Collection&> onComplete)
{
    Value fields = request(capitalPoints::collect.code);
    fields.set("teamID", holding.teamID);
    fields.set("HouseID", holding.position);
    fields.set("HouseType", holding.institute);
    fields.set("HouseLV", holding.level);
    call(std::move(fields), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        Collection collection{.next = info.at(1).integer() + collTimeInterval,
                              .shown = awardsFrom(info.at(2)),
                              .total = info.at(4).integerOr(0)};
        // Kept apart because `shown` may be condensed below, while the user model must be credited
        // with the entries as they came.
        const Awards gained = collection.shown;
        if (const Value& plunder = info.at(3); plunder.size() > 0)
            collection.plunder = {plunder.at(1).textOr(), plunder.at(2).integerOr(0), plunder.at(3).integerOr(0)};
        // Only the first entry is tested and then all are summed, which relies on servant gains
        // not being mixed with others. Three servants with 10, 20 and 30 are shown as one entry of
        // 60.
        if (!gained.empty() && gained.front().kind == AwardKind::servant) {
            Amount sum = 0;
            for (const AwardEntry& entry : gained)
                sum += entry.amount;
            collection.shown = {AwardEntry::servant(1, ServantSub::bookExp, sum)};
        }
        auto& held = sceneData<HubMemo>().battlefieldRes;
        const auto key = keyOf(holding.institute, holding.level, holding.position);
        const Seconds at = info.at(1).integer();
        // No further collection is awaited once the point was plundered or the last one reached
        // its end. With the end at 5000, a collection at 4700 stays in the memo and one at 5000
        // removes it.
        if (holding.state == HoldingState::plundered || collection.plunder || at >= holding.end)
            held.erase(key);
        else
            held[key] = at;
        userModel().award(gained);
        onComplete(collection);
    });
}

} // namespace capital
