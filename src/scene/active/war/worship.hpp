// Worship, for a player whose alliance stays out of the war: the alliances that may be worshipped, each with its
// button, the price asked before, and once it is paid the notice of what it earns; then the page of the worshipped
// alliance's rounds, whose wins earn points round by round.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/active/war/roundClock.hpp"
#include "scene/active/war/warViewModel.hpp"

class Text;
class ScrollView;

namespace war {

/// After `reqAdmireList` has answered. `onWorshipped` runs once a worship has been paid.
class WorshipPopup : public WindowPopup {
public:
    WorshipPopup(WarViewModel& model, Callback<> onWorshipped);

private:
    /// A row of the list, as the list builds it.
    void refreshAlliancelist(Handle<Group> row, int index);
    void worship(const AdmireRow& alliance);

    WarViewModel& model;
    Callback<> onWorshipped;
};

/// "Вы уже поклонились", until it is tapped.
void openWorshipNotice(Handle<Group> parent);

class WorshipRow;

/// After `reqAllianceLogbush` has answered. `onClose` runs once the page has gone.
class WorshipPage : public WindowPopup {
public:
    WorshipPage(WarViewModel& model, Callback<> onClose);

    /// The summary anew, with the count of rounds settled.
    void refreshSummary();
    int settled() const { return counted; }

private:
    void tick();
    void firstScroll();

    WarViewModel& model;
    Handle<Group> summary;
    Handle<ScrollView> list;
    std::vector<Handle<WorshipRow>> rows;
    RoundWatch watch;
    int counted = 0;
    bool isFetching = false;
};

} // namespace war
