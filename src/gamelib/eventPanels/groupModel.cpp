/*
 * Carries the requests and shared state of an event that runs either on one server or across a
 * group of them, with `rules.isCross` choosing the path. Requests leave through `send`, which adds
 * the command and, where needed, the group's address; the answers then update the counters, the
 * sorties or the state that a derived class decodes in `mappingEnter`. Across servers the group's
 * record and the pass must be settled before the event's own entry is sent, and a player without
 * the pass never sends it from `reqEnter`. The shop sends its own commands, so it is given the
 * address and callbacks into the counters instead.
 */
#include "gamelib/eventPanels/groupModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/eventPanels/eventAnswers.hpp"
#include "model/player.hpp"
#include "model/stateBonus.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

namespace eventPanels {

// A cross-server event with no configuration row keeps `areaID` at 0 and an empty server list. The
// rules are copied, but their `string_view` members are not deep copies, so the text behind them
// must outlive the model.
GroupModel::GroupModel(const GroupRules& rules, const groupEvents::Commands& commands)
    : rules(rules), commands(commands)
{
    if (rules.isCross)
        if (const auto* config = serverData().tables().find<MultiAreaConfigRow>(rules.activeType)) {
            areaID = config->areaID;
            areaList = config->areaList;
        }
}

void GroupModel::reqEnter(Callback<> onEntered)
{
    // The answer is decoded before `onEntered` runs, so the callback can already read the new
    // state. The lambda is copied into the cross-server callback below, which may run after this
    // function has returned.
    const auto enter = [=, this] {
        send(commands.enter, Value::record(), [=, this](const Value& answer) {
            mappingEnter(answer);
            onEntered();
        });
    };
    if (!rules.isCross) {
        enter();
        return;
    }
    crossServer::crossServerEntry(keepingAlive([=, this](const crossServer::ClaimRecords& records) {
        crossServer::useAddressOf(rules.activeType);
        // With no record for this event `propId` keeps its earlier value, 0 on a first entry, and
        // the claims are left untouched.
        if (const auto found = records.find(rules.activeType); found != records.end()) {
            propId = found->second.passItem;
            takeClaims(found->second);
        }
        // One pass in the bag is enough, and it is not spent here. A `propId` of 0 means no pass
        // is known, so the player is an observer whatever the bag holds.
        isParticipant = propId != 0 && userModel().propNumber(propId) >= 1;
        // An observer still gets `onEntered`, but `mappingEnter` has not run, so the event's state
        // stays as it was.
        if (isParticipant)
            enter();
        else
            onEntered();
    }));
}

// `renewed` fires only after `reread` has finished, so listeners redraw from the fresh state. As
// `reread` is virtual, a derived class's wider version is the one that runs.
CallOptions GroupModel::rereading()
{
    return rereadAfterLoss(keepingAlive([this] { reread([this] { renewed.emit(); }); }));
}

// Repeats only the event's own entry: the pass, the claims and `isParticipant` stay as `reqEnter`
// left them.
void GroupModel::reread(Callback<> onDone)
{
    send(commands.enter, Value::record(), [=, this](const Value& answer) {
        mappingEnter(answer);
        onDone();
    });
}

// `fields` is taken by value, so the additions do not touch the caller's record. Only a `minus7`
// set to `success` is replaced; any other choice of the caller is kept.
void GroupModel::send(std::string_view cmd, Value fields, Callback<const Value&> onAnswer, CallOptions options)
{
    fields.set("cmd", cmd);
    // A claim goes to the player's own server.
    if (cmd != commands.personalClaim && cmd != commands.secondClaim)
        addAddress(fields);
    // The group's server answers -7 only to refuse, as when the hours end with a screen open.
    if (options.minus7 == OtherStat::success)
        options.minus7 = OtherStat::refusal;
    call(std::move(fields), std::move(onAnswer), std::move(options));
}

// For requests that do not pass through `send`, such as the shop's. On one server the record comes
// back empty.
Value GroupModel::groupAddress() const
{
    Value address = Value::record();
    addAddress(address);
    return address;
}

void GroupModel::addAddress(Value& fields) const
{
    if (rules.isCross)
        crossServer::addGroupFields(fields, areaID);
}

std::string_view GroupModel::claimCommand(int board) const
{
    return board == 1 ? commands.personalClaim : commands.secondClaim;
}

// Uses the area the player logged into, while `self` uses the area by which the cross server knows
// him. The two can differ after a merger, so they are not interchangeable.
Value GroupModel::crossClaimFields(int board) const
{
    return {{"rankType", rules.activeType},
            {"areaType", crossServer::loginArea()},
            {"rewardType",
             static_cast<int>(board == 1 ? crossServer::AwardType::personal : crossServer::AwardType::server)},
            {"userID", userModel().userID}};
}

Amount GroupModel::fightValue(int servantID) const
{
    if (rules.countsStateBonus)
        return player::getServantFightValue(servantID);
    return player::servantStats().getFightValue(userModel().servants.at(servantID));
}

void GroupModel::takeStateBonus(const Value& answer)
{
    if (rules.countsStateBonus)
        setServantAdd(answer["welfare"]);
}

Value GroupModel::blowFields(Value fields, Amount fightPower) const
{
    if (rules.countsStateBonus)
        fields.set("fightPower", fightPower);
    return fields;
}

// Here "welfare" is a pair, a flag at 1 and the new bonus at 2, unlike the answer in
// `takeStateBonus`, where it is the bonus itself. The bonus is stored before `onDone` runs, so the
// callback can count powers with it. After true the caller must not call `onDone` again.
bool GroupModel::isBonusChanged(const Value& answer, const Callback<const BlowResult&>& onDone)
{
    const Value& welfare = answer["welfare"];
    if (!rules.countsStateBonus || welfare.at(1).int32Or(0) != 1)
        return false;
    setServantAdd(welfare.at(2));
    onDone({.bonusChanged = true, .message = answer["msg"].textOr("")});
    return true;
}

// The qualified name is needed, as the member of the same name hides the free function inside the
// class.
std::vector<DamageRow> GroupModel::damageRows(const Value& rows) const
{
    return eventPanels::damageRows(rows, rules.isCross);
}

// Logs the count held at the moment of the call, so a spent key has to be taken from the player
// record first for the log to show what is left.
void GroupModel::logChestKey(int keyID) const
{
    logServerUtil().logItemUse(keyID, userModel().propNumber(keyID), std::string(rules.chestWay));
}

// Replaces the whole table. A row of 50, 100, 5 means a poll every 5 seconds from 50 to 100
// percent of health; a value that is not a number becomes 0.
void GroupModel::takePollTable(const Value& answer)
{
    refreshTime = answer["refresh"].map(
        [](const Value& row) { return PollRow{row.at(1).numberOr(0), row.at(2).numberOr(0), row.at(3).int32Or(0)}; });
}

std::optional<ActiveTimeDetail> GroupModel::schedule() const
{
    return eventKit::EventPhase(rules.phases).schedule();
}

eventPhase::Status<eventPhase::Daily> GroupModel::getTimeStatus() const
{
    return eventKit::EventPhase(rules.phases).getTimeStatus();
}

std::optional<Seconds> GroupModel::nextChange() const
{
    return eventKit::EventPhase(rules.phases).nextChange();
}

bool GroupModel::getRed() const
{
    return isRewardWaiting(schedule(), rules.isCross, isParticipant, rules.phases,
                           [this](int board) { return claimOf(board); });
}

// On one server the key's server is 0, as in the rows there, so comparing keys comes down to the
// user ID.
PlayerKey GroupModel::self() const
{
    return {userModel().userID, rules.isCross ? crossServer::ownArea() : 0};
}

// Gives 0 when the office level has no row. `spanOf` is called unchecked, so each set of rules has
// to provide it.
int GroupModel::spanMinutes() const
{
    const auto* office = serverData().tables().find<OfficeRow>(userModel().officeLV);
    return office ? rules.spanOf(*office) : 0;
}

void GroupModel::reqRestoreServant(int servantID, Callback<> onDone)
{
    Value fields{{"servantID", servantID}, {"propID", Item::restoreOrder}};
    if (!rules.isCross)
        fields.set("attackType", rules.restoreSortie);
    // The item is taken and the servant freed only once the answer is in. The item goes before the
    // log line, which therefore records what remains: with 5 held, it logs 4.
    send(commands.restore, std::move(fields), [=, this](const Value&) {
        userModel().reduce(AwardEntry::item(Item::restoreOrder));
        sortieList.restore(servantID);
        logServerUtil().logItemUse(Item::restoreOrder, userModel().propNumber(Item::restoreOrder),
                                   std::string(rules.restoreWay));
        onDone();
    });
}

void GroupModel::openShop(Callback<> onClosed)
{
    const TableSet& tables = serverData().tables();
    // The sign percent and the address are fixed at opening, while the sign count and the trading
    // hours are read through callbacks whenever the shop asks. Signs bought there land in
    // `counters`, where the fight reads them. The callbacks hold a bare `this`, so the model must
    // live as long as the shop can call them, and the rules must provide both `offers` and
    // `exchanges`.
    eventKit::openEventShop(
        {.tabs = {eventKit::ShopTab::shop, eventKit::ShopTab::exchange},
         .source =
             eventKit::ServerShop{.commands = {.enter = std::string(commands.shop),
                                               .buy = std::string(commands.buy),
                                               .exchange = std::string(commands.exchange)},
                                  .priceTaking = eventKit::PriceTaking::goldInAnswer,
                                  .fields = groupAddress(),
                                  .sign = eventKit::SignRow{.percent = counters.signPercent,
                                                            .signs = [this] { return counters.signs; },
                                                            .setSigns = [this](int signs) { counters.signs = signs; }},
                                  .isDaily = true},
         .offers = rules.offers(tables),
         .exchanges = rules.exchanges(tables),
         .canBuy = [this] { return getTimeStatus().state == eventPhase::Daily::inHours; },
         .goldOnly = true,
         .backLevel = rules.shopLevel,
         .onClosed = std::move(onClosed)});
}

} // namespace eventPanels
