// A found chest: the key it needs and the choice to open it or leave it; the opening, its reward, or who came first.
// The first player to spend a key wins what it holds.
#pragma once

#include "gamelib/eventPanels/panelModel.hpp"
#include "gamelib/navigation/popup.hpp"

namespace eventPanels {

/// The words of one event around the chest's name and the opener's label.
struct ChestTexts {
    /// The name stands after a colon, where its case holds.
    std::function<std::string(const std::string& name)> question = [](const std::string& name) {
        return "Находка: " + name + ". Открыть?";
    };
    /// Before and after the label of whoever opened it first.
    std::string takenBefore = "Тайник уже открыт игроком ";
    std::string takenAfter = "";
    /// Over the reward, in a window headed «Награда».
    std::function<std::string(const std::string& name)> rewardLine = [](const std::string& name) {
        return "Поздравляем! Вы открыли: " + name;
    };
    std::string ownTaken = "Награда уже получена";
    std::string noKey = "Не хватает предметов для открытия тайника";
};

struct ChestOptions {
    ChestModel& model;
    /// The screen's group, so that the popup goes with it; the popup layer when empty.
    Handle<Group> parent;
    Encounter at;
    std::string name;
    int keyID = 0;
    std::string closedPicture;
    std::string openPicture;
    ChestTexts texts;
    /// Who opened it already, as the plot records it; none while nobody has.
    std::optional<PlayerKey> opener;
    std::string openerLabel;
    /// The player's own key, to tell an own chest from another's.
    PlayerKey self;
    /// Asked before every opening; false stops it, having shown why (a hunt outside its hours).
    std::function<bool()> mayAct = [] { return true; };
    /// Sent before the popup leaves without an opening; the popup goes on its answer. None: it goes at once.
    Callback<Callback<>> reqLeave;
    int backLevel = 8;
    /// Once the plot may be redrawn: on the opening's answer, and again when its reward has closed; once otherwise.
    Callback<> onComplete;
};

/// "chest", with "open" and "refuse", the key line "key", then "taken" or the reward "chestReward".
Handle<Popup> openChestPopup(ChestOptions options);

} // namespace eventPanels
