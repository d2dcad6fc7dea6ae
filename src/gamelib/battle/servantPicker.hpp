// The window in which the servant for the next sortie is chosen, and a spent one restored.
#pragma once

#include "data/storageData.hpp"
#include "gamelib/battle/sortieList.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/servantList/servantLine.hpp"

namespace battle {

using gUI::ServantFact;

struct ServantPickerOptions {
    /// The View whose ViewModel holds `sorties`, or a page of it at the stage's origin.
    Handle<Group> parent;
    SortieList& sorties;
    Sortie attackType = Sortie::campaignBoss;
    /// Where the direction of the order is kept.
    StoredKey orderMemo;
    /// As in SortieOrder.
    std::function<Amount(int)> sortKey;
    /// Up to three lines for a servant's id; by default the level, the force of his books and the fight value.
    std::function<std::vector<ServantFact>(int)> facts;
    std::string chooseText = "В сражение";
    /// With the chosen servant's id, after the picker has gone.
    Callback<int> listener;
    int level = 8;
    /// Where an event keeps the direction for the visit, in place of `orderMemo`.
    std::function<bool()> isAscending;
    Callback<bool> setAscending;
    /// An event's own restore; the shared request by default. It calls back once the sortie list is restored.
    std::function<void(int servantID, Callback<> onDone)> reqRestore;
    std::string restoreText1 = "Потратить";
    /// A line over the list, such as what the event's bonus adds.
    std::string note;
};

/// Named "picker", with the button "order" and rows "servant<id>" that hold "choose" or "restore".
Handle<Popup> createServantPicker(const ServantPickerOptions& options);

} // namespace battle
