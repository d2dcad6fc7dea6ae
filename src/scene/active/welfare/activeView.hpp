// The welfare hub: a page area, and a scrolling bar of tabs under it, of which some open pages that come in packs.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/active/welfare/activeViewModel.hpp"

#include "engine/lists/scrollView.hpp"

namespace welfare {

class ActiveView : public ViewOf<ActiveViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "bg/hub.jpg";
    /// The daily sign-in's, the page that it opens on unless asked for another; it begins decoding at the request too.
    static constexpr std::string_view signBackdrop = "bg/sign.jpg";

private:
    void create() override;

    void buildTabs();
    /// After a new entry answer.
    void renew();
    /// A tap plays the button's sound; the first selection is silent.
    void select(int position);
    void buildPage(int position);
    void fetchPack(const WelfareTab& tab);

    std::vector<WelfareTab> tabs;
    int current = -1;
    Handle<ScrollView> bar;
    Handle<Group> page;
    Handle<Group> downloads;
    Callback<std::string> setTitle;
};

} // namespace welfare
