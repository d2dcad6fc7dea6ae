/*
 * Asks the server to enter the mansion, spreads the answer over shared memos and answers what each
 * resident's bubble says. `HomeEntryAnswer` decodes the reply first, then `mappingEnter` hands its
 * parts to `HubMemo`, `WelfareMemo` and this object's own members. The bubble queries read those
 * memos, so their texts reflect the last mapped entry. The edict poll starts once the mapping is
 * done and reports through `edictsChanged`, which may fire after `onEntered` or not at all.
 */
#include "scene/home/mansion/homeViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "model/loginMemos.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/requests.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "scene/home/mansion/statePoll.hpp"

namespace mansion {
namespace {

// The typed form of the entry reply. `info` is a positional list that counts from 1: positions 19,
// 21 and 22 are read as lists of ids, and every position is also read as a flag.
struct HomeEntryAnswer {
    std::map<HubFlag, int> flags;
    std::vector<int> vipWelfare;
    std::vector<int> redMultiActivities;
    std::vector<int> redCrossRankEvents;
    std::vector<int> wives;
    MainQuest mission;
    std::optional<StateBonus> countryWelfare;
    bool isNewNotice = false;

    static HomeEntryAnswer from(const Value& answer)
    {
        const Value& info = answer["info"];
        HomeEntryAnswer entry{.vipWelfare = info.at(19).map(&Value::int32),
                              .redMultiActivities = info.at(21).map(&Value::int32),
                              .redCrossRankEvents = info.at(22).map([](const Value& id) { return id.int32Or(0); }),
                              .wives = answer["wives"].map(&Value::int32),
                              .mission = MainQuest::from(answer["mission"]),
                              .isNewNotice = answer["isNewNotice"].int32Or(0) == 1};
        // The position itself becomes the `HubFlag`, so the enum's numbers must match the order of
        // the server's list. A list of three values fills flags 1, 2 and 3.
        for (int position = 1; position <= info.size(); ++position)
            entry.flags[static_cast<HubFlag>(position)] = info.at(position).int32Or(0);
        // Left empty when the server sends nothing, which lets `mappingEnter` keep the bonus it
        // already holds.
        if (answer["countryWelfare"].isPresent())
            entry.countryWelfare = StateBonus::from(answer["countryWelfare"]);
        return entry;
    }
};

std::string butlersNews(const HubMemo& hub)
{
    // The first match wins, so one bubble covers several pieces of news: with no message, two
    // visitors and one letter, the butler speaks of the guests.
    if (hub.flag(HubFlag::inLawMessage) >= 1)
        return "Ваша милость, вам новое сообщение!";
    if (hub.flag(HubFlag::inLawVisitor) >= 1)
        return "Ваша милость, к вам гости!";
    return hub.flag(HubFlag::inLawLetter) >= 1 ? "Пришло новое письмо!" : "";
}

} // namespace

void HomeViewModel::reqEnter(Callback<> onEntered)
{
    call(requests::enterMansion, {}, [=, this](const Value& answer) {
        mappingEnter(answer);
        // The poll may answer after this object is gone, hence `whileAlive`. It can also skip the
        // request, so `onEntered` does not wait for it.
        isCallCountryLookAffair(whileAlive([this] { edictsChanged.emit(); }));
        onEntered();
    });
}

void HomeViewModel::mappingEnter(const Value& answer)
{
    HomeEntryAnswer entry = HomeEntryAnswer::from(answer);
    setServantAdd(answer["welfare"]);

    HubMemo& hub = sceneData<HubMemo>();
    // The whole map is replaced, so a flag missing from this reply does not linger from an earlier
    // entry.
    hub.isAddRed = std::move(entry.flags);
    hub.redMultiActivities = std::move(entry.redMultiActivities);
    hub.redCrossRankEvents = std::move(entry.redCrossRankEvents);
    hub.mainMission = std::move(entry.mission);
    hub.tChildView = entry.countryWelfare.value_or(hub.tChildView);
    hub.horseRaceRide = answer["ride"];
    hub.sevenDayData = answer["first7day"];
    sceneData<WelfareMemo>().vipWelfare = {entry.vipWelfare.begin(), entry.vipWelfare.end()};
    myManorRed = entry.isNewNotice;

    for (const int wifeID : entry.wives) {
        // An id without a row in the wife table is skipped: it is neither awarded nor listed in
        // `unLockWives`.
        if (!serverData().table<WifeRow>().contains(wifeID))
            continue;
        userModel().award(AwardEntry::wife(wifeID, WifeSub::unlock));
        unLockWives.push_back(wifeID);
    }
}

std::string HomeViewModel::getIsNeedShowChat(Resident who) const
{
    const HubMemo& hub = sceneData<HubMemo>();
    // Gives the text only while the flag is red; otherwise the string is empty, which means no
    // bubble.
    const auto when = [&](HubFlag flag, std::string_view text) { return std::string(hub.isRed(flag) ? text : ""); };
    switch (who) {
    case Resident::steward: return when(HubFlag::collection, "Хозяйство ждёт ваших распоряжений");
    case Resident::butler: return butlersNews(hub);
    case Resident::teacher: return when(HubFlag::affairs, "Общественные дела ждут вашего рассмотрения");
    case Resident::beauty: return when(HubFlag::wives, "Ваша милость, я скучаю по вам");
    case Resident::laundress: break;
    case Resident::heir: return when(HubFlag::heirs, russian::bySex(player::sex(), "Батюшка!", "Матушка!"));
    case Resident::matchmaker: return when(HubFlag::matchmaker, "Ваша милость, у меня для вас новость!");
    case Resident::eunuchs:
        // This text does not depend on whether an edict is running; `hasRunningEdict` answers
        // that. Without a known ruler's name the wording falls back to the plain title.
        return userModel().countryData.countryUserName.empty()
                   ? "Император издаёт указ!"
                   : userModel().countryData.countryUserName + ", наш император, издаёт указ!";
    case Resident::messenger: return isShowRed() ? "Ваша милость, из столицы пришло тайное донесение" : "";
    }
    // Reached for the laundress, who has no bubble.
    return {};
}

bool HomeViewModel::isShowRed() const
{
    const auto isRipe = [](const auto& holding) {
        // The comparison is strict: with a stored time of 1000 and an interval of 600, the holding
        // is ripe from 1601, not at 1600.
        return holding.second + userModel().collTimeInterval < timelib::getCurTime();
    };
    // While the battlefield is closed, neither a new notice nor a ripe holding counts.
    return userModel().isOpenBattleField &&
           (myManorRed || std::ranges::any_of(sceneData<HubMemo>().battlefieldRes, isRipe));
}

} // namespace mansion
