// The roster's order and red dots, and the requests that raise a servant. Completions run with the record changed.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/servantRules.hpp"

namespace servants {

/// The tables, and one of the player's servants. Keep neither across a request.
const TableSet& tables();
const Servant& servantOf(int servantID);

/// The exiled come last.
std::vector<int> getUnLockServantsBySort(ServantOrder order);

bool isCanUpSkill(const Servant& servant);
bool isCanUpBookByExp(const Servant& servant);
bool isCanShowRed(const Servant& servant);

struct LevelUp {
    int fromLV = 0;
    bool isMiracle = false;
};

/// What a book is raised with.
enum class BookMeans { specialtyItem, experience, scripture };

class ServantViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;

    /// One level, or up to ten while `isTen`.
    void reqUpServantLV(int servantID, Callback<LevelUp> onComplete);
    void reqPromote(int servantID, Callback<> onComplete);
    /// These two tell whether the level rose.
    void reqUpBook(int servantID, int bookID, BookMeans means, Callback<bool> onComplete);
    void reqUpSkill(int servantID, int skillID, Callback<bool> onComplete);
    void reqUpHaloLV(int servantID, int haloID, const AwardEntry& cost, Callback<> onComplete);

    bool isTen = false;
};

} // namespace servants
