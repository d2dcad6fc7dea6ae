// The energy for dates, what the hall remembers during a visit, and the requests that court the wives.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/courtship.hpp"
#include "rules/production.hpp"

namespace wives {

/// What a romance or a date has brought.
struct Meeting {
    int wifeID = 0;
    Amount exp = 0;
    /// Only a romance raises it.
    std::optional<Amount> favor;
    bool isMiracle = false;
    std::vector<Heir> newborn;
};

/// What all the quick dates with one wife have brought.
struct QuickDate {
    int wifeID = 0;
    Amount exp = 0;
    int miracles = 0;
};

struct GiftGain {
    Amount favor = 0;
    Amount charm = 0;
};

/// Throws BadAnswer unless the player has her.
const Wife& wifeOf(int wifeID);
bool isInLaundry(int wifeID);
/// The player's wives, those in the laundry last.
std::vector<int> getUnLockwifesBySort();
std::vector<int> getUnmetWives();
/// Whether any gift is held.
bool getAwardRed();
/// Whether one of her skills can be raised now.
bool isAddSkillLv(int wifeID);

class WifeViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// The romance.
    void reqSexualBeauty(int wifeID, Callback<const Meeting&> onComplete);
    /// A gift, or ten while `isTen`.
    void reqGrantRewardBeauty(int wifeID, int propID, Callback<GiftGain> onComplete);
    /// A date with a wife whom the server picks.
    void reqRandomSubpoena(Callback<const Meeting&> onComplete);
    /// As many dates as there is energy.
    void reqOnekeySubpoena(Callback<const std::vector<QuickDate>&> onComplete);
    void reqRecoverEnergy(Callback<> onComplete);
    void reqUpSkill(int wifeID, int position, Amount needExp, Callback<> onComplete);
    void reqWifeConfer(int wifeID, int positionID, Callback<> onComplete);

    /// As it stands at this moment.
    Points energy() const;

    /// The VIP level that opens ten gifts at once.
    int vipLimit = 0;
    bool isTen = false;
    /// The titles whose blocks the player has folded.
    std::set<int> foldedTitles;

private:
    Points lastEnergy;
};

} // namespace wives
