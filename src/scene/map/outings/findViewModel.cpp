/*
 * Holds the state of the outings, fills it from the server's answers and tells the views what an
 * outing or a relief needs. An answer is stored here and in the user's model before the caller's
 * callback runs, so a view can refresh inside it. Settings kept in OutingsMemo take precedence
 * over the server's until an outing, whose request carries the current settings, has been
 * answered. regenerate() has to run before luck, power or the countdown are read for display.
 */
#include "scene/map/outings/findViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/outings.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace outings {
namespace {

constexpr int enteredFunnelPoint = 23;
/// Far beyond any real count. The estimate of a quick outing loops over these.
constexpr int highestCount = 10'000;

/// What she does, written after her name.
constexpr std::array<std::string_view, 5> greetings{"вежливо кивает вам", "улыбается вам, обернувшись",
                                                    "производит на вас впечатление",
                                                    "с радостью заводит с вами разговор", "влюблённо смотрит на вас"};

// Keeps a count between 0 and highestCount: -3 becomes 0 and 25,000 becomes 10,000.
int countFrom(const Value& count)
{
    return std::clamp(count.int32(), 0, highestCount);
}

Points pointsFrom(const Value& pair)
{
    return {.count = countFrom(pair.at(1)), .tick = pair.at(2).int32()};
}

} // namespace

std::optional<OutingInfo> OutingInfo::from(const Value& info)
{
    // An empty info gives no value, which mappintBaseInfo() takes as a sign to keep the present
    // state.
    if (info.items().empty())
        return {};
    return OutingInfo{.luck = pointsFrom(info.at(1)),
                      .power = pointsFrom(info.at(2)),
                      .dTimes = countFrom(info.at(3).at(1)),
                      .lTimes = countFrom(info.at(3).at(2)),
                      .food = info.at(4).at(1).integer(),
                      .money = info.at(4).at(2).integer(),
                      .autoLuck = std::clamp(info.at(5).at(1).int32(), 1, ordinaryLuck),
                      .autoType = static_cast<AutoType>(info.at(5).at(2).int32())};
}

void FindViewModel::reqEnter(Callback<> onEntered)
{
    call(outings::enter, {}, [=, this](const Value& answer) {
        // Replaces the counts of the wives named in the answer and leaves other entries as they
        // are.
        for (const Value& met : answer["wives"].items())
            findWife[met.at(1).int32()] = countFrom(met.at(2));
        mappintBaseInfo(OutingInfo::from(answer["info"]));
        onEntered();
        gReq::reqSubmitPoint(enteredFunnelPoint);
    });
}

void FindViewModel::mappintBaseInfo(const std::optional<OutingInfo>& info)
{
    if (!info)
        return;
    data = *info;
    const auto& memo = sceneData<OutingsMemo>();
    // A choice kept in the memo wins: with 30 from the server and 50 in the memo, 50 stays.
    data.autoLuck = memo.autoLuck.value_or(data.autoLuck);
    data.autoType = memo.autoType.value_or(data.autoType);
    userModel().setTotal(AwardEntry::resource(Resource::food, data.food));
    userModel().setTotal(AwardEntry::resource(Resource::money, data.money));
}

void FindViewModel::reqReward(Callback<const Outing&> onComplete)
{
    // A single outing is always wrapped in a vector of one, so front() is valid.
    goOut(true, [=](const std::vector<Outing>& outings) { onComplete(outings.front()); });
}

void FindViewModel::reqOneReward(Callback<const std::vector<Outing>&> onComplete)
{
    goOut(false, std::move(onComplete));
}

void FindViewModel::goOut(bool isSingle, Callback<const std::vector<Outing>&> onComplete)
{
    const Value request{{"cmd", isSingle ? outings::walkOnce.code : outings::walkAll.code},
                        {"autoType", autoType()},
                        {"autoLuck", autoLuck()}};
    call(request, [=, this](const Value& answer) {
        auto outings = isSingle ? std::vector{Outing::from(answer["reward"])} : answer["reward"].map(Outing::from);
        const auto tAllWife = answer["wives"].map(&Value::int32);
        const auto info = OutingInfo::from(answer["info"]);

        auto& memo = sceneData<OutingsMemo>();
        // Cleared before mappintBaseInfo(), which would otherwise put the old choices over the
        // settings in this answer.
        memo.autoType.reset();
        memo.autoLuck.reset();
        for (Outing& outing : outings)
            if (outing.kind == EventKind::wife)
                meetWife(outing, std::ranges::count(tAllWife, outing.wifeID) > 0, isSingle);
            else
                userModel().award(outing.awards);
        // Follows the awards because it sets food and money to the server's totals; in the other
        // order an award would be added on top of a total.
        mappintBaseInfo(info);
        onComplete(outings);
    });
}

void FindViewModel::meetWife(Outing& outing, bool canUnlock, bool isSingle)
{
    // Read before any award is given, so it describes her state before this meeting.
    outing.wasMarried = userModel().wives.contains(outing.wifeID);
    // A single outing brings favour with a wife even if she is unwilling; a quick one needs her to
    // be willing.
    if (outing.wasMarried && (isSingle || outing.isWilling))
        userModel().award(AwardEntry::wife(outing.wifeID, WifeSub::favor));

    // A willing wife counts as favoured on a quick outing, but on a single one just when the
    // answer also lists her. A willing woman not yet married marries if listed. All other meetings
    // end in a greeting.
    if (outing.isWilling && outing.wasMarried && (canUnlock || !isSingle)) {
        outing.meeting = Meeting::favoured;
    } else if (outing.isWilling && canUnlock) {
        outing.meeting = Meeting::marries;
        userModel().award(AwardEntry::wife(outing.wifeID, WifeSub::unlock));
    } else {
        outing.greeting = getChat(outing.wifeID);
    }
}

std::string_view FindViewModel::getChat(int wifeID)
{
    // An unknown id starts at 0, so the first meeting yields the first greeting. From the fifth on
    // the step stays at 5 and the last greeting repeats.
    int& step = findWife[wifeID];
    step = std::min<int>(step + 1, greetings.size());
    return greetings[step - 1];
}

void FindViewModel::reqRelieve(Resource reliefType, Callback<int> onComplete)
{
    call(outings::relieveOnce, {{"reliefType", reliefType}}, [=, this](const Value& answer) {
        const Value& source = answer["source"];
        const Value& info = answer["info"];
        const Awards totals{AwardEntry::resource(Resource::money, source.at(1).integer()),
                            AwardEntry::resource(Resource::food, source.at(2).integer()),
                            AwardEntry::resource(Resource::gold, source.at(3).integer())};
        // Starts from a copy because the answer brings four counts; the ticks and the automatic
        // settings must survive.
        OutingInfo relieved = data;
        relieved.luck.count = countFrom(info.at(1).at(1));
        relieved.power.count = countFrom(info.at(2).at(1));
        relieved.dTimes = countFrom(info.at(3).at(1));
        relieved.lTimes = countFrom(info.at(3).at(2));

        // Taken before data is replaced, while luck() still gives the old count: from 40 to 55 the
        // gain is 15.
        const int gain = relieved.luck.count - luck();
        data = relieved;
        for (const AwardEntry& total : totals)
            userModel().setTotal(total);
        onComplete(gain);
    });
}

void FindViewModel::reqProp(Callback<> onComplete)
{
    call(outings::restore, {{"propID", staminaItem}}, [=, this](const Value& answer) {
        const Amount left = answer["prop"].at(1).integer();
        // Just the count is replaced; the tick from which the next point is timed stays.
        data.power.count = countFrom(answer["info"].at(2).at(1));
        userModel().setTotal(AwardEntry::item(staminaItem, left));
        logServerUtil().logItemUse(staminaItem, 1, "Сила для прогулки");
        onComplete();
    });
}

std::string FindViewModel::obstacleToOuting() const
{
    if (luck() < luckPerOuting)
        return "Для прогулки нужно не меньше 2 ед. удачи";
    // With automatic relief off shortageFor() finds no obstacle, so the price matters only if
    // something may pay it.
    return shortageFor(reliefPrice(data.dTimes));
}

std::string FindViewModel::obstacleToQuickOuting() const
{
    // All the power is spent in one go, so luck must cover every walk, unless automatic relief can
    // raise it on the way.
    const int needed = luckPerOuting * power();
    if (autoType() == AutoType::off && luck() < needed)
        return fmt::format("Для быстрой прогулки нужно не меньше {} ед. удачи", numlib::grouped(needed));
    return shortageFor(getNeedValueOne(luck(), autoLuck(), power(), data.dTimes));
}

// The price is the same in coins and in food. If both may pay, one that suffices is enough: at a
// price of 500, 100 coins and 600 food are no obstacle.
std::string FindViewModel::shortageFor(Amount price) const
{
    const bool lacksCoins = userModel().money < price;
    const bool lacksFood = userModel().food < price;
    if (autoType() == AutoType::coins && lacksCoins)
        return "Не хватает монет, чтобы помочь в беде";
    if (autoType() == AutoType::food && lacksFood)
        return "Не хватает продовольствия, чтобы помочь в беде";
    if (autoType() == AutoType::both && lacksCoins && lacksFood)
        return "Не хватает ресурсов, чтобы помочь в беде";
    return {};
}

void FindViewModel::regenerate()
{
    // The time is read once so that luck and power are computed for the same moment.
    const Seconds now = timelib::getCurTime();
    data.luck = calPoint(data.luck, ordinaryLuck, luckCoolTime, now);
    data.power = calPoint(data.power, player::getVipConfig().physical, physicsCoolTime, now);
}

Seconds FindViewModel::timeToNextPower() const
{
    // With a tick of 1000, a cool time of 1800 and the time at 1600, 1200 seconds remain. A tick
    // not brought forward by regenerate() could make this negative.
    return data.power.tick + physicsCoolTime - timelib::getCurTime();
}

bool FindViewModel::isGoldReliefFree() const
{
    // With 3 free reliefs the counts 0, 1 and 2 are free, and 3 is not.
    return player::getVipConfig().freeLuck > data.lTimes;
}

std::optional<Amount> FindViewModel::getNeedValue(Resource reliefType) const
{
    if (reliefType != Resource::gold)
        return reliefPrice(data.dTimes);
    return isGoldReliefFree() ? 0 : goldReliefPrice(serverData().tables(), luck());
}

void FindViewModel::setAutoType(bool withCoins, bool withFood)
{
    if (withCoins)
        data.autoType = withFood ? AutoType::both : AutoType::coins;
    else
        data.autoType = withFood ? AutoType::food : AutoType::off;
    // Remembered so that the next info from the server doesn't undo the choice.
    sceneData<OutingsMemo>().autoType = data.autoType;
}

void FindViewModel::setAutoLuck(int luck)
{
    // The lower bound is 1, so the slider's 0 is stored as 1.
    data.autoLuck = std::clamp(luck, 1, ordinaryLuck);
    sceneData<OutingsMemo>().autoLuck = data.autoLuck;
}

void FindViewModel::stepAutoLuck(int by)
{
    data.autoLuck = std::clamp(data.autoLuck + by, 1, ordinaryLuck);
}

} // namespace outings
