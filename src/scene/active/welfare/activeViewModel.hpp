// The welfare hub's data: its entry answer, the tabs that it shows, their red dots, and its claims and purchases.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/award.hpp"

namespace welfare {

enum class Page { signIn, firstRecharge, card, vipGift, group, miracles, account, downloaded, none };

/// A tab of the hub, as it stands in the bar.
struct WelfareTab {
    int id = 0;
    /// For a VIP gift the level, for a downloaded page its welfare id, else 1.
    int key = 1;
    Page page = Page::none;
    bool hasRedDot = false;
};

/// The parts of the entry answer that the pages read.
struct EntryInfo {
    /// Above 0 once the player has recharged.
    int rechargeMarker = 0;
    bool isFirstGiftTaken = false;
    Seconds monthCardEnd = 0;
    Seconds yearCardEnd = 0;
    std::string qqGroup;
    /// The social edition's caption and address.
    std::optional<std::pair<std::string, std::string>> community;
};

/// The tabs that `buttonSort` names, in its order; an id named twice stands twice.
std::vector<WelfareTab> sortedTabs(const std::vector<WelfareTab>& visible, const std::vector<int>& buttonSort);

/// Whether the gift of that level is still unclaimed.
bool getVipAward(int vipLV);
/// -1 for the first-recharge gift, the lowest unclaimed VIP level from 2, or 0.
int isOpenVipIcon();

class ActiveViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;

    std::vector<WelfareTab> getButtonPath() const;
    /// The position, from 0, of the first tab of that id; 0 when there is none.
    int getActiveOrder(int activeType) const;
    bool getIsCanGetAward(const WelfareTab& tab) const;
    int getItemDay(int slot) const;
    const Awards& getSignAwards(int day) const;

    void reqSignInfo(Callback<> onSigned);
    void reqFirstChargeInfo(Callback<> onClaimed);
    void reqVIP3(int vipLV, const Awards& gift, Callback<> onClaimed);
    /// Pays for a card with the store; the callback learns whether the VIP level rose.
    void reqMonthCardInfo(int rechargeIndex, Callback<bool> onBought);

    EntryInfo info;
    int today = 8;
    bool isSign = false;
    std::string wxChat;

private:
    void mappingEnter(const Value& answer);

    std::vector<int> buttonSort;
};

} // namespace welfare
