// The palace: who holds each court title, the daily bow for the rank salary, popularity and comments on holders.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "model/stateBonus.hpp"

namespace palace {

/// One holder of one title; a player may hold several, and a title may have several holders.
struct PalaceHolderRow {
    int honorID = 0;
    std::int64_t userID = 0;
    std::string nickName;
    int figureID = 0;
    /// Written by the holder; empty for none.
    std::string declaration;
    int areaType = 0;
    Amount popularity = 0;

    static PalaceHolderRow from(const Value& row);
};

struct PalacePopularityRow {
    std::string nickName;
    std::int64_t userID = 0;
    Amount popularity = 0;
    int areaType = 0;

    static PalacePopularityRow from(const Value& row);
};

struct PopularityRanking {
    /// The most popular first.
    std::vector<PalacePopularityRow> rows;
    /// 0 when the player is not among them.
    int ownPlace = 0;
    Amount ownPopularity = 0;
};

/// The most popular first, with the place of the player `ownUserID`.
PopularityRanking getPopularValue(std::vector<PalacePopularityRow> rows, std::int64_t ownUserID);

/// Whom a bow or a comment is for: the holder shown, or nobody in an empty hall.
struct HolderShown {
    int honorID = 0;
    std::int64_t userID = 0;
    std::string nickName;
    int areaType = 0;
};

/// What a bow brought.
struct BowResult {
    /// The state's bonus changed since it was read: nothing was paid, and the server says so.
    std::optional<std::string> changedBonus;
    /// The gold ingots credited.
    Amount gold = 0;
    Amount popularity = 0;
};

/// What outlives a visit: the state's bonus to the salary, and whether comments are hidden.
struct PalaceMemo {
    StateBonus tPalaceView;
    /// The player has hidden the comments that run over a hall.
    bool isShowDanmu = false;
};

class PalaceViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqGetSalary(const HolderShown& holder, Callback<const BowResult&> onComplete);
    void reqGetPopularValue(Callback<const PopularityRanking&> onComplete);
    /// Nothing is sent, after a toast, for an empty hall or a text that is empty or too long.
    void reqSendDanmu(const HolderShown& holder, std::string_view text, Callback<> onComplete);
    void reqGetDanmu(int honorID, std::int64_t userID, Callback<> onComplete);

    /// At least one entry: an empty one when nobody holds the title.
    std::vector<PalaceHolderRow> getDetailInfo(int honorID) const;
    bool getIsHavePerson(int honorID) const;
    Amount salary() const { return palaceSly; }
    /// The salary with the state's bonus, as a bow asks for it.
    Amount salaryWithBonus() const;
    const StateBonus& stateBonus() const;
    /// Restored from the escapes, in the order sent.
    const std::vector<std::string>& comments() const { return flyingComments; }
    /// The popularity that the last bow or comment reported.
    Amount nowPopular() const { return iNowPopular; }
    bool isBowOpen() const;

private:
    void addPopularValue(std::int64_t userID, Amount popularity);
    /// Takes the answer's bonus; gives what it grants when `isAddNum`.
    Amount getRefreshData(const Value& answer, bool isAddNum);

    std::vector<PalaceHolderRow> palaceInfo;
    Amount palaceSly = 0;
    std::vector<std::string> flyingComments;
    Amount iNowPopular = 0;
};

/// The price of a comment, in gold ingots, and its length in characters.
inline constexpr Amount commentPrice = 20;
inline constexpr int commentLength = 40;

} // namespace palace
