// The squad contest's screen, one for the three institutes: the player's squad, or the ways to one, or the watcher's
// words; the leading rows of both rankings; the event's details; the chat of the event's channel. Back does nothing
// while it stands; it is left by its own button.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/active/squadContest/battleRankViewModel.hpp"

namespace squadContest {

/// The contest's yellow underlined link, a group named `name` at `at`; the anchor places its words.
Handle<Group> addLink(Handle<Group> parent, std::string name, std::string text, Point at, Point anchor,
                      Callback<> onTap);

class BattleRankView : public ViewOf<BattleRankViewModel> {
public:
    using ViewOf::model;

    /// Rebuilds the content from the model.
    void refreshTeam();
    void openDetails(Callback<> onClosed);
    void openRanking(bool isTeamRank);
    void openCreation();
    void openSearch();
    void openApplications();
    void openSquadCard(Handle<Group> parent);

private:
    void create() override;
    void createMultiMainView();
    void createMyTeamView(Handle<Group> page);
    /// The squad's points and its head count, over its slots.
    void addTeamCounts(Handle<Group> page);
    void addMemberRow(Handle<Group> row, int slot);
    /// Below the slots: the leader's or the member's buttons while the squad forms, the way to the capital after.
    void addTeamActions(Handle<Group> page, float slotsBottom);
    void createNoTeamView(Handle<Group> page);
    void createWatchView(Handle<Group> page, Eligibility kind);
    void createMainRank(Handle<Group> page, bool isSquads);
    /// While the squads form or the ranking is settled: what the panel waits for, and its countdown.
    void addPhaseWait(Handle<Group> panel, bool isForming);
    /// The first five of the squads or the players, the fifth giving way to the player's own when he is lower.
    void addLeadingRows(Handle<Group> panel, bool isSquads);
    void showTeamNotice(Change change);
    /// The search: by a server and a leader's number while squads form, and the list of squads.
    using SquadApply = std::function<void(const TeamListRow&, Handle<Group>)>;
    void addLeaderSearch(Handle<Group> content);
    void addSquadRow(Handle<Group> row, int index, const SquadApply& apply);
    /// The contest's details: its theme, dates, countdown and rules; and a tab's award bands and claim.
    void addDetailsHead(Handle<Group> content);
    void addAwardBands(Handle<Group> page, bool isSquad);
    void addAwardClaim(Handle<Group> page, bool isSquad, const Callback<>& refreshRed);

    Handle<Group> content;
    /// 1 on entering, 3 once the first details have closed; 2 after a reload, when no notice is checked.
    int mode = 1;
    bool isSquadTab = true;
};

} // namespace squadContest
