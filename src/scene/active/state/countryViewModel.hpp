// The players' states as the screen sees them: the list, the player's own standing and the ruler's edicts to pay.
#pragma once

#include "gamelib/hud/countryEntry.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/stateRules.hpp"

#include <map>

namespace state {

struct CountryRow {
    int id = 0;
    std::string name;
    std::string leaderName;
    int leaderServer = 0;
    int figureID = 0;
    int officeLV = 1;
    Amount population = 0;
    /// [kind, level] in the server's order.
    std::vector<std::pair<int, int>> bonuses;
    Amount wealth = 0;

    static CountryRow from(const Value& row);
};

/// The player's own entry in the list answer.
struct MyStanding {
    int countryID = 0;
    /// 3 exiled, 4 dissolved: a notice still to be shown.
    int lostKind = 0;
    bool isLostShown = false;
    Seconds changeAfter = 0;
    std::string lostRuler;
    std::string lostState;
    std::map<int, Seconds> rejoinAfter;

    static MyStanding from(const Value& row);
};

struct AffairRow {
    stateRules::EdictKind kind = stateRules::EdictKind::food;
    Amount amount = 0;
    Seconds end = 0;
    /// Empty for the default text.
    std::string text;

    static AffairRow from(const Value& row);
};

/// What a change of state came to.
enum class ChangeResult { joined = 1, mustWait = 2, mayNotRejoin = 3 };

class CountryViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    bool isPop() const override { return params<CountryEntry>().isPop; }

    void reqChangeKing(int countryID, Callback<ChangeResult, Seconds> onAnswer);
    /// The callback gets the server's message when the edict is gone, once the running edicts have been asked again.
    void reqAcceptReject(const AffairRow& edict, stateRules::Obedience answer, Callback<std::string> onAnswer);
    /// Every state's manifesto, into the device's memo.
    void reqFestoMd5(Callback<> onAnswer);
    /// Empty when the memo has none.
    std::string manifestoOf(int countryID) const;
    /// The ruler's running edicts, for this page alone: the mansion keeps its own copy.
    void reqLookAffair(Callback<> onAnswer);

    CountryEntry::Page page() const { return params<CountryEntry>().openType; }
    const stateRules::StateSettings& settings() const { return config; }

    // The list.
    const std::vector<CountryRow>& rows() const { return ranKingSata; }
    const MyStanding& standing() const { return MyranSata; }
    struct OwnState {
        std::string name;
        std::string leaderName;
        Amount population = 0;
    };
    OwnState textRank() const;
    Amount capOf(const CountryRow& row) const;
    /// "1.…" lines of the bonuses that a state grants.
    std::vector<std::string> getTextActiveInfo(const std::vector<std::pair<int, int>>& levels) const;
    /// Why the player may not move to the state, or nothing.
    std::optional<std::string> obstacleToChange(const CountryRow& row) const;
    std::vector<std::string> ruleExtract() const;

    // The subject's edicts.
    int nowState() const { return countryNowState; }
    const std::string& rulerName() const { return leaderName; }
    const std::string& stateName() const { return countryName; }
    /// Those not over yet, earliest end first.
    std::vector<AffairRow> runningAffairs() const;
    std::string edictText(const AffairRow& edict) const;
    /// The shortage text when the player holds less than the edict asks.
    std::optional<std::string> isCountWeal(const AffairRow& edict) const;
    /// Ends the edict for this player, in the stored memo too.
    void removeTExistAffair(stateRules::EdictKind kind);

private:
    void mappingEnter1(const Value& answer);
    void mappingEnter3();

    stateRules::StateSettings config;
    std::vector<CountryRow> ranKingSata;
    MyStanding MyranSata;
    int countryNowState = 0;
    std::string leaderName;
    std::string countryName;
    std::vector<AffairRow> tNowExistAffair;
};

/// The subject's text of an edict kind: " подданный уплатит налоги …".
std::string_view subjectText(stateRules::EdictKind kind);
/// The resource's name in the edict texts.
std::string_view resourceName(stateRules::EdictKind kind);

} // namespace state
