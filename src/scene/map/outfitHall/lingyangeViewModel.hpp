// The hall of outfits: who holds each outfit of servants and wives, the ranking of one outfit's holders, the
// player's own outfits and what they add, and the outfits that fragments buy.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

#include <map>

namespace outfitHall {

struct SkinHolderRow {
    int skinID = 0;
    std::int64_t userID = 0;
    std::string nickName;
    int areaType = 0;
    /// Of the holder's wife, for a wife's outfit.
    Amount favor = 0;
    Amount charm = 0;

    static SkinHolderRow from(const Value& row);
};

struct SkinRankRow {
    int areaType = 0;
    std::string nickName;
    /// A servant's total attributes, or a wife's favour.
    Amount value = 0;
    std::int64_t userID = 0;

    static SkinRankRow from(const Value& row);
};

struct SkinFragmentRow {
    int mixID = 0;
    /// An outfit item.
    AwardEntry product;
    Awards cost;

    static SkinFragmentRow from(const Value& row);
    /// The fragment that pays for it, and how many.
    const AwardEntry& price() const { return cost.front(); }
};

/// What the player's own outfits of one kind add.
struct SkinBonus {
    int num = 0;
    /// Of servants: to force, brains, politics and charm.
    Attributes attributes;
    /// Of wives: their favour.
    Amount qinMi = 0;
};

struct Exchange {
    SkinBaseRow outfit;
    SkinFragmentRow recipe;
};

class LingyangeViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// Asks again, for one kind. `onRefused` runs once the player has closed the refusal's message.
    void reqEnter(SkinType type, Callback<> onComplete, Callback<> onRefused = {});
    void reqRank(SkinType type, int skinID, Callback<> onComplete);
    /// The outfit gained is credited; the caller takes the fragments.
    void reqCompound(int mixID, Callback<> onComplete);

    std::vector<SkinBaseRow> getSkinConfig(SkinType type) const;
    /// The outfits that the player owns for good, and all of the kind with those first.
    std::pair<std::vector<SkinBaseRow>, std::vector<SkinBaseRow>> getMySkinList(SkinType type) const;
    SkinBonus getSkinAddValue(const std::vector<SkinBaseRow>& owned, SkinType type) const;
    std::vector<Exchange> getCompoundConfig(SkinType type) const;
    const SkinHolderRow* holderOf(int skinID) const;
    const std::vector<SkinRankRow>& ranking() const { return rankInfo; }
    Seconds updateTime() const { return skinUpdateTime; }

private:
    void mappingEnter(const Value& answer);

    std::map<int, SkinHolderRow> allSkinData;
    std::vector<SkinRankRow> rankInfo;
    std::vector<SkinBaseRow> skinBaseConfig;
    Seconds skinUpdateTime = 0;
    std::vector<SkinFragmentRow> skinFragmentConfig;
};

/// The two kinds, as the server's rankings number them.
int rankTypeOf(SkinType type);
bool ownsForGood(const SkinBaseRow& outfit);

} // namespace outfitHall
