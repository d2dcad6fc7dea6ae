// The state screens: the list of states with the player's own, and the page of the ruler's edicts to a subject.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/active/state/countryViewModel.hpp"

namespace state {

class CountryView : public ViewOf<CountryViewModel> {
    void create() override;

    // The list.
    void createCountryList();
    void refreshList();
    Handle<Group> createCard(Handle<Group> parent, const CountryRow* row, int position, float y);
    void changeTo(const CountryRow& row);
    void refreshCountryID();

    // The subject's page.
    void createSubjectEdictPage();
    void refreshAffairFun();
    void createEdictAnswer(const AffairRow& edict);
    void leaveEdicts();

    Handle<Group> page;
    Handle<ScrollView> list;
    Handle<Group> ownPanel;
};

/// Shown over the screen for two seconds: "Вы исполнили указ" and the like.
void showEdictNotice(Handle<Group> parent, std::string text);
/// The notice of an exile (3) or of a state dissolved (4).
void showStateLostNotice(int kind, const std::string& ruler, const std::string& state, Callback<> onComplete);

} // namespace state
