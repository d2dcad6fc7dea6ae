// The popups of a universal event's screens: the packs and the bag, the points exchange and the rank rewards.
#pragma once

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

class MultiActiveView;

struct ItemPopupOptions {
    /// 1 the packs, 2 the bag.
    int openIndex = 1;
    /// A choice in the bag opens the target view; otherwise it goes to `listener`.
    bool isChange = true;
    /// Once the popup has closed, or with the choice when `isChange` is off: the item chosen, if any.
    Callback<std::optional<int>> listener;
    /// The back level beneath it.
    int curScene = 0;
};

void openItemPopup(MultiActiveView& view, MultiActiveViewModel& model, ItemPopupOptions options);
void openPointsExchange(MultiActiveViewModel& model);
/// Once the panel has closed, `onClosed` runs.
void openRankRewards(MultiActiveViewModel& model, Callback<> onClosed);

} // namespace multiActive
