// The mansion's entry request, and what its answer makes the residents say.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/home/mansion/residents.hpp"
#include "util/signal.hpp"

namespace mansion {

class HomeViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;

    /// The text of a resident's bubble; empty for none.
    std::string getIsNeedShowChat(Resident who) const;
    /// Whether the capital needs the player.
    bool isShowRed() const;

    /// The wives who have joined since the last entry.
    std::vector<int> unLockWives;
    /// The poll of the state's edicts has been answered.
    Signal<> edictsChanged;

private:
    void mappingEnter(const Value& answer);

    bool myManorRed = false;
};

} // namespace mansion
