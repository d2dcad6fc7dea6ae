// The pages of the welfare hub, each built into the hub's page area when its tab is selected.
#pragma once

#include "scene/active/welfare/activeViewModel.hpp"

#include "engine/display/group.hpp"

namespace welfare {

/// What a page is handed. Its callbacks must not outlive `area`.
struct PageContext {
    Handle<Group> area;
    ActiveViewModel& model;
    const WelfareTab& tab;
    /// Redraws the tabs' red dots after a claim.
    Callback<> listener;
    Callback<std::string> setTitle;
};

// The pages on which the player gains something.
void createSign(const PageContext& page);
void createFirstCharge(const PageContext& page);
void createMonthCard(const PageContext& page);
void VIPWelfare(const PageContext& page);

// The pages that only inform.
void createMiracle(const PageContext& page);
void groupWelfare(const PageContext& page);
void VxWelfare(const PageContext& page);
void servantWelfare(const PageContext& page);

/// The page area: under the title bar, above the tabs.
constexpr Rect pageArea{0, 124, 750, 1150};

std::string art(std::string_view file);

} // namespace welfare
