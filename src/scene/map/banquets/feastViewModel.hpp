// Banquets: the player's own, the street of others', taking a seat, the messages, the points shop and the ranking.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/banquetRules.hpp"

namespace banquets {

/// The banquet on show.
struct FeastHallInfo {
    std::string nickName;
    int kind = 0;
    std::int64_t userID = 0;
    /// With the host, it names the banquet.
    Seconds openTime = 0;
    int figureID = 1;
    int officeLV = 1;
    int honorID = 0;

    static FeastHallInfo from(const Value& row);
};

/// A seated guest.
struct FeastNotice {
    std::string nickName;
    int seat = 0;
    std::int64_t userID = 0;
    int joinType = 0;
    int figureID = 1;
    int officeLV = 1;
    int honorID = 0;

    static FeastNotice from(const Value& row);
};

struct FeastSlotEntry {
    std::string nickName;
    std::int64_t userID = 0;
    /// 0 for none.
    int kind = 0;
    Seconds openTime = 0;
    /// The host's name of a family banquet is blue.
    bool isBlue = false;

    static FeastSlotEntry from(const Value& row);
};

struct FeastSlotRow {
    int slot = 0;
    FeastSlotEntry current;
    /// What the slot held before; of kind 0 when nothing changed.
    FeastSlotEntry replaced;

    static FeastSlotRow from(const Value& row);
};

struct ExchangeRow {
    int offer = 0;
    int exchangeID = 0;
    /// In tenths of the full price.
    int discount = fullPriceDiscount;
    bool isTaken = false;

    static ExchangeRow from(const Value& row);
};

struct Shop {
    Amount surTotal = 0;
    /// When the offers renew by themselves.
    Seconds renewsAt = 0;
    int renewalsAllowed = 0, renewalsUsed = 0;
    Amount renewalStep = 0;
    std::vector<ExchangeRow> offers;
};

struct PastFeast {
    std::string time;
    int kind = 0;
    int guests = 0;
    Amount score = 0;
    int saboteurs = 0;
};

struct SaboteurRow {
    std::int64_t userID = 0;
    std::string nickName;
    AwardEntry brought;
    Seconds time = 0;
    /// Of his own banquet, open now; 0 for none.
    int kind = 0;
    Seconds openTime = 0;
};

struct Found {
    std::string nickName;
    int kind = 0;
    int guests = 0;
    Seconds openTime = 0;
};

struct ScoreLine {
    std::string nickName;
    Amount score = 0;
};

/// What a seat brought: whether it is the player's, and the host's gifts.
struct Seated {
    bool isSeated = false;
    Awards gifts;
};

class FeastViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqIntoExchange(Callback<> onComplete);
    /// Each runs `onReread` once the shop is read again, after its answer was lost on the line.
    void reqRefExchange(Callback<> onComplete, Callback<> onReread);
    void reqExchange(const ExchangeRow& offer, Callback<const Awards&> onComplete, Callback<> onReread);
    void reqVisitMessage(Callback<> onComplete);
    void reqInquire(std::int64_t hostID, Callback<> onComplete);
    /// `slot` when entered from the street. Completes with whether the banquet still runs.
    void reqIntoFeast(std::int64_t hostID, Seconds openTime, std::optional<int> slot, Callback<bool> onComplete);
    void reqJoinFeast(int seat, int joinType, Callback<const Seated&> onComplete);
    void reqOpenFeast(int kind, bool isOpen, Callback<> onComplete);
    void reqRankList(Callback<> onComplete);
    void reqGoMyFeast(Callback<> onComplete);
    /// After an item 289 has given one back.
    void restoreVisit() { --visitsUsed; }

    int visitsAllowed() const { return allowedVisits; }
    int visitsLeft() const { return allowedVisits - visitsUsed; }
    int visitsUsedToday() const { return visitsUsed; }
    bool isOwnOpen() const { return isOpenFeast; }
    bool hasSaboteurs() const { return isHaveEnemyFeast; }
    const std::vector<FeastSlotRow>& street() const { return feastList; }
    const FeastHallInfo& hall() const { return feastInfo; }
    const std::vector<FeastNotice>& guests() const { return tNotice; }
    const std::vector<FeastNotice>& arrivals() const { return leave; }
    bool isSettled() const { return result; }
    const Shop& shop() const { return exchangeInfo; }
    const std::vector<PastFeast>& pastFeasts() const { return myFeastListInfo; }
    const std::vector<SaboteurRow>& saboteurs() const { return myEnemyListInfo; }
    const std::optional<Found>& found() const { return inquireInfo; }
    const std::vector<ScoreLine>& scores() const { return feastScoreRank; }
    std::pair<int, Amount> ownRank() const { return ownStanding; }

    const FeastBaseRow* getFeastConfig(int kind) const;
    std::string getFeastTypeName(int kind) const;
    const FeastJoinRow* getFeastTotal(int joinType) const;
    Amount getFeastCalInfo() const;
    /// Of the arrivals alone.
    Amount arrivalsScore() const;
    bool getIsCanJoin() const;
    /// Whether the seat is someone else's or free.
    bool getIsOccupy(int seat) const;
    bool getIsFeastOver(int slot) const;
    const FeastExchangeRow* goodsOf(const ExchangeRow& offer) const;

private:
    /// A renewal's or an exchange's: a refusal changes nothing, but a fault of the line reads the shop again.
    CallOptions shopRereadAfterLoss(Callback<> onReread);
    void mappingEnter(const Value& answer);
    void mapShop(const Value& answer);

    int allowedVisits = 0, visitsUsed = 0;
    bool isOpenFeast = false;
    Seconds openFeastTime = 0;
    bool isHaveEnemyFeast = false;
    std::vector<FeastSlotRow> feastList;
    Shop exchangeInfo;
    std::optional<Found> inquireInfo;
    FeastHallInfo feastInfo;
    std::vector<FeastNotice> tNotice;
    std::vector<FeastNotice> leave;
    bool result = false;
    std::vector<PastFeast> myFeastListInfo;
    std::vector<SaboteurRow> myEnemyListInfo;
    std::pair<int, Amount> ownStanding;
    std::vector<ScoreLine> feastScoreRank;
};

} // namespace banquets
