// Where an event's award is claimed. It follows the clock: it waits for the claim window, opens with it, and locks
// at its end.
#pragma once

#include "gamelib/awards/claim.hpp"
#include "gamelib/crossServer/crossRankModel.hpp"
#include "ui/button.hpp"

namespace multiUI {

/// What the corner says, by the moment of the event.
struct ClaimTexts {
    std::string waiting = "Время получения награды\nещё не наступило";
    /// The time left until the results follows it.
    std::string settling = "До подведения итогов осталось: ";
    std::string unavailable = "Награда недоступна";
    /// While the claim is open, the time left to claim follows it; empty for none.
    std::string claimLeft;
    /// Once the claim window has closed; empty for none.
    std::string expired;
    /// An entrant without a reward is told so from the end of the event, not from the results.
    bool refusesEarly = false;
};

struct ClaimCornerOptions {
    ActiveTimeDetail schedule;
    crossServer::RankState state{};
    /// Shows nothing but the stamp of an earlier claim.
    bool isObserver = false;
    ClaimTexts texts;
    /// When the claim opens, when it is not the cross-server contests' moment.
    std::optional<Seconds> opensAt;
    Callback<gUI::Granted> request;
    /// Once the stamp has landed.
    Callback<> onClaimed;
};

/// The button "claim" at its origin, below the line "note".
class ClaimCorner : public Group {
public:
    static constexpr float buttonWidth = 250;

    explicit ClaimCorner(ClaimCornerOptions options);

private:
    void update();
    void open();

    ClaimCornerOptions options;
    Handle<Text> note;
    Handle<ui::Button> button;
    bool isOpen = false;
};

} // namespace multiUI
