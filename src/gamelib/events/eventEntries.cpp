/*
 * Assembles the builders from which the event column makes its icons. The work is split in time:
 * constructing an EntryList decides once, from the switches in the player's record and the runtime
 * data, which builders exist, while a builder decides at each call whether it yields an icon. The
 * order of insertion is the layout, since the column walks the list from its end: what is added
 * later stands nearer the first slot. fixedEntries() makes a list, takes its builders and lets the
 * rest go.
 */
#include "gamelib/events/eventEntries.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/events/offerEntries.hpp"
#include "gamelib/events/screenEntry.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"

namespace events {
namespace {

// Each becomes an entry of its own for the one event Event::recruiting, told apart by open type.
constexpr int recruitingFamilies[] = {4, 6, 7, 14, 18, 21};
constexpr int advisersArena = 301, wivesArena = 302;

/// The matches of the alliance war that the player has looked at.
constexpr StoredKey tIsFirstLookWarID{Shelf::data, "tIsFirstLookWarID"};

// Lives only while fixedEntries() runs, whereas its builders are called at later refreshes. So a
// builder must not capture `this`: it copies what it needs, such as the column's handle, or asks
// the global models when called.
class EntryList {
public:
    // In the body the bare name `column` means the parameter, already moved from; the add
    // functions read the member instead.
    explicit EntryList(Handle<EventColumn> column) : column(std::move(column))
    {
        // The address is read inside the lambda, so each call takes the setting as it then is.
        builders.emplace_back([] { return communityIcon("facebook", settings().facebookUrl); });
        builders.emplace_back([] { return communityIcon("vk", settings().vkUrl); });
        addStandingEvents();
        // Tested once: if the scene is not registered at this moment, neither offer gets a
        // builder, and later refreshes do not test again.
        if (!runtimeData().other().tiaoguo && scenes().has(welfareSceneName)) {
            add(vipGiftIcon);
            add(cardIcon);
        }
        addSeasons();
        addGames();
        addCrossServerGames();
        // This builder takes no column, and so goes in directly rather than through add().
        if (record.isOpenChristmasActive)
            builders.emplace_back(seasonalPageIcon);
        if (record.isWeballPpowerful)
            builders.emplace_back(webActivityIcon);
        if (runtimeData().BbsState)
            builders.emplace_back(forumIcon);
    }

    std::vector<EntryBuilder> builders;

private:
    void add(ScreenEntry entry) { builders.push_back(builderOf(std::move(entry), column)); }
    // Binds the column as the argument, which leaves a call without arguments, as EntryBuilder
    // requires.
    void add(std::optional<Icon> (*offer)(Handle<EventColumn>))
    {
        builders.emplace_back(std::bind_front(offer, column));
    }

    void addStandingEvents()
    {
        // No switch guards these entries here. In this and the other entries the fields must stay
        // in the order in which ScreenEntry declares them, as designated initialisers require.
        add({.name = "rechargeAwards",
             .event = Event::rechargeAwards,
             .scene = "active.rechargeAwardView",
             .flag = HubFlag::rechargeAwards,
             .isRechecked = true});
        add({.name = "rankEvents",
             .event = Event::rankEvents,
             .scene = "active.atlistRankView",
             .flag = HubFlag::rankEvents,
             .isRed = isAnyRankMarkRaised,
             .isRechecked = true});
        add({.name = "allianceRankEvents",
             .event = Event::allianceRankEvents,
             .scene = "active.allianceRankView",
             .flag = HubFlag::allianceRankEvents,
             .isRechecked = true,
             .tables = {"rankGrowth2"}});
        // `family` is captured by value, as the lambda is called after the loop has ended. Family
        // 14 gives the entry "recruiting14" with open type 14, whose red dot asks the registry
        // about 14 alone.
        for (const int family : recruitingFamilies)
            add({.name = "recruiting" + std::to_string(family),
                 .event = Event::recruiting,
                 .openType = family,
                 .scene = "active.recruitingView",
                 .isRed = [family] { return eventRegistry().isRed(Event::recruiting, family); },
                 .isRechecked = true});
        add({.name = "limitedGoals",
             .event = Event::limitedGoals,
             .scene = "active.limitAwardView",
             .flag = HubFlag::limitedGoals,
             .isRechecked = true});
    }

    void addSeasons()
    {
        add({.name = "crossRankEvents",
             .event = Event::crossRankEvents,
             .scene = "active.multiNewListRankView",
             .isRed = [] { return isAnyCrossRankMarkRaised() || !sceneData<HubMemo>().redCrossRankEvents.empty(); },
             .tables = {"multiAreaConfig", "multiAreaRankAward", "multiPerRankAward"}});
        add({.name = "specialFunds",
             .event = Event::specialFunds,
             .scene = "active.specialFundsView",
             .flag = HubFlag::specialFunds});
        add({.name = "enemyHunt",
             .event = Event::enemyHunt,
             .scene = "map.rootDemonView",
             .flag = HubFlag::enemyHunt,
             .mark = DateMark{"createRootDemon", ScheduleGroup::enemyHunt, 1},
             .officeGate = 1,
             .tables = {"demonShop", "demonExchange", "demonNPC", "demonPerRankAward", "demonAllianceAward",
                        "demonKillAward"}});
        if (record.isOpenFirst7day)
            add(sevenDaysIcon);
    }

    void addGames()
    {
        if (record.isOpenImperial)
            add({.name = "tomb",
                 .event = Event::tomb,
                 .scene = "map.imperialView",
                 .flag = HubFlag::tomb,
                 .mark = DateMark{"createImperialView", ScheduleGroup::tomb, 1},
                 .officeGate = 2,
                 .tables = {"imperialShop", "imperialExchange", "imperialConfig", "imperialPerRankAward",
                            "imperialAllianceAward"}});
        if (record.isOpenHoraseRace)
            add({.name = "horseRace",
                 .event = Event::horseRace,
                 .scene = "map.horseRaceView",
                 .mark = DateMark{"createHorseRaceView", ScheduleGroup::horseRace, 1},
                 .isRed = isRacePrizeDue,
                 .officeGate = 4,
                 .tables = {"rideShop", "rideExchange", "rideProp", "initSpeed", "rideRewardTeam", "rideRewardPer"}});
        if (record.isOpenServantRing)
            addArena("advisersArena", advisersArena, "createRingView");
        if (record.isOpenWifeRing)
            addArena("wivesArena", wivesArena, "createWifeRingView");
    }

    // All three must hold. The schedule comes first, so without one neither the registry nor the
    // memo is asked. Being static, the function needs no list and can be called after the list is
    // gone.
    static bool isRacePrizeDue()
    {
        return hasSchedule(ScheduleGroup::horseRace) && eventRegistry().isRed(Event::horseRace) &&
               sceneData<HubMemo>().isRed(HubFlag::horseRace);
    }

    // `markKey` is a view of text: both callers pass literals, which last as long as the program,
    // so the mark may keep it.
    void addArena(std::string name, int contest, std::string_view markKey)
    {
        add({.name = std::move(name),
             .event = Event::arena,
             .openType = contest,
             .scene = "map.ringView",
             .mark = DateMark{markKey, ScheduleGroup::arena, contest},
             .tables = {"initRing", "perRingAward", "aliRingAward", "showDigit"}});
    }

    void addCrossServerGames()
    {
        if (record.isOpenAreaRootDemon)
            add({.name = "crossEnemyHunt",
                 .event = Event::crossEnemyHunt,
                 .scene = "active.areaRootDemonView",
                 .mark = DateMark{"createAreaRootDemon", ScheduleGroup::crossServer, 401},
                 .tables = {"areaDemonShop", "areaDemonExchange", "areaDemonNPC", "areaDemonKillAward",
                            "multiPerRankAward", "multiAreaRankAward"}});
        if (record.isOpenAreaImperial)
            add({.name = "crossTomb",
                 .event = Event::crossTomb,
                 .scene = "active.areaImperialView",
                 .mark = DateMark{"createAreaImperialView", ScheduleGroup::crossServer, 402},
                 .tables = {"areaImperialShop", "areaImperialExchange", "areaImperialConfig", "multiPerRankAward",
                            "multiAreaRankAward"}});
        if (record.isOpenJueDiYaMen)
            add({.name = "eliminationTribunal",
                 .event = Event::eliminationTribunal,
                 .scene = "active.jueDiYaMenView",
                 .mark = DateMark{"createJueDiYaMenView", ScheduleGroup::crossServer, 403},
                 .tables = {"jueDiYaMenTaoTaiConfig", "jueDiYaMenAllianceAward", "yamenCombo", "multiPerRankAward",
                            "yamenCombo_reward", "yamenBuff_first", "yamenBuff"}});
        // Added last of all, so the war's icon goes before the others of this list.
        if (record.isOpenWar)
            addWar();
    }

    void addWar()
    {
        add({.name = "allianceWar",
             .event = Event::allianceWar,
             .scene = "active.warView",
             .mark = DateMark{"createWarView", ScheduleGroup::crossServer, 404},
             // The entry reads `multiAreaConfig` for the war's group of servers.
             .tables = {"alliance", "warExchange", "planDic", "warConfig", "positionAdditionDic", "warAllianceAward",
                        "warBaseConfig", "multiAreaConfig"},
             .inputLock = 500});
        // add() has just put the war's builder at the end; the capture copies it before the
        // assignment overwrites that place, so nothing may be added in between. The wrapper passes
        // the icon through and acts only when there is none.
        builders.back() = [war = builders.back()] {
            auto icon = war();
            // Between two wars the matches are forgotten, so that those of the next count as unseen.
            if (!icon)
                storageData().set(tIsFirstLookWarID, Value::record());
            return icon;
        };
    }

    const PlayerRecord& record = userModel();
    Handle<EventColumn> column;
};

} // namespace

std::vector<EntryBuilder> fixedEntries(Handle<EventColumn> column)
{
    // The list is a temporary, so its vector is moved out, not copied.
    return EntryList(std::move(column)).builders;
}

} // namespace events
