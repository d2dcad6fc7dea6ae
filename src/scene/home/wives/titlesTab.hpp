// The hall's third tab: the titles from the highest down, each with those who hold it.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace wives {

/// Each block is "title" and its id, with its "header" and a "seat" and the id for each holder.
class TitlesTab : public Group {
public:
    /// `hall` takes the popups.
    TitlesTab(WifeViewModel& model, Handle<Group> hall, Callback<> onConferred);

private:
    void refreshRanking();
    Handle<Group> addBlock(int positionID);
    Handle<Group> addHolder(Handle<Group> block, int wifeID);
    void offerTitles(int wifeID);

    WifeViewModel& model;
    Handle<Group> hall;
    Callback<> onConferred;
    Handle<ScrollView> list;
    Handle<gUI::ValueLine> totalLine;
};

} // namespace wives
