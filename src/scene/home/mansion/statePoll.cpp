/*
 * Keeps a stored picture of the state's edicts up to date by polling the server.
 * `isCallCountryLookAffair` decides whether a request is needed, and `takeAffairs` stores the
 * reply with its time and a flag of 0 or 1. `hasRunningEdict` reads only that flag, so it is as
 * fresh as the last update and sends nothing.
 */
#include "scene/home/mansion/statePoll.hpp"

#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/states.hpp"
#include "scene/home/mansion/api.hpp"

namespace mansion {
namespace {

constexpr Seconds pollInterval = 120;
// Counts from 1, as `at` does; `editItems` gives a sequence indexed from 0, hence the minus one
// below.
constexpr int edictsPosition = 3;

bool isSubject()
{
    return userModel().countryData.role == CountryRole::subject;
}

Seconds endOf(const Value& edict)
{
    // An edict without an end time reads as 0 and so counts as over.
    return edict.at(3).integerOr(0);
}

void takeAffairs(Value tAffair)
{
    const Seconds now = timelib::getCurTime();
    const bool isRunning = std::ranges::any_of(tAffair.at(edictsPosition).items(),
                                               [now](const Value& edict) { return now < endOf(edict); });
    // Puts the edict that ends soonest first, expired ones included: ends of 500, 100 and 300
    // become 100, 300, 500.
    if (isRunning)
        std::ranges::sort(tAffair.editItems()[edictsPosition - 1].editItems(), {}, endOf);

    // A missing name falls back to the known one, so the record is edited only when the ruler has
    // really changed.
    if (const std::string ruler = tAffair.at(2).at(1).textOr(userModel().countryData.countryUserName);
        ruler != userModel().countryData.countryUserName)
        userModel().edit([&](PlayerRecord& record) { record.countryData.countryUserName = ruler; });
    storageData().set(isExistCountryInfo, isRunning && isSubject() ? 1 : 0);
    storageData().set(tCountAffairInfo, {{"strTime", now}, {"tAffair", std::move(tAffair)}});
}

} // namespace

void isCallCountryLookAffair(Callback<> onAnswer)
{
    if (!isSubject())
        return storageData().set(isExistCountryInfo, 0);
    // The first call by a subject skips the interval check, even if a recent answer is in storage.
    const bool isFirst = std::exchange(sceneData<StatePollMemo>().isFirstCountryLogain, false);
    // With an answer stored at 1000, a call at 1120 is still skipped and one at 1121 goes out.
    if (!isFirst && storageData().get(tCountAffairInfo)["strTime"].integerOr(0) >= timelib::getCurTime() - pollInterval)
        return;
    gNet().call(
        {.data = {{"cmd", states::lookAffair.code}, {"countryID", userModel().countryData.countryID}, {"isAsyn", 1}},
         .ackFunc = [onAnswer](const Value& answer) {
             takeAffairs(answer["info"]);
             onAnswer();
         }});
}

bool hasRunningEdict()
{
    return storageData().get(isExistCountryInfo).flagOr();
}

} // namespace mansion
