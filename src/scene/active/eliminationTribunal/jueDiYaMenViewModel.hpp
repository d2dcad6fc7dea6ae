// The elimination tribunal's data and its requests: the entry on the game server and then on the event's own
// cross-server address, the standings with the eliminated that the device remembers, and the claims.
#pragma once

#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/duelFlow/yamenDuelFlow.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/eliminationRules.hpp"
#include "scene/active/eliminationTribunal/standings.hpp"

namespace elimination {

/// Where the day's fighting hours stand, with the text the screens show for it.
struct DailyStatus {
    eventPhase::Daily state = eventPhase::Daily::over;
    Seconds left = 0;
    std::string text;
};

/// The duels are the shared flow's, over the tribunal's row of it.
class JueDiYaMenViewModel : public duelFlow::YamenDuelFlow {
public:
    JueDiYaMenViewModel() : YamenDuelFlow(duelFlow::eliminationTribunal) {}

    /// The icon column asks this without the screen being entered.
    static bool getIsOpen();

    /// "200200", then "090100_RC" at the event's own address; the tribunal is not entered without one.
    void reqEnter(Callback<> onEntered) override;
    /// The event's own entry again, on its address: the counters and the standings anew.
    void reqEnter2(Callback<> onEntered);
    /// The standings: the duel flow's ranking is the event's.
    void reqRank(Callback<> onComplete);
    /// The map has told the player of his own elimination; the device remembers it.
    void eliminationShown();
    /// The claims call back once the rewards are in the player record.
    void reqPerAward(Callback<> onComplete);
    void reqAllianceAward(Callback<> onComplete);

    DailyStatus getTimeStatus2() const;
    std::optional<PhaseInfo> getWeedNumTime() const;
    /// The standing pop-up's line about the next elimination; empty outside its phase.
    std::string todayBattle() const;
    std::optional<int> isHavePzActivity() const;
    Claims getIsAcceptRed() const;
    /// The name of the event's pass.
    std::string passName() const;
    /// The details page's paragraph, then its lines for a player without the pass.
    std::pair<std::string, std::pair<std::string, std::string>> getActiveDetailsText() const;

    // What the pop-ups show of any alliance or player, with the words for none.
    std::string getAllianceName(int allianceID) const;
    std::string getAllianceServer(int allianceID) const;
    std::string getPersonRank(int userID) const;
    std::string getPersonName(int userID) const;
    /// 0 eliminated, 1 listed otherwise, 2 not listed.
    int getIsTaoTai(int userID) const;

    ActiveTimeDetail activeTimeConfig;
    std::vector<EliminationRow> eliminations;
    int areaID = 0;
    bool isActivityGameOver = false;
    std::pair<int, Seconds> topWeedInfo{0, 0};
    crossServer::ClaimRecord awardState;
    bool hasAwardState = false;
    int voucherProID = 0;
    bool isExistPlay = false;
    Standings standings;

    Awards lastClaimed;

private:
    /// Every event request but the claims: `gameOver` is taken, a -7 sends the player back to the mansion, and the
    /// eliminated lists are fetched anew, when their digests have changed, before `handler` sees the answer.
    /// Only in the day's fighting hours.
    bool mayDispatch() const override;
    void baseCall(Value data, Callback<const Value&> handler, CallOptions options = {});
    /// Every duel request carries the event's area and the player's server; all but the one-key arrest are wrapped.
    void send(duelFlow::Op op, Value fields, Callback<const Value&> ackFunc, CallOptions options) override;
    Value request(std::string_view cmd) const;
    void checkDigests(const Value& answer, Callback<> onComplete);
    /// Fetches the eliminated players and alliances and stores them with their digests `persons` and `alliances`.
    void reqWeedOutRank(const std::string& persons, const std::string& alliances, Callback<const Value&> onStored);
    /// The event's own part of the entry answer: the player's alliance and the standings.
    void mapEventEntry(const Value& answer);
    void fillStandings(const Value& answer);
    void reqAward(std::string_view cmd, bool crossServer::ClaimRecord::* flag, Callback<> onComplete);
};

} // namespace elimination
