// The heirs who are under age: their seats, names, vitality, training and exam.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/home/heirs/training.hpp"
#include "util/signal.hpp"

namespace heirs {

/// A request that cannot succeed is not sent: a toast says why, and its completion does not run.
class ChildViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// Takes the text as typed. The heir's present name sends nothing, in silence.
    void reqChangeName(int childID, std::string_view typed, Callback<> onComplete);
    void reqCultivate(int childID, Callback<const Training&> onComplete);
    void reqOneKey(Callback<const Training&> onComplete);
    void reqAdult(int childID, Callback<> onComplete);
    void reqExtension(Amount useGold, Callback<> onComplete);
    void reqRecoverVitality(int childID, Callback<> onComplete);
    void reqOneRestore(Callback<> onComplete);

    /// Brings every minor's vitality up to date, and says whether any has changed.
    bool calTrainTime();
    /// Their ids, eldest first: the order of the seats.
    std::vector<int> getMinorList() const;
    /// Null when the selected seat is free.
    const Heir* selected() const;
    /// Nothing once all the seats have been bought.
    std::optional<Amount> nextSeatPrice() const;

    bool isCanTrain() const;
    /// How many heirs wait for vitality, each of whom needs one item.
    int getRestoreNeedValue() const;

    /// The seat whose heir is shown, from 0.
    int selectIndex = 0;
    /// The heirs have been read again after a call lost its answer on the line.
    Signal<> renewed;

private:
    int firstSelection() const;
    /// The options of every call that changes the heirs: after a fault of the line they are read again in place, for
    /// the hall to show what the server keeps, and nothing is sent again.
    CallOptions rereading();
};

} // namespace heirs
