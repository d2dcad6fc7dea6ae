// Sending a servant or a wife away for some days, and calling them back: what the exile and the laundry share.
#pragma once

#include "gamelib/seats/seatsViewModel.hpp"
#include "rules/holdings.hpp"

namespace seats {

struct ExileConfig {
    int days = 0;
    Amount goldPerDay = 0;
    /// One may be sent away only while more than so many are at home.
    int kept = 0;

    static ExileConfig from(const Value& row);
};

struct ExileTerms {
    SeatTerms seats;
    std::string_view enterCmd, exileCmd, recallCmd;
    std::string_view configField, seatsField, occupantField;
    Amount (*goldAfterRecall)(const Value& answer);
    std::set<int> Holdings::* exiled;
};

class ExileSeatViewModel : public SeatsViewModel {
public:
    explicit ExileSeatViewModel(const ExileTerms& terms) : SeatsViewModel(terms.seats), terms(terms) {}

    void reqEnter(Callback<> onEntered) override;
    void reqExile(int seatID, int occupantID, Callback<> onComplete);
    /// The server works out the price itself; `useGold` is only reported.
    void reqRecall(int seatID, Amount useGold, Callback<> onComplete);

    /// Those who are at home, the least missed first.
    virtual std::vector<int> candidates() const = 0;
    const ExileConfig& config() const { return exileConfig; }

private:
    ExileTerms terms;
    ExileConfig exileConfig;
};

} // namespace seats
