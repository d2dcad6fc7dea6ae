// The state screens: the list of states with the player's own and the founding, the ruler's court with its edicts
// and administration, and the page of the ruler's edicts to a subject.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "engine/text/text.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/active/state/countryViewModel.hpp"

namespace state {

class CountryList;
class Court;

class CountryView : public ViewOf<CountryViewModel> {
public:
    CountryViewModel& data() const { return model(); }

    /// The list of states: the screen itself, or over the court in the ruler's role.
    void createCountryList();
    /// Builds the court, in place of whatever the screen showed.
    void createRulerCourt();
    /// The court's title and its lines of subjects and wealth.
    void refreshBaseInfo();
    /// The bubbles of the four ministers.
    void refreshMinisters();
    /// Empty without the court.
    Handle<Court> court() const { return hall; }
    /// Once the state is dissolved: the list, as for a player without a state.
    void leaveCourt();

protected:
    void create() override;

private:
    // The subject's page.
    void createSubjectEdictPage();
    void refreshAffairFun();
    void createEdictAnswer(const AffairRow& edict);
    void leaveEdicts();

    Handle<Court> hall;
    Handle<CountryList> list;
    Handle<Group> page;
    Handle<ScrollView> edicts;
};

/// The six rules of states, for the help button.
gUI::Rules rulesOf(const CountryViewModel& model);

/// Shown over the screen for two seconds: "Вы исполнили указ" and the like.
void showEdictNotice(Handle<Group> parent, std::string text);
/// The notice of an exile (3) or of a state dissolved (4).
void showStateLostNotice(int kind, const std::string& ruler, const std::string& state, Callback<> onComplete);
/// The celebration of a state founded, over the court.
void showFoundingCelebration();

} // namespace state
