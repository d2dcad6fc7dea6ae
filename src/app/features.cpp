/*
 * Registers the game's features by calling one function for each, from top to bottom. The macro
 * both declares and calls that function, so no feature's header is needed here.
 */
#include "app/features.hpp"

// Each feature defines `void registerName(Features&)` in its own folder, and has one line here.
#define FEATURE(Name)                                                                                                  \
    void register##Name(Features&);                                                                                    \
    register##Name(features)

void registerFeatures(Features& features)
{
    // Becomes `void registerEntry(Features&); registerEntry(features);`. The declaration belongs
    // to the global namespace, so the definition must stand there too. A misspelt name still
    // compiles and shows up only when the program is linked, as does a feature whose source is
    // left out of the build.
    FEATURE(Entry);
    FEATURE(Mansion);
    FEATURE(CityMap);
    FEATURE(CrossRank);
    FEATURE(Collection);
    FEATURE(Capital);
    FEATURE(SquadContest);
    FEATURE(Affairs);
    FEATURE(DailyWaves);
    FEATURE(Bag);
    FEATURE(Academy);
    FEATURE(Cabinet);
    FEATURE(Alliance);
    FEATURE(Landmarks);
    FEATURE(Raid);
    FEATURE(AllianceFight);
    FEATURE(Servants);
    FEATURE(College);
    FEATURE(Exile);
    FEATURE(Laundry);
    FEATURE(Missions);
    FEATURE(Profile);
    FEATURE(Mail);
    FEATURE(Shop);
    FEATURE(Recharge);
    FEATURE(Wives);
    FEATURE(Campaign);
    FEATURE(Heirs);
    FEATURE(Matchmaker);
    FEATURE(Outings);
    FEATURE(Prison);
    FEATURE(HorseRace);
    FEATURE(Tomb);
    FEATURE(EnemyHunt);
    FEATURE(Tribunal);
    FEATURE(TribunalContest);
    FEATURE(InLaws);
    FEATURE(Ring);
    FEATURE(EliminationTribunal);
    FEATURE(War);
    FEATURE(Rankings);
    FEATURE(Palace);
    FEATURE(Banquets);
    FEATURE(OutfitHall);
    FEATURE(Welfare);
    FEATURE(State);
    FEATURE(RechargeAwards);
    FEATURE(SpecialFunds);
    FEATURE(RankEvents);
    FEATURE(LimitedGoals);
    FEATURE(MultiActive);
    FEATURE(Recruiting);
    FEATURE(Archive);
}
