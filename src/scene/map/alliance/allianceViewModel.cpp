/*
 * Turns the entry answer into the fields that the alliance screens read, and answers their
 * questions from those fields. reqEnter sends the request, mappingEnter spreads the answer over
 * the model, and the getters then work without asking again; ofToday repeats the request once the
 * day has passed. The checks run before a request and show a toast for the first thing that fails.
 * Leaving goes the other way: takeLeaving clears the alliance both here and in the player record.
 */
#include "scene/map/alliance/allianceViewModel.hpp"

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/allianceRules.hpp"
#include "rules/commands/allianceEntry.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/systemAreaConfigRow.hpp"
#include "util/numberText.hpp"
#include "util/utf8.hpp"

namespace alliance {
namespace {

// The bound is exclusive in getIsOpen: 5 is still closed, 6 is open.
constexpr int openOffice = 5;
constexpr int battleRankActivity = 502;
constexpr int battleAreaType = 2;
constexpr int rechargeEventGroup = 13;

struct FieldRule {
    Field field;
    int minLength;
    int maxLength;
    std::string_view complaint;
};

using allianceRules::maxContactLength;
using allianceRules::maxNameLength;
using allianceRules::maxTextLength;
// Both bounds are inclusive, and only the name has a minimum above zero, so the other texts may be
// empty. Field::password has no row here, which makes checkField accept it at any length.
constexpr FieldRule fieldRules[] = {
    {Field::qq, 0, maxContactLength, "Ссылка на группу слишком длинная"},
    {Field::vx, 0, maxContactLength, "Контакт главы союза слишком длинный"},
    {Field::declaration, 0, maxTextLength, "Обращение не должно быть длиннее 150 символов"},
    {Field::notice, 0, maxTextLength, "Сообщение не должно быть длиннее 150 символов"},
    {Field::name, 1, maxNameLength, "В названии союза должно быть от 1 до 8 символов"}};

} // namespace

void AllianceViewModel::reqEnter(Callback<> onEntered)
{
    send({{"cmd", allianceEntry::enter.code}}, [this, onEntered](const Value& answer) {
        mappingEnter(answer);
        // Set after the answer is mapped and before the callback, so a callback that goes through
        // ofToday finds the day already covered and doesn't send a second request.
        enteredDayEnds = timelib::get24Sec();
        tryCall(onEntered);
    });
}

void AllianceViewModel::ofToday(Callback<> then)
{
    // The end of the day starts at 0, so the first call asks the server. At the very second when
    // the day ends the comparison fails and the figures are asked for again.
    if (timelib::getCurTime() < enteredDayEnds)
        return tryCall(then);
    reqEnter(std::move(then));
}

// Replaces the settings as a whole: a value missing from the answer falls back to the default
// given here, not to the one held before.
void AllianceViewModel::mapSettings(const Value& base)
{
    std::map<int, Amount> need;
    // Positions aren't named in the answer; they follow from the order of the entries. Three
    // entries become the keys 1, 2 and 3, so skipping one would shift the needs of those after it.
    for (int position = 1; const Value& entry : base.at(5).items())
        need[position++] = entry.at(2).integerOr(0);
    settings = {.exitTime = base.at(1).integerOr(0),
                .createCost = base.at(2).integerOr(0),
                .renameCost = base.at(3).integerOr(0),
                .coolTime = base.at(4).integerOr(0),
                .needContribution = std::move(need),
                .allianceFightOpenLv = base.at(6).int32Or(3),
                .famousBulidViewOpenLv = base.at(7).int32Or(2),
                .buildProtectHours = base.at(8).int32Or(0)};
}

// An absent field keeps the notices already held, while a present one replaces the list.
void AllianceViewModel::takeNotice(const Value& answer, std::string_view field)
{
    if (answer[field].isPresent())
        tRecord = answer[field].map(NoticeRecord::from);
}

void AllianceViewModel::mappingEnter(const Value& answer)
{
    // Both parts are converted before either is stored, so an exception during conversion would
    // leave the model as it was.
    const std::optional<SelfInfo> info =
        answer["info"].isPresent() ? std::optional(SelfInfo::from(answer["info"])) : std::nullopt;
    const std::optional<BaseInfo> base =
        answer["aBase"].isPresent() ? std::optional(BaseInfo::from(answer["aBase"])) : std::nullopt;
    if (info)
        mappingAllianceInfo(*info);
    if (base)
        mappintAllianceBaseInfo(*base);
    if (answer["base"].isPresent())
        mapSettings(answer["base"]);
    if (answer["exchange"].isPresent()) {
        // Cleared first, so an offer that is no longer listed counts as not exchanged instead of
        // keeping its old count.
        exchange.clear();
        for (const Value& pair : answer["exchange"].items())
            exchange[pair.at(1).int32()] = pair.at(2).int32Or(0);
    }
    takeNotice(answer);
    if (!answer["myMsg"].items().empty())
        myMsgType = answer["myMsg"].at(1).int32Or(0);
    // Unlike the parts above, a missing flag resets this one to false.
    isAssign = answer["isAssign"].integerOr(0) == 1;
    // Looked up on every answer, even one without info, from the position now held. It has to stay
    // below the step that takes in info, or the rights would be those of the former position.
    positionLimit = allianceRules::rightsOf(serverData().tables(), allianceInfo.self.position);
    if (const auto url = userModel().crossUrl.find(battleRankActivity); url != userModel().crossUrl.end())
        runtimeData().areaRankUrl = url->second;
    // There is no break, so with several matching rows the last one gives the area; with none, the
    // former value stays.
    for (const SystemAreaConfigRow& row : serverData().table<SystemAreaConfigRow>())
        if (row.activeType == battleAreaType)
            areaID = row.areaID;
}

// The id is zeroed in the model, which the view tests when it chooses a screen, and in the player
// record, which the rest of the game reads.
void AllianceViewModel::takeLeaving(const Value& answer)
{
    allianceInfo.base.allianceID = 0;
    userModel().edit([](PlayerRecord& record) {
        record.alliance.allianceID = 0;
        record.alliance.allianceName.clear();
    });
    const Value& base = answer["base"];
    // Each value falls back to the one already held, so a partial answer wipes nothing. The
    // cooling time isn't touched: getExitCanEnterTime adds the kept one to the new exit time.
    settings.exitTime = base.at(1).integerOr(settings.exitTime);
    settings.createCost = base.at(2).integerOr(settings.createCost);
    settings.renameCost = base.at(3).integerOr(settings.renameCost);
}

bool AllianceViewModel::checkField(std::string_view text, Field field) const
{
    const auto rule = std::ranges::find(fieldRules, field, &FieldRule::field);
    if (rule == std::end(fieldRules))
        return true;
    const int length = common::ulen(text);
    if (length >= rule->minLength && length <= rule->maxLength)
        return true;
    gUI::toast(rule->complaint);
    return false;
}

bool AllianceViewModel::isChange(const AllianceTexts& texts) const
{
    // The chain stops at the first text that fails, so the player sees one toast at a time.
    return checkField(texts.vx, Field::vx) && checkField(texts.qq, Field::qq) &&
           checkField(texts.notice, Field::notice) && checkField(texts.declaration, Field::declaration);
}

bool AllianceViewModel::isCreate(const AllianceTexts& texts) const
{
    // Gold equal to the cost is enough. The price comes before the texts, so a player who can't
    // pay isn't sent to correct them first.
    if (userModel().gold < settings.createCost) {
        gUI::toast("Не хватает золотых слитков");
        return false;
    }
    return checkField(texts.name, Field::name) && checkField(texts.vx, Field::vx) && checkField(texts.qq, Field::qq) &&
           checkField(texts.declaration, Field::declaration);
}

std::optional<int> AllianceViewModel::isCheck(std::string_view text) const
{
    // Two kinds of failure get two toasts: text that isn't a whole number, and a number that
    // typedIds doesn't accept. Nothing is asked of the server here, so an accepted id may still
    // belong to no alliance.
    const TypedWhole allianceID = parseTyped(text, typedIds);
    if (allianceID.fault == TypedWhole::Fault::notWhole)
        gUI::toast("Номер должен состоять из цифр");
    else if (!allianceID)
        gUI::toast("Такого союза нет");
    return allianceID ? std::optional(static_cast<int>(allianceID.value)) : std::nullopt;
}

bool AllianceViewModel::checkCanOpenBoss() const
{
    if (allianceRules::isBossWakingHour(timelib::getCurTime()))
        return true;
    gUI::toast("Боссы союза отдыхают, загляните позже");
    return false;
}

bool AllianceViewModel::getIsOpen()
{
    return userModel().officeLV > openOffice;
}

std::string AllianceViewModel::getPositionName(std::optional<int> position) const
{
    // A position without a row gives an empty string, not an error.
    const auto* row = clientData().table<AlliancePositionRow>().find(position.value_or(allianceInfo.self.position));
    return row ? row->position : "";
}

std::string AllianceViewModel::getAlliancePost(int position)
{
    const std::string_view name = allianceRules::rankName(position);
    // An empty rank name is taken to mean that the member has left the alliance, and the returned
    // text says so.
    return name.empty() ? "Союз уже покинут" : std::string(name);
}

const AllianceBossRow* AllianceViewModel::getEliteBoss() const
{
    return serverData().table<AllianceBossRow>().find(allianceRules::eliteBossLV);
}

// True only when every boss except the last in the list is defeated, so the order of the list
// matters. With four entries the first three decide, and the loop stops at the first one
// undefeated. A list shorter than two leaves the former value standing.
void AllianceViewModel::refreshIsEliteBoss()
{
    if (bossList.size() < 2)
        return;
    for (std::size_t index = 0; index + 1 < bossList.size(); ++index) {
        isEliteBoss = bossList[index].state == BossState::defeated;
        if (!isEliteBoss)
            return;
    }
}

// The first awake boss in list order decides: 1 for an ordinary one, 2 for one above the ordinary
// levels. With none awake, the elite tab is chosen once all the ordinary ones are defeated: 3 of 3
// gives 2, 2 of 3 gives 0. An empty list counts 0 of 0 and also gives 2.
int AllianceViewModel::traBtn() const
{
    if (allianceInfo.base.lv < allianceRules::eliteBossLevel || !userModel().isOpenEliteBoss)
        return 0;
    int ordinary = 0;
    int defeated = 0;
    for (const BossEntry& entry : bossList) {
        if (entry.bossLV <= allianceRules::lastOrdinaryBossLV) {
            ++ordinary;
            defeated += entry.state == BossState::defeated ? 1 : 0;
            if (entry.state == BossState::awake)
                return 1;
        } else if (entry.state == BossState::awake) {
            return 2;
        }
    }
    return ordinary == defeated ? 2 : 0;
}

battle::SortieOrder AllianceViewModel::sortieOrder() const
{
    return battle::SortieOrder::stored(sortOrderMemo);
}

std::pair<std::vector<AllianceExchangeRow>, std::vector<AllianceExchangeRow>> AllianceViewModel::getExchange() const
{
    std::vector<AllianceExchangeRow> current;
    std::vector<AllianceExchangeRow> next;
    const auto table = serverData().table<AllianceExchangeRow>();
    for (const AllianceExchangeRow& row : table)
        if (row.lv == allianceInfo.base.lv)
            current.push_back(row);
    // A second pass is needed because the comparison wants the finished list of current offers. At
    // level 4, a row of level 5 is left out when level 4 already sells the same kind and id, even
    // if its other terms differ.
    for (const AllianceExchangeRow& row : table) {
        const auto sameReward = [&](const AllianceExchangeRow& sold) {
            return sold.rewardFormat.kind == row.rewardFormat.kind && sold.rewardFormat.id == row.rewardFormat.id;
        };
        if (row.lv == allianceInfo.base.lv + 1 && std::ranges::none_of(current, sameReward))
            next.push_back(row);
    }
    return {std::move(current), std::move(next)};
}

int AllianceViewModel::exchangedTimes(int exchangeID) const
{
    // find keeps the map unchanged in a const method; an offer without an entry counts as
    // exchanged 0 times.
    const auto found = exchange.find(exchangeID);
    return found == exchange.end() ? 0 : found->second;
}

bool AllianceViewModel::getRechargeIsOpen() const
{
    const Seconds now = timelib::getCurTime();
    const ActiveTimeRow* row = serverData().table<ActiveTimeRow>().find(rechargeEventGroup);
    return row && std::ranges::any_of(row->activeDetail, [now](const ActiveTimeDetail& detail) {
               // The start is included and the end is not: with a start of 100 and an end of 200,
               // the event is open at 199 and closed at 200. A missing row means closed.
               return detail.aStart <= now && now < detail.shownUntil;
           });
}

std::optional<int> AllianceViewModel::isGetAward(int levelID) const
{
    const RechargeState& state = intoAllianceRechargeInfo;
    // The full class is tested before the player's own claim. With 10 receivers of 10 the answer
    // is 2 even for a player who claimed one of them, and 1 is given only while rewards remain or
    // the class is unknown.
    if (const auto found = state.classes.find(levelID);
        found != state.classes.end() && found->second.receivers == found->second.limit)
        return 2;
    if (state.claimed.contains(levelID))
        return 1;
    return std::nullopt;
}

} // namespace alliance
