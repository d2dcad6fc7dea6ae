// The players' states as the screen sees them: the list, the player's own standing, the ruler's court and the ruler's
// edicts to pay.
#pragma once

#include "gamelib/hud/countryEntry.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/stateRules.hpp"
#include "rules/tables/rows/countryTaskConfigRow.hpp"
#include "scene/active/state/courtRows.hpp"

#include <map>
#include <set>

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

    /// The list of states, also from the court, where the screen stays the ruler's.
    void reqEnter2(Callback<> onAnswer);
    void reqChangeKing(int countryID, Callback<ChangeResult, Seconds> onAnswer);
    /// The callback gets the server's message when the edict is gone, once the running edicts have been asked again.
    void reqAcceptReject(const AffairRow& edict, stateRules::Obedience answer, Callback<std::string> onAnswer);
    /// Every state's manifesto, into the device's memo.
    void reqFestoMd5(Callback<> onAnswer);
    /// Empty when the memo has none.
    std::string manifestoOf(int countryID) const;
    /// The ruler's running edicts, for this page alone: the mansion keeps its own copy.
    void reqLookAffair(Callback<> onAnswer);

    // Founding, and the court's administration. Each checks what it sends first, with a toast.
    void reqChangeSata(const std::string& name, const std::string& password, const std::string& manifesto,
                       Callback<> onFounded);
    void reqCountryInfo(Callback<> onAnswer);
    void reqChangeName(const std::string& name, Callback<> onAnswer);
    /// An unchanged address is not sent, and counts as saved at once.
    void reqChangeInfo(const std::string& declaration, Callback<> onAnswer);
    void reqActiveInfo(Callback<> onAnswer);
    void reqActiveUp(int kind, Callback<> onAnswer);
    void reqClose(const std::string& password, Callback<> onAnswer);
    void reqCountryMember(Callback<> onAnswer);
    void reqNotice(Callback<> onAnswer);

    // Edicts.
    /// One edict's answers from `page` on; `onRunning` when it still runs, else `onEnded` with its end.
    void reqEventSingle(stateRules::EdictKind kind, int page, Callback<> onRunning, Callback<> onEnded);
    void reqIssueAffair(stateRules::EdictKind kind, Amount amount, const std::string& text, Callback<> onIssued);
    void reqAffairEndSelect(stateRules::EdictKind kind, stateRules::Decision decision, Callback<> onAnswer);
    /// A page of the answers given while the ruler was away.
    void reqEvenLeave(int page, Callback<> onAnswer);

    CountryEntry::Page page() const { return activeType; }
    bool isRulerRole() const { return activeType == CountryEntry::Page::ruler; }
    const stateRules::StateSettings& settings() const { return config; }
    const CountryInfo& info() const { return countryInfo; }

    // The list.
    const std::vector<CountryRow>& rows() const { return ranKingSata; }
    const MyStanding& standing() const { return MyranSata; }
    /// The notice of an exile or a dissolution has been shown.
    void noticeShown() { MyranSata.isLostShown = false; }
    struct OwnState {
        std::string name;
        std::string leaderName;
        Amount population = 0;
    };
    OwnState textRank() const;
    Amount capOf(const CountryRow& row) const;
    /// The cap of the player's own state, for its page: 0 for the default state.
    Amount ownCap() const;
    /// "1.…" lines of the bonuses that a state grants.
    std::vector<std::string> getTextActiveInfo(const std::vector<std::pair<int, int>>& levels) const;
    struct Obstacle {
        std::string text;
        /// Above 0 while a wait runs, which the list shows in place of the text.
        Seconds wait = 0;
    };
    /// Why the player may not move to the state, or nothing.
    std::optional<Obstacle> obstacleToChange(const CountryRow& row) const;
    std::vector<std::string> ruleExtract() const;
    /// The address of the player's own state, from the memo, into the page's record.
    void takeOwnDeclaration();

    // The court.
    const stateRules::IssueCounter& counter() const { return cdTime; }
    /// One tick of the court's clock; true when an edict came back.
    bool stepCounter();
    EdictStatus getEventStatus(stateRules::EdictKind kind) const;
    Seconds edictEnd(stateRules::EdictKind kind) const;
    Amount perWealth(stateRules::EdictKind kind) const;
    const CountryTaskConfigRow* task(stateRules::EdictKind kind) const;
    bool isLocked(int text) const { return lockText.contains(text); }
    const std::vector<EdictReply>& latest() const { return newInfo; }
    const ReplyPages& pages() const { return eventSinglePage; }
    /// When a list of answers closes.
    void resetPages() { eventSinglePage = {}; }
    const EdictEnd& endOf() const { return tAffairEndInfo; }
    const std::vector<MemberRow>& members() const { return tMemberInfo; }
    const std::vector<NoticeRow>& notices() const { return noticeInfo; }
    /// The bonus kinds that have levels to buy, in the table's order.
    std::vector<int> bonusKinds() const;
    int levelOf(int kind) const;

    // The subject's edicts.
    int nowState() const { return countryNowState; }
    const std::string& rulerName() const { return leaderName; }
    const std::string& stateName() const { return countryName; }
    /// Those not over yet, earliest end first.
    std::vector<AffairRow> runningAffairs() const;
    std::string edictText(const AffairRow& edict) const;
    /// The shortage text when the player holds less than the edict asks.
    std::optional<std::string> isCountWeal(const AffairRow& edict) const;
    /// True when none of the edicts runs any more.
    bool closeIsNoAffair() const;
    /// Whether the mansion shows the way to this page: for a subject with an edict still running.
    void isShowCountryEunuch() const;
    /// Ends the edict for this player, in the stored memo too.
    void removeTExistAffair(stateRules::EdictKind kind);

private:
    void mappingEnter1(const Value& answer);
    void mappingEnter2(const Value& answer);
    void mappingEnter3();
    void myKingstr(int countryID);
    void mappingConfig();
    /// The populations of the states left and joined, as the change's answer gives them.
    void updataTCor(int leftID, Amount leftPopulation, int joinedID, Amount joinedPopulation);

    CountryEntry::Page activeType = CountryEntry::Page::overview;
    stateRules::StateSettings config;
    std::vector<CountryRow> ranKingSata;
    MyStanding MyranSata;
    CountryInfo countryInfo;

    stateRules::IssueCounter cdTime;
    std::set<int> lockText;
    std::vector<EdictReply> newInfo;
    std::map<stateRules::EdictKind, EventInfoRow> eventInfo;
    ReplyPages eventSinglePage;
    EdictEnd tAffairEndInfo;
    std::vector<MemberRow> tMemberInfo;
    std::vector<NoticeRow> noticeInfo;

    int countryNowState = 0;
    std::string leaderName;
    std::string countryName;
    std::vector<AffairRow> tNowExistAffair;
};

/// A number of hours as the rules write it: "12 ч".
std::string hourChangeDay(int hours);
/// What a field's hint says of its length: "не больше 40 символов".
std::string lengthLimit(int most);

/// The fields of every request to the states' own server.
Value crossRequest(std::string_view cmd);

/// The ruler's text of an edict kind: " вносит плату …".
std::string_view payText(stateRules::EdictKind kind);
/// The minister who issues it.
std::string_view ministerName(stateRules::EdictKind kind);
/// The subject's text of an edict kind: "Налог продовольствием с каждого подданного".
std::string_view subjectText(stateRules::EdictKind kind);
/// The resource's name in the edict texts.
std::string_view resourceName(stateRules::EdictKind kind);

} // namespace state
