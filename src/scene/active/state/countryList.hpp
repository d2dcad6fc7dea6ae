// The list of states in three tabs: the player's own state, the ranking from which a player changes state, and the
// founding of a state. Over the court, for a ruler, it has no founding.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/active/state/countryView.hpp"

namespace state {

class CountryList : public Popup {
public:
    enum class Tab { own = 0, ranking = 1, founding = 2 };

    explicit CountryList(CountryView& view);

    void dismiss() override;
    /// Shows the player's own state, as after every change.
    void btnTime();

private:
    void select(Tab tab);

    // The ranking.
    void createRanking();
    Handle<Group> createCard(Handle<Group> parent, const CountryRow* row, int position, float y);
    /// The default state's card: its subjects and no bonus.
    void addDefaultFacts(Handle<Group> card, float textX);
    void addBonuses(Handle<Group> card, const CountryRow& row, float x);
    /// The bubble of the state's manifesto, which the scrolling shows; none without a manifesto.
    Handle<Group> manifestoOf(Handle<Group> card, const CountryRow& row, float textX);
    /// The card's corner: that the player is here, that a ruler cannot leave, or the way to change to it.
    void addAction(Handle<Group> card, const CountryRow& row, bool isOwn);
    void checkMore(const CountryRow& row);
    void changeTo(const CountryRow& row);
    void showWaiting(Seconds left);
    void showJoined(const CountryRow& row);
    void refreshCountryID();
    void showBubbles();

    // The other two.
    void createMyCountryPage();
    void createFoundCountryPage();

    CountryView& view;
    Handle<gUI::TabBar> tabs;
    Handle<Group> content;
    Handle<ScrollView> ranking;
    Handle<Group> ownPanel;
    /// The cards' manifesto bubbles and where each card's trigger line lies.
    struct Bubble {
        Handle<Group> bubble;
        int countryID = 0;
        float trigger = 0;
    };
    std::vector<Bubble> bubbles;
    /// The states whose bubble shows at the moment.
    std::set<int> showing;
};

} // namespace state
