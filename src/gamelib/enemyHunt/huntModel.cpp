#include "gamelib/enemyHunt/huntModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "model/player.hpp"
#include "model/stateBonus.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/items.hpp"
#include "rules/strengtheningSign.hpp"
#include "util/numlib.hpp"

namespace enemyHunt {
namespace {

/// The shop stands over the panel that opened it.
constexpr int shopLevel = 13;
constexpr std::string_view restoreWay = "Восстановить советника";
constexpr std::string_view chestWay = "Колдовство после открытия сундука с сокровищами";

std::vector<eventPanels::DamageRow> damageRows(const Value& rows)
{
    return rows.map([](const Value& row) {
        return eventPanels::DamageRow{.name = row.at(1).textOr(""),
                                      .damage = row.at(3).integerOr(0),
                                      .player = {row.at(4).integerOr(0), 0},
                                      .honorID = row.at(5).int32Or(0)};
    });
}

} // namespace

void HuntModel::send(std::string_view cmd, Value fields, Callback<const Value&> onAnswer)
{
    fields.set("cmd", cmd);
    call(std::move(fields), std::move(onAnswer));
}

void HuntModel::reqEnter(Callback<> onEntered)
{
    send(variant.commands.enter, Value::record(), [=, this](const Value& answer) {
        mappingEnter(answer);
        onEntered();
    });
}

void HuntModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    timeRefresh = info.at(1).int32Or(0);
    qiangHuaTimes = strengtheningSign::held(info.at(3).int32Or(0));
    qiangHuaPercent = AwardEntry::from(info.at(4)).sub;
    refreshTime = answer["refresh"].map([](const Value& row) {
        return eventPanels::PollRow{row.at(1).numberOr(0), row.at(2).numberOr(0), row.at(3).int32Or(0)};
    });
}

void HuntModel::mapCounts(const Value& info)
{
    hubState.chances = info.at(1).int32Or(0);
    hubState.chanceClock = info.at(2).integerOr(0);
    hubState.boughtToday = info.at(3).int32Or(0);
    hubState.allianceCurNum = info.at(4).int32Or(0);
}

void HuntModel::mapLists(const Value& answer)
{
    hubState.npcs = answer["npc"].map([](const Value& row) {
        return HuntNpcRow{
            .npcID = row.at(1).int32Or(0), .left = row.at(5).numberOr(0), .killerName = row.at(6).textOr("")};
    });
    const int awardsAt = variant.layout.noticeAwards;
    hubState.notices = answer["tNotice"].map([awardsAt](const Value& row) {
        return HuntNotice{
            .name = row.at(1).textOr(""), .npcID = row.at(3).int32Or(0), .awards = awardsFrom(row.at(awardsAt))};
    });
}

void HuntModel::reqEnterFight(enemyHunts::IntoType intoType, Callback<> onDone)
{
    send(variant.commands.hub, {{"intoType", static_cast<int>(intoType)}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        mapCounts(info);
        hubState.allianceMaxNum = info.at(5).int32Or(0);
        hubState.lastNpcIndex = info.at(6).int32Or(0);
        hubState.lastNpcID = info.at(7).int32Or(0);
        hubState.allianceID = info.at(8).int32Or(0);
        mapLists(answer);
        const Value& my = answer["my"];
        hubState.myPlace = eventKit::Place::from(my.at(1)).text;
        hubState.myScore = my.at(2).integerOr(0);
        hubState.myName = my.at(3).textOr("");
        hubState.rank = answer["rank"].map([](const Value& row) {
            return ScoreLine{
                .name = row.at(1).textOr(""), .score = row.at(3).integerOr(0), .userID = row.at(4).integerOr(0)};
        });
        setServantAdd(answer["welfare"]);
        onDone();
    });
}

void HuntModel::reqExplore(Callback<const SearchResult&> onDone)
{
    send(variant.commands.search, Value::record(), [=, this](const Value& answer) {
        const Value& found = answer["npc"];
        const SearchResult result{.found = static_cast<enemyHunts::Found>(found.at(1).int32Or(0)),
                                  .npcID = found.at(2).int32Or(0),
                                  .npcIndex = found.at(3).int32Or(0)};
        const Value& info = answer["info"];
        mapCounts(info);
        hubState.allianceMaxNum = info.at(5).int32Or(0);
        onDone(result);
    });
}

void HuntModel::reqBuyChance(Callback<> onBought)
{
    send(variant.commands.buyChance, Value::record(), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        mapCounts(info);
        mapLists(answer);
        userModel().setTotal(AwardEntry::resource(Resource::gold, info.at(variant.layout.chanceGold).integer()));
        onBought();
    });
}

int HuntModel::spanMinutes() const
{
    const auto* office = serverData().tables().find<OfficeRow>(userModel().officeLV);
    return office ? variant.spanOf(*office) : 0;
}

std::optional<ActiveTimeDetail> HuntModel::schedule() const
{
    return eventKit::EventPhase(variant.phases).schedule();
}

eventPhase::Status<eventPhase::Daily> HuntModel::getTimeStatus() const
{
    return eventKit::EventPhase(variant.phases).getTimeStatus();
}

const DemonNpcRow* HuntModel::npc(int npcID) const
{
    return variant.npc(serverData().tables(), npcID);
}

eventPanels::EnemyInfo HuntModel::enemyInfo(int npcID) const
{
    const DemonNpcRow* row = npc(npcID);
    if (!row)
        return {};
    // The full health comes with each fight's answer; the table's is the server's first count.
    const bool isOpenFight = fight.enemy.npcID == npcID && fightMaxBlood > 0;
    return {
        .npcName = row->npcName, .maxBlood = isOpenFight ? fightMaxBlood : row->maxBlood, .struckScore = killPoints};
}

eventPanels::PlayerKey HuntModel::self() const
{
    return {userModel().userID, 0};
}

Amount HuntModel::fightValue(int servantID) const
{
    return player::getServantFightValue(servantID);
}

void HuntModel::mapFight(const eventPanels::Encounter& at, const Value& answer)
{
    const Value& info = answer["info"];
    const Value& enemy = answer["npc"];
    fightMaxBlood = enemy.at(4).integerOr(0);
    fight.enemy = {.npcID = enemy.at(2).int32Or(at.npcID),
                   .health = enemy.at(3).integerOr(0),
                   .killerName = enemy.at(5).textOr("")};
    fight.ranking = damageRows(answer["damage"]);
    fight.enemy.participants = static_cast<int>(fight.ranking.size());
    // The kill's list holds the points first and the item shown third; the panels show the item and the points.
    killAwards = awardsFrom(info.at(5));
    killPoints = killAwards.empty() ? 0 : killAwards.front().amount;
    fight.killAward = killAwards.size() >= 3 ? Awards{killAwards[2]} : Awards{};
    fight.score = info.at(6).integerOr(0);
    fight.isMy = info.at(4).int32Or(0) == 1;
    sortieList = battle::SortieList::from(answer["servant"]);
}

void HuntModel::reqJoinFight(const eventPanels::Encounter& at, Callback<> onDone)
{
    send(variant.commands.join,
         {{"npcIndex", at.index}, {"fresh", timelib::formatDebugDateOther(timelib::getCurTime())}},
         [=, this](const Value& answer) {
             mapFight(at, answer);
             // A join pays nothing: the kill was paid on the answer of its blow.
             fight.score = 0;
             onDone();
         });
}

void HuntModel::reqStartFight(const eventPanels::Encounter& at, int servantID, Amount fightPower,
                              Callback<const eventPanels::BlowResult&> onDone)
{
    send(variant.commands.blow, {{"servantID", servantID}, {"fightPower", fightPower}}, [=, this](const Value& answer) {
        const Value& welfare = answer["welfare"];
        if (welfare.at(1).int32Or(0) == 1) {
            setServantAdd(welfare.at(2));
            onDone({.bonusChanged = true, .message = answer["msg"].textOr("")});
            return;
        }
        mapFight(at, answer);
        hubState.allianceCurNum = answer["info"].at(8).int32Or(hubState.allianceCurNum);
        // The kill's award is the killer's once, on the answer of the killing blow.
        if (fight.isMy)
            userModel().award(killAwards);
        onDone({});
    });
}

void HuntModel::reqRestoreServant(int servantID, Callback<> onDone)
{
    send(variant.commands.restore,
         {{"servantID", servantID}, {"propID", Item::restoreOrder}, {"attackType", enemyHunts::huntSortie}},
         [=, this](const Value&) {
             userModel().reduce(AwardEntry::item(Item::restoreOrder));
             sortieList.restore(servantID);
             logServerUtil().logItemUse(Item::restoreOrder, userModel().propNumber(Item::restoreOrder),
                                        std::string(restoreWay));
             onDone();
         });
}

void HuntModel::reqOpenCowry(const eventPanels::Encounter& at, int keyID,
                             Callback<const eventPanels::ChestOpening&> onDone)
{
    send(variant.commands.chest, {{"npcIndex", at.index}}, [=, this](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        const std::string playerInfo = answer["open"].at(1).textOr("");
        const bool isMine = playerInfo.empty();
        opened.insert(at.index);
        if (isMine) {
            userModel().reduce(AwardEntry::item(keyID));
            userModel().award(reward);
        }
        const Value& info = answer["info"];
        hubState.chances = info.at(1).int32Or(0);
        hubState.chanceClock = info.at(2).integerOr(0);
        hubState.allianceCurNum = info.at(4).int32Or(0);
        mapLists(answer);
        logServerUtil().logItemUse(keyID, userModel().propNumber(keyID), std::string(chestWay));
        onDone({.isMine = isMine, .awards = isMine ? reward : Awards{}, .openerLabel = playerInfo});
    });
}

void HuntModel::openShop(Callback<> onClosed)
{
    const TableSet& tables = serverData().tables();
    eventKit::openEventShop(
        {.tabs = {eventKit::ShopTab::shop, eventKit::ShopTab::exchange},
         .commands = {.enter = variant.commands.shop,
                      .buy = variant.commands.buy,
                      .exchange = variant.commands.exchange},
         .offers = eventKit::rowsOf<DemonShopRow, eventShop::Offer>(tables),
         .exchanges = eventKit::rowsOf<DemonExchangeRow, eventShop::Exchange>(tables),
         .canBuy = [this] { return getTimeStatus().state == eventPhase::Daily::inHours; },
         .goldOnly = true,
         .priceTaking = eventKit::PriceTaking::goldInAnswer,
         .exchangePriceOf =
             [](const eventShop::Exchange& exchange, int times) {
                 const auto* row = serverData().tables().find<DemonExchangeRow>(exchange.exchangeID);
                 return numlib::sumNeedPoint(
                     {.needIntegral = exchange.integral, .hadExhange = times, .mutiple = row ? row->mutiple : 0});
             },
         .backLevel = shopLevel,
         .onClosed = std::move(onClosed),
         .sign = eventKit::SignRow{.percent = qiangHuaPercent,
                                   .signs = [this] { return qiangHuaTimes; },
                                   .setSigns = [this](int signs) { qiangHuaTimes = signs; }}});
}

} // namespace enemyHunt
