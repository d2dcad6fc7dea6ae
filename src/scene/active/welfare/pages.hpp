// The pages of the welfare hub, each built into the hub's page area when its tab is selected.
#pragma once

#include "scene/active/welfare/activeViewModel.hpp"

#include "engine/display/group.hpp"

namespace welfare {

/// What a page is handed. `area` is the page's own and goes when the page is built anew, as at a new day; its
/// callbacks must not outlive it.
struct PageContext {
    Handle<Group> area;
    ActiveViewModel& model;
    const WelfareTab& tab;
    /// Redraws the tabs' red dots after a claim.
    Callback<> listener;
    Callback<std::string> setTitle;
    /// Builds the page of that tab anew, when it is the one shown.
    Callback<int> redraw;
};

/// Wraps the answer to a page's claim or purchase: it plays on the page that asked, and where that page has been
/// built anew meanwhile, the page shown is built again from the answer instead.
template <class... Args>
Callback<Args...> onPage(const PageContext& page, std::type_identity_t<Callback<Args...>> action)
{
    return [area = page.area, redraw = page.redraw, id = page.tab.id, action = std::move(action)](Args... args) {
        if (area)
            action(args...);
        else
            redraw(id);
    };
}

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
