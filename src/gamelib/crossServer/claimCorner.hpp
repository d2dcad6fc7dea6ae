// Where an event's award is claimed. It follows the clock: it waits for the claim window, opens with it, and locks
// at its end.
#pragma once

#include "gamelib/awards/claim.hpp"
#include "gamelib/crossServer/crossRankModel.hpp"
#include "ui/button.hpp"

namespace multiUI {

struct ClaimCornerOptions {
    ActiveTimeDetail schedule;
    crossServer::RankState state{};
    /// Shows nothing but the stamp of an earlier claim.
    bool isObserver = false;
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
