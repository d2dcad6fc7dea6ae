// How the matchmaker's two tabs show an heir: in the scene at the top, in stage coordinates, and as a row of the list.
#pragma once

#include "engine/display/group.hpp"
#include "rules/heir.hpp"

namespace matchmaker {

struct SingleOptions {
    /// Of the heir's proposal, while that waits for an answer.
    Seconds expiresAt = 0;
    Callback<> onRename, onMatch, onWithdraw, onExpired;
};
void showSingle(Handle<Group> top, const Heir& heir, const SingleOptions& options);
void showCouple(Handle<Group> top, const Heir& heir);
/// The matchmaker herself, in place of an heir.
void showMatchmaker(Handle<Group> top);

constexpr float singleRowHeight = 92, coupleRowHeight = 150;
// These fill a card whose origin is its middle.
void fillSingleRow(Handle<Group> card, const Heir& heir);
void fillCoupleRow(Handle<Group> card, const Heir& heir);
/// The files that those rows show.
std::vector<std::string> singleRowPictures(const Heir& heir);
std::vector<std::string> coupleRowPictures(const Heir& heir);

} // namespace matchmaker
